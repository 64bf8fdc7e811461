#include "housekeeping/ErrorProtocol.h"
#include "model/mechanics/FiniteStrainTensor2D.h"
#include "model/mechanics/FiniteStrainTensor3D.h"

#include <cmath>
#include <limits>

namespace nquarex::model {

namespace {

const double TOLERANCE = 1e-6;

// The error tensors and the identity of the deformation forms share their
// element loops between the 2D and 3D matrices.
template<int N, class M>
M symmetricPart(const M& d)
{
    M out(true);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            out[i][j] = 0.5 * (d[i][j] + d[j][i]);
    return out;
}

template<int N, class M>
M antisymmetricPart(const M& d)
{
    M out(true);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            out[i][j] = i == j ? 0.0 : 0.5 * (d[i][j] - d[j][i]);
    return out;
}

template<int N, class M>
M identityPlus(const M& t, double factor)
{
    M out(false);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            out[i][j] += factor * t[i][j];
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Plane strain

Matrix2x2 FiniteStrainTensor2D::eulerianDeformationGradientMatrix() const
{
    if (isLagrangian())
        return identityPlus<2>(m_displacementGradient, 1.0).Inverse();
    if (isEulerian())
        return identityPlus<2>(m_displacementGradient, -1.0);
    NQUAREX_CHECK_TEXT(false, "false");
    return Matrix2x2(true);
}

Matrix2x2 FiniteStrainTensor2D::greenOrCauchyDeformationTensor() const
{
    if (isLagrangian())
        return identityPlus<2>(tensor(), 2.0);
    if (isEulerian())
        return identityPlus<2>(tensor(), -2.0);
    NQUAREX_CHECK_TEXT(false, "false");
    return Matrix2x2(true);
}

Matrix2x2 FiniteStrainTensor2D::infinitesimalStrainTensor() const
{
    return symmetricPart<2>(m_displacementGradient);
}

Matrix2x2 FiniteStrainTensor2D::rotationTensor() const
{
    return antisymmetricPart<2>(m_displacementGradient);
}

Matrix2x2 FiniteStrainTensor2D::infinitesimalErrorTensor() const
{
    const Matrix2x2 e = infinitesimalStrainTensor();
    const Matrix2x2& t = tensor();
    Matrix2x2 out(true);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (std::fabs(t[i][j]) > TOLERANCE) {
                // Divided by the signed element: a negative strain gives a
                // percentage of 0 or below.
                const double v = std::fabs(t[i][j] - e[i][j]) / t[i][j] * 100.0;
                out[i][j] = v > 100.0 ? 100.0 : v;
            }
        }
    }
    return out;
}

double FiniteStrainTensor2D::maxInfinitesimalError() const
{
    const Matrix2x2 error = infinitesimalErrorTensor();
    double largest = std::numeric_limits<double>::min();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if (error[i][j] > largest)
                largest = error[i][j];
    return largest;
}

// ---------------------------------------------------------------------------
// Strain in space

Matrix3x3 FiniteStrainTensor3D::eulerianDeformationGradientMatrix() const
{
    if (isLagrangian())
        return identityPlus<3>(m_displacementGradient, 1.0).Inverse();
    if (isEulerian())
        return identityPlus<3>(m_displacementGradient, -1.0);
    NQUAREX_CHECK_TEXT(false, "false");
    return Matrix3x3(true);
}

Matrix3x3 FiniteStrainTensor3D::greenOrCauchyDeformationTensor() const
{
    if (isLagrangian())
        return identityPlus<3>(tensor(), 2.0);
    if (isEulerian())
        return identityPlus<3>(tensor(), -2.0);
    NQUAREX_CHECK_TEXT(false, "false");
    return Matrix3x3(true);
}

Matrix3x3 FiniteStrainTensor3D::infinitesimalStrainTensor() const
{
    return symmetricPart<3>(m_displacementGradient);
}

Matrix3x3 FiniteStrainTensor3D::rotationTensor() const
{
    return antisymmetricPart<3>(m_displacementGradient);
}

Matrix3x3 FiniteStrainTensor3D::infinitesimalErrorTensor() const
{
    const Matrix3x3 e = infinitesimalStrainTensor();
    const Matrix3x3& t = tensor();
    Matrix3x3 out(true);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(t[i][j]) > 1e-5)
                out[i][j] = std::fabs((t[i][j] - e[i][j]) / t[i][j]) * 100.0;
    return out;
}

Point3<double> FiniteStrainTensor3D::infinitesimalRotationAxis() const
{
    const Matrix3x3 w = rotationTensor();
    return Point3<double>(-0.5 * (w[1][2] - w[2][1]), -0.5 * (w[2][0] - w[0][2]), -0.5 * (w[0][1] - w[1][0]));
}

} // namespace nquarex::model
