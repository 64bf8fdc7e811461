#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QTreeWidgetItem;

namespace rkBase {

class AbstractSheetHandler;

// One page (sheet) of a workflow such as a wizard. The sheet owns the widget
// that shows the page, carries a description (HTML, or the path of a Qt
// resource that starts with ":") and a help key, and knows its previous and
// next sheet of the linear workflow. It may have a parent sheet and child
// sheets, which the page tree shows nested. Sheets do not own each other.
//
// Concrete sheets set their widget and override isComplete() and the hooks.
// GUI thread only.
class AbstractSheet
{
public:
    // A sheet given a parent appends itself to the parent's children.
    explicit AbstractSheet(AbstractSheetHandler* handler, AbstractSheet* parent = nullptr);
    // Deletes the widget when it still exists; the children are not deleted.
    virtual ~AbstractSheet();

    // Called once when the handler has added the sheet.
    virtual void startup() { }
    // Takes the sheet out of its parent's children.
    virtual void shutdown();
    virtual void suspend() { }
    virtual void resume() { }
    // Called when the sheet becomes the shown and usable page.
    virtual void activate() { }
    // Called when an active sheet stops being the shown page.
    virtual void deactivate() { }
    // Called when the workflow starts again from its first page.
    virtual void restart() { }
    virtual void update() { }

    // Whether the user may go on to the next sheet; false in the base.
    virtual bool isComplete() const { return false; }
    // True when every sheet before this one in the chain is complete.
    virtual bool isAvailable() const;
    // The widget's window title; "Unnamed Workflow" without a widget.
    virtual QString title();
    // Stores the description and lets the handler refresh its navigation.
    virtual void description(const QString& text);
    virtual const QString& description() const { return m_description; }
    virtual const QString& helpkey() const { return m_helpKey; }
    virtual void setHelpKey(const QString& key) { m_helpKey = key; }

    void next(AbstractSheet* const sheet) { m_next = sheet; }
    void previous(AbstractSheet* const sheet) { m_previous = sheet; }
    AbstractSheet* next() const { return m_next; }
    AbstractSheet* previous() const { return m_previous; }
    AbstractSheet* parent() const { return m_parent; }
    AbstractSheetHandler* getSheetHandler() { return m_handler; }
    QWidget* widget() const { return m_widget; }
    bool isActive() const { return m_active; }
    const std::vector<AbstractSheet*>& children() const { return m_children; }
    void addChild(AbstractSheet* const child);
    // Removes the first occurrence; nothing when the child is not there.
    void removeChild(AbstractSheet* const child);

    // The page-tree item the handler made for this sheet; null when not held.
    QTreeWidgetItem* treeItem() const { return m_treeItem; }

protected:
    // Takes ownership of the widget; a widget set before is deleted.
    void setWidget(QWidget* widget);
    // Forgets the widget without deleting it. A sheet that is its own widget
    // calls this from its destructor, when the widget is already going.
    void releaseWidget() { m_widget = nullptr; }

private:
    // The widget and the sheet are both owned: copies would delete it twice.
    AbstractSheet(const AbstractSheet&) = delete;
    AbstractSheet& operator=(const AbstractSheet&) = delete;

    friend class AbstractSheetHandler;

    QTreeWidgetItem* m_treeItem = nullptr;
    // Guarded: the handler puts the widget into its sheet area, whose owner
    // may delete it before the sheet goes.
    QPointer<QWidget> m_widget;
    QString m_description;
    QString m_helpKey;
    AbstractSheetHandler* m_handler;
    AbstractSheet* m_previous = nullptr;
    AbstractSheet* m_next = nullptr;
    AbstractSheet* m_parent;
    std::vector<AbstractSheet*> m_children;
    bool m_active = false;
};

} // namespace rkBase
