#include "QuarexViewer/MainWindowQuarexViewer.h"

#include "QuarexViewer/Z4OControlPanelHome.h"
#include "base/qt/graphics/QRKToolButtonGroup.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/widgets/QRKControlPanelToolButton.h"
#include "docview/AbstractToolManager.h"
#include "docview/AbstractView.h"
#include "docview/AbstractViewLauncher.h"
#include "docview/AbstractViewLauncherFactory.h"
#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "tools/gui/Tool.h"
#include "tools/gui/ToolStack.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace nquarex {

namespace {

constexpr Qt::WindowFlags viewerWindowFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
    | Qt::CustomizeWindowHint;

// The action of the view launcher registered under exactly this key, or
// null. The registry answers unknown keys with its default (3D) launcher,
// which must not stand behind a map or section button.
QAction* launcherAction(const std::string& key, bool defaultWanted)
{
    const auto products = docview::AbstractViewLauncherFactory::products();
    if (!defaultWanted && std::find(products.begin(), products.end(), key) == products.end())
        return nullptr;
    const std::shared_ptr<docview::AbstractViewLauncher> launcher = docview::AbstractViewLauncherFactory::create(key);
    return launcher ? launcher->createAction() : nullptr;
}

void setCheckedQuietly(QAbstractButton* button, bool checked)
{
    const bool blocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(blocked);
}

} // namespace

MainWindowQuarexViewer::MainWindowQuarexViewer()
    : MainWindowTools(nullptr, viewerWindowFlags)
{
    housekeeping::ApplicationMessage::subscribe(this);
}

MainWindowQuarexViewer::~MainWindowQuarexViewer() = default;

QDockWidget* MainWindowQuarexViewer::visibleModelBrowserDock() const
{
    return m_modelBrowserDock && m_modelBrowserDock->isVisible() ? m_modelBrowserDock : nullptr;
}

QWidget* MainWindowQuarexViewer::primaryViewPageArea() const
{
    return m_controlPanelForm ? m_controlPanelForm->m_viewTools : nullptr;
}

QWidget* MainWindowQuarexViewer::secondaryViewPageArea() const
{
    return m_controlPanelForm ? m_controlPanelForm->m_displayTools : nullptr;
}

void MainWindowQuarexViewer::build_ui()
{
    build_main_ui();
    build_docks_and_control_panel();
    createControlPanel();

    using housekeeping::gui::MainWindowMessage;
    auto* ready = MainWindowMessage::instance();
    ready->m_type = MainWindowMessage::MainWindowReady;
    ready->m_mainWindow = this;
    housekeeping::Message::dispatch(ready);
    auto* menus = MainWindowMessage::instance();
    menus->m_type = MainWindowMessage::MenuBar;
    menus->m_widget = menuBar();
    menus->m_mainWindow = this;
    housekeeping::Message::dispatch(menus);
    auto* placed = MainWindowMessage::instance();
    placed->m_type = MainWindowMessage::MenusPlaced;
    placed->m_mainWindow = this;
    housekeeping::Message::dispatch(placed);

    clear_selection_point();
    statusBar()->showMessage(tr("Initialising..."), 10000);
}

