#include "tools/gui/Tool.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/widgets/QFinalPolish.h"
#include "docview/AbstractEvent.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/ToolMessage.h"
#include "housekeeping/AbstractCommand.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QuickHelpDescriptionEntry.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/QuickHelpMouseButtonEntry.h"
#include "housekeeping/QuickHelpMouseWheelEntry.h"
#include "housekeeping/QuickHelpTitleEntry.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/QRkxDockWidget.h"
#include "tools/gui/QToolDockWidgetContent.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolManagerPresentation.h"
#include "tools/gui/ToolProgress.h"
#include "tools/gui/ToolStack.h"

#include <QAction>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace nquarex::tools::gui {

namespace {

// Shared by every tool: one showDocks at a time, so that a dock shown by
// one tool cannot start another tool's showing from its signals.
bool s_showing_docks = false;

QMainWindow* mainWindow()
{
    return housekeeping::gui::AbstractMainWindow::hasInstance() ? housekeeping::gui::AbstractMainWindow::instance()
                                                                : nullptr;
}

// The cursor shown in the views while no tool asks for one of its own.
QCursor selectionCursor()
{
    return QCursor(Qt::ArrowCursor);
}

void setCursorInViews(ToolStack* stack, const QCursor& cursor)
{
    if (!stack || !housekeeping::DocumentManager::instance().document_exists(stack->id()))
        return;
    stack->document().setCursorInAllViews(cursor);
}

} // namespace

Tool::Tool(const QString& title, const QIcon& icon, const QString& helpPath)
    : m_cursor(Qt::ArrowCursor)
    , m_title(title)
    , m_help_path(helpPath)
{
    NQUAREX_CHECK_TEXT(!title.isEmpty() && !icon.isNull(), "!title.isEmpty() && !icon.isNull()");
    QWidget::setWindowTitle(title);
    QWidget::setWindowIcon(icon);
}

Tool::~Tool()
{
    delete m_progress;
}

ToolProgress* Tool::get_progress()
{
    if (!m_progress)
        m_progress = new ToolProgress(this);
    return m_progress;
}

housekeeping::DocumentId Tool::stackDocument() const
{
    const auto stack = ToolStack::instance();
    return stack ? stack->id() : housekeeping::DocumentId::null();
}

QString Tool::settingsGroup() const
{
    return QStringLiteral("ToolManagerPresentation/") + QString::fromStdString(typeName());
}

Tool::ToolAction Tool::startup(ToolStack*, const model::SelectionItemList&)
{
    if (m_register_base_quick_help) {
        m_title_entry = new housekeeping::QuickHelpTitleEntry(this, stackDocument(), m_title);
        registerQuickHelpEntry(m_title_entry);
        m_help_key_entry = new housekeeping::QuickHelpKeySequenceEntry(
            this, stackDocument(), QKeySequence(Qt::Key_F1), tr("Display help"), housekeeping::CurrentTool);
        registerQuickHelpEntry(m_help_key_entry);
        m_close_key_entry = createQuickHelpKeySequenceEntry(QKeySequence(QKeySequence::Close), tr("Close"), true);
    }
    return Handled;
}

void Tool::shutdown(ToolStack* stack)
{
    removeDocks();
    setCursorInViews(stack, selectionCursor());
}

void Tool::resume(ToolStack* stack, const model::SelectionItemList&)
{
    showDocks(true);
    setCursorInViews(stack, m_cursor);
    emit activationStateChanged(true);
}

void Tool::suspend(ToolStack* stack)
{
    setCursorInViews(stack, selectionCursor());
    emit activationStateChanged(false);
}

void Tool::clicked(ToolStack* stack)
{
    if (!stack)
        return;
    if (m_active) {
        if (!isRunning() && !stack->document().is_cursor_busy())
            stack->remove_tool(this);
    } else {
        stack->activate_tool(this);
    }
}

void Tool::stackActivated(ToolStack*)
{
    for (const auto& [dock, state] : m_docks) {
        if (!state.visible)
            continue;
        const bool blocked = dock->blockSignals(true);
        dock->show();
        dock->blockSignals(blocked);
    }
}

