// Units of the attribute table: the registry binding, conversions between model,
// display and column units, measured depth and the data-set chooser.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include "base/core/gdfVertex.h"

#include <cmath>

namespace rkBase {

namespace {

// Whether the registry describes a property named like the table; the registry
// then decides the table's units, precision and printing.
bool registryKnows(UnitRegistry* registry, const QString& name)
{
    return registry && registry->find_property(name.toStdString()) != registry->properties_end();
}

} // namespace

void MatrixData::setRegistry(UnitRegistry* registry)
{
    m_registry = registry;
    if (m_unitManager && registry)
        m_unitManager = registry->getCategory(m_unitManager->category());
    for (MatrixData* node : m_children)
        if (node->m_registry != m_registry)
            node->setRegistry(m_registry);
}

void MatrixData::setUnitManager(const std::string& category)
{
    setUnitManager(QString::fromStdString(category));
}

void MatrixData::setUnitManager(const QString& category)
{
    if (!m_registry)
        return;
    m_unitManager = m_registry->getCategory(category);
}

void MatrixData::setUnitManager(std::shared_ptr<UnitManager> manager)
{
    if (manager)
        m_unitManager = std::move(manager);
}

QString MatrixData::unitCategory() const
{
    return m_unitManager ? QString::fromStdString(m_unitManager->category()) : QString();
}

int MatrixData::unitPrecision() const
{
    if (registryKnows(m_registry, m_name))
        return m_registry->property_precision(m_name.toStdString());
    return m_unitManager ? m_unitManager->precision() : 2;
}

QString MatrixData::displayUnitTag() const
{
    if (registryKnows(m_registry, m_name))
        return m_registry->property_unit_tag(m_name.toStdString());
    return m_unitManager ? m_unitManager->getDisplayUnitTag() : QString();
}

QString MatrixData::nodeUnitTag() const
{
    return m_nodeUnitKey != -1 && m_unitManager ? m_unitManager->getUnitTag(m_nodeUnitKey) : QString();
}

void MatrixData::setNodeUnitKey(int key)
{
    m_previousNodeUnitKey = m_nodeUnitKey != -1 ? m_nodeUnitKey : key;
    m_nodeUnitKey = key;
}

double MatrixData::convertModelToDisplay(const double& value) const
{
    if (registryKnows(m_registry, m_name))
        return m_registry->convertModelToDisplay(value, m_registry->property_index(m_name.toStdString()));
    return m_unitManager ? m_unitManager->convertModelToDisplay(value) : value;
}

double MatrixData::convertDisplayToModel(const double& value) const
{
    if (registryKnows(m_registry, m_name))
        return m_registry->convertDisplayToModel(value, m_registry->property_index(m_name.toStdString()));
    return m_unitManager ? m_unitManager->convertDisplayToModel(value) : value;
}

double MatrixData::convertNodeToModelUnit(double value)
{
    if (m_nodeUnitKey == -1 || !m_unitManager)
        return value;
    return m_unitManager->convert(value, m_nodeUnitKey, m_unitManager->modelUnit());
}

double MatrixData::convertNodeUnit(double value)
{
    if (m_previousNodeUnitKey == -1 || m_nodeUnitKey == -1 || !m_unitManager)
        return value;
    return m_unitManager->convert(value, m_previousNodeUnitKey, m_nodeUnitKey);
}

QString MatrixData::printValue(double value)
{
    QString text = QStringLiteral("%1").arg(value, 0, 'g', -1, QChar(' '));
    if (registryKnows(m_registry, m_name))
        m_registry->printValue(text, value, m_name.toStdString());
    else if (m_unitManager)
        m_unitManager->printValue(text, value, -1, -1, 6);
    return text;
}

bool MatrixData::hasOrientationData()
{
    const QString orientation = QString::fromStdString(UnitRegistry::CATEGORY_ORIENTATION);
    for (MatrixData* node : m_children) {
        if (node->unitCategory() == orientation)
            return true;
        for (MatrixData* grandChild : node->m_children)
            if (grandChild->unitCategory() == orientation)
                return true;
    }
    return false;
}

void MatrixData::getDataSetSelectionBoxItems(
    QList<QString>& names, QList<int>& ids, QList<QColor>& colors, AttributeCollection kind, bool all)
{
    const QString orientation = QString::fromStdString(UnitRegistry::CATEGORY_ORIENTATION);
    int index = 0;
    for (MatrixData* leaf : leafs()) {
        if (!all && !leaf->isSelected())
            continue;
        const QVariant::Type type = leaf->cellType();
        const bool numeric = type == QVariant::Double || type == QVariant::Int;
        bool offered = true;
        switch (kind) {
        case NumericAttributes:
            offered = numeric;
            break;
        case NumericOrColorAttributes:
            offered = numeric || type == QVariant::Color;
            break;
        case NonColorAttributes:
            offered = type != QVariant::Color;
            break;
        case OrientationAttributes:
            offered = leaf->unitCategory() == orientation;
            break;
        case NonNumericAttributes:
            offered = !numeric && type != QVariant::Color;
            break;
        case NoBooleanOrColorAttributes:
            offered = type != QVariant::Bool && type != QVariant::Color;
            break;
        default:
            break;
        }
        if (offered) {
            names.append(leaf->name());
            colors.append(leaf->color());
            ids.append(numeric ? index : -index);
        }
        ++index;
    }
}

// ---- Measured depth ----

namespace {

// Writes the running 3D length along the east, north and z columns into rows 1 and up.
void fillMeasuredDepth(MatrixData* depth, MatrixData* east, MatrixData* north, MatrixData* z)
{
    const int rows = east->rowCount();
    if (rows < 2)
        return;
    double sum = 0.0;
    for (int i = 0; i + 1 < rows; ++i) {
        const double de = east->toDouble(i + 1, 0) - east->toDouble(i, 0);
        const double dn = north->toDouble(i + 1, 0) - north->toDouble(i, 0);
        const double dz = z->toDouble(i + 1, 0) - z->toDouble(i, 0);
        sum += std::sqrt(de * de + dn * dn + dz * dz);
        depth->setValue(i + 1, QVariant(sum));
    }
}

} // namespace

void MatrixData::createMeasuredDepth()
{
    const MatrixData* first = getFirstChildWithData();
    if (!first)
        return;
    const int rows = first->rowCount();

    const QString groupName = QStringLiteral("Vertex Data");
    MatrixData* group = getNodeFromName(groupName);
    if (!group) {
        group = new MatrixData(groupName, -1, -1, QVariant::String, true);
        appendChild(group, true);
    }
    MatrixData* depth = getNodeFromName(QStringLiteral("Measured Depth"));
    if (!depth) {
        depth = new MatrixData(QStringLiteral("Measured Depth"), rows, 3, QVariant::Double, true);
        depth->setNodeComputed(true);
        group->appendChild(depth, false);
    }
    MatrixData* east = getNodeFromName(QStringLiteral("East"));
    MatrixData* north = getNodeFromName(QStringLiteral("North"));
    MatrixData* z = getNodeFromName(QStringLiteral("Z"));
    if (!east || !north || !z)
        return;
    depth->setRegistry(z->registry());
    depth->setUnitManager(z->unitManager());
    fillMeasuredDepth(depth, east, north, z);
    depth->setMinMax(0, boost::dynamic_bitset<>());
}

MatrixData* MatrixData::createMeasuredDepth(MatrixData* east, MatrixData* north, MatrixData* z)
{
    if (!east || !north || !z)
        return nullptr;
    auto* depth
        = new MatrixData(QStringLiteral("Measured Depth"), east->rowCount(), 1, QVariant::Double, true);
    if (z->unitManager())
        depth->setUnitManager(z->unitManager());
    fillMeasuredDepth(depth, east, north, z);
    depth->setMinMax(0, boost::dynamic_bitset<>());
    return depth;
}

void MatrixData::convertToXY(double& x, double& y, double angle)
{
    const double radians = angle * GDF_DEGREEStoRADIANS;
    if (angle > 0.0 && angle < 90.0) {
        x = -std::cos(radians);
        y = std::sin(radians);
    } else if (angle > 90.0 && angle < 180.0) {
        x = std::cos(radians);
        y = std::sin(radians);
    } else if (angle > 180.0 && angle < 270.0) {
        x = std::cos(radians);
        y = -std::sin(radians);
    } else if (angle > 270.0 && angle < 360.0) {
        x = -std::cos(radians);
        y = -std::sin(radians);
    }
}

} // namespace rkBase
