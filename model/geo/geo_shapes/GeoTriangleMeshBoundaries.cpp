// The boundaries of a triangle mesh: boundary edges chained into lines per
// edge-connected patch, and their nesting by containment in plan view.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/convex_hull_2.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point2 = Kernel::Point_2;
using Polygon2 = CGAL::Polygon_2<Kernel>;

bool cancelled(rkBase::AbstractProgress* progress)
{
    return progress && progress->is_cancelled();
}

bool isClosed(const std::vector<std::uint64_t>& keys)
{
    return keys.size() > 2 && keys.front() == keys.back();
}

// Adds the edge (a, b) to the first open line that ends at a or b; when the
// added key then ends a later open line too, the two lines become one. An
// edge that meets no open line starts a line of its own. Where more than
// two boundary edges meet at a vertex nothing special happens: the walk
// order decides which line takes each edge.
void addEdgeAndJoin(std::vector<std::vector<std::uint64_t>>& lines, std::uint64_t a, std::uint64_t b)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::uint64_t>& line = lines[i];
        if (isClosed(line))
            continue;
        bool atFront = true;
        std::uint64_t added = 0;
        if (line.front() == a)
            added = b;
        else if (line.back() == a) {
            added = b;
            atFront = false;
        } else if (line.front() == b)
            added = a;
        else if (line.back() == b) {
            added = a;
            atFront = false;
        } else
            continue;
        if (atFront)
            line.insert(line.begin(), added);
        else
            line.push_back(added);
        if (isClosed(line))
            return;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            std::vector<std::uint64_t> other = lines[j];
            if (isClosed(other) || (other.front() != added && other.back() != added))
                continue;
            if (atFront) {
                // other must end with the added key to run into this line.
                if (other.back() != added)
                    std::reverse(other.begin(), other.end());
                line.insert(line.begin(), other.begin(), other.end() - 1);
            } else {
                if (other.front() != added)
                    std::reverse(other.begin(), other.end());
                line.insert(line.end(), other.begin() + 1, other.end());
            }
            lines.erase(lines.begin() + static_cast<long>(j));
            break;
        }
        return;
    }
    lines.push_back({a, b});
}

bool strictlyInside(const std::vector<Point2>& polygon, const Point2& point)
{
    if (polygon.size() < 3)
        return false;
    return CGAL::bounded_side_2(polygon.begin(), polygon.end(), point, Kernel()) == CGAL::ON_BOUNDED_SIDE;
}

// A boundary candidate of the nesting: its line, patch and plan polygon,
// with the convex hull that stands in for a polygon that is not simple.
struct Candidate
{
    KeyPolyStraightLine line;
    std::size_t patch = 0;
    std::vector<Point2> plan;
    bool simple = false;
    bool hasHull = false;
    std::vector<Point2> hull;
};

struct Node
{
    long tag = -1;
    GeoTriangleMesh::Boundary record;
    std::vector<Node> children;
};

void insertNode(Node& node, Node&& item, const std::vector<std::unordered_set<long>>& containedIn)
{
    for (Node& child : node.children)
        if (containedIn[static_cast<std::size_t>(item.tag)].count(child.tag)) {
            insertNode(child, std::move(item), containedIn);
            return;
        }
    node.children.push_back(std::move(item));
}

std::vector<GeoTriangleMesh::Boundary> toRecords(std::vector<Node>& nodes, int depth)
{
    std::vector<GeoTriangleMesh::Boundary> records;
    for (Node& node : nodes) {
        node.record.mDepth = depth;
        node.record.mChildren = toRecords(node.children, depth + 1);
        records.push_back(node.record);
    }
    return records;
}

} // namespace

// --- Boundary record ---------------------------------------------------------

GeoTriangleMesh::Boundary::Boundary() = default;

GeoTriangleMesh::Boundary::Boundary(Status status, const KeyPolyStraightLine& line, int depth,
    BoundaryPolygon* polygon, const BoundingBox<double>& box, const std::vector<Boundary>& children)
    : mStatus(status)
    , mLine(line)
    , mDepth(depth)
    , mChildren(children)
    , mBoundingBox(box)
    , mPolygon(polygon)
{
}

