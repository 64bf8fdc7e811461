#pragma once

#include "import/GeoVolModelInfo.h"
#include "import/GridPoint.h"
#include "import/GridZData.h"
#include "import/PropertyDescription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::import {

// A local grid refinement: a finer grid that replaces the block of cells
// i0..i1, j0..j1, k0..k1 (inclusive) of the grid named parent. The kinds
// "RAD" and "RAD4" are radial refinements (rings around the block's centre),
// any other kind a Cartesian one. When given is true, nodes and pillars hold
// the finished geometry; otherwise the builder places the refined nodes in
// the parent cells by the counts and weights. A plain value; copies share
// the owner.
struct LGRDef
{
    std::string parent;
    std::string kind;
    std::uint64_t i0 = 0;
    std::uint64_t i1 = 0;
    std::uint64_t j0 = 0;
    std::uint64_t j1 = 0;
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
    // The refined grid's cell counts.
    std::uint64_t ni = 0;
    std::uint64_t nj = 0;
    std::uint64_t nk = 0;
    // Refined cells per parent cell along each axis; used when there is
    // exactly one entry per parent cell, else the count is shared evenly.
    std::vector<std::uint64_t> iCounts;
    std::vector<std::uint64_t> jCounts;
    std::vector<std::uint64_t> kCounts;
    // The relative sizes of the refined cells, one per refined cell; within
    // one parent cell they are divided by their sum.
    std::vector<float> iWeights;
    std::vector<float> jWeights;
    std::vector<float> kWeights;
    // The widths of the rings of a radial refinement, summed into radii.
    std::vector<float> radialIncrements;
    std::uint64_t spareValue = 0;
    std::string spareText;
    std::vector<GridPoint> nodes;
    std::vector<PropertyDescription> properties;
    GeoVolModelInfo modelInfo;
    std::shared_ptr<void> owner;
    // Rows of pillars with their splits, row j holding pillar (i, j) at i.
    std::vector<std::vector<GridZData>> pillars;
    bool given = false;
    // The first ring radius of a radial refinement.
    float innerRadius = 0.0f;
    // The radius of a radial refinement: 0 means a third of the distance
    // from the block's centre to the nearest side face of the parent cell,
    // and a larger value is cut to that distance.
    float outerRadius = 0.0f;
    float spareFloat = 0.0f;
};

} // namespace nquarex::import
