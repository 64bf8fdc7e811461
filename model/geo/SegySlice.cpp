#include "model/geo/SegySlice.h"

namespace nquarex::model::geo {

const std::string SegySlice::m_key = "SegySlice";

SegySlice::SliceType SegySlice::slice_type(const std::string& key)
{
    if (key == "time_slice")
        return TIME_SLICE;
    if (key == "x_line")
        return X_LINE;
    if (key == "in_line")
        return IN_LINE;
    if (key == "line")
        return STRAIGHT_LINE;
    if (key == "brick")
        return BRICK;
    return STRAIGHT_LINE;
}

std::string SegySlice::descriptiveString(SliceType type, bool inTime)
{
    switch (type) {
    case IN_LINE:
    case OBLIQUE_LINE:
        return "Inline";
    case X_LINE:
        return "Xline";
    case TIME_SLICE:
        return inTime ? "Time slice" : "Depth Slice";
    case STRAIGHT_LINE:
        return "Line in Strike Direction";
    case BRICK:
        return "brick";
    }
    return std::string();
}

} // namespace nquarex::model::geo