GeoTriangleMesh::Boundary::Boundary(const Boundary& other)
    : mStatus(other.mStatus)
    , mLine(other.mLine)
    , mDepth(other.mDepth)
    , mChildren(other.mChildren)
    , mBoundingBox(other.mBoundingBox)
    , mPolygon(other.mPolygon ? std::make_unique<BoundaryPolygon>(*other.mPolygon) : nullptr)
{
}

GeoTriangleMesh::Boundary& GeoTriangleMesh::Boundary::operator=(const Boundary& other)
{
    if (this != &other) {
        mStatus = other.mStatus;
        mLine = other.mLine;
        mDepth = other.mDepth;
        mChildren = other.mChildren;
        mBoundingBox = other.mBoundingBox;
        mPolygon = other.mPolygon ? std::make_unique<BoundaryPolygon>(*other.mPolygon) : nullptr;
    }
    return *this;
}

GeoTriangleMesh::Boundary::~Boundary() = default;

void GeoTriangleMesh::Boundary::setBoundaryPolygon(const std::vector<Point3<double>>& points)
{
    mPolygon = std::make_unique<BoundaryPolygon>();
    for (const Point3<double>& p : points)
        mPolygon->points.emplace_back(p.x(), p.y());
    mStatus = SIMPLE;
}

void GeoTriangleMesh::Boundary::setBoundaryPolygon(BoundaryPolygon* polygon, Status status)
{
    mPolygon.reset(polygon);
    mStatus = polygon ? status : INVALID;
}

bool GeoTriangleMesh::Boundary::inside(double x, double y) const
{
    if (!mPolygon)
        return false;
    std::vector<Point2> plan;
    plan.reserve(mPolygon->points.size());
    for (const auto& p : mPolygon->points)
        plan.emplace_back(p.first, p.second);
    return strictlyInside(plan, Point2(x, y));
}

void GeoTriangleMesh::Boundary::getNumberOfVertices(quint64& count) const
{
    count += mLine.numberVertices();
    for (const Boundary& child : mChildren)
        child.getNumberOfVertices(count);
}

// --- Patch walk --------------------------------------------------------------

std::vector<std::vector<KeyPolyStraightLine>> GeoTriangleMesh::patchBoundaryLines(
    rkBase::AbstractProgress* progress, bool& wasCancelled, const QSet<quint64>& selection) const
{
    const bool selective = !selection.isEmpty();
    const auto open = [&](std::uint64_t neighbour) {
        return neighbour == NULL_KEY || (selective && !selection.contains(neighbour));
    };
    wasCancelled = false;
    std::vector<std::vector<KeyPolyStraightLine>> patches;
    std::unordered_set<std::uint64_t> visited;
    visited.reserve(m_triangles.size());
    for (const auto& seed : m_triangles) {
        if (cancelled(progress)) {
            wasCancelled = true;
            return {};
        }
        if (visited.count(seed.first) || (selective && !selection.contains(seed.first)))
            continue;
        std::vector<std::vector<std::uint64_t>> lines;
        std::vector<std::uint64_t> stack {seed.first};
        while (!stack.empty()) {
            if (cancelled(progress)) {
                wasCancelled = true;
                return {};
            }
            const std::uint64_t key = stack.back();
            stack.pop_back();
            if ((selective && !selection.contains(key)) || !visited.insert(key).second)
                continue;
            const auto it = m_triangles.find(key);
            if (it == m_triangles.end())
                continue;
            const Triangle& t = it->second;
            if (open(t.mT0))
                addEdgeAndJoin(lines, std::min(t.mV1, t.mV2), std::max(t.mV1, t.mV2));
            if (open(t.mT1))
                addEdgeAndJoin(lines, std::min(t.mV0, t.mV2), std::max(t.mV0, t.mV2));
            if (open(t.mT2))
                addEdgeAndJoin(lines, std::min(t.mV0, t.mV1), std::max(t.mV0, t.mV1));
            for (const std::uint64_t n : {t.mT0, t.mT1, t.mT2})
                if (n != NULL_KEY)
                    stack.push_back(n);
        }
        std::vector<KeyPolyStraightLine> patch;
        for (const auto& line : lines)
            patch.emplace_back(line);
        patches.push_back(std::move(patch));
    }
    return patches;
}

// --- Region boundaries -------------------------------------------------------

