#pragma once

#include <QString>

#include <map>

class QAbstractButton;
class QLabel;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class QWidget;

namespace rkBase {

class AbstractSheet;
class WorkFlowTree;

// The sheet management of a workflow dialog: it shows one sheet at a time
// inside a scroll area, lists every sheet in a page tree, enables Previous and
// Next by the sheets' completeness, renders the current sheet's description
// with a link to more help, follows links clicked in that description, and
// keeps in the settings (group "AbstractSheetHandler", key "showDescription")
// whether the description pane is wanted.
//
// The concrete dialog fills the widget members before calling startup(),
// which calls populate_sheets(), and calls shutdown() before it goes. The
// handler never deletes a sheet or a supplied widget. GUI thread only.
class AbstractSheetHandler
{
public:
    // Frees the map's storage only.
    virtual ~AbstractSheetHandler();

    // Shows the sheet, makes it current and activates it when it is
    // available; selects its page-tree item when selectInTree is true.
    // Ignored while the handler itself moves the tree's current item.
    virtual void activate_sheet(AbstractSheet* sheet, bool select_in_tree);
    // Goes to the next sheet when the current one is complete.
    virtual void activate_next_sheet();
    virtual void activate_previous_sheet();
    // Enables Previous and Next and fills the description pane and the help
    // button from the current sheet.
    virtual void update_navigation();
    // The help button: opens the help page when there is no description to
    // show, otherwise shows or hides the description pane.
    virtual void toggle_description();
    // A link clicked in a description: "help:", "sheet:", "http:" links.
    virtual void activate_description_link(const QUrl& link);
    virtual void cancel_button_pressed() { }
    // Gives every sheet its restart call and goes back to the first page.
    virtual void restart();
    virtual void close() { }

    // The first sheet, in the map's order, with this title; null when none.
    AbstractSheet* getSheet(const QString& title) const;
    QTreeWidget* tree() const;
    WorkFlowTree* workFlowTree() const { return m_tree; }

protected:
    AbstractSheetHandler();

    // Activates, without tree selection, the sheet of a page-tree item.
    virtual void activate_sheet(QTreeWidgetItem* item);
    // Builds the sheet area and its scroll area, lets the dialog add its
    // sheets and starts them; reads the description preference.
    virtual void startup();
    // Saves the description preference and removes every sheet.
    virtual void shutdown();
    // The concrete dialog creates its sheets here and adds them.
    virtual void populate_sheets() = 0;
    // Adds the sheet with a page-tree item under its parent sheet's item.
    virtual void add_sheet(AbstractSheet* sheet);
    // Adds the sheet with its item in front of before's item, then starts it
    // and adds and starts its children. Acts as add_sheet when before is not held.
    virtual void insert_sheet(AbstractSheet* sheet, AbstractSheet* before);
    // Removes the sheet, its children first; the sheets are not deleted.
    virtual void remove_sheet(AbstractSheet* sheet);
    virtual bool is_modal() const { return false; }

    bool holds(const AbstractSheet* sheet) const;

    // Every sheet added and its page-tree item, in the order of the sheets'
    // addresses (not the workflow's order).
    std::map<AbstractSheet*, QTreeWidgetItem*> m_sheets;
    AbstractSheet* m_currentSheet = nullptr;
    // The end of the dialog's chain of sheets.
    AbstractSheet* m_lastSheet = nullptr;
    // Set while the handler itself moves the page tree's current item.
    bool m_selecting = false;
    bool m_showDescription = false;
    int m_progressPageIndex = 0;
    int m_idlePageIndex = 0;
    // When set, startup() ends by activating the current sheet.
    bool m_activateOnStartup = true;

    // Supplied by the concrete dialog before startup(); not owned.
    QSplitter* m_splitter = nullptr;
    WorkFlowTree* m_tree = nullptr;
    QWidget* m_sheetArea = nullptr;
    QTextBrowser* m_descriptionView = nullptr;
    QStackedWidget* m_bottomStack = nullptr;
    QAbstractButton* m_helpButton = nullptr;
    QAbstractButton* m_previousButton = nullptr;
    QAbstractButton* m_nextButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_journalButton = nullptr;
    QLabel* m_progressLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;

private:
    friend class WorkFlowTree;

    void placeSheetWidget(AbstractSheet* sheet, QTreeWidgetItem* item);
    void showDescriptionView();
};

} // namespace rkBase
