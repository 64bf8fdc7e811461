// The least-squares fit of homogeneous deformations behind the 2D and 3D
// finite strain tensors.
#include "model/mechanics/FiniteStrainTensor2D.h"
#include "model/mechanics/FiniteStrainTensor3D.h"

#include "housekeeping/ErrorProtocol.h"

#include <Eigen/Dense>

namespace nquarex::model {

namespace {

// The minimum-norm least-squares solution of A·x = b, singular values below
// tolerance discarded, so that points all on a line or plane give a
// gradient without components in the missing directions.
Eigen::VectorXd svdLeastSquaresSolve(const Eigen::MatrixXd& a, const Eigen::VectorXd& b, double tolerance)
{
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::VectorXd& s = svd.singularValues();
    Eigen::VectorXd w = Eigen::VectorXd::Zero(s.size());
    for (Eigen::Index i = 0; i < s.size(); ++i) {
        if (s[i] > tolerance)
            w[i] = svd.matrixU().col(i).dot(b) / s[i];
    }
    return svd.matrixV() * w;
}

// The displacement gradient of the fit, dims × dims; the reference
// positions are the undeformed points (Lagrangian) or the deformed ones.
Eigen::MatrixXd fitDisplacementGradient(const std::vector<Point3<double>>& deformed,
    const std::vector<Point3<double>>& undeformed, bool lagrangian, int dims)
{
    const int n = int(deformed.size());
    const int columns = dims + dims * dims;
    Eigen::MatrixXd design = Eigen::MatrixXd::Zero(dims * n, columns);
    Eigen::VectorXd displacement(dims * n);
    for (int k = 0; k < n; ++k) {
        const Point3<double>& reference = lagrangian ? undeformed[std::size_t(k)] : deformed[std::size_t(k)];
        const Point3<double> d = deformed[std::size_t(k)] - undeformed[std::size_t(k)];
        for (int f = 0; f < dims; ++f) {
            const int row = dims * k + f;
            design(row, f) = 1.0; // the translation, discarded
            for (int j = 0; j < dims; ++j)
                design(row, dims + dims * f + j) = reference[j];
            displacement[row] = d[f];
        }
    }
    const Eigen::VectorXd x = svdLeastSquaresSolve(design, displacement, 1e-5);
    Eigen::MatrixXd j(dims, dims);
    for (int r = 0; r < dims; ++r) {
        for (int c = 0; c < dims; ++c)
            j(r, c) = x[dims + dims * r + c];
    }
    return j;
}

// Green strain ½(J + Jᵀ + JᵀJ) or Almansi strain ½(J + Jᵀ − JᵀJ).
Eigen::MatrixXd strainOf(const Eigen::MatrixXd& j, bool lagrangian)
{
    const Eigen::MatrixXd jtj = j.transpose() * j;
    return 0.5 * (j + j.transpose() + (lagrangian ? jtj : Eigen::MatrixXd(-jtj)));
}

void logBadSpace(const char* function)
{
    housekeeping::ErrorProtocol::const_instance().log_assert("false", function, __FILE__, __LINE__);
}

} // namespace

FiniteStrainTensor3D::FiniteStrainTensor3D()
    : FiniteStrainTensor(LAGRANGIAN)
    , Matrix3x3(true)
    , m_displacementGradient(true)
{
}

FiniteStrainTensor3D::FiniteStrainTensor3D(
    const std::vector<Point3<double>>& deformed, const std::vector<Point3<double>>& undeformed, const LagrangianEulerian& space)
    : FiniteStrainTensor(space)
    , Matrix3x3(true)
    , m_displacementGradient(true)
{
    if (space != LAGRANGIAN && space != EULERIAN) {
        logBadSpace(__PRETTY_FUNCTION__);
        return;
    }
    if (deformed.size() != undeformed.size() || deformed.size() < 4)
        return;
    const Eigen::MatrixXd j = fitDisplacementGradient(deformed, undeformed, space == LAGRANGIAN, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m_displacementGradient.setValue(j(r, c), r, c);
    }
    computeFiniteStrainFromDisplacementGradientMatrix();
}

void FiniteStrainTensor3D::computeFiniteStrainFromDisplacementGradientMatrix()
{
    if (mCoordinateSpace != LAGRANGIAN && mCoordinateSpace != EULERIAN)
        return;
    Eigen::MatrixXd j(3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            j(r, c) = m_displacementGradient(r, c);
    }
    const Eigen::MatrixXd e = strainOf(j, mCoordinateSpace == LAGRANGIAN);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            setValue(e(r, c), r, c);
    }
}

void FiniteStrainTensor3D::rotateAllTensors(const Matrix3x3& rotation)
{
    const Matrix3x3 rt = rotation.Transpose();
    const Matrix3x3 strain = rt * static_cast<const Matrix3x3&>(*this) * rotation;
    static_cast<Matrix3x3&>(*this) = strain;
    m_displacementGradient = rt * m_displacementGradient * rotation;
}

FiniteStrainTensor2D::FiniteStrainTensor2D()
    : FiniteStrainTensor(EULERIAN)
    , Matrix2x2(true)
    , m_displacementGradient(true)
{
}

FiniteStrainTensor2D::FiniteStrainTensor2D(
    const std::vector<Point3<double>>& deformed, const std::vector<Point3<double>>& undeformed, const LagrangianEulerian& space)
    : FiniteStrainTensor(space)
    , Matrix2x2(true)
    , m_displacementGradient(true)
{
    if (space != LAGRANGIAN && space != EULERIAN) {
        logBadSpace(__PRETTY_FUNCTION__);
        return;
    }
    if (deformed.size() != undeformed.size() || deformed.size() < 3)
        return;
    const Eigen::MatrixXd j = fitDisplacementGradient(deformed, undeformed, space == LAGRANGIAN, 2);
    const Eigen::MatrixXd e = strainOf(j, space == LAGRANGIAN);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            m_displacementGradient[r][c] = j(r, c);
            (*this)[r][c] = e(r, c);
        }
    }
}

} // namespace nquarex::model
