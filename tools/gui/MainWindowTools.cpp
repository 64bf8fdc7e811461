#include "tools/gui/MainWindowTools.h"

#include "docview/AbstractEvent.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"
#include "tools/gui/AbstractToolLauncher.h"
#include "tools/gui/Tool.h"
#include "tools/gui/ToolManager.h"
#include "tools/gui/ToolStack.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/vedra3D/src/AbstractGeoView.h"
#include "vedra/vedra3D/src/View3DOSG.h"

#include "base/qt/graphics/QRKToolButtonGroup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QShortcut>
#include <QTabBar>

namespace nquarex::tools::gui {

namespace {

using ViewState = docview::gui::DocumentViewPresentation::ViewState;

bool ctrlHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

ViewState stateFromCtrl()
{
    return ctrlHeld() ? docview::gui::DocumentViewPresentation::Docked : docview::gui::DocumentViewPresentation::Default;
}

docview::Document* currentDocument()
{
    auto& documents = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId id = documents.current_document_id();
    if (!documents.document_exists(id))
        return nullptr;
    return dynamic_cast<docview::Document*>(&documents.document_from_id(id));
}

model::Selection* currentSelection()
{
    auto& documents = housekeeping::DocumentManager::instance();
    auto& document = dynamic_cast<docview::Document&>(documents.current_document());
    return static_cast<model::Model&>(document.model()).selection().get();
}

} // namespace

MainWindowTools::MainWindowTools(QWidget* parent, Qt::WindowFlags flags)
    : docview::gui::MainWindow(parent, flags)
{
    m_invertSelectionAction
        = new QAction(QIcon(QStringLiteral(":rkBaseQt/Resources/invert_selection.png")), tr("Invert Selection"), this);

    m_switchSelectionModeAction = new QAction(
        QIcon(QStringLiteral(":/rkBaseQt/Resources/lineAllSelection.png")), tr("Switch between All and Any"), this);
    connect(m_switchSelectionModeAction, &QAction::triggered, this, &MainWindowTools::onSwitchSelectionModeSelected);
    m_allSelectionModeAction
        = new QAction(tr("ALL - select Objects/Faces where All parts are inside loop"), m_switchSelectionModeAction);
    m_allSelectionModeAction->setCheckable(true);
    m_allSelectionModeAction->setChecked(true);
    connect(m_allSelectionModeAction, &QAction::toggled, this, &MainWindowTools::onAllSelectionModeSelected);
    m_anySelectionModeAction
        = new QAction(tr("ANY - select Objects/Faces where Any part intersects loop"), m_switchSelectionModeAction);
    m_anySelectionModeAction->setCheckable(true);
    m_anySelectionModeAction->setChecked(false);
    connect(m_anySelectionModeAction, &QAction::toggled, this, &MainWindowTools::onAnySelectionModeSelected);

    for (const auto& [name, filter] : model::Selection::objectFilterList())
        addSelectionTypeFilter(name, filter);

    m_showAllAction
        = new QAction(QIcon(QStringLiteral(":rkBaseQt/Resources/vis_show_all.png")), tr("Show all Objects"), this);
    connect(m_showAllAction, &QAction::triggered, this, &MainWindowTools::show_all);
    m_hideAllAction
        = new QAction(QIcon(QStringLiteral(":rkBaseQt/Resources/vis_hide_all.png")), tr("Hide all Objects"), this);
    connect(m_hideAllAction, &QAction::triggered, this, &MainWindowTools::hide_all);
    m_toggleSelectedAction = new QAction(QIcon(QStringLiteral(":/rkBaseQt/Resources/vis_toggle_selected.png")),
        tr("Toggle Show/Hide Selected Objects"), this);
    m_toggleSelectedAction->setCheckable(true);
    connect(m_toggleSelectedAction, &QAction::triggered, this, &MainWindowTools::toggle_selected);
    m_showSelectedAction = new QAction(QIcon(QStringLiteral(":rkBaseQt/Resources/vis_show_selected_only.png")),
        tr("Show only Selected Objects"), this);
    connect(m_showSelectedAction, &QAction::triggered, this, &MainWindowTools::hide_non_selected);

    for (const char* keys : {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"}) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindowTools::changeControlPanel);
    }

    model::SelectionModeMessage::subscribe(this);
}

MainWindowTools::~MainWindowTools() = default;

MainWindowTools* MainWindowTools::instance()
{
    if (!housekeeping::gui::AbstractMainWindow::hasInstance())
        return nullptr;
    return qobject_cast<MainWindowTools*>(housekeeping::gui::AbstractMainWindow::instance());
}

void MainWindowTools::addSelectionTypeFilter(const QString& name, model::Selection::TypeFilter filter)
{
    auto* action = new QAction(model::Selection::getIconFromType(filter), name, this);
    action->setData(int(filter));
    action->setCheckable(true);
    action->setChecked(m_selectionTypeFilterActions.isEmpty());
    m_selectionTypeFilterActions.append(action);
    connect(action, &QAction::triggered, this, &MainWindowTools::onSelectionTypeFilterChanged);
}

void MainWindowTools::onSelectionTypeFilterChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !action->data().isValid())
        return;
    currentSelection()->setObjectTypeFilter(model::Selection::TypeFilter(action->data().toInt()));
}

