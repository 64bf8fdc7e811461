#include "docview/gui/ViewFrame.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusImpl.h"
#include "docview/gui/SelectionSettingsDialog.h"
#include "docview/gui/ViewBarToolButton.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace nquarex::docview::gui {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Z4OFloatingViewWindow", text);
}

const QString ALL_TIP = QStringLiteral("Loop selection - select Objects / Faces where ALL parts are inside loop");
const QString ANY_TIP = QStringLiteral("Loop selection - select Objects / Faces where ANY part intersects loop");

QIcon resourceIcon(const char* file)
{
    return QIcon(QStringLiteral(":/rkBaseQt/Resources/") + QLatin1String(file));
}

template<class Button = QToolButton>
Button* sideButton(QWidget* parent, QVBoxLayout* layout, const char* name, const char* icon, const char* tip,
    bool checkable, bool centred)
{
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(0, 0);
    button->setText(QStringLiteral("..."));
    button->setIcon(resourceIcon(icon));
    if (tip)
        button->setToolTip(tr(tip));
    button->setCheckable(checkable);
    if (centred)
        layout->addWidget(button, 0, Qt::AlignHCenter);
    else
        layout->addWidget(button);
    return button;
}

void addGap(QVBoxLayout* layout)
{
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

// A default action keeps the button's own non-empty tool tip; an action
// without icon takes the button's, so that the side bar shows pictures.
void setDefaultActionKeepingTip(QToolButton* button, QAction* action)
{
    if (!action)
        return;
    if (action->icon().isNull() && !button->icon().isNull())
        action->setIcon(button->icon());
    const QString tip = button->toolTip();
    button->setDefaultAction(action);
    if (!tip.isEmpty())
        button->setToolTip(tip);
}

QToolButton* barButton(QWidget* parent, QHBoxLayout* layout, const char* name, int w, int h, const char* tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(w, h);
    button->setToolTip(tr(tip));
    button->setText(QStringLiteral("..."));
    layout->addWidget(button);
    return button;
}

} // namespace

ViewFrame::ViewFrame(const housekeeping::DocumentId& document)
    : QWidget(nullptr)
    , m_docId(document)
{
    model::SelectionModeMessage::subscribe(this, Qt::AutoConnection);
}

ViewFrame::ViewFrame(AbstractView* view)
    : QWidget(nullptr)
    , m_view(view)
{
    if (view && view->document())
        m_docId = view->document()->id();
    model::SelectionModeMessage::subscribe(this, Qt::AutoConnection);
}

ViewFrame::~ViewFrame()
{
    model::SelectionModeMessage::unsubscribe(this);
    // Views are never deleted with their frame: one still held is detached.
    if (m_view && m_view->parent()) {
        unwatch(m_view);
        m_view->setParent(nullptr);
    }
    delete m_showButton.data();
    if (m_selectionSettings)
        delete m_selectionSettings;
}

