#pragma once

#include "model/geo/geo_shapes/Intersection.h"

namespace nquarex::model::geo::geo_shapes {

class Ray3D;
class Triangle;

// The crossing of a ray's line with a triangle (tolerance 0.001). The
// triangle and the ray are referred to, not copied: the caller keeps them
// alive. The hit, when there is one, is the only intersection point.
class TriangleRayIntersection : public Intersection
{
public:
    TriangleRayIntersection(const Triangle& triangle, const Ray3D& ray);

    void setRay(const Ray3D& ray);
    void setTriangle(const Triangle& triangle);
    // The whole line through the ray counts, on both sides of its origin.
    // An origin on a corner (every coordinate within 0.001) is the hit;
    // otherwise no hit for a line parallel to the triangle or passing
    // outside it.
    bool test();
    // A hit at a ray parameter t >= 0, inside the triangle or on its edges.
    bool test1();
    const Point3<double>& point() const { return m_points.front(); }

private:
    const Triangle* m_triangle;
    const Ray3D* m_ray;
};

} // namespace nquarex::model::geo::geo_shapes
