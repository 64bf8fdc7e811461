#pragma once

#include <cstdint>
#include <string>

namespace nquarex::import {

// The header of a gridded (corner-point) model: names, units, origin,
// extents and counts, as the grid readers and the model store fill it and
// the corner-point volume keeps it. The XML model format writes the fields
// as the attributes "info_" + field name of its "InfoRec" element. A plain
// value; the numbers start at zero.
struct GeoVolModelInfo
{
    std::string name;
    std::string title;
    // The builder of a local refinement sets "LGR" in the copy it keeps.
    std::string type;
    std::string xyUnits;
    // The folder and the name of the source file.
    std::string dirPath;
    std::string fileName;
    float xOrigin = 0.0f;
    float yOrigin = 0.0f;
    float xMapOrigin = 0.0f;
    float yMapOrigin = 0.0f;
    float rotation = 0.0f;
    std::uint64_t nICells = 0;
    std::uint64_t nJCells = 0;
    std::uint64_t nKCells = 0;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    std::string zUnits;
    float zMin = 0.0f;
    float zMax = 0.0f;
    std::uint64_t nCells = 0;
    std::uint64_t nActiveCells = 0;
    std::uint64_t nNodes = 0;
    std::uint64_t nSplitNodes = 0;
};

} // namespace nquarex::import
