#include "model/geo/geo_shapes/StraightLine.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "utilities/Exception.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
// The one point every null segment refers to.
Point3<double> s_nullPoint = Point3<double>::null();

Point3<double>* vertexPointer(const GeoVertexShape& shape, std::uint64_t key)
{
    // Segments are views that may write through (PolyStraightLine::setVertex).
    return const_cast<Point3<double>*>(&shape.getVertexByKey(key));
}
} // namespace

StraightLine::StraightLine()
    : V0(&s_nullPoint)
    , V1(&s_nullPoint)
{
}

StraightLine::StraightLine(const Point3<double>& a, const Point3<double>& b)
    : V0(const_cast<Point3<double>*>(&a))
    , V1(const_cast<Point3<double>*>(&b))
{
}

StraightLine::StraightLine(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1)
    : V0(vertexPointer(shape, k0))
    , V1(vertexPointer(shape, k1))
{
}

StraightLine::StraightLine(
    const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t)
    : StraightLine(*shape, k0, k1)
{
}

StraightLine::StraightLine(
    const std::shared_ptr<GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t)
    : StraightLine(*shape, k0, k1)
{
}

StraightLine::~StraightLine() = default;

double StraightLine::distanceBetweenTwoPointsAlongCurve(const Point3<double>& a, const Point3<double>& b)
{
    return (a - b).length();
}

bool StraightLine::equal(const Point3<double>& a, const Point3<double>& b, double tol) const
{
    return (V0->samePoint(a, tol) && V1->samePoint(b, tol))
        || (V0->samePoint(b, tol) && V1->samePoint(a, tol));
}

double StraightLine::minimumDistance(const Point3<double>& p, double tol) const
{
    const Point3<double> d = *V1 - *V0;
    const double dd = d.dotProduct(d);
    if (dd < tol)
        return (p - *V0).length();
    const double k = (p - *V0).dotProduct(d) / dd;
    if (k > 0.0 && k < 1.0 + tol)
        return (p - (*V0 + d * k)).length();
    return std::min((p - *V1).length(), (p - *V0).length());
}

bool StraightLine::isPointOnCurve(const Point3<double>& p, double tol) const
{
    if (V0->samePoint(p, tol) || V1->samePoint(p, tol))
        return true;
    return minimumDistance(p, tol) < tol;
}

double StraightLine::closestPoint(const Point3<double>& p, Point3<double>& q, double& dist, double tol) const
{
    const Point3<double> d = *V1 - *V0;
    double t = 0.0;
    if (d.dotProduct(p - *V1) >= tol) {
        q = *V1;
        t = 1.0;
    } else {
        const double m = d.dotProduct(p - *V0);
        const double dd = d.dotProduct(d);
        if (m <= tol || dd <= tol) {
            q = *V0;
            t = 0.0;
        } else {
            t = m / dd;
            q = *V0 + d * t;
        }
    }
    dist = (p - q).length();
    return t;
}

double StraightLine::parametricVariable(const Point3<double>& p, double tol) const
{
    const Point3<double> d = *V1 - *V0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) > tol)
            return (p[i] - (*V0)[i]) / d[i];
    }
    return 0.0;
}

Point3<double> StraightLine::pointOnLine(double t, double tol) const
{
    static const char* text = "StraightLine.pointOnLine(...,t,...); t out of range [0:1]";
    if (std::fabs(t) < tol)
        t = 0.0;
    else if (std::fabs(t - 1.0) < tol)
        t = 1.0;
    else if (t < 0.0 || std::isnan(t))
        throw nquarex::Exception(0, text, "StraightLine", 0);
    if (t - 1.0 > tol)
        throw nquarex::Exception(0, text, "StraightLine", 0);
    if (t == 0.0)
        return *V0;
    if (t == 1.0)
        return *V1;
    return *V0 + (*V1 - *V0) * t;
}

Point3<double> StraightLine::pointAlongLineFromV0(double d) const
{
    return V0->pointAlongVector(tangent(), d);
}

Point3<double> StraightLine::pointAlongLineFromV1(double d) const
{
    return V1->pointAlongVector(tangentReverse(), d);
}

Point3<double> StraightLine::pointAlongLineFromMidPointTowardV0(double d) const
{
    return midPoint().pointAlongVector(tangentReverse(), d);
}

Point3<double> StraightLine::pointAlongLineFromMidPointTowardV1(double d) const
{
    return midPoint().pointAlongVector(tangent(), d);
}

} // namespace nquarex::model::geo::geo_shapes
