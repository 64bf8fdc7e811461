#pragma once

#include <QItemSelection>
#include <QObject>

class QMainWindow;
class QMouseEvent;
class QPoint;
class QWidget;

namespace rkBase {

class QRKAbstractItemModelNode;
class QRKAbstractModelBrowserData;
class QRKAbstractSubject;
class QRKObjectTypesTreeView;
class QRKSetsTreeView;
class QRKTableView;

// The controller of a model browser's views: the object-types tree, the sets
// tree and the object table. It creates the views, attaches them to the
// active document's data, keeps their selections in step with the subjects'
// selected flags, receives the clicks that no subject handled and offers the
// refresh key (rebuilding the models). Subclasses create the sets tree view,
// activate and release the documents' data and connect the views' selection
// signals. The browser does not own the data; the host widgets are made
// without parent and placed by subclasses. GUI thread only.
class QRKAbstractModelBrowser : public QObject
{
    Q_OBJECT

public:
    ~QRKAbstractModelBrowser() override;

    QRKAbstractModelBrowserData* activeData() const { return m_activeData; }
    QWidget* topWidget() const { return m_topWidget; }
    QWidget* tableHost() const { return m_tableHost; }
    QRKObjectTypesTreeView* objectTypesTreeView() const { return m_objectTypesTreeView; }
    QRKSetsTreeView* setsTreeView() const { return m_setsTreeView; }
    QRKTableView* tableView() const { return m_tableView; }
    bool updating() const { return m_updating; }

    // Creates the views and gives each the refresh key.
    virtual void setup(QMainWindow* window);
    // Detaches the views when the data is the active one.
    virtual void releaseData(QRKAbstractModelBrowserData* data);
    virtual void clearSelection();
    // Lets every view rebuild its selection from the subjects (not while the
    // browser itself is changing selections).
    virtual void matchSelection();
    // Makes the subject's row the table's current row.
    virtual void makeCurrent(QRKAbstractSubject* subject);

public slots:
    // Rebuilds the active data's models under a busy cursor, re-attaching the
    // views with their expansion and selection.
    virtual void restart();
    virtual void touch();
    // Lets the views read the models again and restores the trees' expansion
    // and selection.
    virtual void touchReset();
    // Gestures that the clicked node's subject declined; false (not handled)
    // in the base.
    virtual bool contextMenu(QRKAbstractItemModelNode* node, const QPoint& globalPos, QWidget* viewPort);
    virtual bool doubleClick(QRKAbstractItemModelNode* node, QMouseEvent* event, QWidget* viewPort);
    virtual bool altClick(QRKAbstractItemModelNode* node, QMouseEvent* event, QWidget* viewPort);

protected slots:
    // Marks the subjects of a tree selection change; selecting one row lets
    // its node filter the table and makes its subject the table's current row.
    virtual void treeSelectionChanged(
        const QItemSelection& selected, const QItemSelection& deselected, bool cleared);
    // Marks the subjects of a table selection change and lets the
    // object-types tree follow.
    virtual void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    explicit QRKAbstractModelBrowser(QObject* parent);

    // The tree host: a widget with the object-types tree view.
    virtual void createTreeWidget();
    // The table host: a widget with the table view.
    virtual void createTableWidget();

    void setActiveData(QRKAbstractModelBrowserData* data) { m_activeData = data; }
    void setSetsTreeView(QRKSetsTreeView* view) { m_setsTreeView = view; }
    void setUpdating(bool updating) { m_updating = updating; }

private:
    void attachViews(QRKAbstractModelBrowserData* data);

    QRKAbstractModelBrowserData* m_activeData = nullptr;
    bool m_updating = false;
    QWidget* m_topWidget = nullptr;
    QRKObjectTypesTreeView* m_objectTypesTreeView = nullptr;
    QRKSetsTreeView* m_setsTreeView = nullptr;
    QWidget* m_tableHost = nullptr;
    QRKTableView* m_tableView = nullptr;
};

} // namespace rkBase
