#include "docview/gui/MainWindow.h"

#include "base/qt/gps/GPSService.h"
#include "base/qt/graphics/QRKToolButtonGroup.h"
#include "base/qt/product/rkProductInfo.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/widgets/rkWindowFunctions.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/DocumentContextInformation.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindowMDIArea.h"
#include "docview/gui/MainWindowMenuBar.h"
#include "docview/gui/MainWindowProgress.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/TabWidgetWithFloatingTabsBar.h"
#include "docview/gui/ViewMessage.h"
#include "docview/gui/Z4OScrollablePanel.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/Set.h"
#include "model/utilities/GeoShapeUtilities.h"
#include "utilities/FileNaming.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPixmap>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace nquarex::docview::gui {

namespace {

constexpr double RAD_TO_DEG = 180.0 / 3.14159265358979323846;

double turned(double azimuth)
{
    azimuth += 180.0;
    if (azimuth >= 360.0)
        azimuth -= 360.0;
    return azimuth;
}

} // namespace

MainWindow::FixFocusFilterer::FixFocusFilterer(QObject* parent)
    : QObject(parent)
{
}

bool MainWindow::FixFocusFilterer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (MainWindow* window = MainWindow::instance())
            window->setFocusToActiveView(Qt::OtherFocusReason);
    }
    return QObject::eventFilter(watched, event);
}

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : AbstractMainWindow(parent, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    const auto& product = rkBase::rkProductInfo::const_instance();
    setWindowTitle(QString::fromStdString(product.marketing_name()));
    setWindowIcon(QIcon(QStringLiteral(":/quarex/Resources/")
        + QString::fromStdString(product.product_name()).toLower() + QStringLiteral("appicon.png")));
    m_focusFilter = new FixFocusFilterer(this);
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(StartupEventType)));
    ViewMessage::subscribe(this, Qt::AutoConnection);
}

MainWindow::~MainWindow()
{
    ViewMessage::unsubscribe(this);
    auto& manager = housekeeping::DocumentManager::instance();
    // Copies: destroying a document must not pull its id from under the loop.
    const std::vector<housekeeping::DocumentId> ids = manager.current_documents();
    for (const housekeeping::DocumentId id : ids) {
        if (manager.document_exists(id))
            manager.destroy_document(id, true, false, false, housekeeping::DocumentId::null());
    }
    QCoreApplication::exit(0);
    delete m_statusBarModel;
    m_statusBarModel = nullptr;
}

MainWindow* MainWindow::instance()
{
    if (!AbstractMainWindow::hasInstance())
        return nullptr;
    return qobject_cast<MainWindow*>(AbstractMainWindow::instance());
}

void MainWindow::decement_allow_close()
{
    if (m_closeBlockers > 0)
        --m_closeBlockers;
}

rkBase::AbstractProgress* MainWindow::progress()
{
    if (!m_progress)
        m_progress = new MainWindowProgress(this);
    return m_progress;
}

void MainWindow::clear_selection_point()
{
    if (m_statusBarModel)
        m_statusBarModel->clear_selection_point();
}

void MainWindow::set_selection_point(const double* point)
{
    if (m_statusBarModel && point)
        m_statusBarModel->set_selection_point(point);
}

void MainWindow::set_selection_point(const double* point, double& distance, double& trace, double& cdp, bool isCdp)
{
    if (m_statusBarModel)
        m_statusBarModel->set_selection_point(point, distance, trace, cdp, isCdp);
}

void MainWindow::set_selection_point(const double* point, double& distance)
{
    if (m_statusBarModel)
        m_statusBarModel->set_selection_point(point, distance);
}

bool MainWindow::get_selection_point(double& x, double& y, double& z)
{
    return m_statusBarModel && m_statusBarModel->get_selection_point(x, y, z);
}

bool MainWindow::get_selection_point(double& x, double& y, double& z, double& distance)
{
    return m_statusBarModel && m_statusBarModel->get_selection_point(x, y, z, distance);
}

void MainWindow::set_hoveringOver_Info(const QString& text)
{
    if (m_statusBarModel)
        m_statusBarModel->set_hoveringOver_Info(text);
}

