#include "model/geo/geo_shapes/TriangleRayIntersection.h"

#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/Triangle.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

TriangleRayIntersection::TriangleRayIntersection(const Triangle& triangle, const Ray3D& ray)
    : Intersection(0.001)
    , m_triangle(&triangle)
    , m_ray(&ray)
{
}

void TriangleRayIntersection::setRay(const Ray3D& ray)
{
    m_ray = &ray;
}

void TriangleRayIntersection::setTriangle(const Triangle& triangle)
{
    m_triangle = &triangle;
}

namespace {

// Möller and Trumbore: the line parameter t and the barycentric u, v of the
// crossing; false when the line runs parallel to the triangle.
bool crossing(const Triangle& triangle, const Ray3D& ray, double parallel, double& t, double& u, double& v)
{
    const Point3<double> e1 = triangle.getV1() - triangle.getV0();
    const Point3<double> e2 = triangle.getV2() - triangle.getV0();
    const Point3<double> p = ray.getDirection() ^ e2;
    const double det = e1 * p;
    if (std::fabs(det) < parallel)
        return false;
    const Point3<double> s = ray.getOrigin() - triangle.getV0();
    u = (s * p) / det;
    const Point3<double> q = s ^ e1;
    v = (ray.getDirection() * q) / det;
    t = (e2 * q) / det;
    return true;
}

} // namespace

bool TriangleRayIntersection::test()
{
    m_points.clear();
    const Point3<double>& origin = m_ray->getOrigin();
    for (const Point3<double>* corner : {&m_triangle->getV0(), &m_triangle->getV1(), &m_triangle->getV2()}) {
        if (origin.samePoint(*corner, m_tolerance)) {
            m_points.push_back(origin);
            return true;
        }
    }
    double t = 0, u = 0, v = 0;
    if (!crossing(*m_triangle, *m_ray, m_tolerance, t, u, v))
        return false;
    if (u < 0.0 || v < 0.0 || u + v > 1.0)
        return false;
    m_points.push_back(origin + m_ray->getDirection() * t);
    return true;
}

bool TriangleRayIntersection::test1()
{
    m_points.clear();
    const Point3<double> normal = (m_triangle->getV1() - m_triangle->getV0()) ^ (m_triangle->getV2() - m_triangle->getV0());
    if (std::fabs(normal * m_ray->getDirection()) <= 1e-20)
        return false;
    double t = 0, u = 0, v = 0;
    if (!crossing(*m_triangle, *m_ray, 0.0, t, u, v))
        return false;
    if (t < 0.0 || u < 0.0 || v < 0.0 || u + v > 1.0)
        return false;
    m_points.push_back(m_ray->getOrigin() + m_ray->getDirection() * t);
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