void Tool::stackDeactivated(ToolStack*)
{
    for (auto& [dock, state] : m_docks) {
        state.visible = dock->isVisible();
        const bool blocked = dock->blockSignals(true);
        dock->hide();
        dock->blockSignals(blocked);
    }
}

bool Tool::isRunning()
{
    if (get_progress()->is_started())
        return true;
    QMainWindow* window = mainWindow();
    if (!window)
        return false;
    rkBase::AbstractProgress* progress = static_cast<housekeeping::gui::AbstractMainWindow*>(window)->progress();
    return progress && progress->is_started();
}

bool Tool::valid2D3DSelection(ToolStack* stack, const model::SelectionItemList& list) const
{
    if (!stack)
        return true;
    docview::AbstractView* view = stack->active_view();
    if (view && view->viewType() == docview::AbstractView::VIEW_SECTION)
        return true;
    const model::Model& mdl = stack->model();
    model::SelectionItemList items = list;
    if (items.isEmpty()) {
        const auto selection = mdl.selection();
        if (!selection || selection->size() == 0)
            return true;
        items = selection->selection(1);
    }
    for (const auto& item : items) {
        const auto geo = mdl.findGeo(item.id);
        if (geo && geo->section())
            return false;
    }
    return true;
}

Tool::ToolAction Tool::view_activated(ToolStack* stack, const docview::ViewId&)
{
    if (!m_active)
        return Ignored;
    if (docview::AbstractView* view = stack ? stack->active_view() : nullptr)
        view->setCursorInView(m_cursor);
    handleAxisChanged();
    return Handled;
}

Tool::ToolAction Tool::view_destroyed(ToolStack*, const docview::ViewId&)
{
    return Handled;
}

Tool::ToolAction Tool::view_created(ToolStack* stack, const docview::ViewId&)
{
    if (!m_active)
        return Ignored;
    if (docview::AbstractView* view = stack ? stack->active_view() : nullptr)
        view->setCursorInView(m_cursor);
    return Handled;
}

Tool::ToolAction Tool::view_items_rebuilt(ToolStack*, const docview::ViewId&, const std::vector<model::GeoId>&)
{
    return Handled;
}

Tool::ToolAction Tool::view_items_contour_change(
    ToolStack*, const docview::ViewId&, const std::vector<model::GeoId>&)
{
    return Handled;
}

Tool::ToolAction Tool::view_colormap_changed(ToolStack*, const docview::ViewId&, const std::vector<model::GeoId>&)
{
    return Handled;
}

Tool::ToolAction Tool::view_section_changed(ToolStack*, const docview::ViewId&)
{
    return Ignored;
}

Tool::ToolAction Tool::view_axis_changed(ToolStack*, const docview::ViewId&)
{
    if (m_active)
        handleAxisChanged();
    return Ignored;
}

void Tool::document_opened(ToolStack*) { }
void Tool::document_saved(ToolStack*) { }
void Tool::document_changed(ToolStack*) { }
void Tool::document_updating(ToolStack*, bool) { }

docview::AbstractToolManager::CloseType Tool::canDocumentClose(ToolStack*)
{
    return docview::AbstractToolManager::CLOSE;
}

Tool::ToolAction Tool::mousePressEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::mouseReleaseEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::mouseMoveEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::mouseClickEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::mouseDoubleClickEvent(
    ToolStack* stack, docview::AbstractView* view, QWidget* widget, const docview::AbstractEvent& event)
{
    return mouseClickEvent(stack, view, widget, event);
}

Tool::ToolAction Tool::keyPressEvent(
    ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent& event)
{
    const int key = event.key();
    if ((key != Qt::Key_W && key != Qt::Key_F4) || event.modifiers() != Qt::ControlModifier || !m_active)
        return Ignored;
    const auto own = launcher();
    return own && !own->launchAtStartup() ? Close : Ignored;
}

Tool::ToolAction Tool::keyReleaseEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::wheelEvent(ToolStack*, docview::AbstractView*, QWidget*, const docview::AbstractEvent&)
{
    return Ignored;
}

Tool::ToolAction Tool::polyLoopSelect(ToolStack*, docview::AbstractView*, QWidget*, const QPolygon&, bool)
{
    return Ignored;
}