void MainWindow::set_selection_angle(double& angle)
{
    if (m_statusBarModel)
        m_statusBarModel->set_selection_angle(angle);
}

void MainWindow::start_indicator()
{
    if (m_statusBarModel)
        m_statusBarModel->startIndicator();
}

void MainWindow::stop_indicator()
{
    if (m_statusBarModel)
        m_statusBarModel->stopIndicator();
}

void MainWindow::segmentAzimuthPlunge(double dx, double dy, double dz, double& azimuth, double& plunge)
{
    if (dx != 0.0 && dy == 0.0) {
        azimuth = dx < 0.0 ? 270.0 : 90.0;
    } else if (dx != 0.0) {
        azimuth = 90.0 - std::atan2(dy, dx) * RAD_TO_DEG;
        if (azimuth < 0.0)
            azimuth += 360.0;
        if (azimuth >= 360.0)
            azimuth -= 360.0;
    } else {
        azimuth = dy < 0.0 ? 180.0 : 0.0;
    }
    if (dz == 0.0) {
        plunge = 0.0;
    } else if (dx != 0.0 || dy != 0.0) {
        plunge = std::atan2(std::sqrt(dx * dx + dy * dy), dz) * RAD_TO_DEG - 90.0;
        if (plunge < 0.0) {
            azimuth = turned(azimuth);
            plunge = -plunge;
        }
    } else {
        plunge = 90.0;
        if (dz > 0.0)
            azimuth = turned(azimuth);
    }
}

QString MainWindow::hoveringText(const QString& name, const QString& attributeName, const QString& valueText,
    const QString& dipText, const QString& azimuthText)
{
    if (attributeName != QLatin1String("elevation") && !valueText.isEmpty())
        return name + QStringLiteral(" - ") + attributeName + QStringLiteral(":") + valueText;
    if (dipText.isEmpty() && azimuthText.isEmpty())
        return name;
    return name + QStringLiteral(" - ") + QStringLiteral(" (dip/azi):(") + dipText + QStringLiteral(",")
        + azimuthText + QStringLiteral(")");
}

void MainWindow::set_selection_point(const model::Model& mdl, const model::GeoId& geoId,
    const utilities::ColormapKey& colormapKey, std::uint64_t part, std::uint64_t vertex1, std::uint64_t vertex2,
    std::uint64_t polyline, const double* point, const QString& zUnit, const QString& valueContext)
{
    if (!m_statusBarModel)
        return;
    if (!point) {
        m_statusBarModel->set_selection_point(nullptr);
        return;
    }
    const model::Point3<double> position(point[0], point[1], point[2]);
    QString valueText;
    QString attributeName;
    if (part != model::NULL_KEY) {
        double value = 0.0;
        valueText = model::GeoShapeUtilities::valuePointer(
            mdl, geoId, colormapKey, part, position, attributeName, value, valueContext);
    }
    QString name;
    QString dipText;
    QString azimuthText;
    bool plungeShown = false;
    auto found = geoId == model::GeoId::null() ? mdl.end() : mdl.find(geoId);
    if (found != mdl.end() && found->second) {
        const std::shared_ptr<model::Geo>& geo = found->second;
        m_statusBarModel->updateZunitManager(mdl, geo->inTime() ? QStringLiteral("time") : zUnit);
        name = QString::fromStdString(geo->name());
        const std::shared_ptr<model::Set> horizon = geo->horizon();
        if (horizon && !horizon->name().empty()) {
            name = QString::fromStdString(horizon->name()) + QStringLiteral("(") + name + QStringLiteral("_")
                + QString::number(geo->id().getId()) + QStringLiteral(")");
        }
        if (geo->isVertexCloud()) {
            if (auto attributes = geo->attributes()) {
                auto azimuth = attributes->get_vertex_attribute_container(model::AttributeName::AZIMUTH);
                auto dip = attributes->get_vertex_attribute_container(model::AttributeName::DIP);
                if (azimuth && dip) {
                    dipText = QString::number(dip->value(vertex1).toDouble(), 'f', 0);
                    azimuthText = QString::number(azimuth->value(vertex1).toDouble(), 'f', 0);
                }
            }
        } else if (!geo->isGuideLine()) {
            // Well markers are shown once wells carry marker data.
            auto lines = std::dynamic_pointer_cast<const model::geo::geo_shapes::GeoPolylineCollection>(
                std::const_pointer_cast<const model::AbstractGeoShape>(geo->shape()));
            if (lines && vertex1 != model::NULL_KEY && vertex2 != model::NULL_KEY && polyline != model::NULL_KEY
                && polyline < lines->getPolylines().size()) {
                const auto& line = lines->getPolyline(static_cast<int>(polyline));
                if (vertex1 < line.numberVertices() && vertex2 < line.numberVertices()) {
                    const auto& a = lines->getVertexByKey(line.vertexKey(vertex1));
                    const auto& b = lines->getVertexByKey(line.vertexKey(vertex2));
                    double azimuth = 0.0, plunge = 0.0;
                    segmentAzimuthPlunge(a.x() - b.x(), a.y() - b.y(), a.z() - b.z(), azimuth, plunge);
                    m_statusBarModel->setPlungeAzimuth(plunge, azimuth);
                    plungeShown = true;
                }
            }
        }
    } else {
        m_statusBarModel->updateZunitManager(mdl, zUnit);
    }
    m_statusBarModel->set_selection_point(point);
    if (!plungeShown)
        m_statusBarModel->hidePlungeAz();
    set_hoveringOver_Info(hoveringText(name, attributeName, valueText, dipText, azimuthText));
}