void MainWindowQuarexViewer::build_docks_and_control_panel()
{
    MainWindowTools::build_docks_and_control_panel();
    if (quickAccess())
        quickAccess()->hide();
    if (editorAccess())
        editorAccess()->hide();

    const QIcon treeIcon(QStringLiteral(":/rkBaseQt/Resources/application_side_tree.png"));
    m_modelBrowserDock = new QDockWidget(tr("Model Browser"), this);
    m_modelBrowserDock->setWindowIcon(treeIcon);
    m_modelBrowserDock->toggleViewAction()->setIcon(treeIcon);
    m_modelBrowserDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_modelBrowserDock->setObjectName(QStringLiteral("m_treeDock"));
    m_modelBrowserDock->setContextMenuPolicy(Qt::CustomContextMenu);
    m_modelBrowserDock->installEventFilter(new FixFocusFilterer(m_modelBrowserDock));
    connect(m_modelBrowserDock, &QWidget::customContextMenuRequested, this,
        &MainWindowQuarexViewer::generate_context_menu);

    m_browserPage = new QWidget(m_modelBrowserDock);
    m_browserPageLayout = new QVBoxLayout(m_browserPage);
    m_browserPageLayout->addStretch();
    m_modelBrowserDock->setWidget(m_browserPage);
    addDockWidget(Qt::LeftDockWidgetArea, m_modelBrowserDock);
    // Wide enough to read its title until the window's saved layout says otherwise.
    resizeDocks({m_modelBrowserDock}, {250}, Qt::Horizontal);

    connect(m_modelBrowserDock->toggleViewAction(), &QAction::toggled, this, &MainWindowQuarexViewer::raiseDock);
    connect(m_modelBrowserDock, &QDockWidget::visibilityChanged, this, &MainWindowQuarexViewer::updateDocks);

    auto* toggle = new QShortcut(QKeySequence(tr("Ctrl+B")), m_modelBrowserDock);
    toggle->setContext(Qt::WindowShortcut);
    connect(toggle, &QShortcut::activated, m_modelBrowserDock->toggleViewAction(), &QAction::toggle);
}

void MainWindowQuarexViewer::createControlPanel()
{
    auto* page = new QWidget(this);
    m_controlPanelForm = std::make_unique<Z4OControlPanelHome>();
    Z4OControlPanelHome& form = *m_controlPanelForm;
    form.setupUi(page);
    for (QWidget* area : {form.m_viewTools, form.m_displayTools}) {
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        area->setLayout(layout);
    }

    // 3D view: no launcher is registered under "3DView"; the registry's
    // default, the 3D view's launcher, answers.
    if (QAction* action = launcherAction("3DView", true)) {
        create3DViewAction = action;
        create3DViewAction->setToolTip(tr("Create a new 3D View \nUse CTRL to open in new tab"));
        const QIcon stereo(QStringLiteral(":rkBaseQt/Resources/stereo_pushButton.png"));
        createQuadBufferStereo3DViewAction = new QAction(
            stereo, tr("Create Quad-Buffer Stereo 3D View   (for Stereo 3D hardware)"), form.mb_3DView);
        createAnaglyphStereo3DViewAction = new QAction(
            stereo, tr("Create Anaglyph Stereo 3D View   (for Red and Cyan coloured glasses)"), form.mb_3DView);
        form.mb_3DView->addAction(create3DViewAction);
        form.mb_3DView->addAction(createQuadBufferStereo3DViewAction);
        form.mb_3DView->addAction(createAnaglyphStereo3DViewAction);
        form.mb_3DView->setPopupMode(QToolButton::MenuButtonPopup);
        registerButton(form.mb_3DView, create3DViewAction);
        connect(create3DViewAction, &QAction::triggered, this, &MainWindowTools::create3DView);
        connect(createQuadBufferStereo3DViewAction, &QAction::triggered, this,
            &MainWindowTools::createQuadBufferStereo3DView);
        connect(createAnaglyphStereo3DViewAction, &QAction::triggered, this,
            &MainWindowTools::createAnaglyphStereo3DView);
    }
    if (QAction* action = launcherAction("2DMapView", false)) {
        createMapViewAction = action;
        createMapViewAction->setToolTip(tr("Create a new Map View \nUse CTRL to open in new tab"));
        connect(createMapViewAction, &QAction::triggered, this, &MainWindowTools::slotCreateMapView);
        registerButton(form.mb_mapView, createMapViewAction);
    }
    if (QAction* action = launcherAction("GMapView", false)) {
        createGoogleMapViewAction = action;
        connect(createGoogleMapViewAction, &QAction::triggered, this, &MainWindowTools::createGoogleMapView);
    }
    m_windowListComboBox = form.mq_windowListComboBox;

    updateControlPanel();

    connect(form.m_symbolMetric, &QRadioButton::toggled, this, &MainWindowQuarexViewer::onSymbolMetricSizeToggled);
    connect(form.m_symbolPixel, &QRadioButton::toggled, this, &MainWindowQuarexViewer::onSymbolMetricSizeToggled);
    connect(form.m_labelMetric, &QRadioButton::toggled, this, &MainWindowQuarexViewer::onLabelMetricSizeToggled);
    connect(form.m_labelPixel, &QRadioButton::toggled, this, &MainWindowQuarexViewer::onLabelMetricSizeToggled);
    connect(form.m_bgcolor_button, &rkBase::QRKColorButton::colorChanged, this,
        &MainWindowQuarexViewer::onBackgroundColorChanged);
    connect(form.m_hlcolor_button, &rkBase::QRKColorButton::colorChanged, this,
        &MainWindowQuarexViewer::onHighlightColorChanged);
    connect(form.m_hlcolor_checkbox, &QCheckBox::toggled, this, &MainWindowQuarexViewer::onHighlightSelectionChecked);
    connect(form.m_highlightTransparency_button, &QCheckBox::toggled, this,
        &MainWindowQuarexViewer::onHighlightTransparencyChecked);

    addPanel(page, QString());
}