void ViewFrame::setupForm()
{
    m_form = std::make_unique<Form>();
    Form& f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Z4OFloatingViewWindow"));
    setWindowTitle(tr("Form"));
    resize(1117, 773);
    f.gridLayout = new QGridLayout(this);
    f.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    f.gridLayout->setSpacing(0);
    f.gridLayout->setContentsMargins(0, 0, 0, 0);

    f.m_sidebar = new QWidget(this);
    f.m_sidebar->setObjectName(QStringLiteral("m_sidebar"));
    f.m_sidebar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* side = new QVBoxLayout(f.m_sidebar);
    side->setObjectName(QStringLiteral("verticalLayout"));
    side->setSpacing(1);
    side->setContentsMargins(3, 6, 3, 6);
    QWidget* s = f.m_sidebar;
    f.m_selectionTypeFilterButton = sideButton(s, side, "m_selectionTypeFilterButton", "NoSelectionFilter.png", nullptr, false, true);
    f.m_selectionTypeFilterButton->setPopupMode(QToolButton::InstantPopup);
    f.m_anyAllToggleButton = sideButton(s, side, "m_anyAllToggleButton", "cursorSelectionAllAny.png", nullptr, false, true);
    f.m_anyAllToggleButton->setPopupMode(QToolButton::InstantPopup);
    f.m_selectionSettingsToolButton = sideButton<ViewBarToolButton>(
        s, side, "m_selectionSettingsToolButton", "cursor_star.png", "Toggle Selection Settings", true, false);
    f.m_selectionSettingsToolButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    f.m_selectionSettingsToolButton->setText(QString());
    addGap(side);
    f.m_pickPoints = sideButton(s, side, "m_pickPoints", "cursor-vertex.png",
        "Switch to Point picking mode\nPress Shift to activate", true, true);
    f.m_pickFaces = sideButton(s, side, "m_pickFaces", "cursor-face.png",
        "Switch to Face picking mode\nPress Shift to activate", true, true);
    f.m_pickFaces->setLayoutDirection(Qt::LeftToRight);
    f.m_pickCells = sideButton(s, side, "m_pickCells", "cursor-cell.png",
        "Switch to Cell picking mode\nPress Shift to activate", true, false);
    f.m_pickTool = sideButton(s, side, "m_pickTool", "selectionCursorGear.png", "Toggle Attribute Selection Filter", true, false);
    addGap(side);
    f.m_pickLoop = sideButton(s, side, "m_pickLoop", "cursor-loop.png", "Object Loop Selection", true, true);
    f.m_pickRect = sideButton(s, side, "m_pickRect", "cursor-rect.png", "Object Rectangle Selection", true, true);
    f.m_pickRectOriented = sideButton(s, side, "m_pickRectOriented", "cursor-orientatedrect.png",
        "Object Orientated Rectangle Selection", true, true);
    f.m_invertSelection = sideButton(s, side, "m_invertSelection", "invert_selection.png", "Invert Selection", false, true);
    addGap(side);
    f.m_showHide = sideButton(s, side, "m_showHide", "vis_toggle_selected.png", "Toggle Show/Hide Selected Objects", true, true);
    f.m_showSelected = sideButton(s, side, "m_showSelected", "vis_show_selected_only.png", "Show Only Selected Objects", false, true);
    f.m_showAll = sideButton(s, side, "m_showAll", "vis_show_all.png", "Show All Objects", false, true);
    f.m_hideAll = sideButton(s, side, "m_hideAll", "vis_hide_all.png", "Hide All Objects", false, true);
    addGap(side);
    f.m_undo = sideButton(s, side, "m_undo", "undo.png", nullptr, false, true);
    f.m_undo->setEnabled(false);
    f.m_redo = sideButton(s, side, "m_redo", "redo.png", nullptr, false, true);
    f.m_redo->setEnabled(false);
    side->addItem(new QSpacerItem(20, 162, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.gridLayout->addWidget(f.m_sidebar, 0, 0, 2, 1);

    f.m_viewArea = new QWidget(this);
    f.m_viewArea->setObjectName(QStringLiteral("m_viewArea"));
    f.m_viewArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    f.gridLayout->addWidget(f.m_viewArea, 0, 1);

    f.m_bottomBar = new QWidget(this);
    f.m_bottomBar->setObjectName(QStringLiteral("m_bottomBar"));
    f.m_bottomBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    f.m_bottomBar->setMinimumSize(0, 0);
    auto* bottom = new QVBoxLayout(f.m_bottomBar);
    bottom->setObjectName(QStringLiteral("verticalLayout_4"));
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QWidget(f.m_bottomBar);
    barRow->setObjectName(QStringLiteral("verticalLayout_2"));
    barRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(barRow);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(1);
    row->setContentsMargins(0, 3, 4, 1);
    f.m_toolBarArea = new QWidget(barRow);
    f.m_toolBarArea->setObjectName(QStringLiteral("m_toolBarArea"));
    row->addWidget(f.m_toolBarArea);
    f.m_fullscreenButton = barButton(barRow, row, "m_fullscreenButton", 28, 28, "Toggle Full-Screen View   F11");
    QIcon fullscreen;
    fullscreen.addFile(QStringLiteral(":/rkBaseQt/Resources/application_fullscreen.png"), QSize(), QIcon::Normal, QIcon::Off);
    fullscreen.addFile(QStringLiteral(":/rkBaseQt/Resources/application.png"), QSize(), QIcon::Normal, QIcon::On);
    f.m_fullscreenButton->setIcon(fullscreen);
    f.m_fullscreenButton->setIconSize(QSize(24, 24));
    f.m_fullscreenButton->setCheckable(true);
    f.m_floatButton = barButton(barRow, row, "m_floatButton", 28, 28, "Float tabbed view");
    f.m_floatButton->setIcon(resourceIcon("application_xp.png"));
    f.m_dockButton = barButton(barRow, row, "m_dockButton", 28, 28, "Dock floating window");
    f.m_dockButton->setIcon(resourceIcon("tab.png"));
    f.m_minButton = barButton(barRow, row, "m_minButton", 28, 26, "Hide Toolbar");
    f.m_minButton->setArrowType(Qt::DownArrow);
    bottom->addWidget(barRow);
    f.m_statusBar = new QWidget(f.m_bottomBar);
    f.m_statusBar->setObjectName(QStringLiteral("m_statusBar"));
    f.m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    f.m_statusBar->setMinimumSize(400, 0);
    bottom->addWidget(f.m_statusBar);
    f.gridLayout->addWidget(f.m_bottomBar, 1, 1);

    f.m_actionFullScreen = new QAction(resourceIcon("application_fullscreen.png"), tr("Full-Screen"), this);
    f.m_actionFullScreen->setObjectName(QStringLiteral("m_actionFullScreen"));
    f.m_actionFullScreen->setToolTip(tr("Toggle Full-Screen View"));
    f.m_actionFullScreen->setShortcut(QKeySequence(QStringLiteral("F11")));
    f.m_actionToggleToolbar = new QAction(tr("Toggle Toolbar"), this);
    f.m_actionToggleToolbar->setObjectName(QStringLiteral("m_actionToggleToolbar"));
    f.m_actionToggleToolbar->setToolTip(tr("Toggle view toolbar on and off"));
}

void ViewFrame::createUI(const housekeeping::DocumentId& document, QWidget* viewWidget, bool floating)
{
    setupForm();
    Form& f = *m_form;
    auto* viewLayout = new QVBoxLayout(f.m_viewArea);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    if (viewWidget)
        viewLayout->addWidget(viewWidget);
    for (QWidget* area : {f.m_toolBarArea, f.m_statusBar}) {
        auto* layout = new QHBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    for (QToolButton* button : f.m_sidebar->findChildren<QToolButton*>())
        button->setMinimumSize(28, 28);
    f.m_pickLoop->setToolTip(QStringLiteral("%1\nPress Shift+%2 to activate")
                                 .arg(f.m_pickLoop->toolTip(),
                                     housekeeping::ApplicationManager::const_instance().modifierKeyName()));
    f.m_pickCells->hide();
    if (model::Model* mdl = detail::model(document); mdl && document != housekeeping::DocumentId::null()) {
        switch (mdl->selection()->partType()) {
        case model::Selection::PART_VERTEX:
            f.m_pickPoints->setChecked(true);
            break;
        case model::Selection::PART_FACE:
            f.m_pickFaces->setChecked(true);
            break;
        case model::Selection::PART_CELL:
            f.m_pickCells->setChecked(true);
            break;
        default:
            break;
        }
    }
    if (DocumentViewPresentation* p = DocumentViewPresentation::instance()) {
        connect(f.m_pickPoints, &QToolButton::clicked, p, &DocumentViewPresentation::pickPoints);
        connect(f.m_pickLoop, &QToolButton::clicked, p, &DocumentViewPresentation::pickLoop);
        connect(f.m_pickRect, &QToolButton::clicked, p, &DocumentViewPresentation::pickRect);
        connect(f.m_pickTool, &QToolButton::clicked, p, &DocumentViewPresentation::pickTool);
        connect(f.m_pickFaces, &QToolButton::clicked, p, &DocumentViewPresentation::pickFaces);
        connect(f.m_pickCells, &QToolButton::clicked, p, &DocumentViewPresentation::pickCells);
        connect(f.m_pickRectOriented, &QToolButton::clicked, p, &DocumentViewPresentation::pickRectOriented);
    }
    MainWindow* window = MainWindow::instance();
    if (window) {
        setDefaultActionKeepingTip(f.m_invertSelection, window->invertSelectionAction());
        if (QAction* switchMode = window->switchSelectionModeAction()) {
            if (switchMode->icon().isNull())
                switchMode->setIcon(f.m_anyAllToggleButton->icon());
            f.m_anyAllToggleButton->setDefaultAction(switchMode);
        }
        auto* modeMenu = new QMenu(f.m_anyAllToggleButton);
        if (QAction* all = window->allSelectionModeAction())
            modeMenu->addAction(all);
        if (QAction* any = window->anySelectionModeAction())
            modeMenu->addAction(any);
        f.m_anyAllToggleButton->setMenu(modeMenu);
        for (QAction* action : {window->switchSelectionModeAction(), window->allSelectionModeAction(),
                 window->anySelectionModeAction()}) {
            if (action)
                connect(action, &QAction::triggered, this, &ViewFrame::updateAllAnySelectionTooltip);
        }
        auto* filterMenu = new QMenu(f.m_selectionTypeFilterButton);
        for (QAction* action : window->selectionTypeFilterActions()) {
            filterMenu->addAction(action);
            connect(action, &QAction::triggered, this, &ViewFrame::updateObjectFilterSelectionInterface);
        }
        f.m_selectionTypeFilterButton->setMenu(filterMenu);
    }
    updateAllAnySelectionTooltip();
    updateObjectFilterSelectionInterface();
    connect(f.m_selectionSettingsToolButton, &QToolButton::toggled, this, &ViewFrame::onSectionSettingsTriggered);
    connect(f.m_selectionSettingsToolButton, &ViewBarToolButton::resetIgnoreMousePress, this,
        &ViewFrame::resetIgnoreMousePress);
    if (window) {
        setDefaultActionKeepingTip(f.m_showAll, window->showAllAction());
        setDefaultActionKeepingTip(f.m_hideAll, window->hideAllAction());
        setDefaultActionKeepingTip(f.m_showSelected, window->showSelectedAction());
        setDefaultActionKeepingTip(f.m_showHide, window->toggleSelectedAction());
    }
    if (auto undoRedo = housekeeping::gui::UndoRedoPresentation::instance()) {
        if (QAction* undo = undoRedo->undo_action()) {
            f.m_undo->setDefaultAction(undo);
            f.m_undo->setPopupMode(QToolButton::DelayedPopup);
        }
        if (QAction* redo = undoRedo->redo_action()) {
            f.m_redo->setDefaultAction(redo);
            f.m_redo->setPopupMode(QToolButton::DelayedPopup);
        }
    }
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &ViewFrame::hideShowButton);
    connect(f.m_minButton, &QToolButton::clicked, this, &ViewFrame::hideToolbars);
    if (floating) {
        f.m_floatButton->hide();
    } else {
        f.m_dockButton->hide();
        f.m_fullscreenButton->hide();
    }
    connect(f.m_actionFullScreen, &QAction::triggered, this, &ViewFrame::toggleFullScreen);
    connect(f.m_actionToggleToolbar, &QAction::triggered, this, &ViewFrame::toggleToolbars);
    connect(f.m_fullscreenButton, &QToolButton::clicked, this, &ViewFrame::toggleFullScreen);
    connect(f.m_floatButton, &QToolButton::clicked, this, &ViewFrame::floatWindow);
    connect(f.m_dockButton, &QToolButton::clicked, this, &ViewFrame::dockWindow);
    if (m_view) {
        watch(m_view);
        if (window) {
            if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(m_view->id()))) {
                addStatusbar(bar);
                bar->setVisible(true);
            }
            if (QWidget* toolBar = window->getViewToolbar(m_view->id())) {
                f.m_toolBarArea->layout()->addWidget(toolBar);
                toolBar->setVisible(true);
            }
        }
    }
}