Tool::ToolAction Tool::polyLoopSelectOSG(ToolStack*, docview::AbstractView*, QWidget*, const osg::Geometry*, bool)
{
    return Ignored;
}

void Tool::paintEvent(ToolStack*, docview::AbstractView*, QWidget*, QPainter*) { }
void Tool::leaveEvent(ToolStack*, docview::AbstractView*, QWidget*, QEvent*) { }
void Tool::enterEvent(ToolStack*, docview::AbstractView*, QWidget*, QEvent*) { }

void Tool::buildContextMenu(
    ToolStack*, docview::AbstractView*, QWidget*, const docview::DocumentContextInformation&, QMenu& menu)
{
    const auto own = launcher();
    if (!own || own->launchAtStartup() || isRunning() || !own->canCloseFromContextMenu())
        return;
    QString name = m_title;
    if (!name.contains(QLatin1String("Tool")))
        name += QLatin1String(" Tool");
    auto* close = new QAction(windowIcon(), tr("Close ") + name, &menu);
    connect(close, &QAction::triggered, this, &Tool::closeTool);
    menu.addAction(close);
}

bool Tool::listContainsMixedTimeDepthObjects(const std::vector<std::shared_ptr<model::Geo>>& geos) const
{
    int inTime = 0;
    int inDepth = 0;
    for (const auto& geo : geos) {
        if (!geo)
            continue;
        (geo->inTime() ? inTime : inDepth) += 1;
    }
    return inTime > 0 && inDepth > 0;
}

