#pragma once

#include "model/maths/Matrix3x3.h"
#include "model/mechanics/FiniteStrainTensor.h"

#include <vector>

namespace nquarex::model {

// The finite strain of a group of points in space between an undeformed and
// a deformed state: a homogeneous deformation fitted by least squares, its
// displacement gradient J and, from it, the Green (Lagrangian) or Almansi
// (Eulerian) strain held in the Matrix3x3 base.
class FiniteStrainTensor3D : public FiniteStrainTensor, public Matrix3x3
{
public:
    // Both matrices zero, Lagrangian.
    FiniteStrainTensor3D();
    // Fits the points pairwise by index: deformed[k] is undeformed[k] after
    // the deformation. Fewer than four points or unequal counts leave both
    // matrices zero.
    FiniteStrainTensor3D(const std::vector<Point3<double>>& deformed, const std::vector<Point3<double>>& undeformed,
        const LagrangianEulerian& space);
    FiniteStrainTensor3D(const FiniteStrainTensor3D&) = default;
    FiniteStrainTensor3D& operator=(const FiniteStrainTensor3D&) = default;

    Matrix3x3& tensor() { return *this; }
    const Matrix3x3& tensor() const { return *this; }
    const Matrix3x3& displacementGradientMatrix() const { return m_displacementGradient; }
    // Replaces J without recomputing the strain.
    void setDisplacementGradientMatrix(const Matrix3x3& matrix) { m_displacementGradient = matrix; }

    // Lagrangian: (D + I)⁻¹; Eulerian: I - D (D the displacement gradient).
    Matrix3x3 eulerianDeformationGradientMatrix() const;
    // Lagrangian: I + 2T; Eulerian: I - 2T (T the strain).
    Matrix3x3 greenOrCauchyDeformationTensor() const;
    // The symmetric part of D, and the antisymmetric part (zero diagonal).
    Matrix3x3 infinitesimalStrainTensor() const;
    Matrix3x3 rotationTensor() const;
    // Per element, |(T - e) / T| in percent; 0 where |T| <= 1e-5.
    Matrix3x3 infinitesimalErrorTensor() const;
    // The axis of the infinitesimal rotation.
    Point3<double> infinitesimalRotationAxis() const;
    // Recomputes the strain from J in the current space.
    void computeFiniteStrainFromDisplacementGradientMatrix();
    // Replaces the strain T by Rᵀ·T·R and J by Rᵀ·J·R: with R a local frame
    // (rows the local axes) this carries both from local to model axes.
    void rotateAllTensors(const Matrix3x3& rotation);

private:
    Matrix3x3 m_displacementGradient;
};

} // namespace nquarex::model
