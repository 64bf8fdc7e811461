#pragma once

#include "base/qt/itemmodels/QRKAbstractItemModel.h"

#include <QItemSelection>
#include <QSet>
#include <QString>

#include <memory>

namespace rkBase {

class UnitManager;

// The object table of a model browser: one row per subject found under a
// tree node (by default the object-types tree's root), with configurable
// columns. A flat item model whose rows are the subjects' table nodes; each
// subject has at most one row, at the place of its first appearance in the
// tree. The table has no columns and no rows until restart(); the rows are
// collected by setTreeRootNode(). GUI thread only.
class QRKTableItemModel : public QRKAbstractItemModel
{
    Q_OBJECT

public:
    // Column kinds.
    enum ColumnType
    {
        IdColumn = 1,
        IntegerColumn = 2,
        RealColumn = 3,
        ColourColumn = 4,
        TextColumn = 5,
        CheckBoxColumn = 6
    };

    struct ColumnInfo
    {
        QString name; // header text and key of columnIndex()
        int field = -99; // the subject field shown in the column
        int type = TextColumn;
        // Converts and labels the values of a physical quantity; may be empty.
        std::shared_ptr<UnitManager> unitManager;
        bool editable = false;
        bool shown = true; // whether the table view shows the column
        // Whether the values come from the attribute's fixed list of values.
        bool constrained = false;
    };

    explicit QRKTableItemModel(QRKAbstractModelBrowserData* data);
    ~QRKTableItemModel() override;

    // Makes the root on the first call, drops the columns and rows on later
    // ones, sets the eight base columns and resets the model.
    void restart() override;

    // Lists the subjects below the node, each once, and resets the model.
    virtual void setTreeRootNode(QRKAbstractItemModelCompoundNode* node);
    QRKAbstractItemModelCompoundNode* treeRootNode() const { return m_treeRootNode; }
    // Appends a row for a subject that has none yet: true when one of its
    // nodes lies below the tree root node (before any node of this table).
    virtual bool addSubject(QRKAbstractSubject* subject);
    // The first column of that name (case-sensitive); -1 when none.
    virtual int columnIndex(const QString& name) const;
    // The column's field; -99 outside the columns.
    virtual int fieldFromColumn(int column) const;
    // Whether the table view shows the column; ignored outside the columns.
    virtual void showColumn(int column, bool show);

    const QList<ColumnInfo>& columns() const { return m_columns; }
    int nodeCount() const { return static_cast<int>(m_rows.size()); }
    // The row's node; `row` lies within the table.
    QRKAbstractItemModelNode* node(int row) const { return m_rows.at(row); }
    // The rows whose subjects are selected, as runs in column 0.
    QItemSelection getSelectionFromSubjects() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    using QObject::parent;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Right-aligned numbers; every other role as the base model answers.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Name with unit tag, lock icon of read-only columns, unit name as tooltip
    // and narrow widths for colour and check-box columns.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Takes the rows off their subjects (which deletes them); the rows lie
    // within the table.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    QModelIndex indexFromNode(const QRKAbstractItemModelNode* node, int column) const override;
    // The column's field where the role shows it: colours as the background,
    // check boxes as the check state, the rest as text; -99 otherwise.
    int fieldFromIndex(const QModelIndex& index, int role) const override;
    // Repaints every cell.
    void touch() override;
    using QRKAbstractItemModel::touch;

protected:
    virtual void addColumn(const ColumnInfo& info);
    // Takes every row off its subject and empties the rows, without
    // notifications; callers reset the model.
    virtual void clearNodes();
    // Appends, depth first, the table nodes of the subjects below the node
    // that are not yet in `seen`.
    virtual void collectChildNodes(QRKAbstractItemModelCompoundNode* node, QSet<QRKAbstractSubject*>& seen);

private:
    // Takes one row node off its subject, which deletes it.
    static void releaseRow(QRKAbstractItemModelNode* node);

    QRKAbstractItemModelCompoundNode* m_treeRootNode = nullptr;
    QList<ColumnInfo> m_columns;
    QList<QRKAbstractItemModelNode*> m_rows;
};

} // namespace rkBase
