#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QWebView>

class QNetworkAccessManager;
class QNetworkReply;

namespace rkBase {

// The welcome window a product can show at start: an embedded web page from
// the library's resources ("qrc:/www/welcome/index.html") that the program
// fills with its version, the recent files, a short news list from the
// maker's news feed and a notice when a newer release is published. The
// page talks back through a small native object ("quarex") that offers only
// the start-up choice, the opening of a recent file and closing.
//
// The news feed and the release-version text are fetched from the addresses
// kept in the settings group "DashBoard" ("newsFeedAddress",
// "releaseVersionAddress"), and only over HTTPS; without an address nothing
// is fetched. Every fetched or stored text enters the page's scripts as an
// escaped string and the page as text. GUI thread only.
class QRKDashBoard : public QWebView
{
    Q_OBJECT

public:
    using RecentFile = QPair<QString, QString>; // title, path

    explicit QRKDashBoard(QWidget* parent = nullptr);
    ~QRKDashBoard() override;

    // The stored start-up choice: true when never set.
    static bool showOnStartUp();
    // The fetch addresses kept in the settings; empty when not set.
    static QUrl newsFeedAddress();
    static QUrl releaseVersionAddress();
    static void setNewsFeedAddress(const QUrl& address);
    static void setReleaseVersionAddress(const QUrl& address);

    // Shows the files in the page, the last one on top.
    void setRecentFiles(const QList<RecentFile>& files);

    // The text as the content of a script string in single or double quotes.
    static QString scriptString(const QString& text);

signals:
    void shutdown();
    void pageReady();
    void recentFileClicked(int index);

public slots:
    static void setShowOnStartUp(bool show);
    // Start the matching fetch unless one is in flight.
    void loadVersion();
    void loadNews();
    void closeDashBoard();
    void openRecentFile(int index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The manager of the fetches, made on first need with this view as parent.
    virtual QNetworkAccessManager* createNetworkAccessManager();
    // Whether this platform can fetch over SSL. Without it the page shows its
    // own news box in place of the timeline.
    virtual bool sslAvailable() const;
    // Hands a link of the page to the desktop: web and mail links only.
    virtual void openUrl(const QUrl& url);
    // Runs a script in the page's main frame; its result is ignored.
    void runScript(const QString& script);

private slots:
    void pageLoaded(bool ok);
    void replyFinished(QNetworkReply* reply);
    void linkClicked(const QUrl& url);
    void resetControler();

private:
    void fetch(const QNetworkRequest& request, QPointer<QNetworkReply>& inFlight);
    void showNews(const QByteArray& feed);
    void showVersion(const QByteArray& text);

    QNetworkRequest m_versionRequest;
    QPointer<QNetworkReply> m_versionReply;
    QNetworkRequest m_newsRequest;
    QPointer<QNetworkReply> m_newsReply;
    QNetworkAccessManager* m_manager = nullptr;
    // The native object of the page's scripts.
    QObject* m_bridge = nullptr;
};

} // namespace rkBase
