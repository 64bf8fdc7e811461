#pragma once

#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// A segment in space over two points it does not own (shape vertices or the
// caller's points): a view that sees later changes of its points.
class StraightLine
{
public:
    // Both ends at the shared null point.
    StraightLine();
    StraightLine(const Point3<double>& a, const Point3<double>& b);
    StraightLine(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1);
    // The third key is not used.
    StraightLine(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2);
    StraightLine(
        const std::shared_ptr<GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2);
    StraightLine(const StraightLine& other) = default;
    StraightLine& operator=(const StraightLine& other) = default;
    virtual ~StraightLine();

    static StraightLine null() { return StraightLine(); }

    const Point3<double>& v0() const { return *V0; }
    const Point3<double>& v1() const { return *V1; }
    // Refer to the point as an end; it is held by address and must outlive the line.
    void setV0(const Point3<double>& p) { V0 = const_cast<Point3<double>*>(&p); }
    void setV1(const Point3<double>& p) { V1 = const_cast<Point3<double>*>(&p); }

    Point3<double> tangent() const { return *V1 - *V0; }
    Point3<double> tangentReverse() const { return *V0 - *V1; }
    Point3<double> midPoint() const { return (*V0 + *V1) * 0.5; }
    double length() const { return (*V1 - *V0).length(); }
    static double distanceBetweenTwoPointsAlongCurve(const Point3<double>& a, const Point3<double>& b);

    // a, b match V0, V1 in either order, every coordinate within tol.
    bool equal(const Point3<double>& a, const Point3<double>& b, double tol) const;
    bool equal(const StraightLine& line, double tol) const { return equal(*line.V0, *line.V1, tol); }

    double minimumDistance(const Point3<double>& p, double tol) const;
    bool isPointOnCurve(const Point3<double>& p, double tol) const;
    // The parameter t of the closest point q; dist gets |p - q|.
    double closestPoint(const Point3<double>& p, Point3<double>& q, double& dist, double tol) const;
    // t from the first coordinate (x, y, z) along which the segment extends
    // by more than tol; 0 for a segment without such a coordinate.
    double parametricVariable(const Point3<double>& p, double tol) const;
    // Throws nquarex::Exception for t outside [0, 1] beyond tol.
    Point3<double> pointOnLine(double t, double tol) const;
    Point3<double> pointAlongLineFromV0(double d) const;
    Point3<double> pointAlongLineFromV1(double d) const;
    Point3<double> pointAlongLineFromMidPointTowardV0(double d) const;
    Point3<double> pointAlongLineFromMidPointTowardV1(double d) const;

    Point3<double>* V0;
    Point3<double>* V1;
};

} // namespace nquarex::model::geo::geo_shapes
