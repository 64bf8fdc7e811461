#pragma once

#include <vector>

namespace UCBspl {

// A uniform bicubic B-spline surface z = f(u, v) over a rectangle: a
// lattice of (m + 3) by (n + 3) control values over m by n cells. Control
// value (i, j), i from -1 to m + 1, is stored at (i + 1, j + 1).
class SplineSurface
{
public:
    SplineSurface() = default;
    SplineSurface(double umin, double vmin, double umax, double vmax, int m, int n);

    // The surface value; points outside the rectangle take the value of
    // the nearest cell's polynomial.
    double f(double u, double v) const;
    double umin() const { return m_umin; }
    double vmin() const { return m_vmin; }
    double umax() const { return m_umax; }
    double vmax() const { return m_vmax; }
    int cellsU() const { return m_m; }
    int cellsV() const { return m_n; }
    bool isEmpty() const { return m_phi.empty(); }

    // Control value (i, j), i from -1 to m + 1 and j from -1 to n + 1.
    double& phi(int i, int j) { return m_phi[std::size_t((j + 1) * (m_m + 3) + i + 1)]; }
    double phi(int i, int j) const { return m_phi[std::size_t((j + 1) * (m_m + 3) + i + 1)]; }
    // The same surface on a lattice of twice as many cells each way.
    SplineSurface refined() const;
    // Adds another surface over the same rectangle and lattice.
    void add(const SplineSurface& other);

    // The cell of u and v and the local coordinates in it.
    void locate(double u, double v, int& i, int& j, double& s, double& t) const;
    static void basis(double t, double b[4]);

private:
    double m_umin = 0, m_vmin = 0, m_umax = 1, m_vmax = 1;
    int m_m = 0, m_n = 0;
    std::vector<double> m_phi;
};

} // namespace UCBspl
