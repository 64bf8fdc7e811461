#include "model/maths/CGSolver.h"

#include "utilities/Exception.h"

#include <cmath>
#include <string>

namespace nquarex::model {

CGSolver::CGSolver(int p_capacity)
    : m_capacity(p_capacity < 0 ? 0 : p_capacity)
    , m_size(m_capacity)
{
    const std::size_t n = std::size_t(m_capacity);
    m_matrix.assign(n * n, 0.0);
    for (std::vector<double>* v : {&m_rhs, &m_solution, &m_startVector, &m_diagonal, &m_ax, &m_p, &m_z, &m_ap,
             &m_r, &m_scratch})
        v->assign(n, 0.0);
}

CGSolver::~CGSolver() = default;

void CGSolver::setSize(int p_size)
{
    if (p_size < 0 || p_size > m_capacity)
        throw Exception(0,
            "A system of order " + std::to_string(p_size) + " does not fit a solver of capacity "
                + std::to_string(m_capacity),
            __FILE__, __LINE__);
    m_size = p_size;
}

void CGSolver::add(const double* a, const double* b, double* out) const
{
    for (int i = 0; i < m_size; ++i)
        out[i] = a[i] + b[i];
}

void CGSolver::add(double* a, const double* b) const
{
    for (int i = 0; i < m_size; ++i)
        a[i] += b[i];
}

void CGSolver::add(const double* a, double v, double* out) const
{
    for (int i = 0; i < m_size; ++i)
        out[i] = a[i] + v;
}

void CGSolver::subtract(double* a, const double* b) const
{
    for (int i = 0; i < m_size; ++i)
        a[i] -= b[i];
}

void CGSolver::multiply(const double* a, double v, double* out) const
{
    for (int i = 0; i < m_size; ++i)
        out[i] = v * a[i];
}

void CGSolver::multiplyByColumnVector(const double* v, double* out) const
{
    const double* row = m_matrix.data();
    for (int i = 0; i < m_size; ++i, row += m_size) {
        double sum = 0.0;
        for (int j = 0; j < m_size; ++j)
            sum += row[j] * v[j];
        out[i] = sum;
    }
}

double CGSolver::dotProduct(const double* a, const double* b) const
{
    double sum = 0.0;
    for (int i = 0; i < m_size; ++i)
        sum += a[i] * b[i];
    return sum;
}

double CGSolver::norm(const double* a) const
{
    return std::sqrt(dotProduct(a, a));
}

bool CGSolver::solve()
{
    for (int i = 0; i < m_size; ++i)
        m_z[i] = m_r[i] * m_diagonal[i];
    return true;
}

bool CGSolver::cg_solver(int& p_iterations, double& p_residual)
{
    double* x = m_solution.data();
    const double* b = m_rhs.data();
    for (int i = 0; i < m_size; ++i)
        x[i] = m_startVector[i];

    double beta = norm(b);
    if (m_tolerance > std::fabs(beta))
        beta = 1.0;

    multiplyByColumnVector(x, m_ax.data());
    for (int i = 0; i < m_size; ++i)
        m_r[i] = b[i] - m_ax[i];
    p_residual = norm(m_r.data()) / beta;
    // A start vector that already solves the system is a solution: the
    // kriging estimate built on it is as good as one found by iterating.
    if (p_residual <= m_tolerance) {
        p_iterations = 0;
        return true;
    }

    double rhoPrevious = 0.0;
    for (int k = 1; k <= m_maxIterations; ++k) {
        solve();
        const double rho = dotProduct(m_r.data(), m_z.data());
        if (k == 1) {
            for (int i = 0; i < m_size; ++i)
                m_p[i] = m_z[i];
        } else {
            const double ratio = rho / rhoPrevious;
            for (int i = 0; i < m_size; ++i)
                m_p[i] = m_z[i] + ratio * m_p[i];
        }
        multiplyByColumnVector(m_p.data(), m_ap.data());
        const double alpha = rho / dotProduct(m_p.data(), m_ap.data());
        for (int i = 0; i < m_size; ++i) {
            x[i] += alpha * m_p[i];
            m_r[i] -= alpha * m_ap[i];
        }
        p_residual = norm(m_r.data()) / beta;
        if (p_residual <= m_tolerance) {
            p_iterations = k;
            return true;
        }
        rhoPrevious = rho;
    }
    return false;
}

} // namespace nquarex::model
