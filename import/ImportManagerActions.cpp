// The import manager in the main window: the Open, Insert and Revert
// actions, the "Recent Files" menu, their enabled states and post_init.

#include "import/ImportManager.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "import/import.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace nquarex::import {

using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

bool is_viewer()
{
    return rkBase::rkProductInfo::const_instance().product_name() == "QuarexViewer";
}

} // namespace

bool ImportManager::current_document_revertible()
{
    const DocumentManager& documents = DocumentManager::const_instance();
    const DocumentId current = documents.current_document_id();
    if (current == DocumentId::null() || !documents.document_exists(current))
        return false;
    const std::shared_ptr<housekeeping::DataSource> source = documents.document_from_id(current).datasource();
    if (!source || source->url().empty() || !source->data_information())
        return false;
    const std::string& key = source->key();
    return key == "RKX" || key == "QUAREX";
}

housekeeping::AbstractQuickHelpEntry* ImportManager::createQuickHelpKeySequenceEntry(QAction* action)
{
    if (!action || action->shortcut().isEmpty())
        return nullptr;
    QString text = action->text();
    text.remove(QStringLiteral("..."));
    text.remove(QLatin1Char('&'));
    auto* entry = new housekeeping::QuickHelpKeySequenceEntry(
        this, DocumentId::null(), action->shortcut(), text, housekeeping::File);
    entry->setAttached(true);
    entry->setVisible(true);
    return entry;
}

void ImportManager::build_actions(QWidget* parent)
{
    NQUAREX_CHECK(parent);
    if (m_p_open_action)
        return;
    // The entries of actions that went with an earlier window.
    delete m_p_open_help_entry;
    delete m_p_insert_help_entry;
    m_p_open_help_entry = nullptr;
    m_p_insert_help_entry = nullptr;
    delete m_p_insert_action;
    delete m_p_revert_action;
    // Without a window the manager keeps the actions, so that they are freed.
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;

    m_p_open_action
        = new QAction(QIcon(QStringLiteral(":/vedra/Resources/folder_page_white.png")), tr("Open"), owner);
    m_p_open_action->setStatusTip(tr("Open existing file in new document"));
    m_p_open_action->setShortcut(QKeySequence::Open);
    connect(m_p_open_action, &QAction::triggered, this, &ImportManager::slot_open);
    m_p_open_help_entry = createQuickHelpKeySequenceEntry(m_p_open_action);

    m_p_insert_action = new QAction(tr("&Insert..."), owner);
    m_p_insert_action->setStatusTip(tr("Insert existing file into current document"));
    m_p_insert_action->setShortcut(QKeySequence(tr("Ctrl+I", "File|Insert"), QKeySequence::NativeText));
    connect(m_p_insert_action, &QAction::triggered, this, &ImportManager::slot_insert);
    m_p_insert_help_entry = createQuickHelpKeySequenceEntry(m_p_insert_action);

    m_p_revert_action = new QAction(tr("Revert"), owner);
    m_p_revert_action->setStatusTip(tr("Reload current document from file"));
    connect(m_p_revert_action, &QAction::triggered, this, &ImportManager::slot_revert);

    for (QAction*& line : m_p_recent_file_actions) {
        if (line)
            continue;
        line = new QAction(this);
        line->setVisible(false);
        connect(line, &QAction::triggered, this, &ImportManager::slot_open_recent_file);
    }
}

void ImportManager::handle_message(housekeeping::gui::MainWindowMessage& message)
{
    build_actions(message.m_mainWindow);
    if (!m_p_open_action)
        return;
    using housekeeping::gui::MainWindowMessage;
    if (message.m_type == MainWindowMessage::Menu) {
        auto* menu = qobject_cast<QMenu*>(message.m_widget);
        if (!menu || menu->title() != QLatin1String("&File"))
            return;
        m_p_file_menu = menu;
        message.insertAction(1, m_p_open_action);
        if (!is_viewer()) {
            message.insertAction(2, m_p_insert_action);
            message.insertSeparator(3);
            message.insertAction(11, m_p_revert_action);
        }
        // Made once: a File menu filled again shows the same sub-menu.
        if (!m_p_recent_files_menu) {
            m_p_recent_files_menu = new QMenu(QStringLiteral("Recent Files"));
            connect(m_p_recent_files_menu, &QMenu::aboutToShow, this,
                &ImportManager::slot_update_recent_file_names);
            for (QAction* line : m_p_recent_file_actions)
                m_p_recent_files_menu->addAction(line);
        }
        message.insertAction(20, m_p_recent_files_menu->menuAction());
        message.insertSeparator(21);
    } else if (message.m_type == MainWindowMessage::MainWindowReady && message.m_mainWindow) {
        message.m_mainWindow->setImportActions(m_p_open_action, m_p_insert_action, m_p_revert_action);
    }
}