bool MainWindowQuarexViewer::currentViewIs3D() const
{
    auto* presentation = docview::gui::DocumentViewPresentation::instance();
    docview::AbstractView* view = presentation ? presentation->current_view() : nullptr;
    return view && view->viewType() == docview::AbstractView::VIEW_3D;
}

void MainWindowQuarexViewer::updateControlPanel()
{
    if (!m_controlPanelForm)
        return;
    Z4OControlPanelHome& form = *m_controlPanelForm;
    const auto& settings = housekeeping::ApplicationManager::instance();
    const bool metricSymbols = currentViewIs3D() ? settings.useMetricSymbolSize3d() : settings.useMetricSymbolSize();
    setCheckedQuietly(metricSymbols ? form.m_symbolMetric : form.m_symbolPixel, true);
    setCheckedQuietly(settings.useMetricLabelSize() ? form.m_labelMetric : form.m_labelPixel, true);
    form.m_bgcolor_button->setColor(settings.viewBackgroundColour(), false);
    setCheckedQuietly(form.m_hlcolor_checkbox, settings.useHighlightColourForSelection());
    form.m_hlcolor_button->setEnabled(settings.useHighlightColourForSelection());
    form.m_hlcolor_button->setColor(settings.viewHighlightColour(), false);
    setCheckedQuietly(form.m_highlightTransparency_button, settings.transparencyAffectsHighlight());
}

void MainWindowQuarexViewer::applySettingsChange()
{
    auto& documents = housekeeping::DocumentManager::instance();
    for (const auto& id : documents.current_documents())
        documents.document_from_id(id).update();
    m_updating = true;
    auto* message = housekeeping::ApplicationMessage::instance();
    message->opType(housekeeping::ApplicationMessage::PreferencesChanged);
    housekeeping::Message::dispatch(message);
    m_updating = false;
}

void MainWindowQuarexViewer::onSymbolMetricSizeToggled()
{
    auto& settings = housekeeping::ApplicationManager::instance();
    const bool metric = m_controlPanelForm->m_symbolMetric->isChecked();
    if (currentViewIs3D())
        settings.setUseMetricSymbolSize3d(metric);
    else
        settings.setUseMetricSymbolSize(metric);
    applySettingsChange();
}

void MainWindowQuarexViewer::onLabelMetricSizeToggled()
{
    housekeeping::ApplicationManager::instance().setUseMetricLabelSize(m_controlPanelForm->m_labelMetric->isChecked());
    applySettingsChange();
}

void MainWindowQuarexViewer::onBackgroundColorChanged(QColor colour)
{
    housekeeping::ApplicationManager::instance().setViewBackgroundColour(colour);
    applySettingsChange();
}

