// Which way lines run and turn, putting them into a standard direction and
// order, and proximity tests between their ends.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/utilities/GeoShapeUtilities.h"
#include "model/utilities/VertexTools2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace nquarex::model::geo::geo_shapes {

bool GeoPolylineCollection::isClockwiseOrder() const
{
    const std::uint64_t n = numberVertices();
    if (n < 3)
        return false;
    double sum = 0.0;
    for (std::uint64_t i = 2; i < n; ++i) {
        const Point3<double> d1 = getVertexByIndex(i - 1) - getVertexByIndex(i - 2);
        const Point3<double> d2 = getVertexByIndex(i) - getVertexByIndex(i - 1);
        sum += (d1.y() + d2.y()) * (d2.x() - d1.x());
    }
    return sum > 0.0;
}

bool GeoPolylineCollection::isVertical() const
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n == 0)
        return false;
    NQUAREX_CHECK_TEXT(mNumberPolylines == 1, "mNumberPolylines == 1");
    if (n < 2)
        return true;
    const Point3<double> f = getVertexByIndex(0);
    for (std::uint64_t i = 1; i < n; ++i) {
        const Point3<double>& v = getVertexByIndex(i);
        if (!(std::fabs(v.x() - f.x()) < 5e-4 && std::fabs(v.y() - f.y()) < 5e-4))
            return false;
    }
    return true;
}

bool GeoPolylineCollection::lineHeadsUpwards() const
{
    NQUAREX_CHECK_TEXT(mNumberPolylines == 1, "mNumberPolylines == 1");
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return false;
    return getVertexByIndex(n - 1).z() > getVertexByIndex(0).z();
}

bool GeoPolylineCollection::needReverse(const std::shared_ptr<const GeoPolylineCollection>& other) const
{
    if (mClosed || !other || numberVertices() == 0 || other->numberVertices() == 0)
        return false;
    const Point3<double> f = getVertexByIndex(0);
    const Point3<double> l = getVertexByIndex(numberVertices() - 1);
    const Point3<double> of = other->getVertexByIndex(0);
    const Point3<double> ol = other->getVertexByIndex(other->numberVertices() - 1);
    return (f - of).length() + (l - ol).length() > (f - ol).length() + (l - of).length();
}

void GeoPolylineCollection::initIsDogLeg(double tolerance)
{
    mDogLeg = false;
    const std::uint64_t n = numberVertices();
    if (n < 3)
        return;
    const double azimuth = (getVertexByIndex(n - 1) - getVertexByIndex(0)).vectorAzimuth();
    const std::uint64_t step = n > 50 ? 5 : 1;
    for (std::uint64_t j = 1; j + step < n; ++j) {
        const double a = (getVertexByIndex(j + step) - getVertexByIndex(j)).vectorAzimuth();
        if (a > azimuth + tolerance || a < azimuth - tolerance) {
            mDogLeg = true;
            return;
        }
    }
}

bool GeoPolylineCollection::justifyLine(Direction direction, bool removeDuplicates)
{
    if (mNumberPolylines == 0 || numberVertices() <= 1)
        return false;
    bool changed = false;
    if (removeDuplicates) {
        const std::uint64_t before = numberVertices();
        removeDuplicateAdjacentVertices(0.005);
        changed = numberVertices() != before;
    }
    for (int i = 0; i < mNumberPolylines; ++i) {
        KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
        if (line.isEmpty())
            continue;
        const Point3<double>& f = getVertexByKey(line.getFrontVertexKey());
        const Point3<double>& l = getVertexByKey(line.getBackVertexKey());
        bool flip = false;
        switch (direction) {
        case DECREASING_X: flip = l.x() > f.x(); break;
        case INCREASING_X: flip = f.x() > l.x(); break;
        case INCREASING_Y: flip = f.y() > l.y(); break;
        case DECREASING_Y: flip = l.y() > f.y(); break;
        }
        if (flip) {
            line.flip();
            changed = true;
        }
    }
    if (mNumberPolylines < 2)
        return changed;
    if (direction != DECREASING_X && direction != INCREASING_X && direction != INCREASING_Y
        && direction != DECREASING_Y)
        return changed;
    // Empty polylines have no first vertex: they go to the end, in order.
    std::vector<std::tuple<double, double, int>> entries;
    std::vector<KeyPolyStraightLine> empty;
    for (int i = 0; i < mNumberPolylines; ++i) {
        const KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
        if (line.isEmpty()) {
            empty.push_back(line);
            continue;
        }
        const Point3<double>& f = getVertexByKey(line.getFrontVertexKey());
        entries.emplace_back(f.x(), f.y(), i);
    }
    std::sort(entries.begin(), entries.end(), [direction](const auto& a, const auto& b) {
        switch (direction) {
        case DECREASING_X: return std::get<0>(a) > std::get<0>(b);
        case INCREASING_X: return std::get<0>(a) < std::get<0>(b);
        case INCREASING_Y: return std::get<1>(a) > std::get<1>(b);
        case DECREASING_Y: return std::get<1>(a) < std::get<1>(b);
        }
        return false;
    });
    std::vector<KeyPolyStraightLine> sorted;
    for (const auto& entry : entries)
        sorted.push_back(mPolylines[std::size_t(std::get<2>(entry))]);
    sorted.insert(sorted.end(), empty.begin(), empty.end());
    mPolylines.swap(sorted);
    return true;
}