void MainWindowTools::updateSelectionTypeFilter()
{
    const int filter = int(currentSelection()->objectTypeFilter());
    for (QAction* action : m_selectionTypeFilterActions) {
        const bool blocked = action->blockSignals(true);
        action->setChecked(action->data().isValid() && action->data().toInt() == filter);
        action->blockSignals(blocked);
    }
}

void MainWindowTools::finalize()
{
    if (QDockWidget* dock = browserDock())
        setupModelBrowserAction(dock->toggleViewAction());
    if (QDockWidget* dock = secondaryDock())
        setupObjectTableAction(dock->toggleViewAction());
    docview::gui::MainWindow::finalize();
}

void MainWindowTools::setupClipBoardActions(QAction*, QAction*, QAction*, QAction*) { }

void MainWindowTools::setupModelBrowserAction(QAction* action)
{
    if (!action)
        return;
    action->setToolTip(tr("Control object display and select objects"));
    if (rkBase::QRKToolButtonGroup* group = quickAccess())
        group->setDefaultAction(action, 0);
}

void MainWindowTools::setupObjectTableAction(QAction* action)
{
    if (!action)
        return;
    action->setToolTip(tr("View list of objects and associated attributes"));
    if (rkBase::QRKToolButtonGroup* group = quickAccess())
        group->setDefaultAction(action, 1);
}

void MainWindowTools::setupMeasurement(std::shared_ptr<Tool>) { }

void MainWindowTools::do_export(const std::string&, const std::vector<model::GeoId>&) { }

void MainWindowTools::updatePresentation(const docview::DocumentContextInformation& context)
{
    docview::gui::MainWindow::updatePresentation(context);
    const int sections = context.isValid() ? context.m_sections.size() : 0;
    if (createSectionViewAction)
        createSectionViewAction->setEnabled(sections >= 1);
    if (createMultiSectionViewAction)
        createMultiSectionViewAction->setEnabled(sections >= 2);
    if (create3DViewAction)
        create3DViewAction->setEnabled(context.isValid());
    if (createMapViewAction)
        createMapViewAction->setEnabled(context.isValid());
    if (createGoogleMapViewAction)
        createGoogleMapViewAction->setEnabled(
            context.isValid() && context.document().coordinate_system().coord_system_type() == 2);

    auto* geoView = context.isValid() ? qobject_cast<vedra::vedra3d::AbstractGeoView*>(context.m_view) : nullptr;
    if (!geoView) {
        m_invertSelectionAction->setEnabled(false);
        m_showAllAction->setEnabled(false);
        m_hideAllAction->setEnabled(false);
        m_showSelectedAction->setEnabled(false);
        const bool blocked = m_toggleSelectedAction->blockSignals(true);
        m_toggleSelectedAction->setEnabled(false);
        m_toggleSelectedAction->setChecked(false);
        m_toggleSelectedAction->blockSignals(blocked);
        return;
    }
    const bool hasItems = geoView->items_in_view() > 0;
    const bool selected = context.selection().size() > 0;
    m_invertSelectionAction->setEnabled(true);
    m_showAllAction->setEnabled(hasItems);
    m_hideAllAction->setEnabled(hasItems);
    m_showSelectedAction->setEnabled(hasItems && selected);
    {
        const bool blocked = m_toggleSelectedAction->blockSignals(true);
        m_toggleSelectedAction->setEnabled(hasItems && selected);
        m_toggleSelectedAction->setChecked(geoView->selected_objects_visible());
        m_toggleSelectedAction->blockSignals(blocked);
    }
    const Qt::ItemSelectionMode mode = context.selection().selectionModeAnyOrAll();
    const bool allBlocked = m_allSelectionModeAction->blockSignals(true);
    const bool anyBlocked = m_anySelectionModeAction->blockSignals(true);
    m_allSelectionModeAction->setChecked(mode == Qt::ContainsItemShape);
    m_anySelectionModeAction->setChecked(mode == Qt::IntersectsItemShape);
    m_allSelectionModeAction->blockSignals(allBlocked);
    m_anySelectionModeAction->blockSignals(anyBlocked);
    updateSelectionTypeFilter();
}

