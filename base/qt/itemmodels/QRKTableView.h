#pragma once

#include "base/qt/ui_QRKTableView.h"

#include <QItemSelection>
#include <QPointer>
#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace rkBase {

class QRKAbstractItemModelCompoundNode;
class QRKAbstractItemModelNode;
class QRKAbstractModelBrowser;
class QRKAbstractModelBrowserData;
class QRKAbstractSubject;
class QRKTableProxyItemModel;

// The object-table panel of a model browser: the list of the table's columns
// with check boxes (which columns to show) and a filter line on the left,
// the table on the right. It shows the data's table model through a sort and
// filter proxy, filters rows by a text on the key column (the column shown
// bold in the list, "Name" at first; double-click another text column to
// move it) and by a tree node, rebuilds its selection from the subjects, and
// passes right-clicks and double-clicks to the subjects and the browser.
// GUI thread only.
class QRKTableView : public QWidget, public Ui::QRKTableView
{
    Q_OBJECT

public:
    // How a column's cells are edited.
    enum class DelegateKind
    {
        Default, // the table's own editors
        Colour, // a colour dialog on the background colour
        UnitValue, // values converted to the column's display unit
        ConstrainedValue // a choice of the attribute's fixed values
    };

    QRKTableView(QRKAbstractModelBrowser* browser, QWidget* parent = nullptr);
    ~QRKTableView() override;

    QItemSelectionModel* selectionModel() const;
    QRKAbstractItemModelNode* currentNode() const;
    QRKAbstractSubject* currentSubject() const;
    QRKTableProxyItemModel* proxy() const { return m_proxy; }
    // The browser that receives unhandled clicks; null once it is gone.
    QRKAbstractModelBrowser* modelBrowser() const;

    // Attaches the view to the data's table model (none: detaches it),
    // rebuilding the column list and the cell editors; the filter text is
    // cleared.
    virtual void setSourceModel(QRKAbstractModelBrowserData* data);
    // Shows only the rows below the node (none: every row) whose field,
    // unless -99, has the value.
    virtual void setNodeFilter(QRKAbstractItemModelCompoundNode* node, int field, const QVariant& value);
    // Hides the columns that the table model does not show.
    virtual void matchVisibleColumns();
    // Replaces the table's selection by the rows of selected subjects;
    // nothing while the view is hidden.
    virtual void matchSelectionFromModelNodes();
    // Makes the first row (in view order) showing the subject the current
    // one; false when the view is hidden, has no data or nothing matched.
    virtual bool makeCurrent(QRKAbstractSubject* subject);
    // The node of a view index (the table's root for an invalid one); null
    // when the view shows no table model.
    virtual QRKAbstractItemModelNode* nodeFromProxyIndex(const QModelIndex& index) const;

    // How the column's cells are edited, with the attribute's fixed values
    // for a constrained column.
    DelegateKind columnDelegateKind(int column, QStringList* values = nullptr) const;

signals:
    // The selection change in the table model's indices.
    void tableSelectionChanged(QItemSelection selected, QItemSelection deselected);

protected slots:
    virtual void tableSelectionChangedSlot(const QItemSelection& selected, const QItemSelection& deselected);
    virtual void listItemChanged(QListWidgetItem* item);
    virtual void listItemDoubleClicked(QListWidgetItem* item);
    virtual void resetFilter();
    virtual void filterChanged(QString text);
    virtual void tableItemDoubleClicked(QModelIndex index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The cell editor of a column of the given kind, with the view as parent:
    // colour cells, values in display units, or a choice of permitted values;
    // null keeps the table's own editors.
    virtual QAbstractItemDelegate* createColumnDelegate(
        DelegateKind kind, int column, const QStringList& values);

private:
    QPointer<QRKAbstractModelBrowser> m_modelBrowser;
    QRKAbstractModelBrowserData* m_data = nullptr;
    QRKTableProxyItemModel* m_proxy = nullptr;
    bool m_syncing = false;
};

} // namespace rkBase
