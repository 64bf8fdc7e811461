#pragma once

#include <QUrl>
#include <QWebView>

class QContextMenuEvent;
class QWebFrame;

namespace nquarex::housekeeping::gui {

// Shows the program's HTML help, which lies in local files, inside the
// application. It follows links between local help pages itself and hands
// links to "http", "https" and local files other than HTML pages to the
// desktop's default handler (the user's browser, a PDF viewer); other links
// do nothing. Its context menu offers Back, Forward and Copy and opens the
// help in the desktop's browser; a page that asks to be printed gets a print
// dialog. The help launcher creates one view on a help file and then steers
// it by setting URLs; the view knows nothing of help keys.
class QHelpWebView : public QWebView
{
    Q_OBJECT

public:
    // Opens the local file at path.
    explicit QHelpWebView(const QString& path, QWidget* parent = nullptr);
    ~QHelpWebView() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void pageLoaded(bool ok);
    void resetControler();
    // A link that the page did not follow itself.
    void linkClicked(const QUrl& url);
    void openInBrowser();
    // Opens the page shown in the frame "topic" of a framed help page, else
    // the view's own page.
    void openCurrentPageInBrowser();
    void onPrintRequested(QWebFrame* frame);

private:
    // Evaluates the script in the main frame at once.
    void execJS(const QString& script);
    // Nothing is ever held back, so there is nothing to flush.
    void flushJS();
};

} // namespace nquarex::housekeeping::gui
