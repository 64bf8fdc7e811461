#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

class IntersectSurfaceSSegment;

// Lays line segments onto one triangle of a mesh along a fixed direction:
// for a segment it finds the stretch whose projection along the direction
// falls on the projected triangle and places that stretch on the triangle.
// The direction becomes the z axis of a projection frame fixed at
// construction; triangles are then set one after another and every
// candidate segment is tested against the current one. All decisions
// (overlap, ends on corners or edges, degenerate triangles) are exact;
// only the final end points are rounded to doubles.
//
// Copies share the current triangle. An object and its copies belong to
// one thread at a time.
class IntersectTriangleWithSegments
{
public:
    // The direction must be a unit vector; it is not normalised.
    explicit IntersectTriangleWithSegments(const Point3<double>& direction);
    IntersectTriangleWithSegments(unsigned long long triangleKey, const Point3<double>& p0,
        const Point3<double>& p1, const Point3<double>& p2, unsigned long long k0,
        unsigned long long k1, unsigned long long k2, const Point3<double>& direction);
    IntersectTriangleWithSegments(const IntersectTriangleWithSegments& other) = default;
    IntersectTriangleWithSegments& operator=(const IntersectTriangleWithSegments& other) = default;
    ~IntersectTriangleWithSegments();

    // Makes (p0, p1, p2) with vertex keys (k0, k1, k2) the current triangle.
    // The triangle key is not kept: the caller writes it into the segment
    // record it prepares.
    void setTriangle(unsigned long long triangleKey, const Point3<double>& p0, const Point3<double>& p1,
        const Point3<double>& p2, unsigned long long k0, unsigned long long k1, unsigned long long k2);
    // False for a degenerate current triangle (collinear or coincident
    // corners); such a triangle never yields a hit.
    bool valid() const { return m_triangleValid; }

    // Places the part of p0-p1 that lies over the current triangle onto
    // it. True only for an overlap of positive length that could be placed;
    // the record's ends then hold the stretch (start towards p0) and, for an
    // end on a corner or an edge, where it lies. The caller prepares the
    // record: zero points, the current triangle's key as each end's inside
    // triangle key, every other key NULL_KEY.
    bool intersect(const Point3<double>& p0, const Point3<double>& p1, IntersectSurfaceSSegment& segment) const;
    // Whether a model-space box, seen along the direction, can overlap the
    // current triangle (boxes that only touch overlap).
    bool intersectsBBox(const BoundingBox<double>& box) const;

    // The frame matrices (all zero when the direction is exactly vertical).
    const Matrix4x4<double>& rotation() const { return m_rotation; }
    const Matrix4x4<double>& inverseRotation() const { return m_inverseRotation; }
    bool rotated() const { return m_rotated; }

    struct TriangleData;

private:
    Matrix4x4<double> m_rotation;
    Matrix4x4<double> m_inverseRotation;
    bool m_rotated = false;
    bool m_triangleValid = true;
    std::shared_ptr<const TriangleData> m_triangleData;
};

// One fixed segment of the plane tested against many triangles for an
// overlap of positive length, decided exactly. Copies share the segment.
class SegmentTriangleIntersection2D
{
public:
    SegmentTriangleIntersection2D(double x0, double y0, double x1, double y1);
    SegmentTriangleIntersection2D(const SegmentTriangleIntersection2D&) = default;
    SegmentTriangleIntersection2D& operator=(const SegmentTriangleIntersection2D&) = default;
    ~SegmentTriangleIntersection2D();

    // True when the segment and the triangle (which may be degenerate) share
    // a stretch of positive length; a single common point is no overlap.
    bool overlapsTriangle(double x0, double y0, double x1, double y1, double x2, double y2) const;

    struct SegmentData;

private:
    std::shared_ptr<const SegmentData> m_segmentData;
};

} // namespace nquarex::model::geo::geo_shapes
