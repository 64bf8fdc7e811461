// Tetrahedra: volumes, faces, shape functions and small and finite strain
// between an undeformed and a deformed tetrahedron.
#include "base/core/FloatingPointColumnVector.h"
#include "model/geo/geo_shapes/Tetrahedron.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/mechanics/FiniteStrainTensor3D.h"
#include "utilities/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using geo::geo_shapes::Tetrahedron;
using geo::geo_shapes::Triangle;
using P = Point3<double>;

namespace {

// Unit-sized elements: determinants and fits of a few products, well
// inside 1e-9.
constexpr double kTol = 1e-9;

struct OwnedTetrahedron {
    std::array<P, 4> p;
    Tetrahedron t {&p[0], &p[1], &p[2], &p[3]};
    explicit OwnedTetrahedron(std::array<P, 4> points)
        : p(points)
    {
    }
    OwnedTetrahedron(const OwnedTetrahedron& o)
        : OwnedTetrahedron(o.p)
    {
    }
};

const std::array<P, 4> kUnit {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)};

} // namespace

TEST(Tetrahedron, VolumesAndShapeFunctions)
{
    OwnedTetrahedron o(kUnit);
    EXPECT_NEAR(o.t.signedVolume(), 1.0 / 6.0, kTol);
    const auto n0 = o.t.shapeFunctionCoefficients(0);
    const std::vector<double> expected0 {1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(n0[std::size_t(i)], expected0[std::size_t(i)], kTol);
    const auto n1 = o.t.shapeFunctionCoefficients(1);
    EXPECT_NEAR(n1[1], 1.0, kTol);

    OwnedTetrahedron swapped({kUnit[0], kUnit[1], kUnit[3], kUnit[2]});
    EXPECT_NEAR(swapped.t.signedVolume(), -1.0 / 6.0, kTol);
    EXPECT_NEAR(swapped.t.shapeFunctionCoefficients(1)[1], -1.0, kTol);
    try {
        o.t.shapeFunctionCoefficients(4);
        FAIL() << "node 4 accepted";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.message(), "Tetrahedron.shapeFunctionCoefficients(...,ni,...); ni is out of range [0:3]");
    }
}

TEST(Tetrahedron, EdgesFacesAndVertices)
{
    // Only V0V2 is short, and it is not among the measured edges.
    OwnedTetrahedron o({P(0, 0, 0), P(3, 0, 0), P(0.1, 0, 0.1), P(0, 4, 5)});
    EXPECT_NEAR(o.t.minEdgeLength(), (P(3, 0, 0) - P(0.1, 0, 0.1)).length(), kTol);
    Triangle face;
    o.t.face(7, face);
    EXPECT_EQ(&face.getV0(), &o.p[1]);
    EXPECT_EQ(&face.getV2(), &o.p[3]);

    P p0, p1, p2, p3;
    ASSERT_TRUE(Tetrahedron::calculateTetrahedronVertices(P(0, 0, 0), p0, p1, p2, p3, 1.0));
    EXPECT_NEAR(p0.z(), -0.816496580927726, 1e-12);
    EXPECT_NEAR((p1 - p2).length(), 1.0, 1e-12);

    OwnedTetrahedron unit(kUnit);
    double s0, s1, s2, s3;
    unit.t.interiorVertexAngleSum(s0, s1, s2, s3, true);
    EXPECT_NEAR(s0, 270.0, 1e-6);
    // At V1: 45° in faces 012 and 013, 60° in the equilateral face 123.
    EXPECT_NEAR(s1, 45.0 + 45.0 + 60.0, 1e-6);
}

TEST(Tetrahedron, SmallStrainIgnoresTranslation)
{
    OwnedTetrahedron o(kUnit);
    OwnedTetrahedron same(o);
    OwnedTetrahedron shifted({kUnit[0] + P(5, 0, 0), kUnit[1] + P(5, 0, 0), kUnit[2] + P(5, 0, 0), kUnit[3] + P(5, 0, 0)});
    for (Tetrahedron* other : {&same.t, &shifted.t}) {
        const auto e = o.t.strain(*other, true);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(e[i], 0.0, kTol);
    }
    // A flat undeformed element with the volume check: zeros, no throw.
    OwnedTetrahedron flat({P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 1, 0)});
    const auto zero = o.t.strain(flat.t, true);
    EXPECT_EQ(zero[0], 0.0);
}

TEST(Tetrahedron, FiniteStrainOfAStretch)
{
    OwnedTetrahedron undeformed(kUnit);
    OwnedTetrahedron same(kUnit);
    OwnedTetrahedron stretched({P(0, 0, 0), P(2, 0, 0), P(0, 1, 0), P(0, 0, 1)});
    FiniteStrainTensor3D t;
    EXPECT_FALSE(same.t.finiteStrainTensor(undeformed.t, t, true, FiniteStrainTensor::LAGRANGIAN));
    ASSERT_TRUE(stretched.t.finiteStrainTensor(undeformed.t, t, true, FiniteStrainTensor::LAGRANGIAN));
    EXPECT_NEAR(t(0, 0), 1.5, kTol);
    EXPECT_NEAR(t(1, 1), 0.0, kTol);
    FiniteStrainTensor3D interpolated;
    ASSERT_TRUE(
        stretched.t.finiteStrainTensorAxisAligned(undeformed.t, interpolated, true, FiniteStrainTensor::LAGRANGIAN));
    EXPECT_NEAR(interpolated(0, 0), 1.5, kTol);
    // A flat undeformed element fails the volume check.
    OwnedTetrahedron flat({P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 1, 0)});
    EXPECT_FALSE(stretched.t.finiteStrainTensor(flat.t, t, true, FiniteStrainTensor::LAGRANGIAN));
}
