#pragma once

#include <cmath>
#include <ostream>
#include <utility>

namespace nquarex::model::geo::geo_shapes {

// A node (i, j) of a regular grid, i along the grid's I axis; (-1, -1) by
// default, the invalid pair. The indices are also open as i and j, for the
// grid code that reads them in tight loops.
class GridPair
{
public:
    GridPair() = default;
    GridPair(int iIndex, int jIndex)
        : i(iIndex)
        , j(jIndex)
    {
    }
    explicit GridPair(const std::pair<int, int>& ij)
        : i(ij.first)
        , j(ij.second)
    {
    }

    int getI() const { return i; }
    int getJ() const { return j; }
    void setI(int iIndex) { i = iIndex; }
    void setJ(int jIndex) { j = jIndex; }
    void setIJ(int iIndex, int jIndex)
    {
        i = iIndex;
        j = jIndex;
    }
    void makeInvalid() { setIJ(-1, -1); }

    bool equals(const GridPair& other) const { return *this == other; }
    bool operator==(const GridPair& other) const { return i == other.i && j == other.j; }
    bool operator!=(const GridPair& other) const { return !(*this == other); }
    bool operator<(const GridPair& other) const { return i != other.i ? i < other.i : j < other.j; }
    bool operator<=(const GridPair& other) const { return !(other < *this); }
    bool operator>(const GridPair& other) const { return other < *this; }
    bool operator>=(const GridPair& other) const { return !(*this < other); }

    bool isValidGridPoint() const { return isValidPair(i, j); }
    bool isValidGridPoint(int ni, int nj) const { return isValidPair(i, j, ni, nj); }
    static bool isValidPair(int i, int j) { return i >= 0 && j >= 0; }
    static bool isValidPair(int i, int j, int ni, int nj) { return i >= 0 && j >= 0 && i < ni && j < nj; }

    // i * nj + j; ni is not used.
    long long hashCode(int ni, int nj) const { return hashCode(i, j, ni, nj); }
    static long long hashCode(int i, int j, int, int nj) { return static_cast<long long>(i) * nj + j; }
    static GridPair hashCodePair(long long hash, int, int nj)
    {
        const int i = static_cast<int>(std::floor(static_cast<double>(hash) / nj));
        return GridPair(i, static_cast<int>(hash - static_cast<long long>(i) * nj));
    }

    // "GridPair(i,j)" without spaces or line end.
    void serialise(std::ostream& stream) const { stream << "GridPair(" << i << "," << j << ")"; }

    int i = -1;
    int j = -1;
};

} // namespace nquarex::model::geo::geo_shapes
