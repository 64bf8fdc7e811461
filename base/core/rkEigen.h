#pragma once

// Eigen-decomposition of small symmetric matrices, used by the orthogonal
// plane fits. The solver library stays behind this header.
namespace rkEigen {

// Decomposes the symmetric 3×3 matrix m (only its lower triangle is read).
// On success values holds the three eigenvalues in decreasing order and the
// columns of vectors the matching unit eigenvectors: column c, that is
// (vectors[0][c], vectors[1][c], vectors[2][c]), belongs to values[c]. The
// sign of each eigenvector is not fixed. Returns false, leaving both outputs
// untouched, when m holds a value that is not finite or the solver does not
// converge.
bool decomposeSymmetric3(const double (&m)[3][3], double (&values)[3], double (&vectors)[3][3]);

} // namespace rkEigen
