#pragma once

namespace nquarex::model::geo::geo_shapes {

// The common base of the shape-with-shape intersection finders: the
// tolerance their segment tests use. Finders are made on the stack for one
// search and have no virtual operations.
class GeoShapeIntersections
{
public:
    GeoShapeIntersections() = default;
    GeoShapeIntersections(const GeoShapeIntersections&) = default;
    GeoShapeIntersections& operator=(const GeoShapeIntersections&) = default;

    double getTolerance() const { return m_tolerance; }
    void setTolerance(double tolerance) { m_tolerance = tolerance; }

protected:
    double m_tolerance = 0.001;
};

} // namespace nquarex::model::geo::geo_shapes
