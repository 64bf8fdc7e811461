#pragma once

#include "housekeeping/Message.h"

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace nquarex::housekeeping::gui {

class AbstractMainWindow;

// The message through which the libraries fill the main window's menu bar,
// menus and tool bars. The main window sends it; every subscriber places
// its menus or actions into the entry list at fixed positions, leaving gaps;
// when the delivery deletes the message, the collected entries are applied
// to the target in list order:
//
// - kind 0 (target: the menu bar): subscribers list their top-level menus;
//   applying adds each listed menu to the menu bar, skipping gaps, and right
//   after adding one dispatches a kind-1 message for it;
// - kind 1 (target: one menu, recognised by its title) and kind 2 (target: a
//   tool bar): subscribers list actions; applying adds them, and a gap adds
//   a separator only right after an action (so runs of gaps give one, and
//   there is none at the start);
// - kind 5 and kind 6 carry no target: kind 6, sent first, hands the
//   libraries the main window (m_mainWindow) to parent their actions and to
//   give it the actions it shows on its own buttons; kind 5 follows kind 0.
//
// Adding a menu or action that the target shows already moves it to the
// end. Subscribers are called in the order they subscribed and must use a
// direct (or automatic) connection: the list is applied as soon as the last
// one returns. Menus and actions are not owned. GUI thread only.
class MainWindowMessage : public Message
{
    Q_OBJECT

public:
    // The kinds that the system sends.
    enum Kind : int
    {
        MenuBar = 0,
        Menu = 1,
        ToolBar = 2,
        MenusPlaced = 5,
        MainWindowReady = 6
    };

    MainWindowMessage();
    // Copies all fields, the entries placed so far included; the copy is
    // neither dispatched nor posted.
    MainWindowMessage(const MainWindowMessage& other);
    MainWindowMessage& operator=(const MainWindowMessage& other) = default;
    // Applies the entry list to the target (kinds 0, 1 and 2).
    ~MainWindowMessage() override;

    // A new message on the heap, owned by the caller until dispatched or posted.
    static MainWindowMessage* instance();
    // Connects the receiver's slot "handle_message(housekeeping::gui::MainWindowMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it; false when
    // Qt cannot make the connection (a slot the receiver lacks, a queued one).
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void addMenu(QMenu* menu);
    void addAction(QAction* action);
    // Appends a gap.
    void addSeparator();
    // Places the item at index: the list grows with gaps up to it; a gap
    // there takes the item, an entry there moves back one place. So of two
    // subscribers using one index, the later one ends up in front. A
    // negative index appends.
    void insertMenu(int index, QMenu* menu);
    void insertAction(int index, QAction* action);
    // Makes index a gap: the list grows up to it; an entry there moves back
    // one place behind a new gap.
    void insertSeparator(int index);

    // The menu bar (kind 0), menu (kind 1) or tool bar (kind 2) to fill.
    QWidget* m_widget = nullptr;
    int m_type = MenuBar;
    AbstractMainWindow* m_mainWindow = nullptr;
    // Menus (kind 0) or actions (kinds 1, 2) in display order; null is a gap.
    std::vector<QObject*> m_items;

signals:
    void message_dispatched(housekeeping::gui::MainWindowMessage& msg);

private:
    static MainWindowMessage& class_instance();
    void class_instance_dispatch(MainWindowMessage* p_message);

    void insert_item(int index, QObject* item);
    // Adds the listed menus to the menu bar, each followed by its kind-1 message.
    void apply_to_menu_bar();
    // Adds the listed actions and separators to a menu or tool bar.
    void apply_to_widget();
};

} // namespace nquarex::housekeeping::gui
