#include "model/geo/geo_shapes/IntersectTriangleWithSegments.h"

#include "model/geo/geo_shapes/IntersectSurfaceSSegment.h"
#include "model/inc/NullKey.h"
#include "model/maths/Invert4x4.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/intersections.h>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point2 = Kernel::Point_2;
using Point3e = Kernel::Point_3;
using Segment2 = Kernel::Segment_2;
using Triangle2 = Kernel::Triangle_2;
using Triangle3 = Kernel::Triangle_3;
using Ray3 = Kernel::Ray_3;

Matrix4x4<double> zeroMatrix()
{
    const double zeros[16] = {};
    return Matrix4x4<double>(zeros);
}
} // namespace

struct IntersectTriangleWithSegments::TriangleData {
    BoundingBox<double> boundingBox;
    Triangle3 triangle3;
    Triangle2 triangle2;
    unsigned long long vertexKeys[3];
    double maxZ;
};

struct SegmentTriangleIntersection2D::SegmentData {
    Segment2 segment;
};

namespace {

// Where an end of the projected stretch lies on the projected triangle;
// corners are tested before edges, so an end at a corner names the vertex.
void locateEnd(const Point2& q, const IntersectTriangleWithSegments::TriangleData& t, IntersectSurfaceSSeg& end)
{
    const Triangle2& tri = t.triangle2;
    const auto* keys = t.vertexKeys;
    for (int i = 0; i < 3; ++i) {
        if (q == tri.vertex(i)) {
            end.setOnTriangleEdge(keys[i], NULL_KEY, end.m_insideTriangleKey);
            return;
        }
    }
    // Edges in the order opposite corner 0, 1, 2; the lower-numbered corner's
    // key comes first.
    static constexpr int edges[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (const auto& e : edges) {
        if (Segment2(tri.vertex(e[0]), tri.vertex(e[1])).has_on(q)) {
            end.setOnTriangleEdge(keys[e[0]], keys[e[1]], end.m_insideTriangleKey);
            return;
        }
    }
}

// Whether the segment and a side or a triangle have a stretch of positive
// length in common; degenerate operands never do.
template<class Other>
bool sharesStretch(const Segment2& segment, const Other& other)
{
    if (segment.is_degenerate() || other.is_degenerate())
        return false;
    const auto hit = CGAL::intersection(segment, other);
    if (!hit)
        return false;
    const Segment2* s = boost::get<Segment2>(&*hit);
    return s && !s->is_degenerate();
}

// Drops a plane point straight down from above the triangle onto the
// triangle's supporting plane; fails when the plane contains the vertical.
bool lift(const Point2& q, const IntersectTriangleWithSegments::TriangleData& t, Point3<double>& out)
{
    const Point3e top(q.x(), q.y(), Kernel::FT(t.maxZ) + 1);
    const Ray3 down(top, Kernel::Vector_3(0, 0, -1));
    const auto hit = CGAL::intersection(down, t.triangle3.supporting_plane());
    if (!hit)
        return false;
    const Point3e* p = boost::get<Point3e>(&*hit);
    if (!p)
        return false;
    out = Point3<double>(CGAL::to_double(p->x()), CGAL::to_double(p->y()), CGAL::to_double(p->z()));
    return true;
}

} // namespace

IntersectTriangleWithSegments::IntersectTriangleWithSegments(const Point3<double>& direction)
    : m_rotation(zeroMatrix())
    , m_inverseRotation(zeroMatrix())
{
    const bool vertical = direction.x() == 0.0 && direction.y() == 0.0
        && (direction.z() == 1.0 || direction.z() == -1.0);
    if (vertical)
        return;
    m_rotated = true;
    // d and -d give one frame: the direction is turned to a non-negative x.
    Point3<double> n = direction;
    if (!(n.x() >= 0.0))
        n = Point3<double>(-n.x(), -n.y(), -n.z());
    const Point3<double> axis = n ^ Point3<double>(0.0, 0.0, 1.0);
    double theta;
    if (!(n.z() > -1.0))
        theta = M_PI;
    else if (n.z() >= 1.0)
        theta = 0.0;
    else
        theta = std::acos(n.z());
    // rotate() turns the opposite way, so -theta carries n onto +z.
    m_rotation = Matrix4x4<double>();
    m_rotation.rotate(axis, -theta);
    m_inverseRotation = math::invert4x4(m_rotation);
}

IntersectTriangleWithSegments::IntersectTriangleWithSegments(unsigned long long triangleKey,
    const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2, unsigned long long k0,
    unsigned long long k1, unsigned long long k2, const Point3<double>& direction)
    : IntersectTriangleWithSegments(direction)
{
    setTriangle(triangleKey, p0, p1, p2, k0, k1, k2);
}

IntersectTriangleWithSegments::~IntersectTriangleWithSegments() = default;

void IntersectTriangleWithSegments::setTriangle(unsigned long long /*triangleKey*/, const Point3<double>& p0,
    const Point3<double>& p1, const Point3<double>& p2, unsigned long long k0, unsigned long long k1,
    unsigned long long k2)
{
    Point3<double> c[3] = {p0, p1, p2};
    if (m_rotated) {
        for (auto& p : c)
            p = m_rotation.transform(p);
    }
    auto data = std::make_shared<TriangleData>();
    double minX = c[0].x(), maxX = c[0].x(), minY = c[0].y(), maxY = c[0].y();
    double maxZ = c[0].z();
    for (const auto& p : c) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        maxZ = std::max(maxZ, p.z());
    }
    // Compared in x and y only: the z range is a fixed unit.
    data->boundingBox = BoundingBox<double>(Point3<double>(minX, minY, 0.0), Point3<double>(maxX, maxY, 1.0));
    data->triangle3 = Triangle3(Point3e(c[0].x(), c[0].y(), c[0].z()), Point3e(c[1].x(), c[1].y(), c[1].z()),
        Point3e(c[2].x(), c[2].y(), c[2].z()));
    data->triangle2 = Triangle2(Point2(c[0].x(), c[0].y()), Point2(c[1].x(), c[1].y()), Point2(c[2].x(), c[2].y()));
    data->vertexKeys[0] = k0;
    data->vertexKeys[1] = k1;
    data->vertexKeys[2] = k2;
    data->maxZ = maxZ;
    // Degenerate in space, not in projection: a triangle seen edge-on is
    // valid but never yields a hit.
    m_triangleValid = !data->triangle3.is_degenerate();
    m_triangleData = std::move(data);
}

