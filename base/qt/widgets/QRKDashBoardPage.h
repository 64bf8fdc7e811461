#pragma once

#include <QWebPage>

namespace rkBase {

// The page of the start page's view. It drops the scripts' console messages
// and loads only the program's own resources and local files: every other
// address the page asks for is refused.
class QRKDashBoardPage : public QWebPage
{
    Q_OBJECT

public:
    explicit QRKDashBoardPage(QObject* parent = nullptr);
    ~QRKDashBoardPage() override;

    // Whether the page may load the address: resources, local files and data.
    static bool isLocalAddress(const QUrl& url);

protected:
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) override;
};

} // namespace rkBase