void MainWindow::writeSettings()
{
    rkBase::QSaveMainWindow(this);
    AbstractMainWindow::writeSettings();
}

void MainWindow::readSettings()
{
    AbstractMainWindow::readSettings();
    rkBase::QRestoreMainWindow(this);
    restoreChildWidgets();
}

void MainWindow::setFocusToActiveView(Qt::FocusReason reason)
{
    DocumentViewPresentation* presentation = DocumentViewPresentation::instance();
    if (!presentation)
        return;
    if (AbstractView* view = presentation->current_view())
        view->setFocus(reason);
}

void MainWindow::initialize()
{
    setStyleSheet(QStringLiteral(
        "QMainWindow::separator { border-left: 1px solid #999999; border-right: 1px solid #aaaaaa; width:5px; }"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::ForceTabbedDocks | QMainWindow::VerticalTabs);
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::TopDockWidgetArea);
    setCorner(Qt::TopLeftCorner, Qt::TopDockWidgetArea);
    m_stack = nullptr;
    m_controlPanel = nullptr;
    m_panelTabs = nullptr;
    if (!m_statusBarModel)
        m_statusBarModel = new QCoordinatesStatusModel;
    build_ui();
    NQUAREX_CHECK_TEXT(m_stack != nullptr, "m_stack");
    NQUAREX_CHECK_TEXT(m_controlPanel != nullptr, "m_controlPanel");
    NQUAREX_CHECK_TEXT(m_panelTabs != nullptr, "m_panelTabs");
    readSettings();
    updateOnViewChange(nullptr);
    if (m_stack) {
        for (int i = 0; i < m_stack->count(); ++i)
            m_stack->widget(i)->setMaximumWidth(9999);
    }
    statusBar()->hide();
}

void MainWindow::finalize()
{
    if (m_panelTabs && m_panelTabs->count() == 1)
        m_panelTabs->hide();
    if (!m_controlPanel)
        return;
    for (QToolButton* button : m_controlPanel->findChildren<QToolButton*>()) {
        if (!button->defaultAction() && !qobject_cast<rkBase::QRKColorButton*>(button)) {
            button->setAutoRaise(true);
            button->setEnabled(false);
        }
    }
    if (auto* panel = m_controlPanel->findChild<Z4OScrollablePanel*>()) {
        for (QLabel* label : m_controlPanel->findChildren<QLabel*>())
            label->installEventFilter(panel);
    }
}

