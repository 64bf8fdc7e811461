#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace rkBase {

class MatrixData;
class UnitManager;

// One undoable edit of an attribute table: the names, cell type, colour, unit
// manager and place of one column, the values it held and the values of removed
// rows. Tables keep records in their undo and redo lists and own them there.
// Applying a record (restore) brings the table back and fills a counter-record
// that undoes the application in turn.
//
// The action name selects what applying does: a name containing "Row Operation:"
// replays a row operation, one containing "Create Attribute" or "Delete Attribute"
// removes or re-creates the column, any other name restores names and values.
class MatrixDataRestore
{
public:
    // An empty record: empty texts, invalid colour, no unit manager, no parent.
    MatrixDataRestore();
    // A record of `table`: its names, cell type, colour, unit manager, parent and
    // place among the parent's columns; with storeValues every value of column 0.
    MatrixDataRestore(MatrixData* table, const QString& actionName, bool storeValues);
    // The counter-record of `other`: its identity without its values; the place in
    // the parent is looked up again by name.
    explicit MatrixDataRestore(MatrixDataRestore* other);
    MatrixDataRestore(const MatrixDataRestore&) = default;
    MatrixDataRestore& operator=(const MatrixDataRestore&) = default;
    virtual ~MatrixDataRestore();

    const QList<QVariant>& removedData() const { return m_removedData; }
    void removedData(const QList<QVariant>& values) { m_removedData = values; }

    const QString& actionName() const { return m_actionName; }
    void setActionName(const QString& name) { m_actionName = name; }
    // Appends one space and `text`, whatever the action name ends with.
    void addToActionName(const QString& text);

    const QString& name() const { return m_name; }
    const QString& oldName() const { return m_oldName; }
    void setOldName(const QString& name) { m_oldName = name; }
    // Exchanges the name and the old name.
    void swapOldName();

    QVariant::Type cellType() const { return m_cellType; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    // Stores the pointer as given, also an empty one.
    void setUnitManager(std::shared_ptr<UnitManager> manager) { m_unitManager = std::move(manager); }
    MatrixData* parent() const { return m_parent; }
    // Position of the first column of the parent that carried the record's name; -1 when none.
    int indexInParent() const { return m_indexInParent; }

    // Stored values of column 0 and the rows they belong to (parallel lists).
    const std::vector<int>& rows() const { return m_rows; }
    const std::vector<QVariant>& values() const { return m_values; }
    void dataStore(int row, const QVariant& value);

    // Applies the record to the tree under `root` and completes `counter`, the
    // counter-record made from this one; `counter` may be replaced by another
    // record (the caller owns whatever it points to afterwards).
    void restore(MatrixData* root, MatrixDataRestore*& counter, bool recurse);

protected:
    void restoreRowOperation(MatrixData* root, MatrixDataRestore*& counter, bool recurse);
    void setParentTable(MatrixData* parent) { m_parent = parent; }

private:
    void findIndexInParent();

    QList<QVariant> m_removedData;
    QString m_actionName;
    QString m_name;
    QString m_oldName;
    QVariant::Type m_cellType = QVariant::Invalid;
    QColor m_color;
    std::shared_ptr<UnitManager> m_unitManager;
    MatrixData* m_parent = nullptr;
    int m_indexInParent = -1;
    std::vector<int> m_rows;
    std::vector<QVariant> m_values;
};

} // namespace rkBase