std::vector<AbstractView*> ViewFrame::views()
{
    if (!m_view)
        return {};
    return {m_view.data()};
}

AbstractView* ViewFrame::activeView()
{
    return m_view;
}

bool ViewFrame::handlesView(const ViewId& id)
{
    for (AbstractView* view : views()) {
        if (view && view->id() == id)
            return true;
    }
    return false;
}

bool ViewFrame::handlesActiveView()
{
    if (m_docId == housekeeping::DocumentId::null() || m_docId != detail::currentId())
        return false;
    Document* doc = detail::document(m_docId);
    if (!doc || !doc->active_view())
        return false;
    for (AbstractView* view : views()) {
        if (view == doc->active_view())
            return true;
    }
    return false;
}

void ViewFrame::watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

void ViewFrame::unwatch(QWidget* widget)
{
    widget->removeEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->removeEventFilter(this);
}

bool ViewFrame::releaseView(const ViewId& id)
{
    if (!m_view || m_view->id() != id)
        return false;
    unwatch(m_view);
    m_view = nullptr;
    if (m_form) {
        if (MainWindow* window = MainWindow::instance()) {
            if (QWidget* toolBar = window->getViewToolbar(id)) {
                m_form->m_toolBarArea->layout()->removeWidget(toolBar);
                toolBar->setParent(nullptr);
            }
            if (auto* bar = qobject_cast<QCoordinatesStatusImpl*>(window->getStatusBar(id))) {
                if (QWidget* stack = bar->getWindowStack()) {
                    m_form->m_statusBar->layout()->removeWidget(stack);
                    // Back into the bar, so that it goes with the bar.
                    stack->setParent(bar);
                }
                bar->setVisible(false);
            }
        }
    }
    return true;
}

