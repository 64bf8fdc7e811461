#include "base/qt/widgets/QRKDashBoardPage.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace rkBase {

namespace {

// Serves the page's own loads and refuses every address out of the program.
class LocalOnlyAccessManager : public QNetworkAccessManager
{
public:
    explicit LocalOnlyAccessManager(QObject* parent)
        : QNetworkAccessManager(parent)
    {
    }

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        if (QRKDashBoardPage::isLocalAddress(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // An empty address yields a reply that fails at once.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), data);
    }
};

} // namespace

QRKDashBoardPage::QRKDashBoardPage(QObject* parent)
    : QWebPage(parent)
{
    setNetworkAccessManager(new LocalOnlyAccessManager(this));
}

QRKDashBoardPage::~QRKDashBoardPage() = default;

bool QRKDashBoardPage::isLocalAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("file")
        || scheme == QLatin1String("data");
}

void QRKDashBoardPage::javaScriptConsoleMessage(const QString&, int, const QString&)
{
}

} // namespace rkBase