bool Tool::warnIfListContainsMixedTimeDepthObjects(
    const std::vector<std::shared_ptr<model::Geo>>& geos, const QString& action, const QString& title) const
{
    if (!listContainsMixedTimeDepthObjects(geos))
        return true;
    const auto answer = QMessageBox::warning(mainWindow(), title,
        tr("Attempting to ") + action + tr(" a mixture of objects in Time and in Depth. Continue?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void Tool::getDockActions(QList<QAction*>& actions)
{
    for (const auto& entry : m_docks) {
        QDockWidget* dock = entry.first;
        QAction* toggle = dock->toggleViewAction();
        if (dock->widget())
            toggle->setIcon(dock->widget()->windowIcon());
        actions.append(toggle);
    }
}

double Tool::createRoundedValue(double value) const
{
    const double n = std::trunc(std::fabs(value));
    if (n > 500)
        return std::trunc(value / 100.0) * 100.0;
    if (n > 100)
        return 100;
    if (n > 50)
        return 50;
    if (n > 10)
        return 25;
    if (n > 1)
        return 10;
    return value;
}

double Tool::createRoundedIntervalValue(double value) const
{
    const double n = std::trunc(std::fabs(value));
    if (n > 500)
        return 200;
    if (n > 100)
        return 100;
    if (n > 50)
        return 50;
    if (n > 10)
        return 25;
    if (n > 1)
        return 10;
    return value;
}

void Tool::updateElevationInterval(
    rkBase::QUnitDoubleSpinBox* spinBox, model::Model& model, const model::GeoId& geo) const
{
    if (!spinBox)
        return;
    const auto& box = model.bounding_box();
    const double dx = double(box.max.x()) - double(box.min.x());
    const double dy = double(box.max.y()) - double(box.min.y());
    const double diagonal = std::sqrt(dy * dy + dx * dx);
    const double height = double(box.max.z()) - double(box.min.z());
    double step = createRoundedIntervalValue(std::trunc(createRoundedValue(diagonal) / 200.0));
    step = std::min(step, 25.0);
    const double lower = std::min(double(box.min.z()) - height, -50000.0);
    const double upper = std::max(double(box.max.z()) + height, 50000.0);

    const bool blocked = spinBox->blockSignals(true);
    auto& registry = model.attribute_registry();
    std::shared_ptr<model::Geo> object = geo == model::GeoId::null() ? nullptr : model.findGeo(geo);
    const bool inTime = object && object->inTime();
    spinBox->unitManager(
        inTime ? registry.getTimeUnitManager() : registry.getElevationUnitManager(), nullptr, std::string());
    spinBox->setModelRange(lower, upper);
    spinBox->setSingleStep(step);
    spinBox->setModelValue(0.0, false);
    spinBox->blockSignals(blocked);
}

void Tool::resetAxis()
{
    m_time_or_depth_axis = false;
    handleAxisChanged();
}

void Tool::closeTool()
{
    if (m_progress && m_progress->is_started() && !m_progress->is_cancelled())
        m_progress->finish_progress();
    if (const auto stack = ToolManager::instance().active_toolstack())
        stack->remove_tool(this);
}

void Tool::setDockWidgetEnabled(bool enabled)
{
    if (m_dock)
        m_dock->setEnabled(enabled);
}

std::shared_ptr<AbstractToolLauncher> Tool::launcher() const
{
    return ToolManager::instance().launcher(type());
}

void Tool::insertCommand(std::shared_ptr<housekeeping::AbstractCommand> command)
{
    m_command_running = true;
    if (command)
        command->setIcon(windowIcon());
    try {
        housekeeping::CommandManager::instance().insert(command, false);
    } catch (...) {
        m_command_running = false;
        throw;
    }
    m_command_running = false;
}

// The tool manager brings its buttons in step with the new list, and other
// tools of the document may follow it.
void Tool::notifyWorkListChanged()
{
    auto* message = docview::ToolMessage::instance();
    // The document of the stack that holds the tool, which need not be the
    // current one; a tool on no stack speaks for the current document.
    message->doc_id = stackDocument();
    for (const auto& stack : ToolManager::instance().stacks())
        if (stack->inToolStack(this)) {
            message->doc_id = stack->id();
            break;
        }
    message->kind = docview::ToolMessage::work_list_changed;
    message->tool_type = typeName();
    message->work_list = m_work_list;
    housekeeping::Message::dispatch(message);
}

void Tool::setWorkList(const model::SelectionItemList& list, bool notify)
{
    m_work_list = list;
    if (notify)
        notifyWorkListChanged();
}

void Tool::setWorkList(const std::shared_ptr<model::Geo>& geo, bool notify)
{
    setWorkList(model::SelectionItemList(geo), notify);
}

void Tool::addWorkList(const model::SelectionItemList& list, bool notify)
{
    for (const auto& item : list)
        m_work_list.append(item);
    if (notify)
        notifyWorkListChanged();
}

void Tool::addWorkList(const std::shared_ptr<model::Geo>& geo, bool notify)
{
    addWorkList(model::SelectionItemList(geo), notify);
}

void Tool::removeWorkList(const model::SelectionItemList& list, bool notify)
{
    for (const auto& item : list) {
        const auto it = std::find_if(
            m_work_list.begin(), m_work_list.end(), [&item](const model::SelectionItem& own) { return own.id == item.id; });
        if (it != m_work_list.end())
            m_work_list.erase(it);
    }
    if (notify)
        notifyWorkListChanged();
}

void Tool::removeWorkList(const std::shared_ptr<model::Geo>& geo, bool notify)
{
    removeWorkList(model::SelectionItemList(geo), notify);
}

QDockWidget* Tool::createDock(QWidget* content, bool vertical, bool floating)
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    if (settings.contains(QStringLiteral("floating")))
        floating = settings.value(QStringLiteral("floating")).toBool();
    QRect stored;
    if (settings.contains(QStringLiteral("geometry")))
        stored = settings.value(QStringLiteral("geometry")).toRect();
    settings.endGroup();

    QMainWindow* window = mainWindow();
    auto* dock = new QRkxDockWidget(this, m_title, window, Qt::SubWindow);
    dock->setFloating(floating);
    dock->setObjectName(
        QString::fromStdString(typeName() + rkBase::rkProductInfo::const_instance().marketing_name()));
    auto* wrapper = new QToolDockWidgetContent(content, dock);
    wrapper->setWindowIcon(windowIcon());
    dock->setWindowIcon(windowIcon());
    dock->setWidget(wrapper);
    if (content) {
        dock->setMinimumSize(content->minimumSize());
        dock->setMaximumSize(content->maximumSize());
    }
    if (stored.isValid())
        wrapper->sizeHint(stored.size());
    if (vertical) {
        dock->setAllowedAreas(Qt::LeftDockWidgetArea);
        if (window)
            window->addDockWidget(Qt::LeftDockWidgetArea, dock, Qt::Vertical);
    } else {
        dock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        if (window)
            window->addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
    }
    dock->show();
    registerDock(dock, vertical, true);
    m_dock = dock;
    return dock;
}

void Tool::registerDock(QDockWidget* dock, bool vertical, bool shownWithTool)
{
    if (!dock)
        return;
    if (QWidget* content = dock->widget()) {
        dock->setWindowIcon(content->windowIcon());
        if (dock->windowTitle().isEmpty())
            dock->setWindowTitle(content->windowTitle());
    }
    m_docks[dock] = DockState {dock->isFloating(), vertical, true, shownWithTool};
    if (QMainWindow* window = mainWindow()) {
        if (!vertical) {
            dock->setMaximumHeight(200);
            dock->setMinimumHeight(30);
            dock->setMinimumWidth(window->width() / 2);
        } else if (dock->isFloating()) {
            dock->resize(dock->width(), std::max(dock->height(), window->height() / 2));
        }
    }
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->register_dock(dock, vertical);
    connect(dock, &QDockWidget::visibilityChanged, this, qOverload<bool>(&Tool::dockVisibilityChanged));
    connect(dock, &QDockWidget::topLevelChanged, this, &Tool::dockTopLevelChanged);
    rkBase::QFinalPolish(dock);
}

bool Tool::isDockFloating() const
{
    return !m_docks.empty() && m_docks.begin()->first->isFloating();
}

void Tool::removeDock(QDockWidget* dock, bool destroy)
{
    if (!dock)
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("floating"), dock->isFloating());
    settings.setValue(QStringLiteral("geometry"), dock->geometry());
    settings.endGroup();
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->unregister_dock(dock);
    disconnect(dock, &QDockWidget::visibilityChanged, this, qOverload<bool>(&Tool::dockVisibilityChanged));
    disconnect(dock, &QDockWidget::topLevelChanged, this, &Tool::dockTopLevelChanged);
    if (QMainWindow* window = mainWindow())
        window->removeDockWidget(dock);
    if (!destroy)
        return;
    dock->setWidget(nullptr);
    // A tool that lives inside its own dock must survive the dock.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor == dock) {
            setParent(nullptr);
            break;
        }
    }
    if (m_dock == dock)
        m_dock = nullptr;
    if (m_pending_dock == dock)
        m_pending_dock = nullptr;
    delete dock;
}

