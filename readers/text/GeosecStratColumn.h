#pragma once

#include "readers/text/GeosecStratUnit.h"

#include <string>
#include <vector>

// A named Geosec stratigraphic column: its units in reading order.
struct GeosecStratColumn
{
    std::string name;
    std::vector<GeosecStratUnit> units;
};