void ViewFrame::activateView(const ViewId& id)
{
    if (m_container)
        m_container->activateView(id);
}

void ViewFrame::updateDecoration()
{
    if (m_container)
        m_container->updateDecoration();
}

void ViewFrame::addToolbar(QWidget* toolBar)
{
    if (m_form && toolBar)
        m_form->m_toolBarArea->layout()->addWidget(toolBar);
}

void ViewFrame::addStatusbar(QWidget* statusBar)
{
    auto* bar = qobject_cast<QCoordinatesStatusImpl*>(statusBar);
    if (!m_form || !bar || !bar->getWindowStack())
        return;
    m_form->m_statusBar->layout()->addWidget(bar->getWindowStack());
}

void ViewFrame::hideToolbars()
{
    if (!m_form)
        return;
    m_form->m_bottomBar->hide();
    m_form->m_sidebar->hide();
    showShowButton();
}

void ViewFrame::showToolbars()
{
    if (!m_form)
        return;
    m_form->m_bottomBar->show();
    m_form->m_sidebar->setVisible(m_view && m_view->can_view_sidebar_frame());
}

void ViewFrame::toggleToolbars()
{
    if (!m_form)
        return;
    if (m_form->m_bottomBar->isHidden())
        showToolbars();
    else
        hideToolbars();
}

