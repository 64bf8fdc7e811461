#pragma once

#include "housekeeping/QuickHelpSection.h"
#include "housekeeping/UndoRedoController.h"
#include "housekeeping/gui/AbstractPresentation.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;

namespace nquarex::housekeeping {
class AbstractQuickHelpEntry;
class DocumentMessage;
} // namespace nquarex::housekeeping

namespace nquarex::housekeeping::gui {

class MainWindowMessage;

// The undo and redo actions of the whole application, kept in step with the
// active document's history through the undo/redo controller:
//
// - "&Undo" and "&Redo" with Ctrl+Z and Ctrl+Y, first in the "&Edit" menu
//   and handed to the main window; their texts name the newest command;
// - a second pair for tool bars whose drop-down lists show up to 15 of the
//   newest commands, newest first; hovering entry i checks entries 1 to i,
//   and clicking it undoes (redoes) i commands at once.
//
// While any document is busy the actions are disabled and requests are
// ignored; an undo or redo itself marks the document busy while it runs.
// Registered as the presentation "UndoRedoPresentation". The actions exist
// only in a program with a user interface. GUI thread only.
class UndoRedoPresentation : public QObject, public AbstractPresentation
{
    Q_OBJECT

public:
    UndoRedoPresentation();
    ~UndoRedoPresentation() override;

    // The presentation that the presentation manager holds; empty when there
    // is none.
    static std::shared_ptr<UndoRedoPresentation> instance();

    // The drop-down actions, for tool bars.
    QAction* undo_action() const { return m_undo_action; }
    QAction* redo_action() const { return m_redo_action; }
    // false empties both lists and disables all four actions until the next
    // refresh; progress reporters switch the edit actions off while work runs.
    void enable_edit_actions(bool enable);

public slots:
    void undo();
    void redo();
    // Undoes (redoes) that many commands of the active document, unless a
    // document is busy.
    void undos_selected(const std::uint64_t& num_undos);
    void redos_selected(const std::uint64_t& num_redos);
    // Places the shortcut actions into the "&Edit" menu (kind 1) and hands
    // them to the main window (kind 6).
    void handle_message(housekeeping::gui::MainWindowMessage& msg);
    // Disables the actions while a document is busy and refreshes them after.
    void handle_message(housekeeping::DocumentMessage& msg);

protected:
    const std::string controller_name() const override;
    UndoRedoController* controller() const override;
    void init_presentation() override;
    void build_presentation() override;
    void update_presentation() override;

private slots:
    void undo(QAction* action);
    void redo(QAction* action);
    void hoveredUndo(QAction* action = nullptr);
    void hoveredRedo(QAction* action = nullptr);

private:
    void build_actions();
    // Rebuilds texts, tool tips, lists and enabled states; with false as
    // though the history were empty.
    void set_undo_redo_items(bool enable);
    AbstractQuickHelpEntry* createQuickHelpKeySequenceEntry(
        QAction* action, const QString& text, const QuickHelpSection& section);

    QAction* m_edit_undo = nullptr;
    QAction* m_edit_redo = nullptr;
    QAction* m_undo_action = nullptr;
    QAction* m_redo_action = nullptr;
    // Without Qt parent: deleted by the destructor.
    QMenu* m_undo_menu = nullptr;
    QMenu* m_redo_menu = nullptr;
    AbstractQuickHelpEntry* m_undo_help = nullptr;
    AbstractQuickHelpEntry* m_redo_help = nullptr;
};

} // namespace nquarex::housekeeping::gui
