#include "model/db/DBModelBoundingBoxValue.h"

namespace nquarex::model::db {

namespace {

DBValueFactoryT<DBModelBoundingBoxValue> s_modelBoundingBoxFactory("ModelBoundingBox");
DBValueFactoryT<DBModelBoundingBox2Value> s_modelBoundingBox2Factory("ModelBoundingBox2");

} // namespace

DBModelBoundingBoxValue::DBModelBoundingBoxValue()
    : DBModelBoundingBoxValue(QStringLiteral("ModelBoundingBox"), BoundingBox<double>())
{
}

DBModelBoundingBoxValue::DBModelBoundingBoxValue(const BoundingBox<double>& box)
    : DBModelBoundingBoxValue(QStringLiteral("ModelBoundingBox"), box)
{
}

DBModelBoundingBoxValue::DBModelBoundingBoxValue(const QString& type, const BoundingBox<double>& box)
    : DBValue(type)
    , m_box(box)
{
}

bool DBModelBoundingBoxValue::save(QDataStream& out)
{
    if (!DBValue::save(out))
        return false;
    for (const Point3<double>* p : { &m_box.min, &m_box.max, &m_box.gridInterval })
        out << p->x() << p->y() << p->z();
    out << m_box.userDefinedBoundaries << m_box.userDefinedIntervals;
    return true;
}

bool DBModelBoundingBoxValue::load(QDataStream& in)
{
    if (!DBValue::load(in))
        return false;
    for (Point3<double>* p : { &m_box.min, &m_box.max, &m_box.gridInterval }) {
        double x = 0, y = 0, z = 0;
        in >> x >> y >> z;
        p->set(x, y, z);
    }
    in >> m_box.userDefinedBoundaries >> m_box.userDefinedIntervals;
    return true;
}

DBModelBoundingBox2Value::DBModelBoundingBox2Value()
    : DBModelBoundingBoxValue(QStringLiteral("ModelBoundingBox2"), BoundingBox<double>())
{
}

DBModelBoundingBox2Value::DBModelBoundingBox2Value(
    const BoundingBox<double>& box, bool allowExpand, bool expandToRoundedExtents)
    : DBModelBoundingBoxValue(QStringLiteral("ModelBoundingBox2"), box)
    , m_allowExpand(allowExpand)
    , m_expandToRoundedExtents(expandToRoundedExtents)
{
}

bool DBModelBoundingBox2Value::save(QDataStream& out)
{
    if (!DBModelBoundingBoxValue::save(out))
        return false;
    out << m_allowExpand << m_expandToRoundedExtents;
    return true;
}

bool DBModelBoundingBox2Value::load(QDataStream& in)
{
    if (!DBModelBoundingBoxValue::load(in))
        return false;
    in >> m_allowExpand >> m_expandToRoundedExtents;
    return true;
}

} // namespace nquarex::model::db
