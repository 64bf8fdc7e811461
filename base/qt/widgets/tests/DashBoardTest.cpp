// The start page: its local page and native object, the stored start-up
// choice, recent files, the news feed and the release check served by a
// fake network, and the safe handling of every text that comes from there.

#include "base/qt/tests/PanelTestHelpers.h"

#include "base/qt/widgets/QRKDashBoard.h"
#include "base/qt/widgets/QRKDashBoardPage.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

#include <gtest/gtest.h>

#include <map>

using rkBase::QRKDashBoard;

namespace {

// A reply with a fixed body or error; a held reply finishes only when told.
class FakeReply : public QNetworkReply
{
public:
    FakeReply(const QNetworkRequest& request, const QByteArray& body, bool fail, bool hold, QObject* parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (fail)
            setError(QNetworkReply::HostNotFoundError, QStringLiteral("no such host"));
        if (!hold)
            QTimer::singleShot(0, this, &FakeReply::complete);
    }
    void complete()
    {
        setFinished(true);
        emit readyRead();
        emit finished();
    }
    void abort() override { }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_body.size() - m_offset);
        memcpy(data, m_body.constData() + m_offset, static_cast<size_t>(count));
        m_offset += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

// Serves canned answers by address and counts the requests; never reaches
// the network.
class FakeNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    struct Answer
    {
        QByteArray body;
        bool fail = false;
        bool hold = false;
    };
    std::map<QString, Answer> answers;
    QStringList requested;
    QList<QByteArray> agents;
    QList<FakeReply*> held;
    QList<QPointer<FakeReply>> made;

    // Whether every reply that is not held has finished.
    bool settled() const
    {
        for (const QPointer<FakeReply>& reply : made)
            if (reply && !reply->isFinished() && !held.contains(reply.data()))
                return false;
        return true;
    }

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        requested.append(request.url().toString());
        agents.append(request.rawHeader("User-Agent"));
        const auto it = answers.find(request.url().toString());
        const Answer answer = it == answers.end() ? Answer {QByteArray(), true, false} : it->second;
        auto* reply = new FakeReply(request, answer.body, answer.fail, answer.hold, this);
        made.append(reply);
        if (answer.hold)
            held.append(reply);
        return reply;
    }
};

// The start page with the fake network, a chosen SSL answer and recorded
// desktop openings.
class TestDashBoard : public QRKDashBoard
{
public:
    explicit TestDashBoard(bool ssl, std::map<QString, FakeNetwork::Answer> answers = {})
        : m_ssl(ssl)
        , m_answers(std::move(answers))
    {
    }
    FakeNetwork* network = nullptr;
    QList<QUrl> opened;

    QVariant eval(const QString& script) { return page()->mainFrame()->evaluateJavaScript(script); }
    using QRKDashBoard::openUrl;

protected:
    QNetworkAccessManager* createNetworkAccessManager() override
    {
        network = new FakeNetwork(this);
        network->answers = m_answers;
        return network;
    }
    bool sslAvailable() const override { return m_ssl; }
    void openUrl(const QUrl& url) override { opened.append(url); }

private:
    bool m_ssl;
    std::map<QString, FakeNetwork::Answer> m_answers;
};

const QString newsAddress = QStringLiteral("https://news.example/feed");
const QString versionAddress = QStringLiteral("https://news.example/version");

QByteArray feed(const QList<std::array<QString, 3>>& items)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                                 "<title>The feed</title><link>https://news.example/</link>");
    for (const auto& [title, link, description] : items)
        xml += QStringLiteral("<item><title>%1</title><link>%2</link><description>%3</description></item>")
                   .arg(title.toHtmlEscaped(), link.toHtmlEscaped(), description.toHtmlEscaped());
    xml += QStringLiteral("</channel></rss>");
    return xml.toUtf8();
}

class DashBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel_test::clearSettingsGroup(QStringLiteral("DashBoard"));
        QRKDashBoard::setNewsFeedAddress(QUrl(newsAddress));
        QRKDashBoard::setReleaseVersionAddress(QUrl(versionAddress));
    }
    void TearDown() override { panel_test::clearSettingsGroup(QStringLiteral("DashBoard")); }

    // Waits until the page is ready and the fetches have come back.
    static void settle(TestDashBoard& board)
    {
        QSignalSpy ready(&board, &QRKDashBoard::pageReady);
        ASSERT_TRUE(ready.wait(10000));
        ASSERT_TRUE(panel_test::waitUntil([&]() { return !board.network || board.network->settled(); }));
    }
    static QStringList texts(TestDashBoard& board, const QString& selector)
    {
        return board
            .eval(QStringLiteral("$('%1').map(function () { return this.textContent; }).get()").arg(selector))
            .toStringList();
    }

    panel_test::ScopedProduct product {"QuarexViewer"};
};

