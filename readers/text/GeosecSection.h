#pragma once

#include "base/core/gdfVertex.h"

#include <string>
#include <vector>

// The Geosec section (or map data) being read: its header and the point
// lists of its segments, which surfaces and regions refer to by position
// (segment k is segments[k - 1]).
struct GeosecSection
{
    std::string name;
    char type = ' ';
    int xyUnits = 0;
    int zUnits = 0;
    int declaredSegments = 0;
    int wellCount = 0;
    std::vector<std::vector<gdfVertex>> segments;
    // 1-based positions in the section line's list of 2D wells.
    std::vector<int> wellNumbers;
};