void MainWindowQuarexViewer::onHighlightColorChanged(QColor colour)
{
    housekeeping::ApplicationManager::instance().setViewHighlightColour(colour);
    applySettingsChange();
}

void MainWindowQuarexViewer::onHighlightSelectionChecked(bool checked)
{
    housekeeping::ApplicationManager::instance().setUseHighlightColourForSelection(checked);
    m_controlPanelForm->m_hlcolor_button->setEnabled(checked);
    applySettingsChange();
}

void MainWindowQuarexViewer::onHighlightTransparencyChecked(bool checked)
{
    housekeeping::ApplicationManager::instance().setTransparencyAffectsHighlight(checked);
    applySettingsChange();
}

void MainWindowQuarexViewer::handle_message(housekeeping::ApplicationMessage& msg)
{
    if (!m_updating && msg.opType() == housekeeping::ApplicationMessage::PreferencesChanged)
        updateControlPanel();
}

void MainWindowQuarexViewer::setupHomeWindowActions(
    QAction* cascade, QAction* tileVertically, QAction* tileHorizontally, QAction* tabbed, QAction* filterTabs)
{
    if (!m_controlPanelForm)
        return;
    Z4OControlPanelHome& form = *m_controlPanelForm;
    registerButton(form.mb_cascadeWindows, cascade);
    registerButton(form.mb_tileVerticalWindows, tileVertically);
    registerButton(form.mb_tileHorizontalWindows, tileHorizontally);
    registerButton(form.mb_tabWindows, tabbed);
    registerButton(form.mb_filterTabWindows, filterTabs);
}

void MainWindowQuarexViewer::setupDocumentActions(QAction* properties, QAction*, QAction* journal)
{
    if (!m_controlPanelForm)
        return;
    registerButton(m_controlPanelForm->mb_documentProperties, properties);
    registerButton(m_controlPanelForm->mb_journal, journal);
}

void MainWindowQuarexViewer::setupModelBrowserAction(QAction* action)
{
    if (m_controlPanelForm)
        registerButton(m_controlPanelForm->mb_modelBrowser, action);
}

void MainWindowQuarexViewer::setupAnimationAction(QAction* action)
{
    if (m_controlPanelForm)
        registerButton(m_controlPanelForm->mb_animation, action);
}

void MainWindowQuarexViewer::updatePresentation(const docview::DocumentContextInformation& context)
{
    MainWindowTools::updatePresentation(context);
    if (docview::gui::QCoordinatesStatusModel* model = statusBarModel())
        model->enableFilterButton(context.isValid());
    updateControlPanel();
}

void MainWindowQuarexViewer::generate_context_menu()
{
    std::map<QString, QAction*> byText;
    for (QAction* action : docview::AbstractToolManager::instance().toolDockActions())
        byText.emplace(action->text(), action);
    QMenu menu;
    menu.addAction(m_modelBrowserDock->toggleViewAction());
    if (!byText.empty()) {
        menu.addSeparator();
        for (const auto& entry : byText)
            menu.addAction(entry.second);
    }
    menu.exec(QCursor::pos());
}

void MainWindowQuarexViewer::buildContextMenu(tools::gui::ToolStack* stack, docview::AbstractView* view,
    QWidget* widget, QMenu& menu, const docview::AbstractEvent&)
{
    if (!widget && view)
        widget = view->viewport();
    if (!stack)
        return;
    docview::Document& document = stack->document();
    if (document.is_cursor_busy()) {
        QApplication::beep();
        return;
    }
    docview::DocumentContextInformation context = document.currentContext();
    if (const auto tool = stack->active_tool()) {
        if (context.list().isEmpty() && !tool->workList().isEmpty())
            context.matchWorkList(tool->workList());
        const int before = menu.actions().size();
        tool->buildContextMenu(stack, view, widget, context, menu);
        if (menu.actions().size() != before)
            menu.addSeparator();
    }
}

} // namespace nquarex