bool IntersectTriangleWithSegments::intersect(
    const Point3<double>& p0, const Point3<double>& p1, IntersectSurfaceSSegment& segment) const
{
    if (!m_triangleValid || !m_triangleData)
        return false;
    const TriangleData& t = *m_triangleData;
    const auto project = [this](const Point3<double>& p) {
        if (!m_rotated)
            return Point2(p.x(), p.y());
        const double* r = m_rotation.data();
        return Point2(r[0] * p.x() + r[1] * p.y() + r[2] * p.z() + r[3],
            r[4] * p.x() + r[5] * p.y() + r[6] * p.z() + r[7]);
    };
    const Segment2 s(project(p0), project(p1));
    if (s.is_degenerate())
        return false;
    const auto hit = CGAL::intersection(s, t.triangle2);
    if (!hit)
        return false;
    const Segment2* stretch = boost::get<Segment2>(&*hit);
    if (!stretch || stretch->is_degenerate())
        return false;
    Point2 a = stretch->source();
    Point2 b = stretch->target();
    // Keep the stretch running the way the segment does.
    if ((b - a) * s.to_vector() < 0)
        std::swap(a, b);

    locateEnd(a, t, segment.start);
    locateEnd(b, t, segment.end);

    Point3<double> A;
    Point3<double> B;
    if (!lift(a, t, A) || !lift(b, t, B))
        return false;
    if (m_rotated) {
        A = m_inverseRotation.transform(A);
        B = m_inverseRotation.transform(B);
    }
    segment.start.point = A;
    segment.end.point = B;
    return true;
}

bool IntersectTriangleWithSegments::intersectsBBox(const BoundingBox<double>& box) const
{
    if (!m_triangleData || box.invalid())
        return false;
    BoundingBox<double> seen;
    if (m_rotated) {
        for (int i = 0; i < 8; ++i) {
            const Point3<double> corner((i & 1) ? box.max.x() : box.min.x(), (i & 2) ? box.max.y() : box.min.y(),
                (i & 4) ? box.max.z() : box.min.z());
            seen.expandBy(m_rotation.transform(corner));
        }
    } else {
        seen = box;
    }
    return seen.intersects(m_triangleData->boundingBox, true);
}

SegmentTriangleIntersection2D::SegmentTriangleIntersection2D(double x0, double y0, double x1, double y1)
    : m_segmentData(std::make_shared<SegmentData>(SegmentData {Segment2(Point2(x0, y0), Point2(x1, y1))}))
{
}

SegmentTriangleIntersection2D::~SegmentTriangleIntersection2D() = default;

bool SegmentTriangleIntersection2D::overlapsTriangle(
    double x0, double y0, double x1, double y1, double x2, double y2) const
{
    const Segment2& segment = m_segmentData->segment;
    const Point2 a(x0, y0);
    const Point2 b(x1, y1);
    const Point2 c(x2, y2);
    const Triangle2 triangle(a, b, c);
    if (triangle.is_degenerate()) {
        // A flat triangle covers no area: only its sides can share a stretch.
        return sharesStretch(segment, Segment2(a, b)) || sharesStretch(segment, Segment2(b, c))
            || sharesStretch(segment, Segment2(c, a));
    }
    return sharesStretch(segment, triangle);
}

} // namespace nquarex::model::geo::geo_shapes
