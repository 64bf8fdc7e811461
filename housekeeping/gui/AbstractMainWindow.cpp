#include "housekeeping/gui/AbstractMainWindow.h"

#include "base/qt/widgets/QFinalPolish.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/ChildDockWidget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabBar>

namespace nquarex::housekeeping::gui {

namespace {

const QString PANEL_GROUP = QStringLiteral("Z4OAbstractControlPanel");
const QString TAB_ORDER = QStringLiteral("tabOrder");

QString floating_key(const QString& title)
{
    return title + QStringLiteral("/floating");
}

QString dock_size_key(const QString& title)
{
    return title + QStringLiteral("/dockSize");
}

// What a floating window shows in its title bar: a tab's "&&" is one
// ampersand there.
QString window_title(const QString& panelTitle)
{
    return QString(panelTitle).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

AbstractMainWindow* AbstractMainWindow::m_instance = nullptr;

AbstractMainWindow::AbstractMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    NQUAREX_CHECK(m_instance == 0);
    m_instance = this;
}

AbstractMainWindow::~AbstractMainWindow()
{
    // The libraries reach the window through instance(): a window that is
    // gone must not be handed out.
    if (m_instance == this)
        m_instance = nullptr;
    m_floatingPanels.clear();
}

AbstractMainWindow* AbstractMainWindow::instance()
{
    NQUAREX_CHECK(m_instance);
    return m_instance;
}

bool AbstractMainWindow::hasInstance()
{
    return m_instance != nullptr;
}

int AbstractMainWindow::addPanel(QWidget* w, const QString&)
{
    NQUAREX_CHECK(m_stack && m_panelTabs);
    if (!w || !m_stack || !m_panelTabs)
        return -1;
    w->setMaximumWidth(600);
    rkBase::QFinalPolish(w);

    QSettings settings;
    settings.beginGroup(PANEL_GROUP);
    NQUAREX_CHECK(!w->windowTitle().isEmpty());
    const bool floating = settings.value(floating_key(w->windowTitle()), false).toBool();
    settings.endGroup();
    if (floating)
        return floatPanel(w);

    const int index = m_stack->addWidget(w);
    m_panelTabs->insertTab(index, w->windowTitle());
    return index;
}

void AbstractMainWindow::removePanel(int index)
{
    if (index < 0 || !m_stack || !m_panelTabs)
        return;
    if (index < m_stack->count()) {
        QWidget* panel = m_stack->widget(index);
        const QString title = panel->windowTitle();
        for (int tab = m_panelTabs->count() - 1; tab >= 0; --tab) {
            if (m_panelTabs->tabText(tab) == title)
                m_panelTabs->removeTab(tab);
        }
        m_stack->removeWidget(panel);
        return;
    }
    const int tabs = m_panelTabs->count();
    if (index < tabs || index >= tabs + m_floatingPanels.size())
        return;
    const int position = index - tabs;
    ChildDockWidget* window = m_floatingPanels.at(position).first;
    QWidget* panel = m_floatingPanels.at(position).second;
    window->takePanel();
    QSettings settings;
    settings.beginGroup(PANEL_GROUP);
    settings.setValue(dock_size_key(panel->windowTitle()), window->saveGeometry());
    settings.setValue(floating_key(panel->windowTitle()), true);
    settings.endGroup();
    m_floatingPanels.removeAt(position);
    delete window;
}

int AbstractMainWindow::indexOf(QWidget* panel) const
{
    if (!panel)
        return -1;
    const int docked = m_stack ? m_stack->indexOf(panel) : -1;
    if (docked >= 0)
        return docked;
    for (int position = 0; position < m_floatingPanels.size(); ++position) {
        if (m_floatingPanels.at(position).second == panel)
            return (m_panelTabs ? m_panelTabs->count() : 0) + position;
    }
    return -1;
}

void AbstractMainWindow::restoreChildWidgets()
{
    for (const auto& floating : qAsConst(m_floatingPanels))
        floating.first->show();
}

void AbstractMainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(PANEL_GROUP);
    QStringList order;
    for (int tab = 0; m_panelTabs && tab < m_panelTabs->count(); ++tab) {
        const QString text = m_panelTabs->tabText(tab);
        settings.setValue(floating_key(text), false);
        order << text;
    }
    settings.setValue(TAB_ORDER, order);
    for (const auto& floating : qAsConst(m_floatingPanels)) {
        const QString title = floating.second->windowTitle();
        settings.setValue(dock_size_key(title), floating.first->saveGeometry());
        settings.setValue(floating_key(title), true);
    }
    settings.endGroup();
}

void AbstractMainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(PANEL_GROUP);
    const QStringList saved = settings.value(TAB_ORDER).toStringList();
    settings.endGroup();

