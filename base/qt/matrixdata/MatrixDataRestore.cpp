#include "base/qt/matrixdata/MatrixDataRestore.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <array>

namespace rkBase {

MatrixDataRestore::MatrixDataRestore() = default;

MatrixDataRestore::MatrixDataRestore(MatrixData* table, const QString& actionName, bool storeValues)
    : m_actionName(actionName)
    , m_name(table->name())
    , m_oldName(table->name())
    , m_cellType(table->cellType())
    , m_color(table->color())
    , m_unitManager(table->unitManager())
    , m_parent(table->parent())
{
    findIndexInParent();
    if (storeValues) {
        const int rows = table->rowCount();
        for (int r = 0; r < rows; ++r)
            dataStore(r, table->value(r, 0));
    }
}

MatrixDataRestore::MatrixDataRestore(MatrixDataRestore* other)
    : m_actionName(other->actionName())
    , m_name(other->name())
    , m_oldName(other->oldName())
    , m_cellType(other->cellType())
    , m_color(other->color())
    , m_unitManager(other->unitManager())
    , m_parent(other->parent())
{
    findIndexInParent();
}

MatrixDataRestore::~MatrixDataRestore() = default;

void MatrixDataRestore::findIndexInParent()
{
    m_indexInParent = -1;
    if (!m_parent)
        return;
    const QList<MatrixData*>& columns = m_parent->children();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i)->name() == m_name) {
            m_indexInParent = i;
            return;
        }
    }
}

void MatrixDataRestore::addToActionName(const QString& text)
{
    m_actionName += QLatin1Char(' ') + text;
}

void MatrixDataRestore::swapOldName()
{
    std::swap(m_name, m_oldName);
}

void MatrixDataRestore::dataStore(int row, const QVariant& value)
{
    m_rows.push_back(row);
    m_values.push_back(value);
}

void MatrixDataRestore::restore(MatrixData* root, MatrixDataRestore*& counter, bool recurse)
{
    if (!root)
        return;
    if (!counter)
        counter = new MatrixDataRestore(this);
    if (m_actionName.contains(QLatin1String("Row Operation:"))) {
        restoreRowOperation(root, counter, recurse);
        return;
    }

    MatrixData* node = root->getNodeFromName(m_oldName);
    if (node
        && (m_actionName.contains(QLatin1String("Delete Attribute"))
            || m_actionName.contains(QLatin1String("Create Attribute")))) {
        delete counter;
        counter = new MatrixDataRestore(node, m_actionName, true);
        root->removeChild(node);
        delete node;
        return;
    }

    if (!node) {
        if (!m_parent)
            return;
        node = new MatrixData(m_name, static_cast<int>(m_values.size()), 1, m_cellType, true);
        node->setParent(m_parent);
        m_parent->insertChild(m_indexInParent, node);
    }

    counter->setColor(node->color());
    node->setColor(m_color);
    counter->setUnitManager(node->unitManager());
    node->setUnitManager(m_unitManager);
    counter->swapOldName();
    node->setName(m_name);

    if (!node->isNodeComputed() && root->isNodeEditable()) {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const int row = m_rows[i];
            counter->dataStore(row,
                node->cellType() == QVariant::Icon ? QVariant(node->toInt(row, 0)) : node->value(row, 0));
            node->setValue(row, 0, m_values[i]);
        }
    }
    node->setMinMax(0, boost::dynamic_bitset<>());
}

namespace {

enum class RowKind
{
    UnInsert,
    ReInsert,
    Insert,
    UnRemove,
    ReRemove,
    Remove,
    UnRemoveAll,
    ReRemoveAll,
    RemoveAll
};

struct RowAction
{
    RowKind kind;
    const char* marker; // what the action name is tested for, in this order
    const char* prefix; // the full prefix removed from the action name
    const char* counter; // the counter-record's action name
};

// "UnInsert Row" also contains "Insert Row": the order of the tests matters.
const std::array<RowAction, 9> rowActions = {{
    {RowKind::UnInsert, "UnInsert Row",
        "Row Operation: UnInsert Row: value=", "Row Operation: ReInsert Row: value=%1"},
    {RowKind::ReInsert, "ReInsert Row",
        "Row Operation: ReInsert Row: value=", "Row Operation: UnInsert Row: value=%1"},
    {RowKind::Insert, "Insert Row",
        "Row Operation: Insert Row: value=", "Row Operation: ReInsert Row: value=%1"},
    {RowKind::UnRemove, "UnRemove Row",
        "Row Operation: UnRemove Row: value=", "Row Operation: ReRemove Row: value=%1"},
    {RowKind::ReRemove, "ReRemove Row",
        "Row Operation: ReRemove Row: value=", "Row Operation: UnRemove Row: value=%1"},
    {RowKind::Remove, "Remove Row",
        "Row Operation: Remove Row: value=", "Row Operation: ReRemove Row: value=%1"},
    {RowKind::UnRemoveAll, "UnRemove All Rows",
        "Row Operation: UnRemove All Rows: value=", "Row Operation: ReRemove All Rows: value=%1"},
    {RowKind::ReRemoveAll, " ReRemove All Rows",
        "Row Operation: ReRemove All Rows: value=", "Row Operation: UnRemove All Rows: value=%1"},
    {RowKind::RemoveAll, " Remove All Rows",
        "Row Operation: Remove All Rows: value=", "Row Operation: ReRemove All Rows: value=%1"},
}};

} // namespace

void MatrixDataRestore::restoreRowOperation(MatrixData* root, MatrixDataRestore*& counter, bool recurse)
{
    const RowAction* action = nullptr;
    for (const RowAction& candidate : rowActions) {
        if (m_actionName.contains(QLatin1String(candidate.marker))) {
            action = &candidate;
            break;
        }
    }
    if (!action)
        return;

    QString rest = m_actionName;
    rest.remove(QLatin1String(action->prefix));
    QString counterName = QLatin1String(action->counter);

    const bool allRows = action->kind == RowKind::UnRemoveAll || action->kind == RowKind::ReRemoveAll
        || action->kind == RowKind::RemoveAll;
    if (allRows) {
        bool ok = false;
        int n = rest.toInt(&ok, 10);
        if (!ok)
            n = 0;
        if (action->kind == RowKind::ReRemoveAll)
            root->reRemoveRowsFromEachColumn();
        else
            root->unRemoveRowsFromEachColumn();
        counter->setActionName(counterName.replace(QLatin1String("%1"), QString::number(n)));
        return;
    }

    QList<int> rows;
    for (const QString& part : rest.split(QLatin1Char(' '))) {
        bool ok = false;
        const int row = part.toInt(&ok, 10);
        if (ok)
            rows.append(row);
    }
    switch (action->kind) {
    case RowKind::UnInsert:
    case RowKind::Insert:
        root->unInsertRowAtPos(rows, recurse);
        break;
    case RowKind::ReInsert:
        root->reInsertRowAtPos(rows, recurse);
        break;
    case RowKind::UnRemove:
    case RowKind::Remove:
        root->unRemoveRowsFromEachColumn(rows, m_removedData, recurse);
        counter->removedData(m_removedData);
        break;
    case RowKind::ReRemove:
        root->reRemoveRowsFromEachColumn(rows, recurse);
        counter->removedData(m_removedData);
        break;
    default:
        break;
    }
    counter->setActionName(counterName.replace(QLatin1String("%1"), rest));
}

} // namespace rkBase