bool ViewFrame::sidebarVisible() const
{
    return m_form && !m_form->m_bottomBar->isHidden();
}

void ViewFrame::updateSidebar(const ViewId& id)
{
    if (!m_form)
        return;
    for (const housekeeping::DocumentId& docId : housekeeping::DocumentManager::const_instance().current_documents()) {
        Document* doc = detail::document(docId);
        if (!doc)
            continue;
        if (AbstractView* view = doc->view(id))
            m_form->m_sidebar->setVisible(view->can_view_sidebar_frame() && !m_form->m_bottomBar->isHidden());
    }
}

void ViewFrame::goFullScreen()
{
    emit toggleFullScreen();
}

void ViewFrame::updateFloatDockButtons()
{
    if (!m_container || !m_form)
        return;
    const bool docked = m_container->isDocked();
    m_form->m_floatButton->setVisible(docked);
    m_form->m_dockButton->setVisible(!docked);
    m_form->m_fullscreenButton->setVisible(!docked);
}

void ViewFrame::updateUI(AbstractView* view)
{
    if (!m_form || !view)
        return;
    const bool enable = view->viewType() != AbstractView::VIEW_MAP && view->viewType() != AbstractView::VIEW_SECTION;
    m_form->m_pickCells->setEnabled(enable);
    m_form->m_pickFaces->setEnabled(enable);
    m_form->m_pickRectOriented->setEnabled(enable);
}

