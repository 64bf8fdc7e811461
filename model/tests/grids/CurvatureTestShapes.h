#pragma once

#include "model/geo/geo_shapes/CurvatureSurface.h"

#include <functional>
#include <memory>

namespace nquarex::model::geo::geo_shapes::testing {

// A closed sphere from an icosahedron, its triangles split `levels` times
// and every vertex pushed onto the sphere. Vertex 0 is the top (0, 0, r).
std::shared_ptr<CurvatureSurface> icosphere(double radius, int levels);

// An open tube of the given radius around the x axis, `around` nodes per
// ring and `along` rings spaced `step` apart; node (k, ring) is vertex
// ring * around + k, and k = 0 lies on top of the tube.
std::shared_ptr<CurvatureSurface> tube(double radius, int around, int along, double step);

// The height field z = f(x, y) on a square grid of (2n + 1)² nodes spaced h
// apart and centred on the origin, each cell split along one diagonal. The
// centre node is vertex (2n + 1) * n + n.
std::shared_ptr<CurvatureSurface> heightField(const std::function<double(double, double)>& f, int n, double h);
std::uint64_t heightFieldCentre(int n);

} // namespace nquarex::model::geo::geo_shapes::testing
