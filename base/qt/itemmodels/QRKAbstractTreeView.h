#pragma once

#include <QItemSelection>
#include <QPointer>
#include <QTreeView>

class QRKTreeItemSelectionModel;

namespace rkBase {

class QRKAbstractItemModelNode;
class QRKAbstractModelBrowser;
class QRKAbstractModelBrowserData;
class QRKAbstractSubject;
class QRKTreeProxyItemModel;

// The base of the model browser's tree views. It shows a browser tree model
// through a sort proxy, keeps the nodes' expanded flags and its own
// expansion in step, rebuilds its selection from the subjects' selected
// flags, reports selection changes in the source model's terms, and passes
// right-clicks, double-clicks and Alt-clicks first to the clicked node's
// subject, then to the browser. GUI thread only.
class QRKAbstractTreeView : public QTreeView
{
    Q_OBJECT

public:
    QRKAbstractTreeView(QRKAbstractModelBrowser* browser, QWidget* parent);
    explicit QRKAbstractTreeView(QWidget* parent);
    ~QRKAbstractTreeView() override;

    virtual void setModelBrowser(QRKAbstractModelBrowser* browser);
    // The browser that receives unhandled clicks; null once it is gone.
    QRKAbstractModelBrowser* modelBrowser() const;
    // Attaches the view to the data's tree model (none: detaches it) and
    // restores expansion and selection from the nodes and subjects.
    virtual void setSourceModel(QRKAbstractModelBrowserData* data) = 0;
    // Expands or collapses the index and every row below it after the nodes'
    // flags, without writing the change back to the nodes.
    virtual void setExpandStateFromModelNodes(const QModelIndex& index);
    // Replaces the view's selection by the rows of selected subjects; nothing
    // while the view is hidden.
    virtual void matchSelectionFromModelNodes();
    // Makes the first row below `parent` (depth first) that shows the subject
    // the current index; false when the view is hidden or nothing matched.
    virtual bool makeCurrent(QRKAbstractSubject* subject, const QModelIndex& parent = QModelIndex());
    // The node of a view index (the root for an invalid one); null when the
    // view shows no browser model.
    virtual QRKAbstractItemModelNode* nodeFromProxyIndex(const QModelIndex& index) const;
    virtual bool isSectionTree() const { return false; }
    virtual bool isSectionDetailsTree() const { return false; }

    // The view's own edit slot stays in reach beside the override below.
    using QTreeView::edit;

    QRKAbstractItemModelNode* currentNode() const;
    QRKAbstractSubject* currentSubject() const;
    bool editStarted() const { return m_editStarted; }

signals:
    // The selection change in the source model's indices; `clear` tells
    // whether the command cleared the selection first.
    void treeSelectionChanged(QItemSelection selected, QItemSelection deselected, bool clear);

public slots:
    // Does nothing: the select-all key does not select the whole tree.
    void selectAll() override;

protected slots:
    virtual void sortIndicatorChanged(int column, Qt::SortOrder order);
    virtual void itemExpanded(QModelIndex index);
    virtual void itemCollapsed(QModelIndex index);
    virtual void treeSelectionChangedSlot(QItemSelection selected, QItemSelection deselected);
    void resetAltKeySettings();

protected:
    virtual QRKTreeProxyItemModel* createProxyModel();
    // The attaching of the concrete views: shows `source` through the view's
    // proxy and tree selection model, making both on first use, or detaches
    // the view when `source` is null; then restores expansion and selection.
    void attachTreeModel(QAbstractItemModel* source, QRKTreeProxyItemModel*& proxy,
        QRKTreeItemSelectionModel*& selectionModel);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    bool syncing() const { return m_syncing; }

private:
    void setUp();

    QPointer<QRKAbstractModelBrowser> m_modelBrowser;
    bool m_syncing = false;
    bool m_altPressed = false;
    bool m_altMoved = false;
    bool m_editStarted = false;
};

} // namespace rkBase
