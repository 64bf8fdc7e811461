#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"
#include "model/mechanics/FiniteStrainTensor.h"

#include <cstdint>
#include <memory>

namespace nquarex::model {
class FiniteStrainTensor3D;
class Matrix3x3;
} // namespace nquarex::model

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;
class StraightLine;

// A light view of three points it does not own: mesh faces, the corners of
// polygon triangulations, constraint and strain elements. The caller keeps
// the points alive while the triangle is used. The vertex order gives the
// orientation: the normal is (V1 - V0) × (V2 - V0), upwards for vertices
// running counter-clockwise seen from above. Edge i is opposite vertex i.
class Triangle
{
public:
    Triangle() = default;
    Triangle(Point3<double>* v0, Point3<double>* v1, Point3<double>* v2)
        : V0(v0)
        , V1(v1)
        , V2(v2)
    {
    }
    // The shape's points of the three keys, in its vertex storage.
    Triangle(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2);
    Triangle(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2);
    Triangle(const Triangle&) = default;
    Triangle& operator=(const Triangle&) = default;

    const Point3<double>& getV0() const { return *V0; }
    const Point3<double>& getV1() const { return *V1; }
    const Point3<double>& getV2() const { return *V2; }
    void setV0(Point3<double>* v) { V0 = v; }
    void setV1(Point3<double>* v) { V1 = v; }
    void setV2(Point3<double>* v) { V2 = v; }
    void setV0V1V2(Point3<double>* v0, Point3<double>* v1, Point3<double>* v2)
    {
        V0 = v0;
        V1 = v1;
        V2 = v2;
    }

    // The unit normal; false and (0, 0, 1) when the cross product of the
    // edges is shorter than 1e-5.
    bool normal(Point3<double>& n) const;
    // Dip (degrees below horizontal) and dip azimuth of the plane; false
    // (outputs untouched) for a degenerate triangle.
    bool dipAzimuth(double& dip, double& azimuth) const;
    // Heron's formula; 0 when s(s-a)(s-b)(s-c) is below 1e-6.
    double area() const;
    bool isValid(double tolerance) const { return tolerance < area(); }
    // 2·area / L² with L the strictly longest edge; 1 without one.
    double aspectRatio() const;
    void centroid(Point3<double>& c) const;
    // Twice the mean distance of the vertices from the centroid.
    double faceSize() const;
    void boundingBoxMinMaxPoints(Point3<double>& min, Point3<double>& max) const;
    BoundingBox<double> boundingBox() const;
    // The index of the vertex nearest to point (ties to the lower index) and
    // its distance; -1 when none is nearer than the largest double.
    int closestVertex(const Point3<double>& point, double& distance) const;
    // Edge i as a segment: 0 = (V1, V2), 1 = (V2, V0), any other = (V0, V1).
    void edge(int i, StraightLine& line) const;
    void edge0(StraightLine& line) const { edge(0, line); }
    void edge1(StraightLine& line) const { edge(1, line); }
    void edge2(StraightLine& line) const { edge(2, line); }
    double edge0Length() const { return (*V1 - *V2).length(); }
    double edge1Length() const { return (*V2 - *V0).length(); }
    double edge2Length() const { return (*V0 - *V1).length(); }
    // The interior angles at V0, V1, V2 by the law of cosines, in radians
    // or degrees.
    void interiorVertexAngles(double& a0, double& a1, double& a2, bool degrees) const;
    // The values at the vertices weighted by the point's area coordinates.
    double interpolation(const Point3<double>& point, double value0, double value1, double value2) const;
    // Whether all three vertices lie in the box, or, when tolerant, on one
    // of its faces within 1e-6.
    bool isInsideBbox(const BoundingBox<double>& box, bool tolerant) const;
    // Rows of matrix: the dip, strike and normal directions, a right-handed
    // orthonormal frame (dip pointing up the slope for an upward normal).
    // False for a normal pointing straight down, which has no strike.
    bool localAxes_dip_strike_normal(Matrix3x3& matrix) const;
    // The rigid motion forward that lays the triangle flat about its
    // centroid at the origin, its inverse, and the moved vertices. False
    // for a degenerate or downward-facing triangle.
    bool rotationToXYPlane(
        Matrix4x4<double>& forward, Matrix4x4<double>& inverse, Point3<double>& p0, Point3<double>& p1, Point3<double>& p2) const;
    // Writes this triangle's vertices scaled per axis about origin (the
    // coordinate origin for the null point) into out's points.
    void scaledTriangle(double sx, double sy, double sz, const Point3<double>& origin, Triangle& out) const;
    void scaledTriangle(double sx, double sy, double sz, Triangle& out) const
    {
        scaledTriangle(sx, sy, sz, Point3<double>::null(), out);
    }
    void scaledTriangleAboutCentroid(double sx, double sy, double sz, Triangle& out) const;
    // Sets the three referenced points to (0, 0, 0).
    void makeNull();

    // Finite strain in the triangles' planes: this triangle is the deformed
    // state, other the undeformed one, vertex for vertex. The tensors come
    // back in model axes. False when either triangle does not face upwards.
    bool finiteStrainTensor(
        const Triangle& other, FiniteStrainTensor3D& tensor, const FiniteStrainTensor::LagrangianEulerian& space);
    bool strainTensor(const Triangle& other, FiniteStrainTensor3D& tensor, const FiniteStrainTensor::LagrangianEulerian& space)
    {
        return finiteStrainTensor(other, tensor, space);
    }
    // Finite strain of the prisms over the triangles with apexes height
    // along the normals (about zero: the deformed triangle's mean edge
    // length). False for a triangle of area up to 1e-6 or zero strain.
    bool tetrahedralFiniteStrainTensor(const Triangle& other, FiniteStrainTensor3D& tensor, double height,
        const FiniteStrainTensor::LagrangianEulerian& space);
    bool tetrahedralStrainTensor(const Triangle& other, FiniteStrainTensor3D& tensor, double height,
        const FiniteStrainTensor::LagrangianEulerian& space)
    {
        return tetrahedralFiniteStrainTensor(other, tensor, height, space);
    }

    Point3<double>* V0 = nullptr;
    Point3<double>* V1 = nullptr;
    Point3<double>* V2 = nullptr;
};

} // namespace nquarex::model::geo::geo_shapes