void Tool::removeDocks()
{
    std::vector<QDockWidget*> docks;
    for (const auto& entry : m_docks)
        docks.push_back(entry.first);
    for (QDockWidget* dock : docks)
        removeDock(dock, true);
    m_docks.clear();
}

void Tool::showDocks(bool show)
{
    if (s_showing_docks)
        return;
    s_showing_docks = true;
    for (auto& [dock, state] : m_docks) {
        if (!state.shownWithTool)
            continue;
        state.visible = show;
        if (show) {
            m_showing_docks = true;
            dock->show();
            dock->raise();
            m_showing_docks = false;
        } else {
            dock->hide();
        }
    }
    s_showing_docks = false;
}

bool Tool::visibleDocks() const
{
    return std::any_of(m_docks.begin(), m_docks.end(), [](const auto& entry) { return entry.first->isVisible(); });
}

void Tool::updateDockIcons(QTabBar* tabBar)
{
    if (!tabBar)
        return;
    for (const auto& entry : m_docks) {
        for (int i = 0; i < tabBar->count(); ++i) {
            if (tabBar->tabText(i) == entry.first->windowTitle()) {
                tabBar->setTabIcon(i, entry.first->windowIcon());
                break;
            }
        }
    }
}

bool Tool::blockChildrenSignals(bool block)
{
    if (block) {
        if (++m_signal_block_depth != 1)
            return block;
    } else {
        if (--m_signal_block_depth >= 1)
            return block;
        m_signal_block_depth = 0;
    }
    for (QWidget* child : findChildren<QWidget*>())
        child->blockSignals(block);
    blockSignals(block);
    return block;
}

bool Tool::setDescription(const QString& text)
{
    if (m_description_entry)
        return m_description_entry->setDescription(text);
    m_description_entry = new housekeeping::QuickHelpDescriptionEntry(this, stackDocument(), text);
    return registerQuickHelpEntry(m_description_entry);
}

