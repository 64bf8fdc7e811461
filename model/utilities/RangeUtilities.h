#pragma once

#include <string>
#include <utility>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::mdl_utilities {

class RangeUtilities
{
public:
    // The smallest and largest value of a Real or Integer vertex attribute
    // over all geos of the model; (largest double, its negative) when no geo
    // has the property or it is of another type. A geo that has the
    // property only as an object attribute contributes the largest float
    // (int for Integer) and its negative.
    static std::pair<double, double> model_property_range(const Model& model, const std::string& name);
};

} // namespace nquarex::model::mdl_utilities
