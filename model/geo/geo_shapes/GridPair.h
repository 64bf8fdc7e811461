#pragma once

#include <cmath>
#include <ostream>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

// A node (i, j) of a regular grid; (-1, -1) by default, the invalid pair.
class GridPair
{
public:
    GridPair() = default;
    GridPair(int i, int j)
        : m_i(i)
        , m_j(j)
    {
    }
    explicit GridPair(const std::pair<int, int>& ij)
        : m_i(ij.first)
        , m_j(ij.second)
    {
    }

    int getI() const { return m_i; }
    int getJ() const { return m_j; }
    void setI(int i) { m_i = i; }
    void setJ(int j) { m_j = j; }
    void setIJ(int i, int j)
    {
        m_i = i;
        m_j = j;
    }
    void makeInvalid() { setIJ(-1, -1); }

    bool equals(const GridPair& other) const { return *this == other; }
    bool operator==(const GridPair& other) const { return m_i == other.m_i && m_j == other.m_j; }
    bool operator!=(const GridPair& other) const { return !(*this == other); }
    bool operator<(const GridPair& other) const { return m_i != other.m_i ? m_i < other.m_i : m_j < other.m_j; }
    bool operator<=(const GridPair& other) const { return !(other < *this); }
    bool operator>(const GridPair& other) const { return other < *this; }
    bool operator>=(const GridPair& other) const { return !(*this < other); }

    bool isValidGridPoint() const { return isValidPair(m_i, m_j); }
    bool isValidGridPoint(int ni, int nj) const { return isValidPair(m_i, m_j, ni, nj); }
    static bool isValidPair(int i, int j) { return i >= 0 && j >= 0; }
    static bool isValidPair(int i, int j, int ni, int nj) { return i >= 0 && j >= 0 && i < ni && j < nj; }

    // i * nj + j; ni is not used.
    long long hashCode(int ni, int nj) const { return hashCode(m_i, m_j, ni, nj); }
    static long long hashCode(int i, int j, int, int nj) { return static_cast<long long>(i) * nj + j; }
    static GridPair hashCodePair(long long hash, int, int nj)
    {
        const int i = static_cast<int>(std::floor(static_cast<double>(hash) / nj));
        return GridPair(i, static_cast<int>(hash - static_cast<long long>(i) * nj));
    }

    // "GridPair(i,j)" without spaces or line end.
    void serialise(std::ostream& stream) const { stream << "GridPair(" << m_i << "," << m_j << ")"; }

private:
    int m_i = -1;
    int m_j = -1;
};

} // namespace nquarex::model::geo::geo_shapes
