#pragma once

#include <bitset>

namespace nquarex::vedra {

// Which parts of a geo an item draws: one bit per part kind. An item's mask
// may hold several bits; bit 4 stands for the item's own default appearance.
using NodeAppearanceMask = std::bitset<10>;

// The single-bit masks, one per part kind; made when the library loads.
extern const NodeAppearanceMask g_points_mask;         // bit 0: vertices
extern const NodeAppearanceMask g_edges_mask;          // bit 1
extern const NodeAppearanceMask g_boundaries_mask;     // bit 2: surface boundaries
extern const NodeAppearanceMask g_faces_mask;          // bit 3
extern const NodeAppearanceMask g_auto_mask;           // bit 4: the item's default
extern const NodeAppearanceMask g_section_name_mask;   // bit 5
extern const NodeAppearanceMask g_direction_name_mask; // bit 6
extern const NodeAppearanceMask g_trace_ticks_mask;    // bit 7
extern const NodeAppearanceMask g_contours_mask;       // bit 8
extern const NodeAppearanceMask g_trimesh_mask;        // bit 9: mesh over the faces

} // namespace nquarex::vedra
