// The help web view: local help pages, links handed to the desktop, the
// context menu, printing on request, and no way out to the network.

#include "housekeeping/gui/QHelpWebView.h"
#include "housekeeping/tests/GuiTestSupport.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include <gtest/gtest.h>

using nquarex::housekeeping::gui::QHelpWebView;

namespace {

// A folder of help pages made for each test.
class HelpPages
{
public:
    HelpPages()
    {
        write("index.htm",
            "<html><body><h1>Contents</h1>"
            "<a id='web' href='https://example.org/manual'>web</a> "
            "<a id='local' href='topic.htm'>topic</a> "
            "<a id='mail' href='mailto:help@example.org'>mail</a>"
            "<script>console.log('console-line-of-the-help-page');</script>"
            "</body></html>");
        write("topic.htm", "<html><body><h1>Topic</h1></body></html>");
        write("nav.htm", "<html><body><h1>Navigation</h1></body></html>");
        write("frames.htm",
            "<html><frameset cols='30%,70%'><frame name='nav' src='nav.htm'>"
            "<frame name='topic' src='topic.htm'></frameset></html>");
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    void write(const QString& name, const QByteArray& html)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    QTemporaryDir m_folder;
};

// A view on a page, loaded.
class OpenView
{
public:
    explicit OpenView(const QString& path)
        : view(path)
    {
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.resize(640, 480);
        EXPECT_TRUE(loaded.wait(10000)) << "the page did not load";
    }

    // Reports a link as the page does for links it does not follow.
    void report(const QUrl& url) { QMetaObject::invokeMethod(&view, "linkClicked", Q_ARG(QUrl, url)); }