bool GeoTriangleMesh::boundaryLines(GeoPolylineCollection& out, const QSet<quint64>& triangleKeys) const
{
    if (triangleKeys.isEmpty())
        return false;
    const_cast<GeoTriangleMesh*>(this)->updateAdjacencyData(false);
    out.clearVertices();

    const auto open = [&triangleKeys](std::uint64_t neighbour) {
        return neighbour == NULL_KEY || !triangleKeys.contains(neighbour);
    };
    std::vector<std::vector<std::uint64_t>> lines;
    BoundingBox<double> box;
    const auto edge = [&](std::uint64_t a, std::uint64_t b) {
        addEdgeAndJoin(lines, std::min(a, b), std::max(a, b));
        box.expandBy(getVertexByKey(a));
        box.expandBy(getVertexByKey(b));
    };
    for (const auto& entry : m_triangles) {
        if (!triangleKeys.contains(entry.first))
            continue;
        const Triangle& t = entry.second;
        if (open(t.mT0))
            edge(t.mV1, t.mV2);
        if (open(t.mT1))
            edge(t.mV0, t.mV2);
        if (open(t.mT2))
            edge(t.mV0, t.mV1);
    }

    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const std::uint64_t key : lines[i]) {
            const Point3<double>& p = getVertexByKey(key);
            if (std::fabs(p.x() - box.max.x()) < 0.001 || std::fabs(p.y() - box.max.y()) < 0.001
                || std::fabs(p.x() - box.min.x()) < 0.001 || std::fabs(p.y() - box.min.y()) < 0.001) {
                out.addPolyline(lines[i]);
                for (std::size_t k = 0; k < lines.size(); ++k)
                    if (k != i)
                        out.addPolyline(lines[k]);
                return true;
            }
        }
    return false;
}

// --- Nested boundaries -------------------------------------------------------

std::vector<GeoTriangleMesh::Boundary> GeoTriangleMesh::boundaryLines(
    bool adjacencyCurrent, rkBase::AbstractProgress* progress) const
{
    if (cancelled(progress))
        return {};
    // The neighbour links are a cache that a const query may refresh.
    if (!adjacencyCurrent)
        const_cast<GeoTriangleMesh*>(this)->updateAdjacencyData(false);

    bool wasCancelled = false;
    const auto patches = patchBoundaryLines(progress, wasCancelled);
    if (wasCancelled)
        return {};

    std::vector<Candidate> candidates;
    for (std::size_t patch = 0; patch < patches.size(); ++patch) {
        for (const KeyPolyStraightLine& line : patches[patch]) {
            if (cancelled(progress))
                return {};
            const std::uint64_t n = line.numberVertices();
            if (n <= 2)
                continue;
            Candidate c;
            c.line = line;
            c.patch = patch;
            const std::uint64_t last = line.isOpen() ? n : n - 1;
            for (std::uint64_t i = 0; i < last; ++i) {
                if (cancelled(progress))
                    return {};
                const Point3<double>& p = getVertexByKey(line.vertexKey(i));
                c.plan.emplace_back(p.x(), p.y());
            }
            try {
                c.simple = c.plan.size() >= 3 && CGAL::is_simple_2(c.plan.begin(), c.plan.end(), Kernel());
                if (!c.simple) {
                    CGAL::convex_hull_2(c.plan.begin(), c.plan.end(), std::back_inserter(c.hull));
                    c.hasHull = c.hull.size() >= 3;
                }
            } catch (...) {
                c.simple = false;
                c.hasHull = false;
            }
            candidates.push_back(std::move(c));
        }
    }

    // Containment of every boundary's first vertex in every other boundary.
    const std::size_t count = candidates.size();
    std::vector<std::unordered_set<long>> containedIn(count);
    std::vector<long> contains(count, 0);
    bool failed = false;
    try {
        for (std::size_t h = 0; h < count && !failed; ++h) {
            for (std::size_t d = 0; d < count; ++d) {
                if (h == d)
                    continue;
                if (cancelled(progress))
                    return {};
                const Point3<double>& p = getVertexByKey(candidates[d].line.vertexKey(0));
                const Point2 point(p.x(), p.y());
                bool inside = false;
                if (candidates[h].simple)
                    inside = strictlyInside(candidates[h].plan, point);
                else if (candidates[h].hasHull)
                    inside = candidates[d].patch == candidates[h].patch && strictlyInside(candidates[h].hull, point);
                else {
                    failed = true;
                    break;
                }
                if (inside) {
                    containedIn[d].insert(static_cast<long>(h));
                    ++contains[h];
                }
            }
        }
    } catch (...) {
        failed = true;
    }

    std::vector<Boundary> result;
    if (failed) {
        for (const Candidate& c : candidates)
            result.emplace_back(Boundary::INVALID, c.line, 0, nullptr, BoundingBox<double>(), std::vector<Boundary>());
        return result;
    }

    Node root;
    const long most = count ? *std::max_element(contains.begin(), contains.end()) : 0;
    for (long n = most; n >= 0; --n)
        for (std::size_t k = 0; k < count; ++k)
            if (contains[k] == n) {
                Node item;
                item.tag = static_cast<long>(k);
                item.record.mStatus = candidates[k].hasHull ? Boundary::APPROXIMATED : Boundary::SIMPLE;
                item.record.mLine = candidates[k].line;
                insertNode(root, std::move(item), containedIn);
            }
    return toRecords(root.children, 0);
}

