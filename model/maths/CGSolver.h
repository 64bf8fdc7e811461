#pragma once

#include <vector>

namespace nquarex::model {

// One dense linear system A·x = b with the vectors of its preconditioned
// conjugate-gradient iteration. Every array is allocated once for the
// capacity given to the constructor and reused for each system of at most
// that order; all operations act on the first size() entries. The kriging
// solver assembles its ordinary-kriging systems into this storage.
class CGSolver
{
public:
    explicit CGSolver(int p_capacity);
    virtual ~CGSolver();
    CGSolver(const CGSolver&) = delete;
    CGSolver& operator=(const CGSolver&) = delete;

    int capacity() const { return m_capacity; }
    int size() const { return m_size; }
    // The order of the current system; at most the capacity.
    void setSize(int p_size);

    // Entry (i, j) of the current system lies at i·size() + j.
    double* matrix() { return m_matrix.data(); }
    double* rhs() { return m_rhs.data(); }
    double* solution() { return m_solution.data(); }
    double* startVector() { return m_startVector.data(); }
    // The preconditioner: the residual is multiplied by it entry by entry.
    double* diagonal() { return m_diagonal.data(); }
    const double* solution() const { return m_solution.data(); }
    const double* rhs() const { return m_rhs.data(); }

    int maxIterations() const { return m_maxIterations; }
    void setMaxIterations(int p_iterations) { m_maxIterations = p_iterations; }
    // The bound on the relative residual ‖b − A·x‖ / ‖b‖.
    double tolerance() const { return m_tolerance; }
    void setTolerance(double p_tolerance) { m_tolerance = p_tolerance; }

    // Solves the current system from the start vector. Returns true when the
    // relative residual reaches the tolerance within the iteration limit
    // (with 0 iterations when the start vector already does); iterations
    // receives the count and residual the last relative residual. The
    // solution is left in solution() in every case.
    bool cg_solver(int& p_iterations, double& p_residual);

    void add(const double* a, const double* b, double* out) const;
    void add(double* a, const double* b) const;
    // Adds the number v to every entry (not a scaled vector sum).
    void add(const double* a, double v, double* out) const;
    void subtract(double* a, const double* b) const;
    void multiply(const double* a, double v, double* out) const;
    void multiplyByColumnVector(const double* v, double* out) const;
    double dotProduct(const double* a, const double* b) const;
    double norm(const double* a) const;
    // The preconditioning step z = r ⊙ d; always true.
    bool solve();

private:
    int m_capacity;
    int m_size;
    std::vector<double> m_matrix;
    std::vector<double> m_rhs;
    std::vector<double> m_solution;
    std::vector<double> m_startVector;
    std::vector<double> m_diagonal;
    int m_maxIterations = 1000;
    double m_tolerance = 0.0005;
    // Work vectors: A·x, the search direction p, the preconditioned
    // residual z, A·p, the residual r and a scratch vector.
    std::vector<double> m_ax, m_p, m_z, m_ap, m_r, m_scratch;
};

} // namespace nquarex::model