    QHelpWebView view;
};

TEST(HelpWebView, OpensItsLocalFileUnderTheProductsTitle)
{
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    EXPECT_EQ(open.view.url(), QUrl::fromLocalFile(pages.path("index.htm")));
    EXPECT_EQ(open.view.windowTitle(), "Online Help: QuarexViewer");
    EXPECT_EQ(open.view.page()->linkDelegationPolicy(), QWebPage::DelegateExternalLinks);
    EXPECT_EQ(open.view.page()->mainFrame()->findFirstElement("h1").toPlainText(), "Contents");
    const QMetaObject* meta = open.view.metaObject();
    EXPECT_STREQ(meta->className(), "nquarex::housekeeping::gui::QHelpWebView");
    for (const char* slot : {"pageLoaded(bool)", "resetControler()", "linkClicked(QUrl)", "openInBrowser()",
             "openCurrentPageInBrowser()", "onPrintRequested(QWebFrame*)"})
        EXPECT_GE(meta->indexOfSlot(slot), 0) << slot;
}

TEST(HelpWebView, HandsWebAndNonHtmlLinksToTheDesktop)
{
    struct Case
    {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"http://example.org/manual", true},
        {"https://example.org/manual", true},
        {"file:///help/manual.pdf", true},
        {"file:///help/page.htm", false},
        {"file:///help/page.html", false},
        {"file:///help/PAGE.HTM", true},
        {"mailto:help@example.org", false},
        {"ftp://example.org/manual.pdf", false},
        {"javascript:alert(1)", false},
    };
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    for (const Case& c : cases) {
        hk_test::UrlCatcher desktop;
        open.report(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(desktop.opened.size(), c.opened ? 1u : 0u) << c.link;
        if (c.opened && !desktop.opened.empty()) {
            EXPECT_EQ(desktop.opened.front(), QUrl(QString::fromLatin1(c.link)));
        }
    }
    EXPECT_EQ(open.view.url(), QUrl::fromLocalFile(pages.path("index.htm"))) << "the view stays on its page";
}

TEST(HelpWebView, FollowsLocalLinksItselfAndSendsWebLinksOut)
{
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    QWebFrame* frame = open.view.page()->mainFrame();
    hk_test::UrlCatcher desktop;

    frame->evaluateJavaScript(QStringLiteral("document.getElementById('web').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), std::size_t(1), 5000);
    EXPECT_EQ(desktop.opened.front(), QUrl("https://example.org/manual"));
    EXPECT_EQ(open.view.url(), QUrl::fromLocalFile(pages.path("index.htm")));

    QSignalSpy loaded(&open.view, &QWebView::loadFinished);
    frame->evaluateJavaScript(QStringLiteral("document.getElementById('local').click()"));
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(open.view.url(), QUrl::fromLocalFile(pages.path("topic.htm")));
    EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST(HelpWebView, RefusesEveryAddressOutsideTheProgramAndItsFiles)
{
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    QNetworkAccessManager* access = open.view.page()->networkAccessManager();
    struct Case
    {
        QUrl url;
        bool served;
    };
    const Case cases[] = {
        {QUrl("http://127.0.0.1:9/secret"), false},
        {QUrl("https://example.org/"), false},
        {QUrl("ftp://example.org/file"), false},
        {QUrl::fromLocalFile(pages.path("topic.htm")), true},
        {QUrl("qrc:/nquarex/Resources/about.htm"), true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QNetworkReply> reply(access->get(QNetworkRequest(c.url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished()) {
            ASSERT_TRUE(finished.wait(5000)) << c.url.toString().toStdString();
        }
        EXPECT_EQ(reply->error() == QNetworkReply::NoError, c.served) << c.url.toString().toStdString();
        if (!c.served) {
            EXPECT_EQ(reply->url(), QUrl()) << "nothing was asked of the address";
        }
    }
}

TEST(HelpWebView, OffersBrowsingAndTheBrowserInItsContextMenu)
{
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    hk_test::UrlCatcher desktop;
    // The menu goes when it closes: what it held is noted while it shows.
    std::vector<QAction*> pageEntries;
    std::vector<std::string> texts;
    bool ownEntriesWithoutShortcut = true;
    hk_test::whenModalShows([&](QWidget* shown) {
        auto* menu = qobject_cast<QMenu*>(shown);
        ASSERT_TRUE(menu);
        const QList<QAction*> entries = menu->actions();
        for (int index = 0; index < entries.size(); ++index) {
            if (index < 3)
                pageEntries.push_back(entries[index]);
            texts.push_back(entries[index]->isSeparator() ? "|" : entries[index]->text().toStdString());
            if (index > 3)
                ownEntriesWithoutShortcut = ownEntriesWithoutShortcut && entries[index]->shortcut().isEmpty();
        }
        if (entries.size() > 4)
            entries[4]->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), open.view.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&open.view, &event);

    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(pageEntries,
        (std::vector<QAction*> {open.view.pageAction(QWebPage::Back), open.view.pageAction(QWebPage::Forward),
            open.view.pageAction(QWebPage::Copy)}));
    EXPECT_EQ(texts[3], "|");
    EXPECT_EQ(texts[4], "Open Help in Web Browser");
    EXPECT_EQ(texts[5], "Open Current Page Web Browser");
    EXPECT_TRUE(ownEntriesWithoutShortcut);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(pages.path("index.htm")));
}

TEST(HelpWebView, OpensTheTopicFrameOfAFramedPageInTheBrowser)
{
    HelpPages pages;
    for (const char* page : {"frames.htm", "index.htm"}) {
        OpenView open(pages.path(page));
        hk_test::UrlCatcher desktop;
        QMetaObject::invokeMethod(&open.view, "openCurrentPageInBrowser");
        ASSERT_EQ(desktop.opened.size(), 1u);
        const QString expected = QString::fromLatin1(page) == "frames.htm" ? "topic.htm" : "index.htm";
        EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(pages.path(expected))) << page;
    }
}

TEST(HelpWebView, PrintsNothingWhenThePrintDialogIsCancelled)
{
    HelpPages pages;
    OpenView open(pages.path("index.htm"));
    QString title;
    QWidget* parent = nullptr;
    QString creator;
    hk_test::whenModalShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(shown);
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        creator = dialog->printer()->creator();
        dialog->printer()->setOutputFileName(QDir::temp().filePath("quarex-help-print-test.pdf"));
        dialog->reject();
    });
    QFile::remove(QDir::temp().filePath("quarex-help-print-test.pdf"));
    emit open.view.page()->printRequested(open.view.page()->mainFrame());
    EXPECT_EQ(title, "Print Help");
    EXPECT_EQ(parent, &open.view);
    EXPECT_FALSE(creator.isEmpty()) << "the product's marketing name";
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath("quarex-help-print-test.pdf")));
}

TEST(HelpWebView, ShowsScriptConsoleOutputNowhere)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    hk_test::LogWatch log;
    {
        HelpPages pages;
        OpenView open(pages.path("index.htm"));
        open.view.page()->mainFrame()->evaluateJavaScript(
            QStringLiteral("console.error('console-line-of-the-help-page')"));
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(messages.join('\n').contains("console-line-of-the-help-page"))
        << messages.join('\n').toStdString();
    EXPECT_FALSE(log.contains("console-line-of-the-help-page"));
}

} // namespace
