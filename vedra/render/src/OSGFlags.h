#pragma once

#include <cstdint>
#include <string>

namespace nquarex::vedra::render {

// Node masks of the 3D scene. A node that is drawn carries DRAWN; the low
// bits name the pick traversals it takes part in.
enum OSGFlags : std::uint32_t {
    PICK_RAY = 0x1,
    PICK_BOX = 0x2,
    PICK_BOX_ALT = 0x4,
    PICK_OTHER = 0x8,
    DRAWN = 0x10000,
    // A render item's root that every pick traversal sees.
    PICKABLE_ROOT = 0x1000F,
    ALL_FLAGS = 0xFFFFFFFFu,
};

// Render bins of the scene: selections in 1, bodies of temporary items in 2,
// the view's root in 3, transparent geometry in 10 (temporary items 11).
extern const std::string DefaultRenderBin;     // "RenderBin"
extern const std::string TransparentRenderBin; // "DepthSortedBin"

} // namespace nquarex::vedra::render