    if (!saved.isEmpty() && m_panelTabs) {
        const QSignalBlocker blocker(m_panelTabs);
        QStringList present;
        for (int tab = 0; tab < m_panelTabs->count(); ++tab)
            present << m_panelTabs->tabText(tab);
        QStringList ordered;
        for (const QString& name : saved) {
            // A name saved twice still gives its panel one tab.
            if (present.contains(name) && !ordered.contains(name))
                ordered << name;
        }
        while (m_panelTabs->count() > 0)
            m_panelTabs->removeTab(0);
        for (const QString& name : qAsConst(ordered))
            m_panelTabs->addTab(name);
        for (const QString& name : qAsConst(present)) {
            if (!ordered.contains(name))
                m_panelTabs->addTab(name);
        }
    }

    restoreChildWidgets();
    if (QWidget* panel = findPanelWidgetFromTabIndex(0))
        m_stack->setCurrentWidget(panel);
}

bool AbstractMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (auto* window = dynamic_cast<ChildDockWidget*>(watched)) {
            // The close goes on and hides the window; its panel docks again.
            dockPanel(window);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void AbstractMainWindow::slotTabBarMoved(const QString& tabText)
{
    // The home panel always stays in the main window.
    if (tabText == QLatin1String("Home") || !m_panelTabs || !m_stack)
        return;
    int tab = -1;
    for (int index = 0; index < m_panelTabs->count() && tab < 0; ++index) {
        if (m_panelTabs->tabText(index) == tabText)
            tab = index;
    }
    QWidget* panel = tab < 0 ? nullptr : findPanelWidgetFromTabIndex(tab);
    if (!panel)
        return;
    {
        const QSignalBlocker blocker(m_panelTabs);
        m_panelTabs->removeTab(tab);
        if (QWidget* current = findPanelWidgetFromTabIndex(m_panelTabs->currentIndex()))
            m_stack->setCurrentWidget(current);
    }
    emit detachingPanel(m_stack->indexOf(panel));
    floatPanel(panel);
}

void AbstractMainWindow::currentTabChanged(int index)
{
    if (QWidget* panel = findPanelWidgetFromTabIndex(index))
        m_stack->setCurrentWidget(panel);
}

QWidget* AbstractMainWindow::findPanelWidgetFromTabIndex(int index) const
{
    if (!m_panelTabs || !m_stack || index < 0 || index >= m_panelTabs->count())
        return nullptr;
    const QString text = m_panelTabs->tabText(index);
    for (int widget = 0; widget < m_stack->count(); ++widget) {
        if (m_stack->widget(widget)->windowTitle() == text)
            return m_stack->widget(widget);
    }
    return nullptr;
}

int AbstractMainWindow::floatPanel(QWidget* panel)
{
    const QString title = panel->windowTitle();
    const QString windowTitle = window_title(title);
    auto* window = new ChildDockWidget(windowTitle, this);
    window->hide();
    window->setObjectName(windowTitle);
    window->installEventFilter(this);
    window->setPanel(panel);

    QSettings settings;
    settings.beginGroup(PANEL_GROUP);
    if (settings.childGroups().contains(title)) {
        const QByteArray geometry = settings.value(dock_size_key(title)).toByteArray();
        if (!geometry.isEmpty())
            window->restoreGeometry(geometry);
    } else {
        // Never floated before: it appears where the user dragged it to.
        window->move(QCursor::pos());
    }
    settings.endGroup();

    window->show();
    m_floatingPanels.append(qMakePair(window, panel));
    return m_floatingPanels.size() - 1;
}

void AbstractMainWindow::dockPanel(ChildDockWidget* window)
{
    if (QWidget* panel = window->takePanel()) {
        for (int position = 0; position < m_floatingPanels.size(); ++position) {
            if (m_floatingPanels.at(position).second == panel) {
                m_floatingPanels.removeAt(position);
                break;
            }
        }
        if (QSpacerItem* spacer = ChildDockWidget::trailing_spacer(panel)) {
            spacer->changeSize(
                0, spacer->sizeHint().height(), QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
            panel->layout()->invalidate();
        }
        // The tab takes the panel's own title, so that it finds its panel
        // again whatever the window title made of its ampersands; the
        // window's place is kept where floating it again reads it.
        const QString title = panel->windowTitle();
        QSettings settings;
        settings.beginGroup(PANEL_GROUP);
        settings.setValue(dock_size_key(title), window->saveGeometry());
        settings.endGroup();
        if (m_panelTabs && m_stack) {
            const int tab = m_panelTabs->addTab(title);
            m_stack->addWidget(panel);
            m_panelTabs->setCurrentIndex(tab);
            m_stack->setCurrentWidget(panel);
            emit attachedPanel(tab);
        }
    }
    if (m_panelTabs)
        m_panelTabs->show();
}

} // namespace nquarex::housekeeping::gui
