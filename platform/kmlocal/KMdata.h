#pragma once

#include <vector>

// The points of a clustering: n points of dim coordinates each.
class KMdata
{
public:
    KMdata(int dim, int n);

    int getDim() const { return m_dim; }
    int getNPts() const { return m_n; }
    double* operator[](int i) { return m_coords.data() + std::size_t(i) * std::size_t(m_dim); }
    const double* operator[](int i) const { return m_coords.data() + std::size_t(i) * std::size_t(m_dim); }
    // Prepares the point set for the searches of the centres; call once the
    // points are filled in.
    void buildKcTree();
    bool treeBuilt() const { return m_built; }

private:
    int m_dim;
    int m_n;
    std::vector<double> m_coords;
    bool m_built = false;
};