void MainWindow::build_main_ui()
{
    auto* bar = new MainWindowMenuBar(this);
    setMenuBar(bar);
    m_quickAccess = bar->quickAccess();
    m_editorAccess = bar->editorAccess();
    m_panelTabs = bar->panelTabs();
    m_documentList = bar->docList();
    m_documentList->hide();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* tabHolder = new QWidget(central);
    QSizePolicy holderPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    holderPolicy.setHorizontalStretch(0);
    holderPolicy.setVerticalStretch(0);
    holderPolicy.setHeightForWidth(tabHolder->sizePolicy().hasHeightForWidth());
    tabHolder->setSizePolicy(holderPolicy);
    auto* tabLayout = new QHBoxLayout(tabHolder);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new rkBase::TabWidgetWithFloatingTabsBar(tabHolder);
    tabLayout->addWidget(tabs);
    m_windowTabs = tabs;
    layout->addWidget(tabHolder);

    auto* area = new MainWindowMDIArea(central);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QPixmap background(QStringLiteral(":/quarex/Resources/mdiarea64.png"));
    if (!background.isNull())
        area->setBackground(QBrush(background));
    layout->addWidget(area);
    m_viewContainer = area;

    m_windowTabs->setTabsClosable(true);
    m_windowTabs->setMovable(true);
    m_windowTabs->setDrawBase(false);
    m_windowTabs->setElideMode(Qt::ElideLeft);
    setCentralWidget(central);
}

void MainWindow::build_docks_and_control_panel()
{
    m_controlPanel = new QWidget(this);
    auto* panelLayout = new QVBoxLayout;
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    m_stack = new QStackedWidget(m_controlPanel);
    m_stack->setFrameShape(QFrame::NoFrame);
    m_stack->setObjectName(QStringLiteral("ControlPanelStack"));

    auto* logo = new QLabel;
    logo->setStyleSheet(QStringLiteral("background-image: url(':/quarex/Resources/quarex_logo_right.png');\n"
                                       "background-repeat: no-repeat;\nbackground-position: bottom right;"));
    logo->setFixedWidth(175);

    auto* scrollChild = new QWidget(this);
    scrollChild->setAutoFillBackground(false);
    scrollChild->setObjectName(QStringLiteral("piScrollChild"));
    scrollChild->setStyleSheet(QStringLiteral("QWidget#piScrollChild { background-color: transparent; }"));
    auto* row = new QHBoxLayout(scrollChild);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_stack);
    row->addStretch(20);
    row->addWidget(logo);

    auto* scroller = new Z4OScrollablePanel(this);
    scroller->setWidget(scrollChild);
    if (m_panelTabs)
        connect(m_panelTabs, &QTabBar::currentChanged, scroller, &Z4OScrollablePanel::resetScroll);

    m_stack->setAutoFillBackground(false);
    m_controlPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    panelLayout->addWidget(scroller);
    m_controlPanel->setLayout(panelLayout);

    m_controlPanelToolBar = addToolBar(QStringLiteral("Control Panel"));
    m_controlPanelToolBar->setMovable(false);
    m_controlPanelToolBar->setObjectName(QStringLiteral("ControlPanel"));
    m_controlPanelToolBar->addWidget(m_controlPanel);
    m_controlPanelToolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    if (m_panelTabs) {
        connect(m_panelTabs, &QTabBar::currentChanged, m_controlPanelToolBar, &QWidget::show);
        connect(m_panelTabs, SIGNAL(currentChanged(int)), this, SLOT(currentTabChanged(int)));
        if (m_panelTabs->metaObject()->indexOfSignal("signalMouseMoveOnTab(QString)") >= 0)
            connect(m_panelTabs, SIGNAL(signalMouseMoveOnTab(QString)), this, SLOT(slotTabBarMoved(QString)));
    }

    m_stack->setFixedHeight(92);
    QPalette palette = m_stack->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    m_stack->setPalette(palette);
    m_stack->setAutoFillBackground(true);
    m_controlPanelToolBar->setPalette(palette);
    m_controlPanelToolBar->setAutoFillBackground(true);

    m_controlPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_controlPanel, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(generate_context_menu()));
}

void MainWindow::showPagesOf(const ViewId& view)
{
    for (auto& [id, pages] : m_viewPages) {
        if (pages.second)
            pages.second->setVisible(secondaryViewPageArea() && id == view);
        if (pages.first)
            pages.first->setVisible(primaryViewPageArea() && id == view);
    }
}

