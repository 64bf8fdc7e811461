#pragma once

#include "model/inc/Model.h"

#include <QString>

#include <memory>
#include <string>

// Models with one geo of each kind the store writes and reads itself, and a
// canonical text of a model (ids, names, shapes to 1e-9, attributes, set
// membership, document values) to compare a model with the one read back.
namespace store_test {

// A model with a vertex cloud, a triangle mesh, a polyline, a pin, a well,
// a grid, a tetrahedral volume, a map image with a PNG picture,
// two sets, document attributes and two vertex properties (a real and a
// flag) whose values sit between other values in the chunks.
void fillModel(nquarex::model::Model& model, int cloudVertices = 5);

std::string canonicalDump(const nquarex::model::Model& model);

} // namespace store_test
