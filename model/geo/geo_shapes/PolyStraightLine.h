#pragma once

#include "model/geo/geo_shapes/StraightLine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// A polyline in space over points it does not own. Segment i runs from
// vertex i to vertex i + 1. Parametric values u run from 0 at the first
// vertex to 1 at the last, proportional to length.
class PolyStraightLine
{
public:
    PolyStraightLine() = default;
    explicit PolyStraightLine(const std::vector<Point3<double>*>& points)
        : m_points(points)
    {
    }
    PolyStraightLine(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys);
    PolyStraightLine(
        const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys);
    PolyStraightLine(const std::shared_ptr<GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys);
    PolyStraightLine(const PolyStraightLine& other) = default;
    PolyStraightLine& operator=(const PolyStraightLine& other) = default;
    virtual ~PolyStraightLine();

    static PolyStraightLine null() { return PolyStraightLine(); }

    int numberVertices() const { return int(m_points.size()); }
    const std::vector<Point3<double>*>& points() const { return m_points; }
    // Refers to the given points from now on; they are not copied.
    void setVertices(const std::vector<Point3<double>*>& points) { m_points = points; }
    const Point3<double>& vertex(int i) const { return *m_points[std::size_t(i)]; }
    // Writes p into the point that vertex i refers to (the shape changes).
    void setVertex(const Point3<double>& p, int i);
    void reverse();
    void segments(std::vector<StraightLine>& out) const;

    double length() const;
    std::vector<double> pointParametricValues() const;
    bool isPointOnCurve(const Point3<double>& p, double tol) const;
    int curveSegmentIndex(double u, double tol) const;
    static int curveSegmentIndexOpt(double u, const std::vector<double>& values, int start);
    double parametricVariable(const Point3<double>& p, double tol) const;
    double parametricVariableOpt(const Point3<double>& p, double tol, double totalLength,
        const std::vector<StraightLine>& segments, int count) const;
    double closestPoint(const Point3<double>& p, Point3<double>& q, double& dist, double tol) const;
    double closestPointOpt(const Point3<double>& p, Point3<double>& q, double& dist, double tol,
        double totalLength, const std::vector<StraightLine>& segments, int count) const;
    bool pointAlongCurveFromV0(
        int& index, Point3<double>& q, double u, const std::vector<double>& values, double totalLength) const;
    // count new points at equal spacing; the caller owns (and deletes) them.
    std::vector<Point3<double>*> equidistantPointsOnCurve(int count, double tol) const;

private:
    // The length a segment adds to length(): 0 for ends within 1e-6 per
    // coordinate or a length not above 1e-6.
    static double countedLength(const Point3<double>& a, const Point3<double>& b);

    std::vector<Point3<double>*> m_points;
};

} // namespace nquarex::model::geo::geo_shapes