void MainWindow::addViewPages(AbstractView* view, QWidget* first, QWidget* second, QWidget* toolBar, QWidget* statusBar)
{
    if (!view)
        return;
    const ViewId id = view->id();
    ViewPages pages;
    QWidget* primary = primaryViewPageArea();
    QWidget* secondary = secondaryViewPageArea();
    auto old = m_viewPages.find(id);
    if (old != m_viewPages.end()) {
        pages = old->second;
        if (second && secondary && pages.second && secondary->layout())
            secondary->layout()->removeWidget(pages.second);
        if (first && primary && pages.first && primary->layout())
            primary->layout()->removeWidget(pages.first);
        m_viewPages.erase(old);
    }
    if (second) {
        pages.second = second;
        if (secondary) {
            if (second->layout())
                second->layout()->setContentsMargins(0, 0, 0, 0);
            if (secondary->layout())
                secondary->layout()->addWidget(second);
        } else {
            second->hide();
        }
    }
    if (first) {
        pages.first = first;
        if (primary) {
            if (first->layout())
                first->layout()->setContentsMargins(0, 0, 0, 0);
            if (primary->layout())
                primary->layout()->addWidget(first);
        } else {
            first->hide();
        }
    }
    if (toolBar) {
        toolBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        pages.toolBar = toolBar;
        toolBar->hide();
    }
    if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(statusBar)) {
        pages.statusBar = bar;
        bar->setVisible(false);
    }
    m_viewPages[id] = pages;
    showPagesOf(id);
}

void MainWindow::removeViewPages(const ViewId& view)
{
    auto found = m_viewPages.find(view);
    if (found == m_viewPages.end())
        return;
    const ViewPages pages = found->second;
    m_viewPages.erase(found);
    for (QWidget* widget : {pages.second, pages.first, pages.toolBar}) {
        if (widget) {
            widget->setParent(nullptr);
            delete widget;
        }
    }
    if (pages.statusBar) {
        pages.statusBar->setVisible(false);
        pages.statusBar->setParent(nullptr);
        delete pages.statusBar;
    }
}

void MainWindow::setCurrentViewPages(const ViewId& view)
{
    QWidget* primary = primaryViewPageArea();
    QWidget* secondary = secondaryViewPageArea();
    if (m_viewPages.find(view) == m_viewPages.end()) {
        if (primary)
            primary->setEnabled(false);
        if (secondary)
            secondary->setEnabled(false);
        return;
    }
    for (QWidget* area : {primary, secondary}) {
        if (area && area->layout())
            area->layout()->setEnabled(false);
    }
    showPagesOf(view);
    for (QWidget* area : {primary, secondary}) {
        if (!area)
            continue;
        area->setEnabled(true);
        if (area->layout())
            area->layout()->setEnabled(true);
    }
}

QWidget* MainWindow::getViewToolbar(const ViewId& view) const
{
    auto found = m_viewPages.find(view);
    return found == m_viewPages.end() ? nullptr : found->second.toolBar;
}

QWidget* MainWindow::getStatusBar(const ViewId& view) const
{
    auto found = m_viewPages.find(view);
    return found == m_viewPages.end() ? nullptr : found->second.statusBar;
}

void MainWindow::updateOnViewChange(AbstractView* view)
{
    setCurrentViewPages(view ? view->id() : ViewId::null());
    const std::string className = view ? view->metaObject()->className() : std::string();
    for (auto it = m_viewClassWidgets.begin(); it != m_viewClassWidgets.end(); ++it) {
        if (it.key())
            it.key()->setVisible(view && it.value().contains(className));
    }
    if (view && m_viewTypeActions[0] && m_viewTypeActions[1]) {
        const bool visible = view->viewType() == AbstractView::VIEW_3D || view->viewType() == AbstractView::VIEW_WEB_MAP;
        m_viewTypeActions[0]->setVisible(visible);
        m_viewTypeActions[1]->setVisible(visible);
    }
}