void ViewFrame::buildViewContextMenu(const DocumentContextInformation&, AbstractView*, QMenu& menu)
{
    if (m_form && !m_form->m_bottomBar->isHidden()) {
        QAction* hide = menu.addAction(tr("Hide Toolbars"));
        connect(hide, &QAction::triggered, this, &ViewFrame::hideToolbars);
    } else {
        QAction* show = menu.addAction(tr("Show Toolbars"));
        connect(show, &QAction::triggered, this, &ViewFrame::showToolbars);
    }
    if (m_form && !m_form->m_fullscreenButton->isHidden()) {
        QAction* full = menu.addAction(tr("Full Screen"));
        QToolButton* button = m_form->m_fullscreenButton;
        connect(full, &QAction::triggered, button, &QToolButton::click);
    }
}

QToolButton* ViewFrame::makeShowButton()
{
    auto* button = new QToolButton(this);
    button->move(1, 1);
    button->setArrowType(Qt::UpArrow);
    button->setToolTip(tr("Show Toolbar"));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->resize(20, 20);
    button->setAutoFillBackground(true);
    button->setParent(nullptr);
    connect(button, &QToolButton::clicked, this, &ViewFrame::hideShowButton);
    connect(button, &QToolButton::clicked, this, &ViewFrame::showButtonPressed);
    connect(button, &QToolButton::clicked, this, &ViewFrame::showToolbars);
    return button;
}

void ViewFrame::showShowButton()
{
    if (m_view && !m_showButton)
        m_showButton = makeShowButton();
    if (m_showButton && m_view) {
        m_view->addOverlayWidget(m_showButton);
        resizeShowButton();
    }
}

void ViewFrame::hideShowButton()
{
    if (m_showButton && m_view)
        m_view->showOverlayWidget(m_showButton, false);
}

QRect ViewFrame::showButtonRect() const
{
    if (!m_form)
        return QRect();
    const QSize bar = m_form->m_bottomBar->size();
    const QPoint p = m_form->m_minButton->mapTo(m_form->m_bottomBar, QPoint(0, 0));
    const QSize frame = size();
    return QRect(QPoint(frame.width() - (bar.width() - p.x()), frame.height() - (bar.height() - p.y())), QSize(28, 28));
}

void ViewFrame::resizeShowButton()
{
    if (!m_form)
        return;
    m_showButtonRect = showButtonRect();
    if (m_view && m_showButton) {
        m_view->moveOverlayWidget(m_showButton, m_showButtonRect.topLeft());
        m_view->resizeOverlayWidget(m_showButton, QSize(28, 28));
    }
}

void ViewFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_showButton && m_view)
        resizeShowButton();
}

bool ViewFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && m_hideTimer) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        if (m_showButtonRect.contains(mapFromGlobal(global))) {
            m_hideTimer->stop();
            showShowButton();
        } else if (!m_hideTimer->isActive()) {
            m_hideTimer->start(1000);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ViewFrame::handle_message(model::SelectionModeMessage& message)
{
    if (!m_form || m_docId == housekeeping::DocumentId::null() || m_docId != message.document_id())
        return;
    Form& f = *m_form;
    const QList<QToolButton*> buttons = f.m_sidebar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons)
        button->blockSignals(true);
    switch (message.change()) {
    case model::SelectionModeMessage::PartTypeVertex:
        f.m_pickPoints->setChecked(true);
        f.m_pickFaces->setChecked(false);
        f.m_pickCells->setChecked(false);
        break;
    case model::SelectionModeMessage::PartTypeFace:
        f.m_pickPoints->setChecked(false);
        f.m_pickFaces->setChecked(true);
        f.m_pickCells->setChecked(false);
        break;
    case model::SelectionModeMessage::PartTypeCell:
        f.m_pickPoints->setChecked(false);
        f.m_pickFaces->setChecked(false);
        f.m_pickCells->setChecked(true);
        break;
    case model::SelectionModeMessage::PickLoopOn:
        f.m_pickLoop->setChecked(true);
        f.m_pickRect->setChecked(false);
        f.m_pickRectOriented->setChecked(false);
        break;
    case model::SelectionModeMessage::PickLoopOff:
        f.m_pickLoop->setChecked(false);
        break;
    case model::SelectionModeMessage::PickRectOn:
        f.m_pickLoop->setChecked(false);
        f.m_pickRect->setChecked(true);
        f.m_pickRectOriented->setChecked(false);
        break;
    case model::SelectionModeMessage::PickRectOff:
        f.m_pickRect->setChecked(false);
        break;
    case model::SelectionModeMessage::PickRectOrientedOn:
        f.m_pickLoop->setChecked(false);
        f.m_pickRect->setChecked(false);
        f.m_pickRectOriented->setChecked(true);
        break;
    case model::SelectionModeMessage::PickRectOrientedOff:
        f.m_pickRectOriented->setChecked(false);
        break;
    case model::SelectionModeMessage::PickToolOn:
        f.m_pickTool->setChecked(true);
        break;
    case model::SelectionModeMessage::PickToolOff:
        f.m_pickTool->setChecked(false);
        break;
    default:
        break;
    }
    for (QToolButton* button : buttons)
        button->blockSignals(false);
}

