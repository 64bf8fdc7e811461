#pragma once

#include <memory>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {
class GeoPolygon;
class GeoTriangleMesh;
class GeoVertexSurface;
} // namespace nquarex::model::geo::geo_shapes

namespace nquarex::model::algorithms {

// The piece of the surfaces that a polygon covers seen from above: for each
// surface the polygon's outline is draped onto it, and the draped outline
// plus every surface vertex inside its extent are triangulated in plan view
// with the outline as a constraint; the triangles whose centre lies inside
// the outline form the patch. Its rim is the projected polygon and its
// inside follows the surface exactly. The patches of several surfaces
// share one mesh; vertices no triangle uses are dropped at the end.
//
// Null when the draped outline crosses itself (logged as "Projected polygon
// is not simple") or the triangulation fails; a mesh without triangles when
// no surface lies under the polygon. A cancelled run returns what was built
// so far.
std::shared_ptr<geo::geo_shapes::GeoTriangleMesh> polygonPatchOnSurfaces(
    const geo::geo_shapes::GeoPolygon& polygon,
    const std::vector<std::shared_ptr<const geo::geo_shapes::GeoVertexSurface>>& surfaces,
    rkBase::AbstractProgress* progress);

} // namespace nquarex::model::algorithms