docview::AbstractView* MainWindowTools::newView(const std::string& key, ViewState state)
{
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    if (!presentation || !currentDocument())
        return nullptr;
    return presentation->new_view(key, state);
}

void MainWindowTools::announceView(docview::AbstractView* view)
{
    if (!view || !view->document())
        return;
    auto* message = docview::gui::ViewMessage::instance();
    message->m_document_id = view->document()->id();
    message->m_view_id = view->id();
    message->m_kind = docview::gui::ViewMessage::view_created;
    housekeeping::Message::dispatch(message);
}

void MainWindowTools::create3DView()
{
    if (!create3DViewAction || !create3DViewAction->isEnabled())
        return;
    // No launcher is registered under "3DView": the registry's default, the
    // 3D view, makes it.
    if (docview::AbstractView* view = newView("3DView", stateFromCtrl())) {
        view->setDefaultElevationDepthSetting();
        view->render_all();
        announceView(view);
    }
}

void MainWindowTools::createQuadBufferStereo3DView()
{
    if (docview::AbstractView* view = newView("QBStereo3DViewOSG", stateFromCtrl())) {
        view->setDefaultElevationDepthSetting();
        view->render_all();
        announceView(view);
    }
}

void MainWindowTools::createAnaglyphStereo3DView()
{
    if (docview::AbstractView* view = newView("AGStereo3DViewOSG", stateFromCtrl())) {
        view->setDefaultElevationDepthSetting();
        view->render_all();
        announceView(view);
    }
}

void MainWindowTools::createGoogleMapView()
{
    if (docview::AbstractView* view = newView("GMapView", stateFromCtrl())) {
        view->render_all();
        announceView(view);
    }
}

void MainWindowTools::slotCreateMapView()
{
    if (!createMapViewAction || !createMapViewAction->isEnabled())
        return;
    const ViewState state
        = qobject_cast<QShortcut*>(sender()) ? docview::gui::DocumentViewPresentation::Default : stateFromCtrl();
    createMapView({}, state);
}

docview::AbstractView* MainWindowTools::createMapView(std::set<model::GeoId> geos, ViewState state)
{
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    docview::Document* document = currentDocument();
    if (!presentation || !document)
        return nullptr;
    const housekeeping::DocumentId id = document->id();
    std::vector<boost::any> arguments;
    for (const model::GeoId& geo : geos)
        arguments.emplace_back(geo);

    auto& documents = housekeeping::DocumentManager::instance();
    documents.document_busy(id, true);
    docview::AbstractView* view = nullptr;
    try {
        view = presentation->new_view(id, "2DMapView", arguments, state);
        if (view) {
            view->render_all();
            QCoreApplication::processEvents();
            announceView(view);
        }
    } catch (...) {
        documents.document_busy(id, false);
        throw;
    }
    documents.document_busy(id, false);
    return view;
}

docview::AbstractView* MainWindowTools::activeGeoView() const
{
    docview::Document* document = currentDocument();
    if (!document)
        return nullptr;
    return qobject_cast<vedra::vedra3d::AbstractGeoView*>(document->active_view());
}

void MainWindowTools::show_all()
{
    if (auto* view = qobject_cast<vedra::vedra3d::AbstractGeoView*>(activeGeoView()))
        view->show_all();
}

void MainWindowTools::hide_all()
{
    if (auto* view = qobject_cast<vedra::vedra3d::AbstractGeoView*>(activeGeoView()))
        view->hide_all();
}

void MainWindowTools::hide_non_selected()
{
    if (auto* view = qobject_cast<vedra::vedra3d::AbstractGeoView*>(activeGeoView()))
        view->hide_non_selected();
}

void MainWindowTools::toggle_selected()
{
    if (auto* view = qobject_cast<vedra::vedra3d::AbstractGeoView*>(activeGeoView()))
        view->toggle_selected();
}

void MainWindowTools::onAllSelectionModeSelected()
{
    currentSelection()->setSelectionModeAnyOrAll(Qt::ContainsItemShape);
    m_switchSelectionModeAction->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/lineAllSelection.png")));
}

void MainWindowTools::onAnySelectionModeSelected()
{
    currentSelection()->setSelectionModeAnyOrAll(Qt::IntersectsItemShape);
    m_switchSelectionModeAction->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/lineAnySelection.png")));
}

void MainWindowTools::onSwitchSelectionModeSelected()
{
    if (currentSelection()->selectionModeAnyOrAll() == Qt::IntersectsItemShape)
        onAllSelectionModeSelected();
    else
        onAnySelectionModeSelected();
}

