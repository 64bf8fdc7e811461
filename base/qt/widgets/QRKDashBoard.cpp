#include "base/qt/widgets/QRKDashBoard.h"

#include "base/qt/widgets/QRKDashBoardPage.h"
#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSslSocket>
#include <QWebFrame>

namespace rkBase {

namespace {

const QString settingsGroup = QStringLiteral("DashBoard");
const QString showOnStartUpKey = QStringLiteral("showOnStartUp3");
const QString newsKey = QStringLiteral("newsFeedAddress");
const QString versionKey = QStringLiteral("releaseVersionAddress");

// Feeds and version texts are small; anything larger is not read.
constexpr qint64 maxReplyBytes = 1 << 20;
constexpr int maxNewsItems = 5;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The one thing the page's scripts can reach: the stored start-up choice,
// the opening of a recent file and closing. Everything else of the view
// stays out of their hands.
class DashBoardBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString app READ app CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString build READ build CONSTANT)
    Q_PROPERTY(bool showOnStartUp READ showOnStartUp CONSTANT)
    Q_PROPERTY(bool windows READ windows CONSTANT)
    Q_PROPERTY(bool win64 READ win64 CONSTANT)
    Q_PROPERTY(QString platform READ platform CONSTANT)

public:
    explicit DashBoardBridge(QRKDashBoard* view)
        : QObject(view)
        , m_view(view)
    {
    }

    QString app() const { return m_view->property("app").toString(); }
    QString version() const { return m_view->property("version").toString(); }
    QString build() const { return m_view->property("build").toString(); }
    bool showOnStartUp() const { return QRKDashBoard::showOnStartUp(); }
    bool windows() const { return m_view->property("windows").toBool(); }
    bool win64() const { return m_view->property("win64").toBool(); }
    QString platform() const { return m_view->property("platform").toString(); }

public slots:
    void setShowOnStartUp(bool show) { QRKDashBoard::setShowOnStartUp(show); }
    void openRecentFile(int index) { m_view->openRecentFile(index); }
    void closeDashBoard() { m_view->closeDashBoard(); }

private:
    QRKDashBoard* m_view;
};

QNetworkRequest request(const QUrl& address)
{
    // Only HTTPS addresses are fetched; another address leaves the request empty.
    QNetworkRequest request(address.scheme().toLower() == QLatin1String("https") ? address : QUrl());
    const QString agent = QCoreApplication::applicationName() + QLatin1Char('/')
        + QCoreApplication::applicationVersion() + QStringLiteral("/Windows");
    request.setRawHeader("User-Agent", agent.toUtf8());
    return request;
}

QString elementText(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).text();
}

} // namespace

QRKDashBoard::QRKDashBoard(QWidget* parent)
    : QWebView(parent)
{
    m_versionRequest = request(releaseVersionAddress());
    m_newsRequest = request(newsFeedAddress());

    const rkProductInfo& product = rkProductInfo::const_instance();
    setProperty("app", text(product.product_name()));
    setProperty("version", text(product.version_number()));
    setProperty("build", text(product.build_number()));
    setProperty("showOnStartUp", showOnStartUp());
    setProperty("windows", true);
    setProperty("win64", true);
    setProperty("platform", QStringLiteral("win64"));
    m_bridge = new DashBoardBridge(this);

    auto* page = new QRKDashBoardPage(this);
    setPage(page);
    // Links to other sites are reported, not followed inside the page.
    page->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    connect(this, &QWebView::loadFinished, this, &QRKDashBoard::pageLoaded);
    connect(
        page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, &QRKDashBoard::resetControler);
    connect(page, &QWebPage::linkClicked, this, &QRKDashBoard::linkClicked);
    setWindowTitle(QStringLiteral("Welcome to ") + text(product.product_name()));
    load(QUrl(QStringLiteral("qrc:/www/welcome/index.html")));
}

QRKDashBoard::~QRKDashBoard() = default;

bool QRKDashBoard::showOnStartUp()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(showOnStartUpKey, true).toBool();
}

void QRKDashBoard::setShowOnStartUp(bool show)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(showOnStartUpKey, show);
}

QUrl QRKDashBoard::newsFeedAddress()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(newsKey).toUrl();
}

QUrl QRKDashBoard::releaseVersionAddress()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(versionKey).toUrl();
}

void QRKDashBoard::setNewsFeedAddress(const QUrl& address)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(newsKey, address);
}

void QRKDashBoard::setReleaseVersionAddress(const QUrl& address)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(versionKey, address);
}

QString QRKDashBoard::scriptString(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size() + 16);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '"':
            escaped += QLatin1String("\\\"");
            break;
        case '\'':
            escaped += QLatin1String("\\'");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '<':
        case '>':
        case 0x2028:
        case 0x2029:
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