bool Tool::registerQuickHelpEntry(housekeeping::AbstractQuickHelpEntry* entry) const
{
    if (!entry || !entry->setAttached(true))
        return false;
    connect(this, &Tool::activationStateChanged, entry, &housekeeping::AbstractQuickHelpEntry::setAttached);
    return true;
}

housekeeping::AbstractQuickHelpEntry* Tool::createQuickHelpKeySequenceEntry(
    const QKeySequence& keys, const QString& text, bool visible)
{
    auto* entry =
        new housekeeping::QuickHelpKeySequenceEntry(this, stackDocument(), keys, text, housekeeping::CurrentTool);
    entry->setVisible(visible);
    registerQuickHelpEntry(entry);
    return entry;
}

housekeeping::AbstractQuickHelpEntry* Tool::createQuickHelpMouseButtonEntry(
    Qt::MouseButton button, const QString& text, bool visible)
{
    return createQuickHelpMouseButtonEntry(button, Qt::NoModifier, text, visible);
}

housekeeping::AbstractQuickHelpEntry* Tool::createQuickHelpMouseButtonEntry(
    Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QString& text, bool visible)
{
    auto* entry = new housekeeping::QuickHelpMouseButtonEntry(
        this, stackDocument(), button, modifiers, text, housekeeping::CurrentTool);
    entry->setVisible(visible);
    registerQuickHelpEntry(entry);
    return entry;
}

housekeeping::AbstractQuickHelpEntry* Tool::createQuickHelpMouseWheelEntry(
    housekeeping::MouseWheelDelta delta, const QString& text, bool visible)
{
    return createQuickHelpMouseWheelEntry(delta, Qt::NoModifier, text, visible);
}

housekeeping::AbstractQuickHelpEntry* Tool::createQuickHelpMouseWheelEntry(
    housekeeping::MouseWheelDelta delta, Qt::KeyboardModifiers modifiers, const QString& text, bool visible)
{
    auto* entry = new housekeeping::QuickHelpMouseWheelEntry(
        this, stackDocument(), delta, modifiers, text, housekeeping::CurrentTool);
    entry->setVisible(visible);
    registerQuickHelpEntry(entry);
    return entry;
}

Tool::ToolAction Tool::dockVisibilityChanged(QDockWidget*, bool visible)
{
    return visible ? Handled : Close;
}

void Tool::dockVisibilityChanged(bool visible)
{
    auto* dock = qobject_cast<QDockWidget*>(sender());
    if (!dock)
        return;
    if (dock == m_pending_dock)
        m_pending_dock = nullptr;
    ToolAction answer = Handled;
    const auto entry = m_docks.find(dock);
    if (entry != m_docks.end()) {
        entry->second.visible = visible;
        answer = dockVisibilityChanged(dock, visible);
    }
    if (visible) {
        if (const auto presentation = ToolManagerPresentation::instance())
            presentation->update_dock_icons();
    }
    const auto stack = ToolManager::instance().active_toolstack();
    if (!stack || answer == Ignored)
        return;
    if (answer == Close) {
        if (dock != m_pending_dock) {
            m_pending_dock = dock;
            QTimer::singleShot(0, this, &Tool::deleteToolIfDockIsInvisible);
        }
        return;
    }
    if (!visible && !m_showing_docks) {
        if (m_active)
            stack->deactivate_tool(this);
    } else if (!m_active) {
        stack->activate_tool(this);
    }
}

void Tool::dockTopLevelChanged(bool)
{
    if (sender() == m_pending_dock)
        m_pending_dock = nullptr;
    if (const auto presentation = ToolManagerPresentation::instance())
        presentation->update_dock_icons();
    const auto stack = ToolManager::instance().active_toolstack();
    if (!m_active && stack)
        stack->activate_tool(this);
}

void Tool::deleteToolIfDockIsInvisible()
{
    if (!m_pending_dock || m_pending_dock->isVisible())
        return;
    m_pending_dock = nullptr;
    if (const auto stack = ToolManager::instance().active_toolstack())
        stack->remove_tool(this);
}

} // namespace nquarex::tools::gui
