#include "housekeeping/gui/HelpManager.h"

#include "base/qt/widgets/QLogFileViewer.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/HelpLauncher.h"
#include "housekeeping/gui/HelpLauncherFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "utilities/FileNaming.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace nquarex::housekeeping::gui {

namespace {

const QString CONTENTS = QStringLiteral("QUAREX_CONTENTS");
const QString HELP_MENU = QStringLiteral(" &Help");
// The product whose Help menu holds the About entry alone.
const char* const VIEWER = "QuarexViewer";
// The release branch that issue reports quote.
const char* const RELEASE_BRANCH = "main";
// Where new issues are reported, when the settings name no other tracker.
const char* const DEFAULT_TRACKER = "https://issues.kestrane.example";

QString product_name()
{
    return QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name());
}

// The scheme and host of the issue tracker: group "application", key
// "issue_tracker".
QUrl issue_tracker()
{
    QSettings settings;
    const QString address
        = settings.value(QStringLiteral("application/issue_tracker"), QString::fromLatin1(DEFAULT_TRACKER))
              .toString();
    return QUrl(address);
}

} // namespace

HelpManager::HelpManager()
    : m_curr_path(CONTENTS)
{
    MainWindowMessage::subscribe(this, Qt::AutoConnection);
    m_launcher = HelpLauncherFactory::create(rkBase::rkProductInfo::const_instance().product_name());
    rkBase::rkProductInfo& info = rkBase::rkProductInfo::instance();
    connect(&info, &rkBase::rkProductInfo::openHelp, this, &HelpManager::onShowPage);
    connect(&info, &rkBase::rkProductInfo::openHelpExternal, this, &HelpManager::onShowPageExternal);
}

HelpManager::~HelpManager() = default;

std::unique_ptr<HelpManager>& HelpManager::get_instance()
{
    return rkBase::singletonHolder<HelpManager>([] { return new HelpManager(); });
}

void HelpManager::destroy_instance()
{
    get_instance().reset();
}

HelpManager& HelpManager::instance()
{
    return *get_instance();
}

const HelpManager& HelpManager::const_instance()
{
    return *get_instance();
}

void HelpManager::setCurrPath(const QString& path)
{
    m_curr_path = path.isEmpty() ? CONTENTS : path;
}

void HelpManager::clearCurrPath()
{
    m_curr_path = CONTENTS;
}

void HelpManager::onShowPage(const QString& page)
{
    m_launcher->show_page(page, external());
}

void HelpManager::onShowPageExternal(const QString& page)
{
    m_launcher->show_page(page, true);
}

void HelpManager::help_contents()
{
    m_launcher->show_page(m_curr_path, external());
}

void HelpManager::help_about()
{
    const std::shared_ptr<HelpLauncher> launcher
        = HelpLauncherFactory::create(rkBase::rkProductInfo::const_instance().product_name());
    launcher->about();
}

void HelpManager::showLogFile()
{
    rkBase::QLogFileViewer& viewer = rkBase::QLogFileViewer::instance();
    viewer.show();
    viewer.raise();
    viewer.reloadFile();
}

void HelpManager::showShortcuts()
{
    rkBase::rkProductInfo::instance().showHelp(QStringLiteral("QUAREX_KEYBOARD_SHORTCUTS"));
}

