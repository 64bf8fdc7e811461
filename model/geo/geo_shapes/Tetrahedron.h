#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"
#include "model/mechanics/FiniteStrainTensor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace rkx::rkUtils::rkMath {
template<typename T>
class FloatingPointFullMatrix;
template<typename T>
class FloatingPointColumnVector;
} // namespace rkx::rkUtils::rkMath

namespace nquarex::model {
class FiniteStrainTensor3D;
}

namespace nquarex::model::geo::geo_shapes {

class GeoVertexShape;
class Triangle;

// A light view of four points it does not own: the elements of tetrahedral
// volumes and of the mass-spring solver. The caller keeps the points alive.
// The signed volume (V1 - V0)·((V2 - V0) × (V3 - V0))/6 is positive for a
// right-handed corner at V0. Faces: 0 = (V0, V1, V2), 1 = (V0, V1, V3),
// 2 = (V0, V2, V3), 3 = (V1, V2, V3), not consistently oriented. In the
// strain operations this tetrahedron is the deformed state and the argument
// the undeformed one, vertex for vertex.
class Tetrahedron
{
public:
    Tetrahedron() = default;
    Tetrahedron(Point3<double>* v0, Point3<double>* v1, Point3<double>* v2, Point3<double>* v3)
        : V0(v0)
        , V1(v1)
        , V2(v2)
        , V3(v3)
    {
    }
    // The shape's points of the four keys, in its vertex storage.
    Tetrahedron(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
    Tetrahedron(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
        std::uint64_t k2, std::uint64_t k3);
    Tetrahedron(const Tetrahedron&) = default;
    Tetrahedron& operator=(const Tetrahedron&) = default;

    const Point3<double>& getV0() const { return *V0; }
    const Point3<double>& getV1() const { return *V1; }
    const Point3<double>& getV2() const { return *V2; }
    const Point3<double>& getV3() const { return *V3; }
    void setV0(Point3<double>* v) { V0 = v; }
    void setV1(Point3<double>* v) { V1 = v; }
    void setV2(Point3<double>* v) { V2 = v; }
    void setV3(Point3<double>* v) { V3 = v; }
    void setV0V1V2V3(Point3<double>* v0, Point3<double>* v1, Point3<double>* v2, Point3<double>* v3)
    {
        V0 = v0;
        V1 = v1;
        V2 = v2;
        V3 = v3;
    }

    static double signedVolume(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c,
        const Point3<double>& d);
    static double volume(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c,
        const Point3<double>& d);
    double signedVolume() const { return signedVolume(*V0, *V1, *V2, *V3); }
    double volume() const { return volume(*V0, *V1, *V2, *V3); }
    bool isValid(double tolerance) const { return tolerance < volume(); }
    // The shortest of the edges V0V1, V1V2, V2V3 and V3V0.
    double minEdgeLength() const;
    void centroid(Point3<double>& c) const;
    BoundingBox<double> boundingBox() const;
    // Face i for 0, 1, 2; face 3 for any other value.
    void face(int i, Triangle& triangle) const;
    void face012(Triangle& triangle) const;
    void face013(Triangle& triangle) const;
    void face023(Triangle& triangle) const;
    void face123(Triangle& triangle) const;
    // Per vertex, the sum of its interior angles over the three faces that
    // hold it, in radians or degrees.
    void interiorVertexAngleSum(double& s0, double& s1, double& s2, double& s3, bool degrees);

    // Four points around centre: an equilateral triangle of side size
    // √6/12·size above it and an apex √6/3·size below it. Always true.
    static bool calculateTetrahedronVertices(const Point3<double>& centre, Point3<double>& p0, Point3<double>& p1,
        Point3<double>& p2, Point3<double>& p3, double size);
    // Four points at distance length from the centroid, each in its vertex's
    // direction. They are stored in points, which must outlive the result.
    Tetrahedron axisAlignedTetrahedron(double length, std::array<Point3<double>, 4>& points);

    // (a, b, c, d) with N_i = (a + b·x + c·y + d·z), the linear shape
    // function of node i over 6·|signed volume|. Throws nquarex::Exception
    // for a node outside 0..3.
    std::vector<double> shapeFunctionCoefficients(int node);
    // The 6x12 strain-displacement matrix; rows ε_xx, ε_yy, ε_zz, γ_xy,
    // γ_yz, γ_zx, columns (u_x, u_y, u_z) of V0 to V3. number is not used.
    rkx::rkUtils::rkMath::FloatingPointFullMatrix<double> bMatrix(int number);
    // The other tetrahedron's vertices turned (never shifted) so that its
    // face 3 faces as this one's and its edge V0V1 runs as this one's.
    // False when a face 3 is degenerate.
    bool rotateToCoincidentV0V1edge(const Tetrahedron& other, Point3<double>& p0, Point3<double>& p1,
        Point3<double>& p2, Point3<double>& p3) const;
    // The six engineering small strains of the displacement from other to
    // this; zeros when checkVolumes is set and a volume is up to 1e-6.
    // Throws nquarex::Exception when the faces cannot be aligned.
    rkx::rkUtils::rkMath::FloatingPointColumnVector<double> strain(const Tetrahedron& other, bool checkVolumes);
    // The finite strain tensor fitted to the four vertex pairs; false when
    // a volume check fails or the strain is zero.
    bool finiteStrainTensor(const Tetrahedron& other, FiniteStrainTensor3D& tensor, bool checkVolumes,
        const FiniteStrainTensor::LagrangianEulerian& space);
    bool strainTensor(const Tetrahedron& other, FiniteStrainTensor3D& tensor, bool checkVolumes,
        const FiniteStrainTensor::LagrangianEulerian& space)
    {
        return finiteStrainTensor(other, tensor, checkVolumes, space);
    }
    // The same through displacements interpolated at the undeformed
    // vertices; false also for a flat undeformed tetrahedron.
    bool finiteStrainTensorAxisAligned(const Tetrahedron& other, FiniteStrainTensor3D& tensor, bool checkVolumes,
        const FiniteStrainTensor::LagrangianEulerian& space);

    Point3<double>* V0 = nullptr;
    Point3<double>* V1 = nullptr;
    Point3<double>* V2 = nullptr;
    Point3<double>* V3 = nullptr;
};

} // namespace nquarex::model::geo::geo_shapes
