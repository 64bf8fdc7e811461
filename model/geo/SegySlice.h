#pragma once

#include <cstdint>
#include <string>

namespace nquarex::model::geo {

// A slice, line or brick cut from a seismic cube. So far this class carries
// the kinds of slice that cubes, their loaders and the store speak of; the
// slice image itself is not part of this library yet.
class SegySlice
{
public:
    // Values fixed: the store maps its own slice-type numbers onto them.
    enum SliceType : std::int32_t
    {
        IN_LINE = 0,
        X_LINE = 1,
        TIME_SLICE = 2,
        STRAIGHT_LINE = 3,
        OBLIQUE_LINE = 4,
        BRICK = 5
    };

    static const std::string m_key;

    // "in_line", "x_line", "time_slice", "line" and "brick" (exact); any
    // other text is a straight line.
    static SliceType slice_type(const std::string& key);
    // The kind's label for users; time slices say "Depth Slice" in depth.
    static std::string descriptiveString(SliceType type, bool inTime);
};

} // namespace nquarex::model::geo
