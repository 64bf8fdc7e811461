#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"

#include "housekeeping/ErrorProtocol.h"

namespace nquarex::model::geo::geo_shapes {

GeoVertexShapeStorage::~GeoVertexShapeStorage() = default;

void GeoVertexShapeStorage::addVertices(const std::vector<Point3<double>>& points, std::vector<std::uint64_t>& keys)
{
    keys.clear();
    keys.reserve(points.size());
    for (const Point3<double>& point : points)
        keys.push_back(addVertex(point));
}

void GeoVertexShapeStorage::transform2(const Point3<double>&) {}

bool GeoVertexShapeStorage::transformCoordSystem(const rkBase::RKCoordinateSystem&,
    const rkBase::RKCoordinateSystem&, const Model&, rkBase::AbstractProgress*)
{
    return false;
}

double GeoVertexShapeStorage::lsOrthogonalPlaneFit(bool, Point3<double>&, Point3<double>&, const QSet<quint64>&) const
{
    NQUAREX_CHECK_TEXT(false, "false");
    return 0.0;
}

void GeoVertexShapeStorage::translate(const Point3<double>&) {}

void GeoVertexShapeStorage::rotate(const Point3<double>&, double) {}

void GeoVertexShapeStorage::rotateXYConstZ(const double&) {}

} // namespace nquarex::model::geo::geo_shapes
