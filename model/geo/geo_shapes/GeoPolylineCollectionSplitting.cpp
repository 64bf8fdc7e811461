// Cutting a polyline collection into pieces and copying stretches of it.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "model/geo/geo_shapes/GeoPolylineCollection_Intersection.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <algorithm>
#include <map>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The number of keys over all polylines: the range of the vertex indices.
std::uint64_t keyCount(const GeoPolylineCollection& c)
{
    std::uint64_t n = 0;
    for (int i = 0; i < c.numberPolylines(); ++i)
        n += c.polylineKeys(i).size();
    return n;
}

// Appends the polylines of piece to target as further polylines, under new
// keys.
void appendPolylines(GeoPolylineCollection& target, const GeoPolylineCollection& piece)
{
    for (int i = 0; i < piece.numberPolylines(); ++i) {
        const int into = target.numberPolylines();
        for (const std::uint64_t key : piece.polylineKeys(i))
            target.addVertexEnd(piece.getVertexByKey(key), into);
    }
}

} // namespace

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::split(std::uint64_t k)
{
    auto rest = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = keyCount(*this);
    std::vector<Point3<double>> points;
    for (std::uint64_t i = 0; i < n; ++i)
        points.push_back(getVertexByIndex(i));
    for (std::uint64_t i = k; i < n; ++i)
        rest->addVertex(points[i]);
    const bool closed = m_closed;
    clearVertices();
    m_closed = closed;
    for (std::uint64_t i = 0; i <= k && i < n; ++i)
        addVertex(points[i]);
    boundingBoxInvalid();
    return rest;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::splitFront(std::uint64_t k)
{
    auto front = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t n = keyCount(*this);
    if (k >= n)
        return front;
    std::vector<Point3<double>> points;
    for (std::uint64_t i = 0; i < n; ++i)
        points.push_back(getVertexByIndex(i));
    for (std::uint64_t i = 0; i <= k; ++i)
        front->addVertex(points[i]);
    const bool closed = m_closed;
    clearVertices();
    m_closed = closed;
    for (std::uint64_t i = k; i < n; ++i)
        addVertex(points[i]);
    boundingBoxInvalid();
    return front;
}

void GeoPolylineCollection::addValidSplitLinesToLists(const std::shared_ptr<GeoPolylineCollection>& piece,
    double minimumLength, bool multiLine, Pieces& pieces, PieceKeys& keys,
    const std::vector<std::uint64_t>& pieceKeys) const
{
    if (!piece || piece->numberPolylines() == 0 || keyCount(*piece) < 2 || !(piece->length() > minimumLength))
        return;
    if (multiLine && !pieces.empty()) {
        appendPolylines(*pieces.front(), *piece);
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
                const Point3<double>& last = piece->getVertexByIndex(keyCount(*piece) - 1);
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
    const int n = int(keyCount(*this));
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
    const int n = int(keyCount(*this));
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

} // namespace nquarex::model::geo::geo_shapes