void QRKDashBoard::setRecentFiles(const QList<RecentFile>& files)
{
    QStringList entries;
    for (const RecentFile& file : files)
        entries.append(QStringLiteral("{title: \"%1\", path: \"%2\"}")
                           .arg(scriptString(file.first), scriptString(file.second)));
    runScript(QStringLiteral("if(app) app.loadRecentFiles([%1]);").arg(entries.join(QLatin1Char(','))));
}

void QRKDashBoard::loadVersion()
{
    fetch(m_versionRequest, m_versionReply);
}

void QRKDashBoard::loadNews()
{
    fetch(m_newsRequest, m_newsReply);
}

void QRKDashBoard::closeDashBoard()
{
    emit shutdown();
}

void QRKDashBoard::openRecentFile(int index)
{
    emit recentFileClicked(index);
}

void QRKDashBoard::contextMenuEvent(QContextMenuEvent*)
{
}

QNetworkAccessManager* QRKDashBoard::createNetworkAccessManager()
{
    return new QNetworkAccessManager(this);
}

bool QRKDashBoard::sslAvailable() const
{
    return QSslSocket::supportsSsl();
}

void QRKDashBoard::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QRKDashBoard::runScript(const QString& script)
{
    page()->mainFrame()->evaluateJavaScript(script);
}

void QRKDashBoard::pageLoaded(bool ok)
{
    if (!ok)
        return;
    const bool ssl = sslAvailable();
    if (!ssl)
        runScript(QStringLiteral("$('#news').show(); $('a.twitter-timeline').hide(); "
                                 "$('td.middleCol').removeClass('text-center')"));
    page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("quarex"), m_bridge);
    const rkProductInfo& product = rkProductInfo::const_instance();
    runScript(
        QStringLiteral("app.launch({version: 'Quarex%1 - Build %2'})")
            .arg(scriptString(text(product.version_number())), scriptString(text(product.build_number()))));
    if (!ssl)
        loadNews();
    loadVersion();
    emit pageReady();
}

void QRKDashBoard::fetch(const QNetworkRequest& request, QPointer<QNetworkReply>& inFlight)
{
    if (request.url().isEmpty() || inFlight)
        return;
    if (!m_manager) {
        m_manager = createNetworkAccessManager();
        connect(m_manager, &QNetworkAccessManager::finished, this, &QRKDashBoard::replyFinished);
    }
    inFlight = m_manager->get(request);
}

void QRKDashBoard::replyFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    // A failed fetch stays remembered, so that it is not tried again.
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QByteArray body = reply->read(maxReplyBytes + 1);
    const bool tooLarge = body.size() > maxReplyBytes;
    if (reply == m_versionReply) {
        m_versionReply = nullptr;
        if (!tooLarge)
            showVersion(body);
    } else if (reply == m_newsReply) {
        m_newsReply = nullptr;
        if (!tooLarge)
            showNews(body);
    }
    reply->deleteLater();
}

void QRKDashBoard::showNews(const QByteArray& feed)
{
    QDomDocument document;
    if (!document.setContent(QString::fromUtf8(feed)))
        return;
    const QDomElement channel = document.documentElement().firstChildElement(QStringLiteral("channel"));
    QStringList items;
    for (QDomNode node = channel.firstChild(); !node.isNull() && items.size() < maxNewsItems;
         node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const QString title = elementText(element, QStringLiteral("title"));
        QString link = elementText(element, QStringLiteral("link"));
        link.replace(QStringLiteral("index.php/site"), QStringLiteral("news/detail"));
        QString description = elementText(element, QStringLiteral("description"));
        description.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        // Only web links are offered; an item without one is left out.
        const QString scheme = QUrl(link.trimmed()).scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            link.clear();
        if (title.isEmpty() || link.isEmpty())
            continue;
        items.append(QStringLiteral("{title:\"%1\", link:\"%2\", desc:\"%3\"}")
                         .arg(scriptString(title), scriptString(link.trimmed()), scriptString(description)));
    }
    runScript(QStringLiteral("if(app) app.loadItems([%1])").arg(items.join(QLatin1Char(','))));
}

void QRKDashBoard::showVersion(const QByteArray& body)
{
    const QString version = QString::fromUtf8(body).trimmed();
    if (!rkProductInfo::const_instance().other_version_is_newer(version))
        return;
    runScript(QStringLiteral("app.newVersion('%1')").arg(scriptString(version.left(version.size() - 6))));
}

void QRKDashBoard::linkClicked(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        openUrl(url);
}

void QRKDashBoard::resetControler()
{
}

} // namespace rkBase

#include "QRKDashBoard.moc"
