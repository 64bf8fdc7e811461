#include "housekeeping/gui/UndoRedoPresentation.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ControllerLocker.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace nquarex::housekeeping::gui {

namespace {

class UndoRedoPresentationFactory
    : public TConcreteUiFactory<AbstractPresentationFactory, UndoRedoPresentation>
{
public:
    UndoRedoPresentationFactory()
        : TConcreteUiFactory("UndoRedoPresentation")
    {
    }
};

const UndoRedoPresentationFactory s_factory;

// How many commands a list shows at most.
constexpr std::uint64_t LIST_LENGTH = 15;

// The text of one history entry in tool tips and list lines: the name, and
// the description after a colon, cut after its first comma from index 55
// on when it is longer than 60 characters.
QString describe(const CommandDetails& details)
{
    const QString name = QString::fromStdString(details.name());
    if (details.description().empty())
        return name;
    QString description = QString::fromStdString(details.description());
    if (description.size() > 60) {
        const int comma = description.indexOf(QLatin1Char(','), 55);
        if (comma >= 0)
            description = description.left(comma + 1) + QStringLiteral(" ...");
    }
    return QStringLiteral("%1: %2").arg(name, description);
}

// One side (undo or redo) of a refresh.
void fill_side(const std::vector<CommandDetails>& entries, QAction* edit, QAction* dropDown, QMenu* menu,
    const QString& text, const QString& tip, const QString& lastLine)
{
    if (entries.empty()) {
        edit->setText(text);
        edit->setToolTip(tip);
        dropDown->setToolTip(tip);
        return;
    }
    const CommandDetails& first = entries.front();
    const QString toolTip = tip + QLatin1Char(' ') + describe(first);
    edit->setText(text + QLatin1Char(' ') + QString::fromStdString(first.name()));
    edit->setToolTip(toolTip);
    dropDown->setToolTip(toolTip);
    if (entries.size() > 1 && menu) {
        menu->clear();
        std::uint64_t index = 0;
        for (const CommandDetails& entry : entries) {
            QAction* line = menu->addAction(entry.icon(), describe(entry));
            line->setCheckable(true);
            line->setData(QVariant::fromValue<quint64>(++index));
        }
        menu->addSeparator();
        QAction* all = menu->addAction(lastLine);
        all->setData(QVariant::fromValue<quint64>(index));
        dropDown->setMenu(menu);
    }
}

// Checks the list's entries up to the hovered one and counts them in the
// list's last line.
void mark_hovered(QMenu* menu, QAction* action, const QString& verb)
{
    if (!menu)
        return;
    const quint64 count = action ? action->data().toULongLong() : 0;
    const QList<QAction*> lines = menu->actions();
    quint64 entry = 0;
    for (QAction* line : lines) {
        if (line->isCheckable())
            line->setChecked(++entry <= count);
    }
    if (!lines.isEmpty()) {
        lines.last()->setText(verb + QLatin1Char(' ') + QString::number(count)
            + (count == 1 ? QStringLiteral(" Action") : QStringLiteral(" Actions")));
    }
}

// Runs one undo or redo of count commands on the current document, marked
// busy meanwhile, unless a document is busy already.
template<class Step>
void run_steps(UndoRedoController* p_controller, const Step& step)
{
    DocumentManager& documents = DocumentManager::instance();
    if (documents.documents_busy())
        return;
    const DocumentId id = documents.current_document_id();
    // The actions are disabled without an active document; a request made
    // by code then has nothing to act on.
    if (id == DocumentId::null())
        return;
    documents.document_busy(id, true);
    try {
        NQUAREX_CHECK(p_controller);
        if (p_controller) {
            ControllerLocker locker(*p_controller);
            step(*p_controller);
            locker.finished();
        }
    } catch (...) {
        documents.document_busy(id, false);
        throw;
    }
    documents.document_busy(id, false);
}

} // namespace

