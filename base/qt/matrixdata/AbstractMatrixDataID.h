#pragma once

#include <QList>
#include <QMap>
#include <QVariant>

namespace rkBase {

// The row bookkeeping that a model object attaches to an attribute table. When a
// table has one, the object keeps the rows and the table's columns only adjust
// their counts; the table does not own it. Implementations live in the model.
class AbstractMatrixDataID
{
public:
    AbstractMatrixDataID() = default;
    AbstractMatrixDataID(const AbstractMatrixDataID&) = default;
    AbstractMatrixDataID& operator=(const AbstractMatrixDataID&) = default;
    virtual ~AbstractMatrixDataID();

    // Identity value of a row.
    virtual QVariant value(int row) = 0;
    // Removes the row from the identified object.
    virtual void removeRow(int row) = 0;
    virtual void remove(int entry) = 0;
    virtual void replace(int entry, int by) = 0;
    virtual QList<int> row_indices() = 0;
    virtual int rowSize() const = 0;
    // Removes every row; answers how many were removed.
    virtual int removeAllRows() = 0;
    // Inserts a row; answers the row index the table reports back.
    virtual int insertRowAt(int row) = 0;
    virtual void insertRowsAt(const QList<int>& rows, bool after) = 0;
    virtual void undoRowAction() = 0;
    virtual void redoRowAction() = 0;
    // Writes the table's row changes back to the object; the map relates row
    // indices to the object's new indices.
    virtual QMap<int, int> updateGeo(bool flag) = 0;
    virtual int newIndex(int oldIndex) = 0;
};

} // namespace rkBase
