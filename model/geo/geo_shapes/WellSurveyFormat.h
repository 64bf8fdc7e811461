#pragma once

#include <cstdint>

namespace rkx {

// How the vertices of a well path are to be read.
enum WellSurveyFormat : std::int32_t
{
    // x inclination from the vertical and y azimuth clockwise from north of
    // the segment ending at the vertex (degrees), z measured depth from the
    // top; the first vertex is (0, 0, 0) and the top lies in the well top.
    WELL_SURVEY_DIRECTIONAL = 0,
    // Positions, z the elevation (increasing upwards).
    WELL_SURVEY_XYZ = 1,
    // x and y offsets from the well top, z the elevation.
    WELL_SURVEY_OFFSET = 2
};

} // namespace rkx