TEST_F(DashBoard, LaunchesThePageWithTheVersionAndTheStoredChoice)
{
    TestDashBoard board(true);
    settle(board);
    EXPECT_EQ(board.windowTitle(), QStringLiteral("Welcome to QuarexViewer"));
    EXPECT_EQ(board.eval("document.getElementById('version').textContent").toString(),
        QStringLiteral("Quarex2016.2.2 - Build 16946"));
    EXPECT_EQ(board.eval("document.body.style.visibility").toString(), QStringLiteral("visible"));
    EXPECT_TRUE(board.eval("document.getElementById('showOnStartUp').checked").toBool());
    EXPECT_EQ(board.eval("quarex.platform").toString(), QStringLiteral("win64"));
    EXPECT_EQ(board.property("app").toString(), QStringLiteral("QuarexViewer"));

    // Unticking the box stores the choice for later runs.
    board.eval("var box = document.getElementById('showOnStartUp'); box.checked = false; box.onchange();");
    EXPECT_FALSE(QRKDashBoard::showOnStartUp());
}

TEST_F(DashBoard, StartUpChoiceIsTrueUntilSet)
{
    EXPECT_TRUE(QRKDashBoard::showOnStartUp());
    QRKDashBoard::setShowOnStartUp(false);
    QSettings settings;
    EXPECT_FALSE(settings.value("DashBoard/showOnStartUp3").toBool());
    EXPECT_FALSE(QRKDashBoard::showOnStartUp());
}

