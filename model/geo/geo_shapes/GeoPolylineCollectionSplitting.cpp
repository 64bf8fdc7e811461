// Cutting a polyline collection into pieces and copying stretches of it.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"
#include "model/geo/geo_shapes/HeightAlongSegment.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace nquarex::model::geo::geo_shapes {

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::split(std::uint64_t k)
{
    auto rest = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = numberVertices();
    std::vector<Point3<double>> points;
    for (std::uint64_t i = 0; i < n; ++i)
        points.push_back(getVertexByIndex(i));
    for (std::uint64_t i = k; i < n; ++i)
        rest->addVertex(points[i]);
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    for (std::uint64_t i = 0; i <= k && i < n; ++i)
        addVertex(points[i]);
    boundingBoxInvalid();
    return rest;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::splitFront(std::uint64_t k)
{
    auto front = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = numberVertices();
    if (k >= n)
        return front;
    std::vector<Point3<double>> points;
    for (std::uint64_t i = 0; i < n; ++i)
        points.push_back(getVertexByIndex(i));
    for (std::uint64_t i = 0; i <= k; ++i)
        front->addVertex(points[i]);
    const bool closed = mClosed;
    clearVertices();
    mClosed = closed;
    for (std::uint64_t i = k; i < n; ++i)
        addVertex(points[i]);
    boundingBoxInvalid();
    return front;
}

void GeoPolylineCollection::addValidSplitLinesToLists(const std::shared_ptr<GeoPolylineCollection>& piece,
    double minimumLength, bool multiLine, Pieces& pieces, PieceKeys& keys,
    const std::vector<std::uint64_t>& pieceKeys) const
{
    if (!piece || piece->numberPolylines() == 0 || piece->numberVertices() < 2 || !(piece->length() > minimumLength))
        return;
    if (multiLine && !pieces.empty()) {
        pieces.front()->add(piece);
        keys.front().insert(keys.front().end(), pieceKeys.begin(), pieceKeys.end());
        return;
    }
    pieces.push_back(piece);
    keys.push_back(pieceKeys);
}

bool GeoPolylineCollection::split(const std::shared_ptr<const GeoPolylineCollection>& self,
    const std::shared_ptr<const GeoPolylineCollection>& cutter, Pieces& pieces, PieceKeys& keys) const
{
    if (!self || !cutter)
        return false;
    const int n = self->numberPolylines();
    const bool multiLine = n > 1;
    GeoPolylineCollection_Intersection finder(*cutter, *this);
    finder.setTolerance(0.01);
    if (!finder.findIntersectionPoints())
        return false;
    const auto& found = finder.getIntersectionPoints();

    if (found.size() == 1) {
        // A line only touched at one of its ends is not cut.
        const auto& x = found.front();
        const auto& line = polylineKeys(x.secondPolyline);
        const int m = int(line.size());
        const int s = x.secondSegment;
        const Point3<double>* end = nullptr;
        if (s == 0 && m > 0)
            end = &getVertexByKey(line.front());
        else if (s == m - 2 && m > 0)
            end = &getVertexByKey(line.back());
        if (end && (*end - x.point).length() < 0.05)
            return false;
    }

    // The crossings of each segment, in their order along it.
    std::map<std::pair<int, int>, std::vector<Point3<double>>> bySegment;
    for (const auto& x : found)
        bySegment[{x.secondPolyline, x.secondSegment}].push_back(x.point);
    for (auto& [where, points] : bySegment) {
        const auto& line = polylineKeys(where.first);
        if (where.second < 0 || where.second + 1 >= int(line.size()))
            continue;
        const Point3<double>& s = getVertexByKey(line[std::size_t(where.second)]);
        const Point3<double>& e = getVertexByKey(line[std::size_t(where.second) + 1]);
        const bool byX = s.x() != e.x();
        const bool ascending = byX ? e.x() > s.x() : e.y() > s.y();
        std::stable_sort(points.begin(), points.end(), [&](const Point3<double>& a, const Point3<double>& b) {
            const double u = byX ? a.x() : a.y();
            const double v = byX ? b.x() : b.y();
            return ascending ? u < v : u > v;
        });
    }

    for (int i = 0; i < n; ++i) {
        const auto& line = self->polylineKeys(i);
        auto piece = std::make_shared<GeoPolylineCollection>();
        std::vector<std::uint64_t> pieceKeys;
        for (std::size_t v = 0; v < line.size(); ++v) {
            piece->addVertex(getVertexByKey(line[v]));
            pieceKeys.push_back(line[v]);
            const auto it = bySegment.find({i, int(v)});
            if (it == bySegment.end())
                continue;
            for (const Point3<double>& x : it->second) {
                const Point3<double>& last = piece->getVertexByIndex(piece->numberVertices() - 1);
                if (!GeoShapeUtilities::AfnEqual(x, last, 0.01)) {
                    piece->addVertex(x);
                    pieceKeys.push_back(NULL_KEY);
                }
                addValidSplitLinesToLists(piece, 0.01, multiLine, pieces, keys, pieceKeys);
                piece = std::make_shared<GeoPolylineCollection>();
                pieceKeys.clear();
                piece->addVertex(x);
                pieceKeys.push_back(NULL_KEY);
            }
        }
        addValidSplitLinesToLists(piece, 0.01, multiLine, pieces, keys, pieceKeys);
    }

    const bool cut = multiLine ? !pieces.empty() && pieces.front()->numberPolylines() != n : pieces.size() >= 2;
    if (cut)
        return true;
    pieces.clear();
    keys.clear();
    return false;
}

bool GeoPolylineCollection::split(
    const std::shared_ptr<const GeoPolylineCollection>& self, int v, Pieces& pieces, PieceKeys& keys) const
{
    if (!self)
        return false;
    const bool multiLine = self->numberPolylines() > 1;
    // Indices follow the polylines in order.
    int index = 0;
    for (int i = 0; i < self->numberPolylines(); ++i) {
        auto piece = std::make_shared<GeoPolylineCollection>();
        std::vector<std::uint64_t> pieceKeys;
        for (const std::uint64_t key : self->polylineKeys(i)) {
            const Point3<double> p = getVertexByKey(key);
            piece->addVertex(p);
            pieceKeys.push_back(key);
            if (index++ == v) {
                addValidSplitLinesToLists(piece, 0.01, multiLine, pieces, keys, pieceKeys);
                piece = std::make_shared<GeoPolylineCollection>();
                pieceKeys.assign(1, key);
                piece->addVertex(p);
            }
        }
        addValidSplitLinesToLists(piece, 0.01, multiLine, pieces, keys, pieceKeys);
    }
    return true;
}

bool GeoPolylineCollection::splitSegment(
    const std::shared_ptr<const GeoPolylineCollection>& self, int i, int j, Pieces& pieces, PieceKeys& keys) const
{
    if (!self)
        return false;
    const int lo = std::min(i, j);
    const int hi = std::max(i, j);
    const int n = int(numberVertices());
    if (n - hi <= 1 || lo <= 0)
        return false;
    const auto copy = [&](int from, int to) {
        auto piece = std::make_shared<GeoPolylineCollection>();
        std::vector<std::uint64_t> pieceKeys;
        for (int k = from; k <= to; ++k) {
            piece->addVertex(getVertexByIndex(std::uint64_t(k)));
            pieceKeys.push_back(self->getVertexKeyFromIndex(std::uint64_t(k)));
        }
        if (pieceKeys.size() >= 2) {
            pieces.push_back(piece);
            keys.push_back(pieceKeys);
        }
    };
    copy(hi, n - 1);
    copy(0, lo);
    return true;
}

std::vector<std::shared_ptr<GeoPolylineCollection>> GeoPolylineCollection::separatePolyLines() const
{
    std::vector<std::shared_ptr<GeoPolylineCollection>> lines;
    for (int i = 0; i < numberPolylines(); ++i) {
        auto line = std::make_shared<GeoPolylineCollection>();
        for (const std::uint64_t key : polylineKeys(i))
            line->addVertex(getVertexByKey(key));
        lines.push_back(line);
    }
    return lines;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::subSection(int first, int last) const
{
    auto section = std::make_shared<GeoPolylineCollection>();
    const int n = int(numberVertices());
    if (first < 0 || last < 0 || first >= n || last >= n)
        return section;
    const int step = last < first ? -1 : 1;
    for (int i = first;; i += step) {
        section->addVertex(getVertexByIndex(std::uint64_t(i)));
        if (i == last)
            break;
    }
    section->boundingBoxInvalid();
    return section;
}

// Cutting at a vertex or at the first crossing with a segment, and copying
// stretches between crossings.

namespace {

// Within the single-precision 0.1 in both x and y: a crossing this close to
// a line's end vertex touches the line there rather than cutting it.
bool nearInPlane(const Point3<double>& p, const Point3<double>& q)
{
    const double t = double(0.1f);
    return std::fabs(p.x() - q.x()) < t && std::fabs(p.y() - q.y()) < t;
}

bool closeInEachCoordinate(const Point3<double>& p, const Point3<double>& q, double t)
{
    return GeoShapeUtilities::AfnEqual(p, q, t);
}

} // namespace

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::splitLine(std::uint64_t k)
{
    auto rest = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = numberVertices();
    if (k >= n)
        return rest;
    if (!mClosed) {
        for (std::uint64_t i = k; i < n; ++i)
            rest->addVertex(getVertexByIndex(i));
        // Keep vertices 0..k with their keys, in their polylines.
        auto lines = snapshot();
        std::uint64_t index = 0;
        for (auto& line : lines) {
            std::vector<std::pair<std::uint64_t, Point3<double>>> kept;
            for (const auto& entry : line) {
                if (index++ <= k)
                    kept.push_back(entry);
            }
            line.swap(kept);
        }
        restore(lines);
    } else {
        std::vector<Point3<double>> ring;
        for (std::uint64_t i = 0; i <= n; ++i)
            ring.push_back(getVertexByIndex((k + i) % n));
        clearVertices();
        for (const auto& p : ring) {
            addVertex(p);
            rest->addVertex(p);
        }
    }
    mClosed = false;
    rest->mClosed = false;
    boundingBoxInvalid();
    return rest;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::handleIntersection(
    const Point3<double>& a, const Point3<double>& b)
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return {};
    const auto cutAt = [&](std::uint64_t i, const Point3<double>& x) {
        // The crossing lies on segment i-1 .. i: insert it there and cut.
        insertVertexAfter(std::int64_t(i) - 1, heightAlong(x, getVertexByIndex(i - 1), getVertexByIndex(i)));
        return splitLine(i);
    };
    Point3<double> x;
    if (n == 2) {
        if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(0), getVertexByIndex(1), x, 0.0)
            && !nearInPlane(x, getVertexByIndex(0)) && !nearInPlane(x, getVertexByIndex(1)))
            return cutAt(1, x);
        return {};
    }
    if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(0), getVertexByIndex(1), x, 0.0)
        && !nearInPlane(x, getVertexByIndex(0)))
        return cutAt(1, x);
    for (std::uint64_t i = 2; i + 1 < n; ++i) {
        if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(i - 1), getVertexByIndex(i), x, 0.0))
            return cutAt(i, x);
    }
    if (GeoShapeUtilities::intersect2(a, b, getVertexByIndex(n - 2), getVertexByIndex(n - 1), x, 0.0)
        && !nearInPlane(x, getVertexByIndex(n - 1)))
        return cutAt(n - 1, x);
    if (mClosed && getVertexByIndex(0) != getVertexByIndex(n - 1)
        && GeoShapeUtilities::intersect2(a, b, getVertexByIndex(n - 1), getVertexByIndex(0), x, 0.0)) {
        addVertexEnd(heightAlong(x, getVertexByIndex(n - 1), getVertexByIndex(0)), 0);
        return splitLine(n);
    }
    return {};
}