// --- Boundaries per patch ----------------------------------------------------

std::vector<GeoTriangleMesh::Boundary> GeoTriangleMesh::boundaryLines(bool, const QSet<quint64>& triangleKeys) const
{
    const_cast<GeoTriangleMesh*>(this)->updateAdjacencyData(true);
    bool wasCancelled = false;
    const auto patches = patchBoundaryLines(nullptr, wasCancelled, triangleKeys);

    std::vector<Boundary> result;
    for (const auto& patch : patches) {
        std::vector<Boundary> lines;
        std::vector<std::vector<Point2>> plans;
        for (const KeyPolyStraightLine& line : patch) {
            Boundary record;
            record.mLine = line;
            std::vector<Point2> plan;
            for (std::uint64_t k = 0; k + 1 < line.numberVertices(); ++k) {
                const Point3<double>& p = getVertexByKey(line.vertexKey(k));
                plan.emplace_back(p.x(), p.y());
                record.mBoundingBox.expandBy(p);
            }
            record.mBoundingBox.scaleAboutCentre(1.5);
            bool simple = false;
            try {
                simple = plan.size() >= 3 && CGAL::is_simple_2(plan.begin(), plan.end(), Kernel());
            } catch (...) {
                continue;
            }
            auto* polygon = new Boundary::BoundaryPolygon;
            if (simple)
                for (const Point2& p : plan)
                    polygon->points.emplace_back(p.x(), p.y());
            record.setBoundaryPolygon(polygon, simple ? Boundary::SIMPLE : Boundary::INVALID);
            if (!simple)
                record.mStatus = Boundary::INVALID;
            plans.push_back(simple ? plan : std::vector<Point2>());
            lines.push_back(std::move(record));
        }
        if (lines.empty())
            continue;
        std::size_t exterior = 0;
        if (lines.size() > 1) {
            const bool anyInvalid = std::any_of(
                lines.begin(), lines.end(), [](const Boundary& b) { return b.mStatus == Boundary::INVALID; });
            if (anyInvalid) {
                double largest = 0.0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
                    for (const std::uint64_t key : lines[j].mLine.getVertexKeys()) {
                        const Point3<double>& p = getVertexByKey(key);
                        minX = std::min(minX, p.x());
                        maxX = std::max(maxX, p.x());
                        minY = std::min(minY, p.y());
                        maxY = std::max(maxY, p.y());
                    }
                    const double area = (maxX - minX) * (maxY - minY);
                    if (area > largest) {
                        largest = area;
                        exterior = j;
                    }
                }
            } else {
                long best = 0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    long count = 0;
                    for (std::size_t d = 0; d < lines.size(); ++d) {
                        if (d == j || plans[j].empty())
                            continue;
                        const Point3<double>& p = getVertexByKey(lines[d].mLine.vertexKey(0));
                        try {
                            if (strictlyInside(plans[j], Point2(p.x(), p.y())))
                                ++count;
                        } catch (...) {
                        }
                    }
                    if (count > best) {
                        best = count;
                        exterior = j;
                    }
                }
            }
        }
        Boundary record(lines[exterior]);
        record.mDepth = 0;
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (j != exterior) {
                Boundary child(lines[j]);
                child.mDepth = 1;
                record.mChildren.push_back(std::move(child));
            }
        result.push_back(std::move(record));
    }
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
