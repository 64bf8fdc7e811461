#include "vedra/render/src/AppearanceMasks.h"

namespace nquarex::vedra {

namespace {
NodeAppearanceMask bit(unsigned n)
{
    NodeAppearanceMask mask;
    mask.set(n);
    return mask;
}
} // namespace

const NodeAppearanceMask g_points_mask = bit(0);
const NodeAppearanceMask g_edges_mask = bit(1);
const NodeAppearanceMask g_boundaries_mask = bit(2);
const NodeAppearanceMask g_faces_mask = bit(3);
const NodeAppearanceMask g_auto_mask = bit(4);
const NodeAppearanceMask g_section_name_mask = bit(5);
const NodeAppearanceMask g_direction_name_mask = bit(6);
const NodeAppearanceMask g_trace_ticks_mask = bit(7);
const NodeAppearanceMask g_contours_mask = bit(8);
const NodeAppearanceMask g_trimesh_mask = bit(9);

} // namespace nquarex::vedra
