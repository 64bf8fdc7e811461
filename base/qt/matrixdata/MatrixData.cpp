#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/matrixdata/MatrixDataRestore.h"

#include <algorithm>
#include <utility>

namespace rkBase {

int MatrixData::m_iGlobalID = 0;

QString MatrixData::csvFileIdentifier()
{
    return QStringLiteral("Kestrane,4DQuarex2.0 v1.0");
}

QString MatrixData::csvFileTableSeparator()
{
    return QStringLiteral("Kestrane,4DQuarex2.0 v1.0,New Table");
}

MatrixData::MatrixData(const QString& name, int rows, int columns, QVariant::Type type, bool initializeNow)
    : m_name(name)
    , m_interfaceName(name)
    , m_cellType(type)
    , m_color(getDefaultColor(false))
    , m_minName(QStringLiteral("Minimum"))
    , m_meanName(QStringLiteral("Mean"))
    , m_maxName(QStringLiteral("Maximum"))
{
    // A plain call: no derived override exists while the base is being built.
    if (initializeNow) {
        MatrixData::initialize(rows, columns);
    } else {
        m_rowCount = rows;
        m_validValueRowCount = rows;
        m_columnCount = columns == 0 ? 1 : columns;
    }
}

MatrixData::MatrixData(const MatrixData& source, bool copyValues)
    : m_name(source.name())
    , m_interfaceName(source.interfaceName())
    , m_cellType(source.m_cellType)
    , m_color(source.m_color)
    , m_minName(QStringLiteral("Minimum"))
    , m_meanName(QStringLiteral("Mean"))
    , m_maxName(QStringLiteral("Maximum"))
    , m_registry(source.m_registry)
    , m_unitManager(source.m_unitManager)
    , m_nodeUnitKey(source.m_nodeUnitKey)
    , m_previousNodeUnitKey(source.m_previousNodeUnitKey)
    , m_rowCount(source.rowCount())
    , m_columnCount(source.columnCount())
    , m_validValueRowCount(source.m_validValueRowCount)
    , m_startRowCount(source.m_startRowCount)
    , m_id(source.m_id)
    , m_checkStateRoleExclusive(source.m_checkStateRoleExclusive)
    , m_checkStateActive(source.m_checkStateActive)
    , m_parent(source.m_parent)
    , m_matrixDataId(source.m_matrixDataId)
    , m_inEditedState(source.m_inEditedState)
    , m_nodeEditable(source.isNodeEditable())
    , m_nodeDeletable(source.m_nodeDeletable)
    , m_nodeRenamable(source.m_nodeRenamable)
    , m_nodeCanBeBlank(source.m_nodeCanBeBlank)
    , m_nodeComputed(source.m_nodeComputed)
    , m_nodeCanBeNegative(source.m_nodeCanBeNegative)
    , m_visibleToUser(source.m_visibleToUser)
    , m_selected(source.m_selected)
    , m_defaultFilterStepSize(source.m_defaultFilterStepSize)
{
    // value() is not const, as derived tables compute their cells on reading.
    auto& reader = const_cast<MatrixData&>(source);
    if (copyValues) {
        m_cells.reserve(std::max(1, m_rowCount * m_columnCount));
        for (int c = 0; c < m_columnCount; ++c)
            for (int r = 0; r < m_rowCount; ++r)
                m_cells.insert(r + c * m_rowCount, reader.value(r, c));
        m_minValue = reader.minValue();
        m_maxValue = reader.maxValue();
        m_meanValue = reader.meanValue();
    }
    copyChildrenFrom(source, m_children);
}

void MatrixData::copyChildrenFrom(const MatrixData& source, QList<MatrixData*>& copies)
{
    for (MatrixData* child : source.m_children) {
        if (!child)
            continue;
        auto* copy = new MatrixData(*child, true);
        if (child->m_parent == &source)
            copy->m_parent = this;
        copies.append(copy);
    }
}

void MatrixData::operator=(const MatrixData& source)
{
    if (&source == this)
        return;
    auto& reader = const_cast<MatrixData&>(source);

    if (source.rowCount() != m_rowCount || source.columnCount() != m_columnCount)
        m_cells.clear();

    m_name = source.name();
    m_interfaceName = source.interfaceName();
    m_unitManager = source.m_unitManager;
    m_geoType = source.m_geoType;
    m_cellType = source.m_cellType;
    m_color = source.m_color;
    m_minValue = reader.minValue();
    m_maxValue = reader.maxValue();
    m_meanValue = reader.meanValue();
    m_rowCount = source.rowCount();
    m_columnCount = source.columnCount();
    m_validValueRowCount = source.m_validValueRowCount;
    m_startRowCount = source.m_startRowCount;
    m_id = source.m_id;

    m_flipColorMap = true;
    m_colorMapStepSize = 99999.0;

    m_lookupTable = source.m_lookupTable;
    m_minName = source.m_minName;
    m_meanName = source.m_meanName;
    m_maxName = source.m_maxName;

    if (m_cells.isEmpty()) {
        m_cells.reserve(std::max(1, m_rowCount * m_columnCount));
        for (int c = 0; c < m_columnCount; ++c)
            for (int r = 0; r < m_rowCount; ++r)
                m_cells.insert(r + c * m_rowCount, reader.value(r, c));
    } else {
        for (int c = 0; c < m_columnCount; ++c)
            for (int r = 0; r < m_rowCount; ++r)
                setValue(r, c, reader.value(r, c));
    }

    m_parent = source.m_parent;
    m_selected = source.m_selected;
    m_defaultFilterStepSize = source.m_defaultFilterStepSize;
    m_registry = source.m_registry;
    m_matrixDataId = source.m_matrixDataId;
    m_visibleToUser = source.m_visibleToUser;
    m_checkStateActive = source.m_checkStateActive;

    // Copy the source's children before the old ones go: the source may lie among them.
    QList<MatrixData*> copies;
    copyChildrenFrom(source, copies);
    deleteChildren();
    m_children = copies;
}

MatrixData::~MatrixData()
{
    m_cells.clear();
    m_lookupTable.clear();
    clearUndoRedo();
    deleteChildren();
}

void MatrixData::deleteChildren()
{
    const QList<MatrixData*> children = m_children;
    m_children.clear();
    for (MatrixData* child : children)
        delete child;
}

// ---- Names ----

void MatrixData::setName(const QString& name)
{
    m_name = name;
    m_interfaceName = name;
}

QString MatrixData::interfaceName() const
{
    return m_interfaceName.isEmpty() ? m_name : m_interfaceName;
}

bool MatrixData::isVertex() const
{
    return m_name.contains(QLatin1String("East"), Qt::CaseInsensitive)
        || m_name.contains(QLatin1String("North"), Qt::CaseInsensitive) || m_name == QLatin1String("Z");
}

// ---- Tree ----

QList<MatrixData*> MatrixData::everyLeaf() const
{
    QList<MatrixData*> result;
    for (MatrixData* group : m_children)
        for (MatrixData* leaf : group->m_children)
            result.append(leaf);
    return result;
}

MatrixData* MatrixData::child(const QString& name) const
{
    for (MatrixData* node : m_children) {
        if (node->m_children.isEmpty()) {
            if (node->m_name == name)
                return node;
        } else if (MatrixData* found = node->child(name)) {
            return found;
        }
    }
    return nullptr;
}

void MatrixData::appendChild(MatrixData* child, bool isGroup)
{
    if (!child || m_children.contains(child))
        return;
    if (!isGroup)
        child->m_parent = this;
    if (child->rowCount() > 0) {
        for (int c = 0; c < child->columnCount(); ++c)
            child->setMinMax(c, boost::dynamic_bitset<>());
    }
    if (!isGroup)
        child->m_id = m_iGlobalID++;
    m_children.append(child);
    if (m_registry)
        child->setRegistry(m_registry);
}

MatrixData* MatrixData::addChild(
    MatrixData* group, int rows, const QString& name, bool isGroup, bool& existed)
{
    existed = true;
    MatrixData* node = getNodeFromName(name);
    if (!node) {
        existed = false;
        node = new MatrixData(name, rows, 1, QVariant::Double, true);
        (group ? group : this)->appendChild(node, isGroup);
    }
    node->setDefaultValue1(QVariant());
    return node;
}

void MatrixData::insertChild(int index, MatrixData* child)
{
    if (!child)
        return;
    m_children.insert(std::clamp(index, 0, static_cast<int>(m_children.size())), child);
    child->setRegistry(m_registry);
    child->m_id = m_iGlobalID++;
}

void MatrixData::insertChild(int index, MatrixData* child, bool keepParent)
{
    if (!child)
        return;
    if (!keepParent)
        child->m_parent = this;
    for (int c = 0; c < child->columnCount(); ++c)
        child->setMinMax(c, boost::dynamic_bitset<>());
    if (!keepParent)
        child->m_id = m_iGlobalID++;
    m_children.insert(std::clamp(index, 0, static_cast<int>(m_children.size())), child);
}

void MatrixData::removeChild(MatrixData* node)
{
    for (int i = 0; i < m_children.size(); ++i) {
        MatrixData* current = m_children.at(i);
        if (current == node) {
            m_children.removeAt(i);
            if (node->m_parent == this)
                node->m_parent = nullptr;
            return;
        }
        current->removeChild(node);
    }
}

MatrixData* MatrixData::getNode(int n)
{
    if (n == -1)
        return nullptr;
    MatrixData* last = nullptr;
    int count = -1;
    for (MatrixData* group : m_children) {
        for (MatrixData* leaf : group->m_children) {
            last = leaf;
            if (leaf->m_selected && leaf->m_visibleToUser && ++count == n)
                return leaf;
        }
    }
    return last;
}

MatrixData* MatrixData::getNodeFromID(int id) const
{
    for (MatrixData* group : m_children)
        for (MatrixData* leaf : group->m_children)
            if (leaf->m_id == id)
                return leaf;
    return nullptr;
}

MatrixData* MatrixData::getNodeFromName(const QString& name) const
{
    for (MatrixData* node : m_children) {
        for (MatrixData* grandChild : node->m_children)
            if (grandChild->m_name == name)
                return grandChild;
        if (node->m_name == name)
            return node;
    }
    return nullptr;
}

bool MatrixData::findName(const QString& name, Qt::CaseSensitivity cs)
{
    for (MatrixData* node : m_children) {
        if (node->m_parent) {
            if (QString::compare(node->m_name, name, cs) == 0)
                return true;
        } else if (node->findName(name, cs)) {
            return true;
        }
    }
    return false;
}

MatrixData* MatrixData::getContainerFromName(const QString& name) const
{
    for (MatrixData* node : m_children)
        if (node->m_name == name)
            return node;
    return nullptr;
}

QList<MatrixData*> MatrixData::leafs()
{
    QList<MatrixData*> result;
    for (MatrixData* node : m_children) {
        if (node->m_children.isEmpty())
            result.append(node);
        else
            result.append(node->leafs());
    }
    return result;
}

MatrixData* MatrixData::getFirstChildWithData() const
{
    for (MatrixData* node : m_children) {
        if (node->m_children.isEmpty()) {
            if (node->rowCount() > 0)
                return node;
        } else if (MatrixData* found = node->getFirstChildWithData()) {
            return found;
        }
    }
    return nullptr;
}

void MatrixData::removeEmptyGroups()
{
    checkValidRowCount();
    QList<MatrixData*> empty;
    for (MatrixData* group : m_children) {
        const bool hasRows = std::any_of(group->m_children.begin(), group->m_children.end(),
            [](const MatrixData* leaf) { return leaf->m_validValueRowCount != 0; });
        if (!hasRows)
            empty.append(group);
    }
    for (MatrixData* group : empty)
        removeChild(group);
}

int MatrixData::maxBaseCount(bool valid)
{
    int result = -1;
    for (MatrixData* group : m_children) {
        for (MatrixData* leaf : group->m_children) {
            if (leaf->m_cellType == QVariant::Color)
                continue;
            const int count = valid ? leaf->m_validValueRowCount : leaf->rowCount();
            if (count == 99999)
                continue;
            result = std::max(result, count);
        }
    }
    return result;
}

int MatrixData::maxRowCount()
{
    return maxBaseCount(false);
}

int MatrixData::maxValidRowCount()
{
    return maxBaseCount(true);
}

int MatrixData::countName(const QString& name, Qt::CaseSensitivity cs)
{
    int count = 0;
    for (MatrixData* node : m_children) {
        if (node->m_parent)
            count += QString::compare(node->m_name, name, cs) == 0 ? 1 : 0;
        else
            count += node->countName(name, cs);
    }
    return count;
}

void MatrixData::createUniqueName(QString& name)
{
    const int count = countName(name, Qt::CaseSensitive);
    if (count > 0)
        name += QStringLiteral("_") + QString::number(count);
}

// ---- Identifiers and selection ----

void MatrixData::setMatrixDataIDs(AbstractMatrixDataID* id)
{
    setMatrixDataID(id);
    for (MatrixData* leaf : everyLeaf())
        leaf->setMatrixDataID(id);
}

void MatrixData::setSelected(bool selected, bool fromParent)
{
    m_selected = selected;
    if (fromParent)
        return;
    if (m_parent) {
        const int count
            = static_cast<int>(std::count_if(m_parent->m_children.begin(), m_parent->m_children.end(),
                [](const MatrixData* node) { return node->m_selected && node->m_visibleToUser; }));
        m_parent->setSelected(count != childCount(), true);
    } else {
        for (MatrixData* node : m_children)
            node->setSelected(selected, false);
    }
}

int MatrixData::numberOfSelectedItems() const
{
    int count = 0;
    for (MatrixData* leaf : everyLeaf())
        if (leaf->m_selected && leaf->m_visibleToUser)
            ++count;
    return count;
}

int MatrixData::maxNumbOfSelectedRows(int perRow, int count) const
{
    if (m_children.isEmpty())
        return 0;
    if (count == 0) {
        for (MatrixData* group : m_children) {
            if (!group->m_selected || !group->m_visibleToUser)
                continue;
            for (MatrixData* leaf : group->m_children)
                count = std::max(count, leaf->m_validValueRowCount + leaf->m_startRowCount);
        }
    }
    if (perRow >= 2)
        count = count / perRow + (count % perRow != 0 ? 1 : 0);
    return count;
}

int MatrixData::defaultFilterStepSize(int rows)
{
    const int step = maxNumbOfSelectedRows(1, rows) / 20;
    m_defaultFilterStepSize = step == 0 ? 1 : step;
    return m_defaultFilterStepSize;
}

// ---- Look-up table ----

void MatrixData::addItemToLookupTable(const QString& key, const QVariant& value)
{
    m_lookupTable.insert(key, value);
}

void MatrixData::addItemToLookupTable(int key, const QVariant& value)
{
    m_lookupTable.insert(QString::number(key), value);
}

void MatrixData::setItemLookupTable(const QStringList& items)
{
    m_lookupTable.clear();
    for (int i = 0; i < items.size(); ++i)
        m_lookupTable.insert(QString::number(i), items.at(i));
}

QVariant MatrixData::lookupTableValue(const QString& key) const
{
    if (m_lookupTable.isEmpty())
        return QVariant();
    const auto found = m_lookupTable.constFind(key);
    return found != m_lookupTable.constEnd() ? found.value() : m_lookupTable.constBegin().value();
}

QVariant MatrixData::lookupTableValue(int key) const
{
    return lookupTableValue(QString::number(key));
}

// ---- Growth and bookkeeping ----

void MatrixData::appendValue(int, const QVariant& value)
{
    m_cells.insert(m_cells.size(), value);
    ++m_rowCount;
}

void MatrixData::appendRows(int count)
{
    MatrixDataCells snapshot;
    std::swap(snapshot, m_cells);
    const int oldRows = m_rowCount;
    const int newRows = oldRows + count;
    m_cells.reserve(std::max(1, newRows * m_columnCount));
    for (int c = 0; c < m_columnCount; ++c) {
        for (int r = 0; r < oldRows; ++r) {
            if (snapshot.contains(r + c * oldRows))
                m_cells.insert(r + c * newRows, snapshot.value(r + c * oldRows));
        }
        for (int r = oldRows; r < newRows; ++r)
            m_cells.insertDouble(r + c * newRows, 0.0);
    }
    // The statistics read the cells with the new row count.
    m_rowCount = newRows;
    for (int c = 0; c < m_columnCount; ++c)
        setMinMax(c, boost::dynamic_bitset<>());
}

void MatrixData::appendColumns(int count)
{
    const int oldColumns = m_columnCount;
    const int rows = rowCount();
    for (int c = oldColumns; c < oldColumns + count; ++c)
        for (int r = 0; r < rows; ++r)
            m_cells.insert(r + c * rows, QVariant(r + 1));
    // The statistics only look at columns below the column count.
    m_columnCount = oldColumns + count;
    for (int c = oldColumns; c < m_columnCount; ++c)
        setMinMax(c, boost::dynamic_bitset<>());
}

void MatrixData::appendOneRowForEachColumn()
{
    for (MatrixData* leaf : everyLeaf()) {
        ++leaf->m_validValueRowCount;
        if (leaf->m_validValueRowCount > leaf->rowCount()) {
            leaf->m_cells.insert(leaf->m_cells.size(), QVariant());
            ++leaf->m_rowCount;
        }
    }
}

void MatrixData::incrementRows(int n)
{
    m_rowCount += n;
    m_validValueRowCount += n;
}

void MatrixData::decrementRows(int n)
{
    m_rowCount -= n;
    m_validValueRowCount -= n;
}

void MatrixData::checkValidRowCount()
{
    if (!m_parent) {
        for (MatrixData* leaf : everyLeaf())
            leaf->checkValidRowCount();
        return;
    }
    m_validValueRowCount = 0;
    int counted = 0;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (cell.isNull())
            continue;
        const QString text
            = m_cellType == QVariant::Icon ? QString::number(toInt(r, 0), 10) : cell.toString();
        if (!text.isEmpty())
            ++counted;
    }
    if (counted > 0)
        m_validValueRowCount = counted;
}

void MatrixData::computeRowIndices() const
{
    if (!m_rowIndicesStale)
        return;
    m_rowIndicesStale = false;
    m_rowIndices.clear();
    const int rows = rowCount();
    const int end = static_cast<int>(m_removedRows.size()) + rows;
    for (int j = 0; j < end && static_cast<int>(m_rowIndices.size()) < rows; ++j)
        if (m_removedRows.count(j) == 0)
            m_rowIndices.push_back(j);
}

} // namespace rkBase
