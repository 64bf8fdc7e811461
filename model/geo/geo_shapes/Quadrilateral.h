#pragma once

#include "model/geo/geo_shapes/StraightLine.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;

// A view over four corners (grid or mesh cells).
class Quadrilateral
{
public:
    Quadrilateral() = default;
    Quadrilateral(
        const Point3<double>& p, const Point3<double>& q, const Point3<double>& r, const Point3<double>& s);
    Quadrilateral(
        const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
    Quadrilateral(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2, std::uint64_t k3);
    Quadrilateral(const std::shared_ptr<GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2, std::uint64_t k3);
    // From a KeyQuadrilateral, or anything with getV0Key … getV3Key.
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
    void edge0(StraightLine& out) const { edge(0, out); }
    void edge3(StraightLine& out) const { edge(3, out); }
    // Refer to the point as corner 2 or 3; it is held by address.
    void setV2(const Point3<double>& p) { m_corners[2] = const_cast<Point3<double>*>(&p); }
    void setV3(const Point3<double>& p) { m_corners[3] = const_cast<Point3<double>*>(&p); }
    // Refers to the four points as corners 0 to 3; they are not copied.
    void setV0V1V2V3(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2,
        const Point3<double>& p3)
    {
        m_corners[0] = const_cast<Point3<double>*>(&p0);
        m_corners[1] = const_cast<Point3<double>*>(&p1);
        m_corners[2] = const_cast<Point3<double>*>(&p2);
        m_corners[3] = const_cast<Point3<double>*>(&p3);
    }
    double edge0Length() const;
    double edge2Length() const;
    double edge3Length() const;
    // Writes the null point into the four corner points themselves.
    void makeNull();
    bool isInsideBbox(const BoundingBox<double>& box, bool onFace) const;

private:
    Point3<double>* m_corners[4] = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace nquarex::model::geo::geo_shapes
