#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

bool GeoTriangleMesh::triangleDipAzimuth(const Triangle& record, double& dip, double& azimuth) const
{
    const Point3<double> normal = triangleNormal(record);
    if (normal.isZeroPoint(1e-6))
        return false;
    azimuth = normal.planeAzimuth();
    dip = normal.planeDip();
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
