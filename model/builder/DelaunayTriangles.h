#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace nquarex::model::builder {

// One point of a planar triangulation with the key it stands for.
struct KeyedPoint2
{
    double x = 0.0;
    double y = 0.0;
    std::uint64_t key = 0;
};

// Reports the share done (0 to 100) now and then; answers false to stop.
using TriangulationProgress = std::function<bool(int percent)>;

// The Delaunay triangles of the points in x and y, as key triples wound
// counterclockwise, in the order of the points given (callers shuffle when
// they want a random insertion order). Points on one x and y keep the later
// key. False when progress stopped the work; the triangles found so far are
// in out then. Kept apart so that the triangulation library stays in one
// source file.
bool delaunayTriangles(const std::vector<KeyedPoint2>& points, std::vector<std::array<std::uint64_t, 3>>& out,
    const TriangulationProgress& progress);

} // namespace nquarex::model::builder
