#include "model/mechanics/FiniteStrainTensor2D.h"
#include "model/mechanics/FiniteStrainTensor3D.h"

#include <gtest/gtest.h>

using namespace nquarex::model;

namespace {

void expectMatrix(const Matrix2x2& m, double a, double b, double c, double d)
{
    EXPECT_DOUBLE_EQ(m[0][0], a);
    EXPECT_DOUBLE_EQ(m[0][1], b);
    EXPECT_DOUBLE_EQ(m[1][0], c);
    EXPECT_DOUBLE_EQ(m[1][1], d);
}

FiniteStrainTensor2D withStrain(FiniteStrainTensor::LagrangianEulerian space, double t00, const Matrix2x2& d)
{
    FiniteStrainTensor2D tensor;
    tensor.setCoordSpace(space);
    tensor[0][0] = t00;
    tensor.setDisplacementGradientMatrix(d);
    return tensor;
}

} // namespace

TEST(StrainTensorForms, PrincipalRatiosAndDilation)
{
    EXPECT_EQ(FiniteStrainTensor::principalRatio21(-1, 5), 9999.0);
    EXPECT_EQ(FiniteStrainTensor::principalRatio31(1, 3), 2.0);
    EXPECT_EQ(FiniteStrainTensor::principalRatio32(-1 + 1e-7, 3), 9999.0) << "within 1e-6 of a division by zero";
    EXPECT_EQ(FiniteStrainTensor::volumetricDilation(0, 0, 0), 0.0);
    EXPECT_EQ(FiniteStrainTensor::volumetricDilation(1, 1, 1), 7.0);
}

TEST(StrainTensorForms, PlaneForms)
{
    const Matrix2x2 shear(0, 1, 0, 0);
    const auto lagrangian = withStrain(FiniteStrainTensor::LAGRANGIAN, 0.0, shear);
    const auto eulerian = withStrain(FiniteStrainTensor::EULERIAN, 0.0, shear);
    expectMatrix(lagrangian.infinitesimalStrainTensor(), 0, 0.5, 0.5, 0);
    expectMatrix(lagrangian.rotationTensor(), 0, 0.5, -0.5, 0);
    expectMatrix(lagrangian.eulerianDeformationGradientMatrix(), 1, -1, 0, 1);
    expectMatrix(eulerian.eulerianDeformationGradientMatrix(), 1, -1, 0, 1);
    expectMatrix(lagrangian.greenOrCauchyDeformationTensor(), 1, 0, 0, 1);

    auto half = withStrain(FiniteStrainTensor::EULERIAN, 0.5, Matrix2x2(true));
    half[1][1] = 0.5;
    expectMatrix(half.greenOrCauchyDeformationTensor(), 0, 0, 0, 0);
}

TEST(StrainTensorForms, PlaneErrorTensorIsCappedAtAHundred)
{
    struct Case
    {
        double t;
        double e;
        double expected;
    };
    for (const Case& c : {Case {0.01, 0.02, 100.0}, Case {0.001, 0.01, 100.0}, Case {-0.01, -0.02, -100.0},
             Case {1e-7, 5.0, 0.0}}) {
        const auto tensor = withStrain(FiniteStrainTensor::LAGRANGIAN, c.t, Matrix2x2(c.e, 0, 0, 0));
        EXPECT_NEAR(tensor.infinitesimalErrorTensor()[0][0], c.expected, 1e-9) << c.t << " " << c.e;
    }
    const auto zero = withStrain(FiniteStrainTensor::LAGRANGIAN, 0.0, Matrix2x2(true));
    EXPECT_EQ(zero.maxInfinitesimalError(), 2.2250738585072014e-308);
}

TEST(StrainTensorForms, SpaceFormsAndRotationAxis)
{
    FiniteStrainTensor3D tensor;
    Matrix3x3 d(true);
    d[0][1] = 1.0;
    tensor.setDisplacementGradientMatrix(d);
    const Point3<double> axis = tensor.infinitesimalRotationAxis();
    EXPECT_DOUBLE_EQ(axis.x(), 0.0);
    EXPECT_DOUBLE_EQ(axis.y(), 0.0);
    EXPECT_DOUBLE_EQ(axis.z(), -0.5);

    tensor[0][0] = 0.001;
    Matrix3x3 e(true);
    e[0][0] = 0.01;
    tensor.setDisplacementGradientMatrix(e);
    EXPECT_NEAR(tensor.infinitesimalErrorTensor()[0][0], 900.0, 1e-9) << "no cap in space";
    EXPECT_TRUE(tensor.isLagrangian());
    EXPECT_NEAR(tensor.greenOrCauchyDeformationTensor()[0][0], 1.002, 1e-12);
}
