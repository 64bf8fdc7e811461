#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {


namespace {

void simplifyDP(double tol2, const std::vector<Point3<double>>& v, std::size_t first, std::size_t last,
    std::vector<int>& marks)
{
    if (first + 1 >= last)
        return;
    const Point3<double> u = v[last] - v[first];
    const double cu = u.dotProduct(u);
    double maxDistance2 = 0.0;
    std::size_t maxIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Point3<double> w = v[i] - v[first];
        const double cw = w.dotProduct(u);
        double d2 = 0.0;
        if (cw <= 0.0)
            d2 = (v[i] - v[first]).length2();
        else if (cu <= cw)
            d2 = (v[i] - v[last]).length2();
        else
            d2 = (v[i] - (v[first] + u * (cw / cu))).length2();
        if (d2 > maxDistance2) {
            maxDistance2 = d2;
            maxIndex = i;
        }
    }
    if (maxDistance2 > tol2) {
        marks[maxIndex] = 1;
        simplifyDP(tol2, v, first, maxIndex, marks);
        simplifyDP(tol2, v, maxIndex, last, marks);
    }
}

std::vector<Point3<double>> polySimplify(const std::vector<Point3<double>>& points, double tol)
{
    // Vertex reduction first: points closer than tol to the last kept point
    // go, except the last point, which always stays.
    const double tol2 = tol * tol;
    std::vector<Point3<double>> reduced {points.front()};
    std::size_t lastKept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if ((points[i] - points[lastKept]).length2() >= tol2) {
            reduced.push_back(points[i]);
            lastKept = i;
        }
    }
    if (lastKept != points.size() - 1)
        reduced.push_back(points.back());
    std::vector<int> marks(reduced.size(), 0);
    marks.front() = 1;
    marks.back() = 1;
    simplifyDP(tol2, reduced, 0, reduced.size() - 1, marks);
    std::vector<Point3<double>> kept;
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        if (marks[i])
            kept.push_back(reduced[i]);
    }
    return kept;
}

} // namespace

void GeoPolylineCollection::simplify(const double& tol)
{
    const auto lines = snapshot();
    const bool closed = mClosed;
    clearVertices();
    int out = 0;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        std::vector<Point3<double>> points;
        for (const auto& entry : line)
            points.push_back(entry.second);
        for (const auto& p : polySimplify(points, tol))
            addVertexEnd(p, out);
        ++out;
    }
    mClosed = closed;
}


} // namespace nquarex::model::geo::geo_shapes
