// Tidying a collection: duplicate neighbours, empty and one-point
// polylines, self-crossing loops.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/utilities/GeoShapeUtilities.h"

#include <cmath>
#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {

bool withinOnEachAxis(const Point3<double>& p, const Point3<double>& q, double tolerance)
{
    return std::fabs(p.x() - q.x()) <= tolerance && std::fabs(p.y() - q.y()) <= tolerance
        && std::fabs(p.z() - q.z()) <= tolerance;
}

} // namespace

bool GeoPolylineCollection::removeDuplicateAdjacentVertices(double tolerance)
{
    const std::uint64_t before = numberVertices();
    if (before < 3)
        return false;
    const GeoPolylineCollection copy(*this);
    clearVertices();
    int out = 0;
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        const auto& keys = copy.mPolylines[std::size_t(i)].getVertexKeys();
        if (keys.empty())
            continue;
        const Point3<double> first = copy.getVertexByKey(keys.front());
        addVertexEnd(first, out);
        Point3<double> last = first;
        bool added = false;
        // A ring closed by the flag ends on a copy of its first point: that
        // copy goes, and the flag alone closes it.
        const std::size_t end = mClosed ? keys.size() - 1 : keys.size();
        for (std::size_t k = 1; k < end; ++k) {
            const Point3<double>& p = copy.getVertexByKey(keys[k]);
            if (withinOnEachAxis(p, last, tolerance))
                continue;
            addVertexEnd(p, out);
            last = p;
            added = true;
        }
        if (mClosed && keys.size() > 1) {
            const Point3<double>& p = copy.getVertexByKey(keys.back());
            if (!withinOnEachAxis(p, first, tolerance)) {
                addVertexEnd(p, out);
                added = true;
            }
        }
        // A polyline keeps at least two vertices.
        if (!added)
            addVertexEnd(first, out);
        ++out;
    }
    return numberVertices() != before;
}

bool GeoPolylineCollection::removeDuplicateVertices(double tolerance, rkBase::AbstractProgress*)
{
    const std::uint64_t before = numberVertices();
    removeDuplicateAdjacentVertices(tolerance);
    return numberVertices() != before;
}

bool GeoPolylineCollection::removeEmptyPolylines()
{
    bool removed = false;
    for (int i = mNumberPolylines - 1; i >= 0; --i) {
        if (!mPolylines[std::size_t(i)].isEmpty())
            continue;
        mPolylines.erase(mPolylines.begin() + i);
        --mNumberPolylines;
        removed = true;
    }
    return removed;
}

bool GeoPolylineCollection::removeSinglePointPolylines()
{
    QSet<quint64> keys;
    for (int i = 0; i < mNumberPolylines; ++i)
        if (mPolylines[std::size_t(i)].numberVertices() == 1)
            keys.insert(mPolylines[std::size_t(i)].getFrontVertexKey());
    if (keys.isEmpty() || !removeVerticesByKey(keys))
        return false;
    return removeEmptyPolylines();
}

bool GeoPolylineCollection::findLoops(std::vector<bool>& flags) const
{
    const std::uint64_t n = numberVertices();
    if (n <= 2 || flags.size() != n)
        return false;
    std::vector<Point3<double>> v;
    v.reserve(n);
    visitVertices([&v](quint64, quint64, const Point3<double>& p) {
        v.push_back(p);
        return false;
    });
    bool found = false;
    for (std::uint64_t s = 0; s + 3 <= n; ++s) {
        for (std::uint64_t t = s + 2; t + 2 <= n; ++t) {
            Point3<double> crossing;
            if (GeoShapeUtilities::intersect2(v[s], v[s + 1], v[t], v[t + 1], crossing, 0) != 1)
                continue;
            if (!flags[s + 1]) {
                for (std::uint64_t k = s + 1; k <= t; ++k)
                    flags[k] = true;
                found = true;
            }
            s = t;
            break;
        }
    }
    return found;
}

bool GeoPolylineCollection::removeLoops(std::vector<bool>& flags)
{
    std::uint64_t n = numberVertices();
    if (n <= 2 || flags.size() < n)
        return false;
    bool removed = false;
    for (std::uint64_t i = 2; i < n; ++i) {
        const Point3<double> s0 = getVertexByIndex(i - 2);
        const Point3<double> s1 = getVertexByIndex(i - 1);
        for (std::uint64_t b = i; b + 2 <= n; ++b) {
            Point3<double> crossing;
            if (GeoShapeUtilities::intersect2(s0, s1, getVertexByIndex(b), getVertexByIndex(b + 1), crossing, 0) != 1)
                continue;
            // The crossing becomes vertex i - 1 and the loop between the two
            // segments goes.
            const std::uint64_t key = storePoint(crossing);
            int first = 0;
            growTo(first);
            mPolylines.front().addVertexKeyAfter(key, (long long)(i - 2));
            removeVerticesByIndex(i, b + 1);
            for (std::uint64_t k = i; k <= b + 1 && k < flags.size(); ++k)
                flags[k] = true;
            removed = true;
            n = numberVertices();
            break;
        }
    }
    return removed;
}

bool GeoPolylineCollection::removeLoopsFromLines(std::vector<bool>& flags)
{
    if (numberVertices() <= 2)
        return false;
    QSet<quint64> removal;
    std::uint64_t firstIndex = 0;
    for (int p = 0; p < mNumberPolylines; ++p) {
        KeyPolyStraightLine& line = mPolylines[std::size_t(p)];
        const std::uint64_t originalSize = line.numberVertices();
        if (line.numberVertices() >= 3) {
            for (std::uint64_t j = 2; j < line.numberVertices(); ++j) {
                const Point3<double> s0 = getVertexByKey(line.vertexKey(j - 2));
                const Point3<double> s1 = getVertexByKey(line.vertexKey(j - 1));
                for (std::uint64_t k = j; k + 1 < line.numberVertices(); ++k) {
                    Point3<double> crossing;
                    const Point3<double> t0 = getVertexByKey(line.vertexKey(k));
                    const Point3<double> t1 = getVertexByKey(line.vertexKey(k + 1));
                    if (GeoShapeUtilities::intersect2(s0, s1, t0, t1, crossing, 0) != 1)
                        continue;
                    for (std::uint64_t m = j - 1; m <= k; ++m)
                        if (firstIndex + m < flags.size())
                            flags[firstIndex + m] = true;
                    const std::uint64_t key = storePoint(crossing);
                    line.addVertexKeyAfter(key, (long long)(j - 2));
                    for (std::uint64_t m = j; m <= k + 1; ++m)
                        removal.insert(line.vertexKey(m));
                    // Go on after the loop: its vertices only wait for the
                    // removal, and testing them again could find the same
                    // crossing with every new crossing vertex, without end.
                    j = k + 1;
                    break;
                }
            }
        }
        firstIndex += originalSize;
    }
    if (removal.isEmpty())
        return false;
    removeVerticesByKey(removal);
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