UndoRedoPresentation::UndoRedoPresentation()
{
    MainWindowMessage::subscribe(this, Qt::AutoConnection);
    DocumentMessage::subscribe(this, Qt::AutoConnection);
    if (!ApplicationManager::const_instance().isGuiApp())
        return;
    m_undo_menu = new QMenu;
    m_redo_menu = new QMenu;
    connect(m_undo_menu, &QMenu::triggered, this, qOverload<QAction*>(&UndoRedoPresentation::undo));
    connect(m_redo_menu, &QMenu::triggered, this, qOverload<QAction*>(&UndoRedoPresentation::redo));
    connect(m_undo_menu, &QMenu::hovered, this, &UndoRedoPresentation::hoveredUndo);
    connect(m_redo_menu, &QMenu::hovered, this, &UndoRedoPresentation::hoveredRedo);
    connect(m_undo_menu, &QMenu::aboutToShow, this, [this] { hoveredUndo(); });
    connect(m_redo_menu, &QMenu::aboutToShow, this, [this] { hoveredRedo(); });
}

UndoRedoPresentation::~UndoRedoPresentation()
{
    delete m_undo_menu;
    delete m_redo_menu;
}

std::shared_ptr<UndoRedoPresentation> UndoRedoPresentation::instance()
{
    return std::dynamic_pointer_cast<UndoRedoPresentation>(
        PresentationManager::const_instance().presentation("UndoRedoPresentation"));
}

void UndoRedoPresentation::enable_edit_actions(bool enable)
{
    set_undo_redo_items(enable);
}

const std::string UndoRedoPresentation::controller_name() const
{
    return "UndoRedoController";
}

UndoRedoController* UndoRedoPresentation::controller() const
{
    return dynamic_cast<UndoRedoController*>(AbstractPresentation::controller());
}

void UndoRedoPresentation::init_presentation()
{
    build_actions();
}

void UndoRedoPresentation::build_presentation()
{
}

void UndoRedoPresentation::update_presentation()
{
    set_undo_redo_items(true);
}

void UndoRedoPresentation::build_actions()
{
    if (!ApplicationManager::const_instance().isGuiApp())
        return;
    const QIcon undoIcon(QStringLiteral(":/rkBaseQt/Resources/undo.png"));
    const QIcon redoIcon(QStringLiteral(":/rkBaseQt/Resources/redo.png"));

    m_edit_undo = new QAction(undoIcon, tr("&Undo"), this);
    m_edit_undo->setStatusTip(tr("Undo the last operation completed on the active document"));
    m_edit_undo->setShortcut(QKeySequence(tr("Ctrl+Z", "Edit|Undo")));
    m_edit_undo->setShortcutContext(Qt::WidgetShortcut);
    connect(m_edit_undo, &QAction::triggered, this, qOverload<>(&UndoRedoPresentation::undo));

    m_edit_redo = new QAction(redoIcon, tr("&Redo"), this);
    m_edit_redo->setStatusTip(tr("Redo the last operation undone on the active document"));
    m_edit_redo->setShortcut(QKeySequence(tr("Ctrl+Y", "Edit|Redo")));
    m_edit_redo->setShortcutContext(Qt::WidgetShortcut);
    connect(m_edit_redo, &QAction::triggered, this, qOverload<>(&UndoRedoPresentation::redo));

    m_undo_action = new QAction(undoIcon, tr("&Undo"), this);
    connect(m_undo_action, &QAction::triggered, this, qOverload<>(&UndoRedoPresentation::undo));
    m_redo_action = new QAction(redoIcon, tr("&Redo"), this);
    connect(m_redo_action, &QAction::triggered, this, qOverload<>(&UndoRedoPresentation::redo));

    m_undo_help = createQuickHelpKeySequenceEntry(m_edit_undo, QStringLiteral("Undo"), Editing);
    m_redo_help = createQuickHelpKeySequenceEntry(m_edit_redo, QStringLiteral("Redo"), Editing);
}

