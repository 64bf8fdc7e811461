#include "housekeeping/gui/MainWindowMessage.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/MessageHandler.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace nquarex::housekeeping::gui {

MainWindowMessage::MainWindowMessage() = default;

MainWindowMessage::MainWindowMessage(const MainWindowMessage& other)
    : Message(other)
    , m_widget(other.m_widget)
    , m_type(other.m_type)
    , m_mainWindow(other.m_mainWindow)
    , m_items(other.m_items)
{
}

MainWindowMessage::~MainWindowMessage()
{
    if (m_type == MenuBar)
        apply_to_menu_bar();
    else if (m_type == Menu || m_type == ToolBar)
        apply_to_widget();
    m_items.clear();
}

MainWindowMessage* MainWindowMessage::instance()
{
    return new MainWindowMessage;
}

MainWindowMessage& MainWindowMessage::class_instance()
{
    // Never deleted: subscriptions may be made until the process ends. The
    // kind is not registered for queued connections on purpose, so a queued
    // subscription fails instead of meeting a message that is gone.
    static auto* const emitter = new MainWindowMessage;
    return *emitter;
}

bool MainWindowMessage::subscribe(const QObject* receiver, Qt::ConnectionType type)
{
    return subscribe(receiver, SLOT(handle_message(housekeeping::gui::MainWindowMessage&)), type);
}

bool MainWindowMessage::subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return connect_receiver(&class_instance(),
        SIGNAL(message_dispatched(housekeeping::gui::MainWindowMessage&)), receiver, slot, type);
}

bool MainWindowMessage::unsubscribe(const QObject* receiver)
{
    return disconnect_receiver(
        &class_instance(), SIGNAL(message_dispatched(housekeeping::gui::MainWindowMessage&)), receiver);
}

void MainWindowMessage::dispatch()
{
    class_instance().class_instance_dispatch(this);
}

void MainWindowMessage::post()
{
    MessageHandler::instance().post(this);
}

void MainWindowMessage::class_instance_dispatch(MainWindowMessage* p_message)
{
    NQUAREX_CHECK(p_message);
    if (p_message)
        emit message_dispatched(*p_message);
}

void MainWindowMessage::addMenu(QMenu* menu)
{
    m_items.push_back(menu);
}

void MainWindowMessage::addAction(QAction* action)
{
    m_items.push_back(action);
}

void MainWindowMessage::addSeparator()
{
    m_items.push_back(nullptr);
}

void MainWindowMessage::insertMenu(int index, QMenu* menu)
{
    insert_item(index, menu);
}

void MainWindowMessage::insertAction(int index, QAction* action)
{
    insert_item(index, action);
}

void MainWindowMessage::insertSeparator(int index)
{
    if (index < 0) {
        addSeparator();
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_items.size())
        m_items.resize(at + 1, nullptr);
    else if (m_items[at])
        m_items.insert(m_items.begin() + index, nullptr);
}

void MainWindowMessage::insert_item(int index, QObject* item)
{
    if (index < 0) {
        m_items.push_back(item);
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_items.size())
        m_items.resize(at + 1, nullptr);
    if (!m_items[at])
        m_items[at] = item;
    else
        m_items.insert(m_items.begin() + index, item);
}

void MainWindowMessage::apply_to_menu_bar()
{
    auto* menuBar = qobject_cast<QMenuBar*>(m_widget);
    if (!menuBar)
        return;
    // A copy: the kind-1 messages may reach subscribers that hold this one.
    const std::vector<QObject*> items = m_items;
    for (QObject* item : items) {
        auto* menu = qobject_cast<QMenu*>(item);
        if (!menu)
            continue;
        menuBar->addMenu(menu);
        MainWindowMessage* fill = instance();
        fill->m_type = Menu;
        fill->m_widget = menu;
        fill->m_mainWindow = m_mainWindow;
        Message::dispatch(fill);
    }
}

void MainWindowMessage::apply_to_widget()
{
    if (!m_widget)
        return;
    auto* menu = qobject_cast<QMenu*>(m_widget);
    auto* toolBar = qobject_cast<QToolBar*>(m_widget);
    bool afterAction = false;
    for (QObject* item : m_items) {
        QAction* action = qobject_cast<QAction*>(item);
        // A menu listed in a menu or tool bar shows as its sub-menu.
        if (auto* subMenu = qobject_cast<QMenu*>(item))
            action = subMenu->menuAction();
        if (action) {
            m_widget->addAction(action);
            afterAction = true;
        } else if (!item && afterAction) {
            if (menu)
                menu->addSeparator();
            else if (toolBar)
                toolBar->addSeparator();
            afterAction = false;
        }
    }
}

} // namespace nquarex::housekeeping::gui
