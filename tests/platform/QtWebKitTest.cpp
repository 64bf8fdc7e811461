#include <QSignalSpy>
#include <QWebFrame>
#include <QWebPage>

#include <gtest/gtest.h>

TEST(QtWebKit, PageShowsTheTextOfALocalHtmlString)
{
    QWebPage page;
    QSignalSpy finished(page.mainFrame(), &QWebFrame::loadFinished);
    page.mainFrame()->setHtml(QStringLiteral("<html><body><p>Strike 045</p></body></html>"));
    // WebKit finishes a local string inside setHtml; wait only if it did not.
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(10000));
    }

    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(page.mainFrame()->toPlainText(), QStringLiteral("Strike 045"));
}