void HelpManager::newJIRAIssue()
{
    const rkBase::rkProductInfo& info = rkBase::rkProductInfo::const_instance();
    QString description = QStringLiteral("Version: ") + QString::fromStdString(info.version_number())
        + QStringLiteral(" [branch: ") + QString::fromLatin1(RELEASE_BRANCH) + QStringLiteral("]")
        + QStringLiteral(" - Build number ") + QString::fromStdString(info.build_number())
        + QStringLiteral(" - Build date ") + QString::fromStdString(info.build_date());

    DocumentManager& documents = DocumentManager::instance();
    if (documents.current_document_id() != DocumentId::null()) {
        const std::shared_ptr<DataSource> source = documents.current_document().datasource();
        if (source && !source->ds_key().empty()) {
            description = QStringLiteral("Current Document: ")
                + utilities::url_to_filesystem(source->ds_key()) + QStringLiteral("\n") + description;
        }
    }

    QUrl address = issue_tracker();
    address.setPath(QStringLiteral("/secure/CreateIssueDetails!init.jspa"));
    QUrlQuery query(QStringLiteral("pid=10001&issuetype=1&reporter=&assignee=-1&priority=6&summary="));
    // The query takes encoded text, and the tracker reads a plain "+" as a
    // blank: a path's per cent and plus signs go encoded.
    const QString encoded = QString(description)
                                .replace(QLatin1Char('%'), QStringLiteral("%25"))
                                .replace(QLatin1Char('+'), QStringLiteral("%2B"));
    query.addQueryItem(QStringLiteral("description"), QStringLiteral("\n\n") + encoded);
    query.addQueryItem(QStringLiteral("versions"), QStringLiteral("11900"));
    address.setQuery(query);
    qDebug() << address;
    QDesktopServices::openUrl(address);
}

void HelpManager::handle_message(MainWindowMessage& msg)
{
    build_actions(msg.m_mainWindow);
    if (msg.m_type == MainWindowMessage::MenuBar) {
        if (auto* menuBar = qobject_cast<QMenuBar*>(msg.m_widget))
            msg.insertMenu(21, menuBar->addMenu(HELP_MENU));
    } else if (msg.m_type == MainWindowMessage::Menu) {
        auto* menu = qobject_cast<QMenu*>(msg.m_widget);
        if (!menu || menu->title() != HELP_MENU)
            return;
        if (product_name() == QLatin1String(VIEWER)) {
            msg.insertAction(0, m_about);
        } else {
            msg.insertAction(0, m_contents);
            msg.insertAction(1, m_quick_help);
            msg.insertAction(2, m_shortcuts);
            msg.insertAction(3, m_log_file);
            msg.insertSeparator(4);
            msg.insertAction(5, m_about);
        }
    }
}

void HelpManager::restart()
{
    AbstractMainWindow* window = AbstractMainWindow::hasInstance() ? AbstractMainWindow::instance() : nullptr;
    if (!window || !window->allow_close())
        return;
    if (!window->close())
        return;
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    relaunch(program, arguments);
}

void HelpManager::relaunch(const QString& program, const QStringList& arguments)
{
    QCoreApplication::quit();
    if (!program.isEmpty())
        QProcess::startDetached(program, arguments);
}

void HelpManager::build_actions(QWidget* parent)
{
    if (m_contents)
        return;
    NQUAREX_CHECK(parent);
    // Without a window the manager keeps the actions itself.
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;
    const QString product = product_name();

    m_contents = new QAction(QIcon(QStringLiteral(":/vedra/Resources/help.png")), tr("&Contents..."), owner);
    m_contents->setShortcut(QKeySequence(tr("F1")));
    connect(m_contents, &QAction::triggered, this, &HelpManager::help_contents);

    m_about = new QAction(
        QIcon(QStringLiteral(":/quarex/Resources/") + product.toLower() + QStringLiteral("16x16.png")),
        tr("&About ") + product + QStringLiteral("..."), owner);
    connect(m_about, &QAction::triggered, this, &HelpManager::help_about);

    m_quick_help
        = new QAction(QIcon(QStringLiteral(":/vedra/Resources/help.png")), tr("&Quick Help..."), owner);
    m_quick_help->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F1));
    connect(m_quick_help, &QAction::triggered, this, &HelpManager::showQuickHelp);

    m_log_file = new QAction(tr("Show &Log File..."), owner);
    connect(m_log_file, &QAction::triggered, this, &HelpManager::showLogFile);

    m_shortcuts = new QAction(tr("&Shortcuts..."), owner);
    connect(m_shortcuts, &QAction::triggered, this, &HelpManager::showShortcuts);
}

} // namespace nquarex::housekeeping::gui
