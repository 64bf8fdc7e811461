#pragma once

#include "model/inc/Point3.h"
#include "model/maths/Matrix2x2.h"
#include "model/mechanics/FiniteStrainTensor.h"

#include <vector>

namespace nquarex::model {

// The finite strain of a group of points in a plane (their x and y; z is
// ignored), as the 3D tensor: the 2x2 strain in the Matrix2x2 base and the
// 2x2 displacement gradient beside it.
class FiniteStrainTensor2D : public FiniteStrainTensor, public Matrix2x2
{
public:
    // Both matrices zero, Eulerian.
    FiniteStrainTensor2D();
    // Fewer than three points or unequal counts leave both matrices zero.
    FiniteStrainTensor2D(const std::vector<Point3<double>>& deformed, const std::vector<Point3<double>>& undeformed,
        const LagrangianEulerian& space);
    FiniteStrainTensor2D(const FiniteStrainTensor2D&) = default;
    FiniteStrainTensor2D& operator=(const FiniteStrainTensor2D&) = default;

    const Matrix2x2& tensor() const { return *this; }
    Matrix2x2 displacementGradientMatrix() const { return m_displacementGradient; }
    void setDisplacementGradientMatrix(const Matrix2x2& matrix) { m_displacementGradient = matrix; }

    // Lagrangian: (D + I)⁻¹; Eulerian: I - D (D the displacement gradient).
    Matrix2x2 eulerianDeformationGradientMatrix() const;
    // Lagrangian: I + 2T; Eulerian: I - 2T (T the strain).
    Matrix2x2 greenOrCauchyDeformationTensor() const;
    // The symmetric part of D, and the antisymmetric part (zero diagonal).
    Matrix2x2 infinitesimalStrainTensor() const;
    Matrix2x2 rotationTensor() const;
    // Per element, the percentage by which the infinitesimal strain misses
    // the finite one, capped at 100; 0 where |T| <= 1e-6.
    Matrix2x2 infinitesimalErrorTensor() const;
    // The largest element of the error tensor, starting from the smallest
    // positive normal double.
    double maxInfinitesimalError() const;

private:
    Matrix2x2 m_displacementGradient;
};

} // namespace nquarex::model
