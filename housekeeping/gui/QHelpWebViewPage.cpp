#include "housekeeping/gui/QHelpWebViewPage.h"

#include "base/qt/widgets/QRKDashBoardPage.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace nquarex::housekeeping::gui {

namespace {

// Serves the program's resources and local files and refuses the rest.
class LocalHelpAccess : public QNetworkAccessManager
{
public:
    explicit LocalHelpAccess(QObject* parent)
        : QNetworkAccessManager(parent)
    {
    }

protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        if (rkBase::QRKDashBoardPage::isLocalAddress(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // An empty address gives a reply that fails at once.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), data);
    }
};

} // namespace

QHelpWebViewPage::QHelpWebViewPage(QObject* parent)
    : QWebPage(parent)
{
    setNetworkAccessManager(new LocalHelpAccess(this));
}

QHelpWebViewPage::~QHelpWebViewPage() = default;

void QHelpWebViewPage::javaScriptConsoleMessage(const QString&, int, const QString&)
{
}

QString QHelpWebViewPage::userAgentForUrl(const QUrl& url) const
{
    return QWebPage::userAgentForUrl(url);
}

} // namespace nquarex::housekeeping::gui