TEST_F(DashBoard, TheNativeObjectOffersOnlyItsOwnOperations)
{
    TestDashBoard board(true);
    settle(board);
    EXPECT_EQ(board.eval("typeof quarex.openRecentFile").toString(), QStringLiteral("function"));
    EXPECT_EQ(board.eval("typeof quarex.setUrl").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(board.eval("typeof quarex.setHtml").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(board.eval("typeof quarex.loadNews").toString(), QStringLiteral("undefined"));
    QSignalSpy shutdown(&board, &QRKDashBoard::shutdown);
    board.eval("quarex.closeDashBoard()");
    EXPECT_EQ(shutdown.count(), 1);
}

TEST_F(DashBoard, RecentFilesShowTheLastOnTopAndAClickNamesItsPlace)
{
    TestDashBoard board(true);
    settle(board);
    EXPECT_EQ(texts(board, "#recentFiles li"), (QStringList {"No recent files..."}));
    board.setRecentFiles(
        {{"First", "/data/first.quarex"}, {"Second \"quoted\" \\ <b>bold</b>", "/data/second.rkx"}});
    EXPECT_EQ(texts(board, "#recentFiles a"), (QStringList {"Second \"quoted\" \\ <b>bold</b>", "First"}));
    QSignalSpy clicked(&board, &QRKDashBoard::recentFileClicked);
    board.eval("document.querySelectorAll('#recentFiles a')[1].click()");
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 0);
    board.setRecentFiles({});
    EXPECT_EQ(texts(board, "#recentFiles li"), (QStringList {"No recent files..."}));
}

TEST_F(DashBoard, WithSslTheTimelineStaysAndNoNewsIsFetched)
{
    TestDashBoard board(true, {{versionAddress, {"2016.2.2.16946"}}});
    settle(board);
    ASSERT_NE(board.network, nullptr);
    EXPECT_EQ(board.network->requested, (QStringList {versionAddress}));
    EXPECT_TRUE(board.eval("$('#news').is(':visible')").toBool() == false);
    EXPECT_TRUE(board.eval("$('a.twitter-timeline').is(':visible')").toBool());
    EXPECT_TRUE(board.network->agents.first().endsWith("/Windows"));
}

TEST_F(DashBoard, WithoutSslTheNewsBoxShowsTheFirstFiveItemsAsText)
{
    QList<std::array<QString, 3>> items;
    for (int i = 1; i <= 10; ++i)
        items.append({QStringLiteral("Item %1").arg(i),
            QStringLiteral("https://site.example/index.php/site/%1").arg(i),
            QStringLiteral("About item %1").arg(i)});
    items[0][0] = QStringLiteral("Says \"hello\" \\ <img src=x onerror=\"quarex.closeDashBoard()\">");
    items[1][2] = QStringLiteral("<p>") + QString(250, QLatin1Char('x')) + QStringLiteral("</p>");
    TestDashBoard board(false, {{newsAddress, {feed(items)}}, {versionAddress, {"1.0.0.1"}}});
    QSignalSpy shutdown(&board, &QRKDashBoard::shutdown);
    settle(board);

    EXPECT_TRUE(board.eval("$('#news').is(':visible')").toBool());
    EXPECT_FALSE(board.eval("$('a.twitter-timeline').is(':visible')").toBool());
    const QStringList titles = texts(board, "#newsItems a");
    ASSERT_EQ(titles.size(), 5);
    EXPECT_EQ(titles.first(), items[0][0]); // unchanged, as text
    EXPECT_EQ(titles.last(), QStringLiteral("Item 5"));
    EXPECT_EQ(board.eval("document.querySelectorAll('#newsItems img').length").toInt(), 0);
    EXPECT_EQ(shutdown.count(), 0);
    EXPECT_EQ(board.eval("document.querySelector('#newsItems a').href").toString(),
        QStringLiteral("https://site.example/news/detail/1"));
    const QStringList descriptions = texts(board, "#newsItems p.desc");
    ASSERT_EQ(descriptions.size(), 5);
    EXPECT_EQ(descriptions.at(1), QString(197, QLatin1Char('x')) + QStringLiteral("..."));
    // No banner for an older release.
    EXPECT_FALSE(board.eval("$('#newVersion').is(':visible')").toBool());
}

TEST_F(DashBoard, NewsItemsWithoutAWebLinkAreLeftOut)
{
    const QList<std::array<QString, 3>> items = {{"Script", "javascript:quarex.closeDashBoard()", "x"},
        {"File", "file:///etc/passwd", "y"}, {"Web", "https://site.example/a", "z"}};
    TestDashBoard board(false, {{newsAddress, {feed(items)}}});
    settle(board);
    EXPECT_EQ(texts(board, "#newsItems a"), (QStringList {"Web"}));
}

TEST_F(DashBoard, AFeedThatIsNotXmlShowsNothingAndAnEmptyOneTheEmptyText)
{
    {
        TestDashBoard board(false, {{newsAddress, {"<rss><channel><item>"}}});
        settle(board);
        EXPECT_EQ(texts(board, "#newsItems li"), (QStringList {"No content at this time"}));
    }
    TestDashBoard board(false, {{newsAddress, {"<rss version=\"2.0\"></rss>"}}});
    settle(board);
    EXPECT_EQ(texts(board, "#newsItems li"), (QStringList {"No content at this time"}));
}

TEST_F(DashBoard, ANewerReleaseShowsItsBanner)
{
    TestDashBoard board(true, {{versionAddress, {"2017.1.0.17002\n"}}});
    settle(board);
    EXPECT_TRUE(board.eval("$('#newVersion').is(':visible')").toBool());
    EXPECT_EQ(board.eval("$('#newVersionText').text()").toString(), QStringLiteral("2017.1.0"));
}

TEST_F(DashBoard, AFetchInFlightIsNotRepeatedAndAFailedOneNotRetried)
{
    TestDashBoard board(true, {{versionAddress, {"2016.2.2.16946", false, true}}});
    settle(board);
    board.loadVersion();
    EXPECT_EQ(board.network->requested.size(), 1);
    board.network->held.first()->complete();
    board.loadVersion();
    EXPECT_EQ(board.network->requested.size(), 2);

    QRKDashBoard::setReleaseVersionAddress(QUrl(QStringLiteral("https://news.example/missing")));
    TestDashBoard failing(true);
    settle(failing);
    failing.loadVersion();
    EXPECT_EQ(failing.network->requested.size(), 1);
}

TEST_F(DashBoard, OnlyHttpsAddressesAreFetched)
{
    QRKDashBoard::setReleaseVersionAddress(QUrl(QStringLiteral("http://news.example/version")));
    TestDashBoard board(false);
    settle(board);
    ASSERT_NE(board.network, nullptr);
    EXPECT_EQ(board.network->requested, (QStringList {newsAddress}));
}

TEST_F(DashBoard, LinksReachTheDesktopOnlyForWebAndMail)
{
    TestDashBoard board(true);
    settle(board);
    for (const char* address : {"https://site.example/", "http://site.example/", "mailto:help@site.example",
             "file:///etc/passwd", "javascript:alert(1)", "smb://server/share"})
        emit board.page()->linkClicked(QUrl(QString::fromLatin1(address)));
    EXPECT_EQ(board.opened.size(), 3);
}

TEST_F(DashBoard, ThePageLoadsNothingFromOutsideTheProgram)
{
    TestDashBoard board(true);
    settle(board);
    EXPECT_TRUE(rkBase::QRKDashBoardPage::isLocalAddress(QUrl("qrc:/www/welcome/index.html")));
    EXPECT_FALSE(rkBase::QRKDashBoardPage::isLocalAddress(QUrl("https://site.example/")));
    QNetworkReply* reply
        = board.page()->networkAccessManager()->get(QNetworkRequest(QUrl("https://site.example/x.js")));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    EXPECT_TRUE(reply->isFinished() || finished.wait(5000));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    reply->deleteLater();
}

TEST(DashBoardScript, EscapesEveryCharacterThatEndsOrBreaksAString)
{
    EXPECT_EQ(QRKDashBoard::scriptString(QStringLiteral("a\\b\"c'd")), QStringLiteral("a\\\\b\\\"c\\'d"));
    EXPECT_EQ(QRKDashBoard::scriptString(QStringLiteral("line\nnext\r")), QStringLiteral("line\\nnext\\r"));
    EXPECT_EQ(
        QRKDashBoard::scriptString(QStringLiteral("</script>")), QStringLiteral("\\u003c/script\\u003e"));
    EXPECT_EQ(QRKDashBoard::scriptString(QString(QChar(0x2028))), QStringLiteral("\\u2028"));
    EXPECT_EQ(QRKDashBoard::scriptString(QStringLiteral("plain text")), QStringLiteral("plain text"));
}

} // namespace