void GeoPolylineCollection::sortLines2D()
{
    if (mNumberPolylines < 2)
        return;
    for (int i = 0; i < mNumberPolylines; ++i) {
        KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
        if (line.isEmpty())
            continue;
        const Point3<double>& f = getVertexByKey(line.getFrontVertexKey());
        const Point3<double>& l = getVertexByKey(line.getBackVertexKey());
        if (f.x() > l.x() || (f.x() == l.x() && (f.y() > l.y() || (f.y() == l.y() && f.z() > l.z()))))
            line.flip();
    }
    std::vector<std::tuple<double, double, int>> entries;
    std::vector<KeyPolyStraightLine> rest;
    for (int i = 0; i < mNumberPolylines; ++i) {
        Point3<double> mid;
        if (calcMidVertex(i, mid))
            entries.emplace_back(mid.x(), mid.z(), i);
        else
            rest.push_back(mPolylines[std::size_t(i)]);
    }
    // Without any middle point there is nothing to order by.
    if (entries.empty())
        return;
    const double az = GeoShapeUtilities::azimuth(Point3<double>(std::get<0>(entries.front()), std::get<1>(entries.front()), 0),
        Point3<double>(std::get<0>(entries.back()), std::get<1>(entries.back()), 0));
    const bool byHeight = std::fabs(az - 180.0) < 20.0 || std::fabs(az) < 20.0 || std::fabs(az - 360.0) < 20.0;
    std::sort(entries.begin(), entries.end(), [byHeight](const auto& a, const auto& b) {
        return byHeight ? std::get<1>(a) < std::get<1>(b) : std::get<0>(a) < std::get<0>(b);
    });
    // Polylines without a middle point (empty ones) keep their place at the
    // end, so that no key list is lost.
    std::vector<KeyPolyStraightLine> sorted;
    for (const auto& entry : entries)
        sorted.push_back(mPolylines[std::size_t(std::get<2>(entry))]);
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    mPolylines.swap(sorted);
}

bool GeoPolylineCollection::closeTogether(int i, int j, double distance) const
{
    if (i < 0 || j < 0 || i >= mNumberPolylines || j >= mNumberPolylines)
        return false;
    if (mPolylines[std::size_t(i)].isEmpty() || mPolylines[std::size_t(j)].isEmpty())
        return false;
    const Point3<double>& f1 = firstVertex(i);
    const Point3<double>& l1 = lastVertex(i);
    const Point3<double>& f2 = firstVertex(j);
    const Point3<double>& l2 = lastVertex(j);
    return (l1 - f2).length() < distance || (l1 - l2).length() < distance || (f1 - f2).length() < distance
        || (f1 - l2).length() < distance;
}

double GeoPolylineCollection::getMinimumDistanceToLine(const Point3<double>& point) const
{
    const std::uint64_t n = numberVertices();
    double best = double(std::numeric_limits<float>::max());
    if (n < 2)
        return best;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double d = mdl_utilities::VertexTools2D::getMinimumDistanceToSegment(
            getVertexByIndex(i), getVertexByIndex(i + 1), point);
        if (d == 0.0)
            return 0.0;
        best = std::min(best, d);
    }
    return best;
}

bool GeoPolylineCollection::midPoint(int a, int b, Point3<double>& out) const
{
    const long long n = (long long)numberVertices();
    if (mNumberPolylines == 0 || a < 0 || b < 0 || a >= n || b >= n)
        return false;
    out = getVertexByIndex(std::uint64_t(a + (b - a) / 2));
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