bool GeoPolylineCollection::copySection(const std::shared_ptr<const GeoPolylineCollection>& source,
    const Point3<double>& p, const Point3<double>& q, int a, int b, const std::shared_ptr<GeoPolylineCollection>&)
{
    if (!source)
        return false;
    const int m = int(source->numberVertices());
    if (a < 0 || b < 0 || a >= m || b >= m)
        return false;
    const std::uint64_t before = numberVertices();
    const auto replaceLastOrAppend = [this](const Point3<double>& point, bool replace) {
        if (replace && numberVertices() > 0)
            setVertexByIndex(numberVertices() - 1, point);
        else
            addVertexEnd(point);
    };
    const auto vertex = [&source](int i) { return source->getVertexByIndex(std::uint64_t(i)); };
    if (a == b) {
        addVertexEnd(p);
        if (q != p)
            addVertexEnd(q);
    } else if (a < b) {
        if (a == 0) {
            addVertexEnd(p);
            a = 1;
        } else if (p != vertex(a)) {
            addVertexEnd(p);
        }
        for (int i = a; i < b; ++i)
            addVertexEnd(vertex(i));
        replaceLastOrAppend(q, closeInEachCoordinate(vertex(b - 1), q, 0.01));
    } else {
        if (p != vertex(a)) {
            addVertexEnd(p);
            --a;
        }
        for (int i = a; i >= b; --i)
            addVertexEnd(vertex(i));
        if (b != 0)
            replaceLastOrAppend(q, closeInEachCoordinate(q, vertex(b), 0.01));
    }
    return numberVertices() > before;
}


bool GeoPolylineCollection::totallWithinSetDistance(
    const std::shared_ptr<const GeoPolylineCollection>& other, double distance) const
{
    if (!other)
        return true;
    for (std::uint64_t i = 0; i < other->numberVertices(); ++i) {
        const double d = getMinimumDistanceToLine(other->getVertexByIndex(i));
        if (d != double(std::numeric_limits<float>::max()) && d > distance)
            return false;
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