AbstractQuickHelpEntry* UndoRedoPresentation::createQuickHelpKeySequenceEntry(
    QAction* action, const QString& text, const QuickHelpSection& section)
{
    if (!action || action->shortcut().isEmpty())
        return nullptr;
    auto* entry = new QuickHelpKeySequenceEntry(this, DocumentId::null(), action->shortcut(), text, section);
    entry->setAttached(true);
    entry->setVisible(false);
    return entry;
}

void UndoRedoPresentation::set_undo_redo_items(bool enable)
{
    if (!m_edit_undo || !m_edit_redo || !m_undo_action || !m_redo_action)
        return;

    std::vector<CommandDetails> undos;
    std::vector<CommandDetails> redos;
    if (enable) {
        UndoRedoController* urc = controller();
        NQUAREX_CHECK(urc);
        if (urc) {
            // Released unfinished: reading triggers no refresh.
            ControllerLocker locker(*urc);
            if (urc->state_exists()) {
                undos = urc->getUndoCommandDetails(LIST_LENGTH);
                redos = urc->getRedoCommandDetails(LIST_LENGTH);
            }
        }
    }

    m_undo_action->setMenu(nullptr);
    m_redo_action->setMenu(nullptr);
    fill_side(undos, m_edit_undo, m_undo_action, m_undo_menu, tr("&Undo"), tr("Undo"),
        QStringLiteral("Undo 0 Actions"));
    fill_side(redos, m_edit_redo, m_redo_action, m_redo_menu, tr("&Redo"), tr("Redo"),
        QStringLiteral("Redo 0 Actions"));

    m_edit_undo->setEnabled(!undos.empty());
    m_undo_action->setEnabled(!undos.empty());
    m_edit_redo->setEnabled(!redos.empty());
    m_redo_action->setEnabled(!redos.empty());
    if (m_undo_help)
        m_undo_help->setVisible(m_edit_undo->isEnabled());
    if (m_redo_help)
        m_redo_help->setVisible(m_edit_redo->isEnabled());
}

void UndoRedoPresentation::hoveredUndo(QAction* action)
{
    mark_hovered(m_undo_menu, action, QStringLiteral("Undo"));
}

void UndoRedoPresentation::hoveredRedo(QAction* action)
{
    mark_hovered(m_redo_menu, action, QStringLiteral("Redo"));
}

void UndoRedoPresentation::undo(QAction* action)
{
    if (action)
        undos_selected(action->data().toULongLong());
}

void UndoRedoPresentation::redo(QAction* action)
{
    if (action)
        redos_selected(action->data().toULongLong());
}

void UndoRedoPresentation::undo()
{
    undos_selected(1);
}

void UndoRedoPresentation::redo()
{
    redos_selected(1);
}

void UndoRedoPresentation::undos_selected(const std::uint64_t& num_undos)
{
    run_steps(controller(), [num_undos](UndoRedoController& urc) { urc.undo(num_undos); });
}

void UndoRedoPresentation::redos_selected(const std::uint64_t& num_redos)
{
    run_steps(controller(), [num_redos](UndoRedoController& urc) { urc.redo(num_redos); });
}

void UndoRedoPresentation::handle_message(DocumentMessage& msg)
{
    if (msg.doc_change_type() == DocumentMessage::Busy)
        set_undo_redo_items(false);
    else if (msg.doc_change_type() == DocumentMessage::NotBusy)
        set_undo_redo_items(true);
}

void UndoRedoPresentation::handle_message(MainWindowMessage& msg)
{
    if (msg.m_type == MainWindowMessage::Menu) {
        auto* menu = qobject_cast<QMenu*>(msg.m_widget);
        if (menu && menu->title() == QLatin1String("&Edit") && m_edit_undo && m_edit_redo) {
            msg.insertAction(0, m_edit_undo);
            msg.insertAction(1, m_edit_redo);
            msg.insertSeparator(2);
        }
    } else if (msg.m_type == MainWindowMessage::MainWindowReady && msg.m_mainWindow) {
        msg.m_mainWindow->setUndoRedoActions(m_edit_undo, m_edit_redo);
    }
}

} // namespace nquarex::housekeeping::gui
