#pragma once

#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/Polygon2D.h"
#include "model/geo/geo_shapes/ProgressiveHandler.h"
#include "model/geo/geo_shapes/StraightLine.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;
class GeoPolygon;
class GeoPolylineCollection;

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

// A view over four corners (grid or mesh cells).
class Quadrilateral
{
public:
    Quadrilateral() = default;
    Quadrilateral(const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, const Point3<double>& s);
    Quadrilateral(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
    Quadrilateral(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2, std::uint64_t k3);
    Quadrilateral(const std::shared_ptr<GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2, std::uint64_t k3);
    // From a KeyQuadrilateral (Part 0.19), or anything with getV0Key … getV3Key.
    template<class KeyQuad>
    Quadrilateral(const GeoVertexShape& shape, const KeyQuad& keys)
        : Quadrilateral(shape, keys.getV0Key(), keys.getV1Key(), keys.getV2Key(), keys.getV3Key())
    {
    }
    Quadrilateral(const Quadrilateral&) = default;
    Quadrilateral& operator=(const Quadrilateral&) = default;
    virtual ~Quadrilateral();

    void set(const Quadrilateral& other) { *this = other; }
    const Point3<double>& corner(int i) const { return *m_corners[i]; }

    void centroid(Point3<double>& out) const;
    // (c1 − c0) × (c2 − c0) normalised; (0, 0, 1) and false below 1e-5.
    bool normal(Point3<double>& out) const;
    bool dipAzimuth(double& dip, double& azimuth) const;
    void edge(int i, StraightLine& out) const;
    void edge3(StraightLine& out) const { edge(3, out); }
    double edge0Length() const;
    double edge2Length() const;
    double edge3Length() const;
    // Writes the null point into the four corner points themselves.
    void makeNull();
    bool isInsideBbox(const BoundingBox<double>& box, bool onFace) const;

private:
    Point3<double>* m_corners[4] = {nullptr, nullptr, nullptr, nullptr};
};

// An oriented rectangle of given size centred on the local origin: the first
// axis runs along the width, the second along the height.
class Rectangle
{
public:
    Rectangle() = default;
    Rectangle(const Point3<double>& centre, const Point3<double>& normal, double width, double height);
    // Angles in degrees, each applied clockwise seen from the positive end
    // of its axis: the turn about z first, the tilt about x, the azimuth
    // about z last.
    Rectangle(const Point3<double>& centre, double azimuth, double tilt, double turn, double width, double height);

    void setHeight(double h) { m_height = h; }
    void setWidth(double w) { m_width = w; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const Plane3DWithLocalAxes& planeWithLocalAxes() const { return m_plane; }

    // centre − W − H, centre − W + H, centre + W + H, centre + W − H.
    std::vector<Point3<double>> corners() const;
    void buildPolygon(GeoPolygon& polygon) const;
    // The four corners and the first again (a closed outline of five).
    void buildPolyline(GeoPolylineCollection& polylines) const;

private:
    Plane3DWithLocalAxes m_plane;
    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
