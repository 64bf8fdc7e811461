#include "model/geo/geo_shapes/Intersection.h"

#include "model/geo/geo_shapes/StraightLine.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

bool withinEachAxis(const Point3<double>& p, const Point3<double>& q, double tol)
{
    return std::fabs(p.x() - q.x()) <= tol && std::fabs(p.y() - q.y()) <= tol && std::fabs(p.z() - q.z()) <= tol;
}

// The first end of b found on a, then the first end of a found on b.
bool endOnOther(const StraightLine& a, const StraightLine& b, const Point3<double>& a1, const Point3<double>& b1,
    const Point3<double>& a2, const Point3<double>& b2, double tol, Point3<double>& out)
{
    for (const Point3<double>* p : {&a2, &b2}) {
        if (a.isPointOnCurve(*p, tol)) {
            out = *p;
            return true;
        }
    }
    for (const Point3<double>* p : {&a1, &b1}) {
        if (b.isPointOnCurve(*p, tol)) {
            out = *p;
            return true;
        }
    }
    return false;
}

} // namespace

bool Intersection::intersectionFiniteLineFiniteLine(const StraightLine& line1, const StraightLine& line2,
    double tol, Point3<double>& out, bool endTest, bool parallelEndTest)
{
    // Each segment's ends ordered by x, the start first on a tie.
    const bool swap1 = line1.v1().x() < line1.v0().x();
    const bool swap2 = line2.v1().x() < line2.v0().x();
    const Point3<double> a1 = swap1 ? line1.v1() : line1.v0();
    const Point3<double> b1 = swap1 ? line1.v0() : line1.v1();
    const Point3<double> a2 = swap2 ? line2.v1() : line2.v0();
    const Point3<double> b2 = swap2 ? line2.v0() : line2.v1();

    if (!(a2.x() <= b1.x() + tol && a1.x() - tol <= b2.x()))
        return false;
    const double lo1 = std::min(a1.y(), b1.y());
    const double hi1 = std::max(a1.y(), b1.y());
    const double lo2 = std::min(a2.y(), b2.y());
    const double hi2 = std::max(a2.y(), b2.y());
    if (lo1 > hi2 + tol || lo2 > hi1 + tol)
        return false;

    if (withinEachAxis(a2, a1, tol) || withinEachAxis(b2, a1, tol)) {
        out = a1;
        return true;
    }
    if (withinEachAxis(a2, b1, tol) || withinEachAxis(b2, b1, tol)) {
        out = b1;
        return true;
    }

    Point3<double> t1 = line1.tangent();
    Point3<double> t2 = line2.tangent();
    t1.normalise(1e-6);
    t2.normalise(1e-6);
    const bool parallel = std::fabs(std::fabs(t1.dotProduct(t2)) - 1.0) <= 1e-4;
    if (parallel)
        return parallelEndTest && endOnOther(line1, line2, a1, b1, a2, b2, tol, out);
    if (endTest && endOnOther(line1, line2, a1, b1, a2, b2, tol, out))
        return true;

    const Point3<double> d1 = b1 - a1;
    const Point3<double> d2 = b2 - a2;
    const Point3<double> w = a2 - a1;
    double s = 0.0;
    double u = 0.0;
    double det = d1.y() * d2.x() - d2.y() * d1.x();
    if (std::fabs(det) > tol) {
        s = (w.y() * d2.x() - d2.y() * w.x()) / det;
        u = (w.y() * d1.x() - d1.y() * w.x()) / det;
    } else {
        det = d1.z() * d2.y() - d2.z() * d1.y();
        if (std::fabs(det) >= tol) {
            s = (w.z() * d2.y() - d2.z() * w.y()) / det;
            u = (w.z() * d1.y() - d1.z() * w.y()) / det;
        } else {
            det = d1.z() * d2.x() - d2.z() * d1.x();
            if (std::fabs(det) < tol)
                return false;
            s = (w.z() * d2.x() - d2.z() * w.x()) / det;
            u = (w.z() * d1.x() - d1.z() * w.x()) / det;
        }
    }
    if (s < -1e-4 || s > 1.0001 || u < -1e-4 || u > 1.0001)
        return false;
    const Point3<double> p = a1 + d1 * s;
    const Point3<double> q = a2 + d2 * u;
    const double gap = p.samePoint(q, 1e-6) ? 0.0 : (p - q).length();
    const double shorter = std::min(d1.length(), d2.length());
    const double rel = shorter > 0.0 ? gap / shorter : tol;
    if (rel < tol) {
        out = p;
        return true;
    }
    return false;
}

} // namespace nquarex::model::geo::geo_shapes
