#pragma once

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Plane3DWithLocalAxes.h"
#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// A planar polygon in space over points it does not own. The edge walks use
// the open chain 0 → 1 → … → n − 1.
class Polygon
{
public:
    Polygon() = default;
    explicit Polygon(const std::vector<Point3<double>*>& points)
        : m_points(points)
    {
    }
    Polygon(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys);
    Polygon(const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys);
    Polygon(const std::shared_ptr<GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys);
    Polygon(const Polygon&) = default;
    Polygon& operator=(const Polygon&) = default;
    virtual ~Polygon();

    static Polygon null() { return Polygon(); }

    int numberVertices() const { return int(m_points.size()); }
    const std::vector<Point3<double>*>& points() const { return m_points; }
    // Refers to the given points from now on; they are not copied.
    void setVertices(const std::vector<Point3<double>*>& points) { m_points = points; }
    // Vertex 0; the polygon must have a vertex.
    Point3<double>& localOrigin() const { return *m_points.front(); }
    // Through the first triple (i, i + 1, j) that is not collinear; the
    // default (invalid) plane when there is none.
    Plane3D getPlane() const;
    Point3<double> planeNormal(bool normalised) const { return getPlane().normal(normalised); }
    // (first axis, second axis, normal): first = unit (v1 − v0), second =
    // first × normal.
    std::vector<Point3<double>> localAxes() const;
    Plane3DWithLocalAxes planeAndLocalAxes() const;
    void localVertices(std::vector<Point2D>& out) const;
    void toPolygon2D(Polygon2D& out) const;
    // The open chain's length (the closing edge is not counted).
    double perimeter() const;

private:
    std::vector<Point3<double>*> m_points;
};

} // namespace nquarex::model::geo::geo_shapes
