#include "model/inc/OrientedBoundingBox.h"

#include "model/builder/PolylineBuilder.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/GeoId.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace nquarex::model {

namespace {

// The empty extents start at the largest single-precision value, as stored
// boxes of this kind always have.
const double EMPTY_MIN = double(std::numeric_limits<float>::max());

} // namespace

OrientedBoundingBox::OrientedBoundingBox(const Point3<double>& origin, const Point3<double>& x,
    const Point3<double>& y, const Point3<double>& z)
    : m_origin(origin)
    , m_xAxis(x)
    , m_yAxis(y)
    , m_zAxis(z)
    , m_minX(EMPTY_MIN)
    , m_maxX(-EMPTY_MIN)
    , m_minY(EMPTY_MIN)
    , m_maxY(-EMPTY_MIN)
    , m_minZ(EMPTY_MIN)
    , m_maxZ(-EMPTY_MIN)
{
}

OrientedBoundingBox::OrientedBoundingBox(const BoundingBox<double>& box, const Point3<double>& x,
    const Point3<double>& y, const Point3<double>& z)
    : OrientedBoundingBox(Point3<double>(), x, y, z)
{
    m_xAxis.normalise(1e-6);
    m_yAxis.normalise(1e-6);
    m_zAxis.normalise(1e-6);
    const Point3<double> diagonal = box.max - box.min;
    const double h = std::sqrt(diagonal.x() * diagonal.x() + diagonal.y() * diagonal.y()
        + diagonal.z() * diagonal.z());
    m_origin = box.min + diagonal * 0.5;
    m_origin += m_yAxis * -h;
    m_origin += m_xAxis * -h;
    m_origin += m_zAxis * -h;
}

std::tuple<double, double, double> OrientedBoundingBox::distance(const Point3<double>& p) const
{
    const Point3<double> d = p - m_origin;
    return {d.dotProduct(m_xAxis), d.dotProduct(m_yAxis), d.dotProduct(m_zAxis)};
}

void OrientedBoundingBox::update(const Point3<double>& p)
{
    const auto [lx, ly, lz] = distance(p);
    // Written so that a coordinate that is not a number replaces both bounds.
    if (!(lx > m_minX))
        m_minX = lx;
    if (!(lx < m_maxX))
        m_maxX = lx;
    if (!(ly > m_minY))
        m_minY = ly;
    if (!(ly < m_maxY))
        m_maxY = ly;
    if (!(lz > m_minZ))
        m_minZ = lz;
    if (!(lz < m_maxZ))
        m_maxZ = lz;
    ++m_count;
}

void OrientedBoundingBox::update(const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape)
{
    if (!shape)
        return;
    shape->visitVertices([this](quint64, quint64, const Point3<double>& point) {
        update(point);
        return false;
    });
}

void OrientedBoundingBox::update(
    const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, const QSet<quint64>& keys)
{
    if (!shape)
        return;
    for (const quint64 key : keys)
        update(shape->getVertexByKey(key));
}

bool OrientedBoundingBox::inside(const Point3<double>& p) const
{
    if (m_count == 0)
        return false;
    const auto [lx, ly, lz] = distance(p);
    return lx >= m_minX && lx <= m_maxX && ly >= m_minY && ly <= m_maxY && lz >= m_minZ && lz <= m_maxZ;
}

void OrientedBoundingBox::expand(double d)
{
    m_minX -= d;
    m_maxX += d;
    m_minY -= d;
    m_maxY += d;
}

Point3<double> OrientedBoundingBox::pointAt(double x, double y, double z) const
{
    Point3<double> p = m_origin;
    p += m_xAxis * x;
    p += m_yAxis * y;
    p += m_zAxis * z;
    return p;
}

void OrientedBoundingBox::corners(std::vector<Point3<double>>& out) const
{
    out.clear();
    out.reserve(8);
    for (const double z : {m_minZ, m_maxZ}) {
        out.push_back(pointAt(m_minX, m_minY, z));
        out.push_back(pointAt(m_minX, m_maxY, z));
        out.push_back(pointAt(m_maxX, m_maxY, z));
        out.push_back(pointAt(m_maxX, m_minY, z));
    }
}

std::shared_ptr<builder::PolylineBuilder> OrientedBoundingBox::outline(
    const housekeeping::DocumentId& document) const
{
    auto builder = builder::PolylineBuilder::create(document);
    builder->start(GeoId());
    std::vector<Point3<double>> c;
    corners(c);
    const auto line = [&builder, &c](std::initializer_list<int> indices) {
        for (const int i : indices)
            builder->insert_vertex(c[i].x(), c[i].y(), c[i].z());
        builder->newLine();
    };
    line({0, 1, 2, 3, 0});
    line({4, 5, 6, 7, 4});
    for (int i = 0; i < 4; ++i)
        line({i, i + 4});
    return builder;
}

} // namespace nquarex::model
