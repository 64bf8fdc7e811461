#include "housekeeping/gui/QHelpWebView.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/gui/QHelpWebViewPage.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebFrame>

namespace nquarex::housekeeping::gui {

QHelpWebView::QHelpWebView(const QString& path, QWidget* parent)
    : QWebView(parent)
{
    setPage(new QHelpWebViewPage(this));
    load(QUrl::fromLocalFile(path));
    page()->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    setWindowTitle(
        tr("Online Help: ") + QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name()));

    connect(this, &QWebView::loadFinished, this, &QHelpWebView::pageLoaded);
    connect(
        page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, &QHelpWebView::resetControler);
    connect(page(), &QWebPage::linkClicked, this, &QHelpWebView::linkClicked);
    connect(page(), &QWebPage::printRequested, this, &QHelpWebView::onPrintRequested);
}

QHelpWebView::~QHelpWebView() = default;

void QHelpWebView::pageLoaded(bool)
{
}

void QHelpWebView::resetControler()
{
}

void QHelpWebView::linkClicked(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("file") && scheme != QLatin1String("http")
        && scheme != QLatin1String("https"))
        return;
    // A web address has no local path and so no suffix: it always goes out.
    // Local HTML pages are the help's own; any other local file (a PDF, say)
    // opens with its desktop program.
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().left(3);
    if (suffix != QLatin1String("htm"))
        QDesktopServices::openUrl(url);
}

void QHelpWebView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(pageAction(QWebPage::Back));
    menu.addAction(pageAction(QWebPage::Forward));
    menu.addAction(pageAction(QWebPage::Copy));
    menu.addSeparator();
    menu.addAction(tr("Open Help in Web Browser"), this, &QHelpWebView::openInBrowser);
    menu.addAction(tr("Open Current Page Web Browser"), this, &QHelpWebView::openCurrentPageInBrowser);
    menu.exec(event->globalPos());
}

void QHelpWebView::openInBrowser()
{
    QDesktopServices::openUrl(url());
}

void QHelpWebView::openCurrentPageInBrowser()
{
    QUrl shown = url();
    for (QWebFrame* frame : page()->mainFrame()->childFrames()) {
        if (frame->frameName() == QLatin1String("topic")) {
            shown = frame->baseUrl();
            break;
        }
    }
    QDesktopServices::openUrl(shown);
}

void QHelpWebView::onPrintRequested(QWebFrame* frame)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QString::fromStdString(rkBase::rkProductInfo::const_instance().marketing_name()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Help"));
    if (dialog.exec() == QDialog::Accepted && frame)
        frame->print(&printer);
}

void QHelpWebView::execJS(const QString& script)
{
    page()->mainFrame()->evaluateJavaScript(script);
}

void QHelpWebView::flushJS()
{
}

} // namespace nquarex::housekeeping::gui