void ImportManager::handle_message(housekeeping::DocumentMessage& message)
{
    using housekeeping::DocumentMessage;
    switch (message.doc_change_type()) {
    case DocumentMessage::Created:
        if (m_p_insert_action)
            m_p_insert_action->setEnabled(true);
        if (m_p_revert_action)
            m_p_revert_action->setEnabled(current_document_revertible());
        break;
    case DocumentMessage::Closing:
        if (DocumentManager::const_instance().current_documents().size() == 1) {
            if (m_p_insert_action)
                m_p_insert_action->setEnabled(false);
            if (m_p_revert_action)
                m_p_revert_action->setEnabled(false);
        }
        break;
    case DocumentMessage::Busy:
        enable_document_actions(false);
        break;
    case DocumentMessage::NotBusy:
        enable_document_actions(true);
        break;
    default:
        break;
    }
}

void ImportManager::enable_document_actions(bool enable)
{
    if (DocumentManager::const_instance().current_documents().empty())
        enable = false;
    if (m_p_open_action)
        m_p_open_action->setEnabled(enable);
    if (m_p_insert_action)
        m_p_insert_action->setEnabled(enable);
    if (m_p_revert_action)
        m_p_revert_action->setEnabled(enable && current_document_revertible());
    if (m_p_recent_files_menu)
        m_p_recent_files_menu->setEnabled(enable);
}

void ImportManager::slot_update_recent_file_names()
{
    const housekeeping::RecentDocumentsQueue& queue = housekeeping::RecentDocumentsQueue::const_instance();
    const std::size_t n = std::min<std::size_t>(queue.size(), RecentFileCount);
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t index = queue.size() - i;
        const QString path = local_path(queue.at(index)->url());
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* line = m_p_recent_file_actions.at(i - 1);
        if (!line)
            continue;
        line->setText(tr("&%1  %2").arg(i).arg(name));
        line->setData(static_cast<int>(index));
        line->setStatusTip(path);
        line->setVisible(true);
        line->setEnabled(true);
    }
    for (std::size_t i = n; i < RecentFileCount; ++i) {
        if (QAction* line = m_p_recent_file_actions.at(i)) {
            line->setVisible(false);
            line->setEnabled(false);
        }
    }
}

void ImportManager::slot_open_recent_file()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        open_recent_file(action->data().toInt());
}

void ImportManager::open_recent_file(int index)
{
    if (current_document_busy())
        return;
    const housekeeping::RecentDocumentsQueue& queue = housekeeping::RecentDocumentsQueue::const_instance();
    if (index < 0 || static_cast<std::uint64_t>(index) >= queue.size())
        return;
    const std::shared_ptr<housekeeping::DataSource> source = queue.at(static_cast<std::uint64_t>(index));
    if (!source)
        return;
    const std::string url = source->url();
    if (is_open(url))
        return;
    const QString path = local_path(url);
    if (source->data_information() && source->data_information()->is_complete())
        open_data_source(source);
    else
        open_url(path.toStdString(), std::string());
    remember_dialog(path, "RKX Format (*.rkx *.quarex *.quarexz)");
}

void ImportManager::slot_revert()
{
    if (DocumentManager::const_instance().current_document_id() == DocumentId::null()
        || current_document_busy())
        return;
    revert_document();
}

void ImportManager::post_init()
{
    if (!housekeeping::ApplicationManager::const_instance().isGuiApp())
        return;
    using housekeeping::gui::AbstractMainWindow;
    if (!AbstractMainWindow::hasInstance())
        return;
    connect(AbstractMainWindow::instance(), &AbstractMainWindow::dropped, this,
        &ImportManager::slot_dynamic_open);
}

} // namespace nquarex::import