void MainWindow::handle_message(docview::gui::ViewMessage& message)
{
    Document* doc = detail::document(message.m_document_id);
    if (message.m_document_id == housekeeping::DocumentId::null())
        doc = nullptr;
    switch (message.m_kind) {
    case ViewMessage::view_created:
    case ViewMessage::view_activated:
        if (doc)
            updateOnViewChange(doc->view(message.m_view_id));
        break;
    case ViewMessage::view_destroyed:
        removeViewPages(message.m_view_id);
        if (doc)
            updateOnViewChange(doc->active_view());
        break;
    default:
        break;
    }
    if (doc && !doc->is_closing())
        updatePresentation(doc->context());
}

void MainWindow::updatePresentation(const DocumentContextInformation& context)
{
    const bool valid = context.isValid();
    if (QDockWidget* dock = browserDock())
        dock->toggleViewAction()->setEnabled(valid);
    if (QDockWidget* dock = secondaryDock())
        dock->toggleViewAction()->setEnabled(valid);
    for (QAction* action : m_contextActions) {
        if (action)
            action->setEnabled(valid);
    }
}

void MainWindow::progress_changed_impl(int value)
{
    if (m_statusBarModel)
        m_statusBarModel->setProgress(value);
}

void MainWindow::progress_caption_impl(const QString& caption)
{
    if (m_statusBarModel)
        m_statusBarModel->setCaption(caption);
}

void MainWindow::progress_started_impl(bool cancellable)
{
    if (m_statusBarModel)
        m_statusBarModel->startProgress(cancellable);
}

void MainWindow::progress_finished_impl()
{
    if (m_statusBarModel)
        m_statusBarModel->finishProgress();
}

void MainWindow::progress_determinate_changed_impl(bool nonDeterminate)
{
    if (m_statusBarModel)
        m_statusBarModel->setProgressDeterminate(nonDeterminate);
}

void MainWindow::registerButton(QToolButton* button, QAction* action, ButtonType)
{
    if (!button)
        return;
    if (!action) {
        button->hide();
        return;
    }
    if (!button->icon().isNull() && action->icon().isNull())
        action->setIcon(button->icon());
    if (!action->icon().isNull())
        button->setIcon(action->icon());
    button->setDefaultAction(action);
}

void MainWindow::raiseDock(bool on)
{
    if (!on)
        return;
    for (QDockWidget* dock : findChildren<QDockWidget*>()) {
        if (dock->toggleViewAction() == sender()) {
            dock->show();
            dock->raise();
            return;
        }
    }
}

void MainWindow::updateDocks(bool)
{
    const QList<QDockWidget*> docks = findChildren<QDockWidget*>();
    for (QTabBar* bar : findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < bar->count(); ++i) {
            for (QDockWidget* dock : docks) {
                if (dock->windowTitle() == bar->tabText(i)) {
                    if (!dock->windowIcon().isNull())
                        bar->setTabIcon(i, dock->windowIcon());
                    break;
                }
            }
        }
    }
}

QFont MainWindow::defaultQFont(int pointSize, int weight, bool italic)
{
    return QFont(QStringLiteral("Arial"), pointSize, weight, italic);
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(StartupEventType)) {
        // Creates the service on first use; the reference is not kept.
        GPSService::instance();
        event->accept();
        return true;
    }
    return AbstractMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!allow_close()) {
        event->ignore();
        return;
    }
    writeSettings();
    m_closing = true;
    DocumentViewPresentation* presentation = DocumentViewPresentation::instance();
    if (!presentation || presentation->mainWindowClosing()) {
        GPSService::end();
        AbstractMainWindow::closeEvent(event);
        event->accept();
    } else {
        m_closing = false;
        event->ignore();
    }
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    AbstractMainWindow::moveEvent(event);
    emit mainWindowMoved();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (suffix == QLatin1String("rkx") || suffix == QLatin1String("quarex")) {
            event->acceptProposedAction();
            return;
        }
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    utilities::UrlList urls;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir())
            continue;
        urls.push_back(utilities::filesystem_to_url(path.toStdString()));
    }
    if (!urls.empty())
        emit dropped(urls);
}

} // namespace nquarex::docview::gui
