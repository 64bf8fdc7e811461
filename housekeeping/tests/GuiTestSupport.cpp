#include "housekeeping/tests/GuiTestSupport.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/gui/ChildDockWidget.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/tests/HkTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace hk_test {

TestMainWindow::TestMainWindow()
{
    m_controlPanel = new QWidget(this);
    auto* layout = new QVBoxLayout(m_controlPanel);
    m_panelTabs = new QTabBar(m_controlPanel);
    m_stack = new QStackedWidget(m_controlPanel);
    layout->addWidget(m_panelTabs);
    layout->addWidget(m_stack);
    setCentralWidget(m_controlPanel);
    connect(m_panelTabs, SIGNAL(currentChanged(int)), this, SLOT(currentTabChanged(int)));
}

TestMainWindow::~TestMainWindow() = default;

void TestMainWindow::setUndoRedoActions(QAction* undo, QAction* redo)
{
    undoAction = undo;
    redoAction = redo;
    ++undoRedoHandOvers;
}

QStringList TestMainWindow::tabTexts() const
{
    QStringList texts;
    for (int tab = 0; tab < m_panelTabs->count(); ++tab)
        texts << m_panelTabs->tabText(tab);
    return texts;
}

QWidget* TestMainWindow::floatingWindowOf(QWidget* panel) const
{
    for (const auto& floating : m_floatingPanels) {
        if (floating.second == panel)
            return floating.first;
    }
    return nullptr;
}

void TestMainWindow::dragTabAway(const QString& text)
{
    QMetaObject::invokeMethod(this, "slotTabBarMoved", Q_ARG(QString, text));
}

void TestMainWindow::closeEvent(QCloseEvent* event)
{
    if (acceptClose)
        event->accept();
    else
        event->ignore();
}

QWidget* makePanel(const QString& title)
{
    auto* panel = new QWidget;
    panel->setWindowTitle(title);
    return panel;
}

void clearPanelSettings()
{
    QSettings().remove(QStringLiteral("Z4OAbstractControlPanel"));
}

void markGuiApplication(bool gui)
{
    nquarex::housekeeping::ApplicationManager::instance().setGuiApp(gui);
}

void ensurePresentations()
{
    static bool done = false;
    if (!done) {
        done = true;
        ensureControllers();
        markGuiApplication();
        nquarex::housekeeping::gui::PresentationManager::instance().init();
    }
}

UrlCatcher::UrlCatcher(const QStringList& schemes)
    : m_schemes(schemes)
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlCatcher::open(const QUrl& url)
{
    opened.push_back(url);
}

void whenModalShows(const std::function<void(QWidget*)>& action)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        // Without a window system a pop-up menu need not become the active
        // pop-up: any menu that shows is taken.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!shown && window->isVisible() && qobject_cast<QMenu*>(window))
                shown = window;
        }
        if (!shown && clock->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        action(shown);
    });
    timer->start();
}

} // namespace hk_test
