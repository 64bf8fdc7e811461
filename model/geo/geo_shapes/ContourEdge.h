#pragma once

#include <QtGlobal>

namespace nquarex::model::geo::geo_shapes {

// One contour segment across a triangle, as the numbers of its two crossing
// points; the smaller number comes first.
struct ContourEdge
{
    int first = 0;
    int second = 0;
    bool operator==(const ContourEdge& other) const { return first == other.first && second == other.second; }
};

inline uint qHash(const ContourEdge& edge, uint seed = 0)
{
    return uint(edge.first + 1000000 * edge.second) ^ seed;
}

} // namespace nquarex::model::geo::geo_shapes
