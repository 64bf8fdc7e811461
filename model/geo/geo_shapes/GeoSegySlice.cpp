#include "model/geo/geo_shapes/GeoSegySlice.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

GeoSegySlice::GeoSegySlice() = default;

GeoSegySlice::GeoSegySlice(
    const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4)
    : m_point1(p1)
    , m_point2(p2)
    , m_point3(p3)
    , m_point4(p4)
{
}

GeoSegySlice::GeoSegySlice(const GeoSegySlice& other)
    : GeoVertexShape(other)
    , m_point1(other.m_point1)
    , m_point2(other.m_point2)
    , m_point3(other.m_point3)
    , m_point4(other.m_point4)
    , m_sliceType(other.m_sliceType)
{
    if (other.m_positionLine)
        m_positionLine.reset(static_cast<GeoPolylineCollection*>(other.m_positionLine->clone()));
    if (other.m_traceLine)
        m_traceLine.reset(static_cast<GeoPolylineCollection*>(other.m_traceLine->clone()));
}

GeoSegySlice::~GeoSegySlice() = default;

void GeoSegySlice::location(
    const Point3<double>& p1, const Point3<double>& p2, const Point3<double>& p3, const Point3<double>& p4)
{
    m_point1 = p1;
    m_point2 = p2;
    m_point3 = p3;
    m_point4 = p4;
    boundingBoxInvalid();
}

Point3<double> GeoSegySlice::point(int index, int corner) const
{
    if (m_sliceType != brickSlice)
        return getVertexByIndex(std::uint64_t(corner < 0 ? 0 : corner));
    int n = corner == 1 || corner == 2 ? index + 1 : index;
    if (n == 4)
        n = 0;
    const Point3<double>& v = getVertexByIndex(std::uint64_t(n < 0 ? 0 : n));
    const double z = corner >= 2 ? double(float(m_point1.z())) : double(float(m_point4.z()));
    return Point3<double>(v.x(), v.y(), z);
}

std::shared_ptr<const GeoPolylineCollection> GeoSegySlice::traceLine() const
{
    if (m_traceLine && m_traceLine->numberVertices() > 0)
        return m_traceLine;
    return m_positionLine;
}

std::shared_ptr<GeoPolylineCollection> GeoSegySlice::constTraceLine()
{
    if (m_traceLine && m_traceLine->numberVertices() > 0)
        return m_traceLine;
    return m_positionLine;
}

void GeoSegySlice::createPositionLine(const rkBase::SegyInfo& info)
{
    m_positionLine = std::make_shared<GeoPolylineCollection>();
    m_positionLine->addVertexEnd(Point3<double>(m_point1.x(), m_point1.y(), 0.0), 0);
    m_positionLine->addVertexEnd(Point3<double>(m_point2.x(), m_point2.y(), 0.0), 0);
    m_traceLine = std::make_shared<GeoPolylineCollection>();
    if (info.m_trace_line_points.isEmpty()) {
        m_traceLine->addVertexEnd(Point3<double>(m_point1.x(), m_point1.y(), 0.0), 0);
        m_traceLine->addVertexEnd(Point3<double>(m_point2.x(), m_point2.y(), 0.0), 0);
    } else {
        for (const QPointF& p : info.m_trace_line_points)
            m_traceLine->addVertexEnd(Point3<double>(p.x(), p.y(), 0.0), 0);
    }
    boundingBoxInvalid();
}

Point3<double> GeoSegySlice::centroid()
{
    const BoundingBox<double>& box = getBoundingBox();
    return (box.min + box.max) * 0.5;
}

void GeoSegySlice::transform(const Matrix4x4<double>& matrix)
{
    m_point1 = matrix.transform(m_point1);
    m_point2 = matrix.transform(m_point2);
    m_point3 = matrix.transform(m_point3);
    m_point4 = matrix.transform(m_point4);
    boundingBoxInvalid();
}

bool GeoSegySlice::transformCoordSystem(
    const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return false;
}

const Point3<double>& GeoSegySlice::getVertexByIndex(std::uint64_t index) const
{
    switch (index) {
    case 1:
        return m_point4;
    case 2:
        return m_point2;
    case 3:
        return m_point1;
    default:
        return m_point3;
    }
}

bool GeoSegySlice::removeVertexByKey(std::uint64_t)
{
    return false;
}

BoundingBox<double> GeoSegySlice::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (std::uint64_t i = 0; i < 4; ++i)
        box.expandBy(getVertexByIndex(i));
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
