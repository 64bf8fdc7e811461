// Measured depths along lines and wells.
#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoVertexShape;

double GeoShapeUtilities::calculateMeasuredDepth(const std::shared_ptr<const GeoVertexShape>& shape, int index)
{
    if (!shape || index <= 0)
        return 0.0;
    const std::uint64_t n = shape->numberVertices();
    if (n == 0)
        return 0.0;
    // An index at or beyond the end measures to the last vertex.
    const std::uint64_t last = std::min<std::uint64_t>(std::uint64_t(index), n - 1);
    float total = 0.0f;
    for (std::uint64_t i = 0; i < last; ++i)
        total = float(double(total) + (shape->getVertexByIndex(i + 1) - shape->getVertexByIndex(i)).length());
    return double(total);
}

double GeoShapeUtilities::calculateMeasuredDepth(
    const std::shared_ptr<const GeoVertexShape>& shape, Point3<double> point, int index, bool flat)
{
    if (!shape || index < 0 || std::uint64_t(index) >= shape->numberVertices())
        return -1.0;
    double m = calculateMeasuredDepth(shape, index);
    Point3<double> v = shape->getVertexByIndex(std::uint64_t(index));
    if (flat)
        v.setZ(0.0);
    const double d = (v - point).length();
    if (d > 0.5)
        m += d;
    return m;
}

std::vector<double> GeoShapeUtilities::calculateMeasuredDepths(const std::shared_ptr<const GeoVertexShape>& shape)
{
    std::vector<double> depths;
    if (!shape || shape->numberVertices() == 0)
        return depths;
    const std::uint64_t n = shape->numberVertices();
    depths.reserve(n);
    depths.push_back(0.0);
    for (std::uint64_t i = 1; i < n; ++i) {
        const Point3<double>& a = shape->getVertexByIndex(i - 1);
        const Point3<double>& b = shape->getVertexByIndex(i);
        const bool same = std::fabs(a.x() - b.x()) <= 1e-6 && std::fabs(a.y() - b.y()) <= 1e-6
            && std::fabs(a.z() - b.z()) <= 1e-6;
        depths.push_back(depths.back() + (same ? 0.0 : (b - a).length()));
    }
    return depths;
}

} // namespace nquarex::model
