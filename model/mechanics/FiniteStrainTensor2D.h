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

private:
    Matrix2x2 m_displacementGradient;
};

} // namespace nquarex::model