void MainWindowTools::handle_message(model::SelectionModeMessage& msg)
{
    switch (msg.change()) {
    case model::SelectionModeMessage::SelectionModeAny:
    case model::SelectionModeMessage::SelectionModeAll: {
        const bool any = msg.change() == model::SelectionModeMessage::SelectionModeAny;
        const bool anyBlocked = m_anySelectionModeAction->blockSignals(true);
        const bool allBlocked = m_allSelectionModeAction->blockSignals(true);
        m_anySelectionModeAction->setChecked(any);
        m_allSelectionModeAction->setChecked(!any);
        m_anySelectionModeAction->blockSignals(anyBlocked);
        m_allSelectionModeAction->blockSignals(allBlocked);
        break;
    }
    case model::SelectionModeMessage::ObjectTypeFilterChanged:
        updateSelectionTypeFilter();
        break;
    default:
        break;
    }
}

void MainWindowTools::changeControlPanel()
{
    auto* shortcut = qobject_cast<QShortcut*>(sender());
    if (!shortcut)
        return;
    const QString keys = shortcut->key().toString(QKeySequence::PortableText);
    int page = 0;
    if (keys == QLatin1String("Ctrl+2"))
        page = 1;
    else if (keys == QLatin1String("Ctrl+3"))
        page = 2;
    else if (keys == QLatin1String("Ctrl+4"))
        page = 3;
    if (m_panelTabs && page < m_panelTabs->count())
        m_panelTabs->setCurrentIndex(page);
}

void MainWindowTools::closeToolOrView()
{
    const auto stack = ToolStack::instance();
    if (!stack)
        return;
    if (const auto tool = stack->active_tool()) {
        const auto launcher = tool->launcher();
        if (launcher && !launcher->launchAtStartup()) {
            tool->closeTool();
            return;
        }
    }
    docview::AbstractView* view = stack->active_view();
    if (!view || view->isClosing())
        return;
    docview::Document& document = stack->document();
    if (document.gui_map().size() > 1 || document.prepare_to_be_destroyed(true, false))
        docview::gui::DocumentViewPresentation::instance()->closeView(view->id());
}

bool MainWindowTools::threeDKeyPressEvent(docview::AbstractView* view, const docview::AbstractEvent& event)
{
    docview::Document* document = view->document();
    if (!document)
        return false;
    const int key = event.key();
    if ((key == Qt::Key_B || key == Qt::Key_G) && event.modifiers() == Qt::NoModifier) {
        // The bounding box and its grid lines of the document's active 3D view.
        auto* active = qobject_cast<vedra::vedra3d::View3DOSG*>(document->active_view());
        if (!active)
            return false;
        if (key == Qt::Key_B)
            active->switchBoundingbox();
        else
            active->switchGridline();
        return true;
    }
    if (key != Qt::Key_F5)
        return false;
    document->refresh();
    auto* view3d = qobject_cast<vedra::vedra3d::View3DOSG*>(view);
    if (!view3d || !view3d->viewer())
        return false;
    view3d->render_all();
    view3d->viewer()->viewAll(0.35f);
    return true;
}

bool MainWindowTools::keyPressEvent(
    docview::AbstractView* view, QWidget*, const docview::AbstractEvent& event)
{
    if (!view || !view->document())
        return false;
    switch (event.viewportType()) {
    case docview::AbstractEvent::VIEWPORT_3D:
        if (threeDKeyPressEvent(view, event))
            return true;
        break;
    case docview::AbstractEvent::VIEWPORT_2D:
    case docview::AbstractEvent::VIEWPORT_OTHER:
        break;
    default:
        return false;
    }

    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    docview::Document& document = *view->document();
    if (key == Qt::Key_Space && modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        auto* geoView = qobject_cast<vedra::vedra3d::AbstractGeoView*>(document.active_view());
        if (!geoView)
            return false;
        geoView->toggle_selected();
        return true;
    }
    if ((key == Qt::Key_W || key == Qt::Key_F4) && modifiers == Qt::ControlModifier) {
        if (view->isClosing())
            return true;
        auto* presentation = docview::gui::DocumentViewPresentation::instance();
        if (!presentation)
            return true;
        if (document.gui_map().size() == 1) {
            if (document.prepare_to_be_destroyed(true, false))
                presentation->closeDocument(housekeeping::DocumentManager::instance().current_document_id());
        } else if (view->canClose()) {
            presentation->closeView(view->id());
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        static_cast<model::Model&>(document.model()).selection()->clear_selection();
        return true;
    }
    return false;
}

} // namespace nquarex::tools::gui
