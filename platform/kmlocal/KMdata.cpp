#include "platform/kmlocal/KMdata.h"

KMdata::KMdata(int dim, int n)
    : m_dim(dim < 1 ? 1 : dim)
    , m_n(n < 0 ? 0 : n)
    , m_coords(std::size_t(m_dim) * std::size_t(m_n), 0.0)
{
}

void KMdata::buildKcTree()
{
    // The clusterings here are of a few thousand vertices at most, where a
    // plain scan over the contiguous coordinates is as fast as a tree.
    m_built = true;
}
