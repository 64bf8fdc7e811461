// The undo and redo lists of the attribute table and the undo halves of its row operations.

#include "base/qt/matrixdata/AbstractMatrixDataID.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"
#include "base/qt/matrixdata/MatrixDataRestoreProxy.h"

#include <QAction>
#include <QMenu>

namespace rkBase {

namespace {

// The undo list keeps the 51 most recent records.
constexpr size_t undoLimit = 50;

void deleteAll(std::vector<MatrixDataRestore*>& records)
{
    for (MatrixDataRestore* record : records)
        delete record;
    records.clear();
}

void deleteNewest(std::vector<MatrixDataRestore*>& records)
{
    if (records.empty())
        return;
    delete records.back();
    records.pop_back();
}

} // namespace

// ---- Lists ----

void MatrixData::appendUndoLimited(MatrixDataRestore* record)
{
    if (m_undoList.size() > undoLimit) {
        delete m_undoList.front();
        m_undoList.erase(m_undoList.begin());
    }
    m_undoList.push_back(record);
}

void MatrixData::appendUndoAction(MatrixDataRestore* record, bool clearRedo)
{
    appendUndoLimited(record);
    if (clearRedo)
        deleteAll(m_redoList);
}

void MatrixData::appendRedoAction(MatrixDataRestore* record)
{
    m_redoList.push_back(record);
}

void MatrixData::clearUndoRedo()
{
    deleteAll(m_undoList);
    deleteAll(m_redoList);
}

void MatrixData::removeLastUndoAction()
{
    deleteNewest(m_undoList);
}

void MatrixData::removeLastRedoAction()
{
    deleteNewest(m_redoList);
}

// ---- Undo and redo ----

namespace {

MatrixDataRestore* applyRecord(MatrixDataRestore* record, MatrixData* table, bool recurse)
{
    if (auto* proxy = dynamic_cast<MatrixDataRestoreProxy*>(record)) {
        auto* counter = new MatrixDataRestoreProxy();
        proxy->restore(counter);
        return counter;
    }
    MatrixDataRestore* counter = new MatrixDataRestore(record);
    record->restore(table, counter, recurse);
    return counter;
}

} // namespace

MatrixDataRestore* MatrixData::undo(int index, bool recurse)
{
    return applyRecord(m_undoList.at(static_cast<size_t>(index)), this, recurse);
}

MatrixDataRestore* MatrixData::redo(int index, bool recurse)
{
    return applyRecord(m_redoList.at(static_cast<size_t>(index)), this, recurse);
}

void MatrixData::lastUndo(bool recurse)
{
    applyNewest(true, recurse);
}

void MatrixData::lastRedo(bool recurse)
{
    applyNewest(false, recurse);
}

void MatrixData::undo(QAction* action, QMenu* menu)
{
    applyChosen(true, action, menu);
}

void MatrixData::redo(QAction* action, QMenu* menu)
{
    applyChosen(false, action, menu);
}

void MatrixData::applyNewest(bool undoing, bool recurse)
{
    const std::vector<MatrixDataRestore*>& from = undoing ? m_undoList : m_redoList;
    if (from.empty())
        return;
    MatrixDataRestore* record = from.back();
    const int last = static_cast<int>(from.size()) - 1;
    MatrixDataRestore* counter = undoing ? undo(last, recurse) : redo(last, recurse);
    if (dynamic_cast<MatrixDataRestoreProxy*>(counter))
        counter->setActionName(record->actionName());
    passOn(undoing, counter);
}

void MatrixData::applyChosen(bool undoing, QAction* action, QMenu* menu)
{
    const int n = undoing ? sizeUndoActions() : sizeRedoActions();
    if (n == 0 || !menu)
        return;
    const QList<QAction*> items = menu->findChildren<QAction*>();
    if (items.size() != n + 3)
        return;
    if (items.size() == 4) {
        applyNewest(undoing, false);
        return;
    }
    int target = action ? action->data().toInt() : -1;
    if (target == -1)
        target = n;
    std::vector<MatrixDataRestore*> counters;
    for (int i = 1; i <= n; ++i) {
        if (items.at(i)->data().toInt() > target)
            break;
        counters.push_back(undoing ? undo(n - i, false) : redo(n - i, false));
    }
    for (MatrixDataRestore* counter : counters)
        passOn(undoing, counter);
}

void MatrixData::passOn(bool undoing, MatrixDataRestore* counter)
{
    if (undoing) {
        appendRedoAction(counter);
        removeLastUndoAction();
    } else {
        appendUndoLimited(counter);
        removeLastRedoAction();
    }
}

// ---- Undo halves of the row operations ----

void MatrixData::unInsertRowAtPos(const QList<int>& rows, bool recurse)
{
    const QList<MatrixData*> leaves = everyLeaf();
    if (m_matrixDataId) {
        m_matrixDataId->undoRowAction();
        for (MatrixData* leaf : leaves)
            for (int i = 0; i < rows.size(); ++i)
                leaf->decrementRows(1);
        return;
    }
    for (MatrixData* leaf : leaves) {
        if (recurse)
            leaf->unInsertRowAtPos(rows, false);
        else
            leaf->unInsertRows(rows);
    }
}

void MatrixData::reInsertRowAtPos(const QList<int>& rows, bool recurse)
{
    const QList<MatrixData*> leaves = everyLeaf();
    if (m_matrixDataId) {
        m_matrixDataId->redoRowAction();
        for (MatrixData* leaf : leaves)
            for (int i = 0; i < rows.size(); ++i)
                leaf->incrementRows(1);
        return;
    }
    for (MatrixData* leaf : leaves) {
        if (recurse)
            leaf->reInsertRowAtPos(rows, false);
        else
            leaf->insertRows(rows, false);
    }
}

void MatrixData::unRemoveRowFromEachColumn(int row, const QList<QVariant>& values)
{
    const QList<MatrixData*> leaves = everyLeaf();
    if (m_matrixDataId) {
        m_matrixDataId->undoRowAction();
        for (MatrixData* leaf : leaves)
            leaf->incrementRows(1);
        return;
    }
    for (int k = 0; k < leaves.size(); ++k)
        leaves.at(k)->unRemoveRow(row, values.value(k));
}

void MatrixData::unRemoveRowsFromEachColumn(
    const QList<int>& rows, const QList<QVariant>& values, bool recurse)
{
    if (m_matrixDataId) {
        const QList<MatrixData*> leaves = everyLeaf();
        for (int i = 0; i < rows.size(); ++i) {
            m_matrixDataId->undoRowAction();
            for (MatrixData* leaf : leaves)
                leaf->incrementRows(1);
        }
        return;
    }
    // Walk backwards through what the removal collected (rows, then groups, then leaves).
    int k = values.size() - 1;
    for (int r = rows.size() - 1; r >= 0; --r) {
        for (int g = m_children.size() - 1; g >= 0; --g) {
            const QList<MatrixData*>& leaves = m_children.at(g)->m_children;
            for (int l = leaves.size() - 1; l >= 0; --l) {
                if (recurse)
                    leaves.at(l)->unRemoveRowFromEachColumn(rows.at(r), values);
                else
                    leaves.at(l)->unRemoveRow(rows.at(r), values.value(k));
                --k;
            }
        }
    }
}

void MatrixData::unRemoveRowsFromEachColumn()
{
    if (!m_matrixDataId)
        return;
    m_matrixDataId->undoRowAction();
    const int n = m_matrixDataId->rowSize();
    for (MatrixData* leaf : everyLeaf())
        leaf->incrementRows(n);
}

void MatrixData::reRemoveRowFromEachColumn(int row, bool recurse)
{
    const QList<MatrixData*> leaves = everyLeaf();
    if (m_matrixDataId) {
        m_matrixDataId->redoRowAction();
        for (MatrixData* leaf : leaves)
            leaf->decrementRows(1);
        return;
    }
    for (MatrixData* leaf : leaves) {
        if (recurse)
            leaf->reRemoveRowFromEachColumn(row, false);
        else
            leaf->removeRow(row);
    }
}

void MatrixData::reRemoveRowsFromEachColumn(const QList<int>& rows, bool recurse)
{
    const QList<MatrixData*> leaves = everyLeaf();
    for (int row : rows) {
        if (m_matrixDataId) {
            m_matrixDataId->redoRowAction();
            for (MatrixData* leaf : leaves)
                leaf->decrementRows(1);
            continue;
        }
        for (MatrixData* leaf : leaves) {
            if (recurse)
                leaf->reRemoveRowFromEachColumn(row, true);
            else
                leaf->removeRow(row);
        }
    }
}

void MatrixData::reRemoveRowsFromEachColumn()
{
    if (!m_matrixDataId)
        return;
    const int n = m_matrixDataId->rowSize();
    m_matrixDataId->redoRowAction();
    for (MatrixData* leaf : everyLeaf())
        leaf->decrementRows(n);
}

void MatrixData::unInsertRows(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;
    const int n = rows.size();
    for (int i = rows.last(); i < m_rowCount; ++i) {
        if (m_cells.contains(i + n))
            m_cells.copy(i + n, i);
    }
    m_rowCount -= n;
    m_validValueRowCount -= n;
}

void MatrixData::unRemoveRow(int row, const QVariant& value)
{
    const int oldRows = m_rowCount;
    ++m_rowCount;
    ++m_validValueRowCount;
    for (int i = oldRows; i >= row; --i)
        m_cells.copy(i, i + 1);
    m_cells.insert(row, value);
}

} // namespace rkBase
