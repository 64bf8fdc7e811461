#pragma once

#include <QWebPage>

namespace nquarex::housekeeping::gui {

// The page of the help web view. It drops the console messages of the help
// pages' scripts, and it loads only the program's own resources and local
// files: every other address a help page asks for is refused, so showing
// help never reaches the network.
class QHelpWebViewPage : public QWebPage
{
    Q_OBJECT

public:
    explicit QHelpWebViewPage(QObject* parent = nullptr);
    ~QHelpWebViewPage() override;

protected:
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) override;
    QString userAgentForUrl(const QUrl& url) const override;
};

} // namespace nquarex::housekeeping::gui
