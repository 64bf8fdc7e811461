// Thinning polyline collections: by stride, by direction and distance,
// by Douglas-Peucker with a vertex-reduction pass, and the straightening of
// the upper part of a well track.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

void GeoPolylineCollection::reducePoints(int stride)
{
    const std::uint64_t n = numberVertices();
    // A stride below 1 would never move on; an empty line has nothing to keep.
    if (stride < 1 || n == 0)
        return;
    const GeoPolylineCollection copy(*this);
    clearVertices();
    std::uint64_t last = 0;
    for (std::uint64_t i = 0; i < n; i += std::uint64_t(stride)) {
        addVertex(copy.getVertexByIndex(i));
        last = i;
    }
    if (last != n - 1)
        addVertex(copy.getVertexByIndex(n - 1));
}

void GeoPolylineCollection::reducePoints(double anglePercent, double maxDistance)
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n < 3)
        return;
    GeoPolylineCollection reduced;
    Point3<double> anchor = getVertexByIndex(0);
    Point3<double> candidate = getVertexByIndex(1);
    double reference = GeoShapeUtilities::angle(anchor, candidate);
    reduced.addVertex(anchor);
    for (std::uint64_t i = 2; i < n; ++i) {
        const Point3<double> v = getVertexByIndex(i);
        const double a = GeoShapeUtilities::angle(candidate, v);
        const double d = (v - anchor).length();
        const double margin = std::fabs(reference * anglePercent / 100.0);
        if (d > maxDistance || a < reference - margin || a > reference + margin) {
            reduced.addVertex(candidate);
            anchor = candidate;
            reference = a;
        }
        candidate = v;
    }
    const double noLimit = double(std::numeric_limits<float>::max());
    reduced.snapEnd(getVertexByIndex(n - 1), maxDistance == noLimit ? 0.1 : maxDistance);
    if (reduced.numberVertices() <= 2)
        return;
    std::vector<Point3<double>> points;
    reduced.polylineVertices(0, points);
    clearVertices();
    for (const Point3<double>& p : points)
        addVertex(p);
}

void GeoPolylineCollection::simplifyDP(double tolerance, const std::vector<Point3<double>>& v, const std::size_t& first,
    const std::size_t& last, std::vector<int>& marks) const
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
    if (maxDistance2 > tolerance * tolerance) {
        marks[maxIndex] = 1;
        simplifyDP(tolerance, v, first, maxIndex, marks);
        simplifyDP(tolerance, v, maxIndex, last, marks);
    }
}

void GeoPolylineCollection::poly_simplify(const std::vector<Point3<double>>& points, const std::vector<std::uint64_t>& keys,
    double tolerance, std::vector<Point3<double>>& out, std::vector<std::uint64_t>& outKeys) const
{
    if (points.empty())
        return;
    const bool keyed = keys.size() == points.size();
    const double tolerance2 = tolerance * tolerance;
    std::vector<Point3<double>> reduced {points.front()};
    std::vector<std::uint64_t> reducedKeys;
    if (keyed)
        reducedKeys.push_back(keys.front());
    std::size_t lastKept = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if ((points[i] - points[lastKept]).length2() < tolerance2)
            continue;
        reduced.push_back(points[i]);
        if (keyed)
            reducedKeys.push_back(keys[i]);
        lastKept = i;
    }
    if (lastKept != points.size() - 1) {
        reduced.push_back(points.back());
        if (keyed)
            reducedKeys.push_back(keys.back());
    }
    std::vector<int> marks(reduced.size(), 0);
    marks.front() = 1;
    marks.back() = 1;
    simplifyDP(tolerance, reduced, 0, reduced.size() - 1, marks);
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        if (!marks[i])
            continue;
        out.push_back(reduced[i]);
        if (keyed)
            outKeys.push_back(reducedKeys[i]);
    }
}

void GeoPolylineCollection::poly_simplify(
    const std::vector<Point3<double>>& points, double tolerance, std::vector<Point3<double>>& out) const
{
    std::vector<std::uint64_t> none;
    poly_simplify(points, none, tolerance, out, none);
}

void GeoPolylineCollection::simplify(const double& tolerance)
{
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> points, kept;
        copy.polylineVertices(i, points);
        if (points.empty())
            continue;
        poly_simplify(points, tolerance, kept);
        startPolyline();
        for (const Point3<double>& p : kept)
            addVertex(p);
    }
}

void GeoPolylineCollection::simplify(const double& tolerance, std::vector<std::vector<std::size_t>>& keptKeys)
{
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> points, kept;
        std::vector<std::uint64_t> keys, outKeys;
        copy.polylineVertices(i, points, keys);
        if (points.empty())
            continue;
        poly_simplify(points, keys, tolerance, kept, outKeys);
        for (const Point3<double>& p : kept)
            addVertex(p);
        keptKeys.emplace_back(outKeys.begin(), outKeys.end());
    }
}

void GeoPolylineCollection::simplifiedPolyline(const double& tolerance, GeoPolylineCollection& out) const
{
    out.clearVertices();
    for (int i = 0; i < mNumberPolylines; ++i) {
        std::vector<Point3<double>> points, kept;
        polylineVertices(i, points);
        if (points.empty())
            continue;
        poly_simplify(points, tolerance, kept);
        for (const Point3<double>& p : kept)
            out.addVertex(p);
    }
}

bool GeoPolylineCollection::simplifyWellTrack()
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines != 1 || n < 2)
        return false;
    const Point3<double> top = getVertexByIndex(0);
    std::vector<double> offset(n);
    for (std::uint64_t k = 0; k < n; ++k) {
        const Point3<double>& p = getVertexByIndex(k);
        offset[k] = std::hypot(p.x() - top.x(), p.y() - top.y());
    }
    std::uint64_t g = n - 1;
    for (std::uint64_t i = n - 2; i >= 1; --i) {
        if (offset[i] < 100.0 || (offset[i] > offset[i + 1] && offset[i] < 1000.0))
            break;
        g = i;
    }
    if (g > 1) {
        const std::vector<std::uint64_t> keys = mPolylines.front().getVertexKeys();
        for (std::uint64_t k = g - 1; k >= 1; --k)
            removeVertexByKey(keys[k]);
    }
    const Point3<double> below = getVertexByIndex(1);
    const std::uint64_t key = storePoint(top + (top - below));
    mPolylines.front().addVertexKeyFront(key);
    return numberVertices() < n;
}

} // namespace nquarex::model::geo::geo_shapes
