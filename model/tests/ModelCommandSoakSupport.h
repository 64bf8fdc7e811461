#pragma once

#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <memory>
#include <string>

namespace mdl_test {

// A point-cloud geo of the model's registry with the given number of points.
std::shared_ptr<nquarex::model::Geo> cloudGeo(nquarex::model::Model& model, const std::string& name, int points);

// Everything the edit commands may change, as text: each geo with its name,
// points and porosity, the members of each set and the selected vertices.
std::string canonicalDump(const nquarex::model::Model& model);

} // namespace mdl_test