void ViewFrame::updateAllAnySelectionTooltip()
{
    if (!m_form)
        return;
    MainWindow* window = MainWindow::instance();
    QAction* all = window ? window->allSelectionModeAction() : nullptr;
    m_form->m_anyAllToggleButton->setToolTip(all && all->isChecked() ? ALL_TIP : ANY_TIP);
}

void ViewFrame::updateObjectFilterSelectionInterface()
{
    if (!m_form)
        return;
    QString tip = tr("Select All Object Types");
    if (MainWindow* window = MainWindow::instance()) {
        for (QAction* action : window->selectionTypeFilterActions()) {
            if (action->isChecked()) {
                tip = action->text();
                break;
            }
        }
    }
    m_form->m_selectionTypeFilterButton->setToolTip(tip);
    if (m_docId != housekeeping::DocumentId::null()) {
        if (model::Model* mdl = detail::model(m_docId))
            m_form->m_selectionTypeFilterButton->setIcon(
                model::Selection::getIconFromType(mdl->selection()->objectTypeFilter()));
    }
}

void ViewFrame::onSectionSettingsTriggered(bool checked)
{
    if (!m_form)
        return;
    if (!checked) {
        onHideSelectionSettingsWidget();
        return;
    }
    ViewBarToolButton* button = m_form->m_selectionSettingsToolButton;
    if (!m_selectionSettings) {
        m_selectionSettings = new SelectionSettingsDialog(m_form->m_sidebar);
        connect(m_selectionSettings, &SelectionSettingsDialog::hideSelectionSettings, this,
            &ViewFrame::onHideSelectionSettingsWidget);
        double px = 0.0;
        double py = 0.0;
        for (QWidget* w = button->parentWidget(); w; w = w->parentWidget()) {
            px += w->pos().x();
            py += w->pos().y();
            if (w->isWindow())
                break;
        }
        const double x = px + button->x() + 1.5 * button->width();
        const double y = py + button->y() + (m_selectionSettings->height() / 5);
        m_selectionSettings->move(static_cast<int>(x), static_cast<int>(y));
    }
    m_selectionSettings->show();
    m_selectionSettings->raise();
    m_selectionSettings->activateWindow();
    m_selectionSettings->setFocus();
    button->blockPressReleaseEvent();
}

void ViewFrame::onHideSelectionSettingsWidget()
{
    if (!m_form)
        return;
    ViewBarToolButton* button = m_form->m_selectionSettingsToolButton;
    {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    button->blockPressReleaseEvent();
    if (m_selectionSettings) {
        m_selectionSettings->hide();
        disconnect(m_selectionSettings, &SelectionSettingsDialog::hideSelectionSettings, this,
            &ViewFrame::onHideSelectionSettingsWidget);
        m_selectionSettings->deleteLater();
        m_selectionSettings = nullptr;
    }
    emit ignoreMousePress();
    QPointer<ViewBarToolButton> guarded(button);
    QTimer::singleShot(0, this, [guarded] {
        if (guarded)
            guarded->resetPressReleaseEvent();
    });
}

} // namespace nquarex::docview::gui
