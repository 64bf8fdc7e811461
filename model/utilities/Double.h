#pragma once

namespace nquarex::model::mdl_utilities {

// The running result of a sum reduction.
struct Double
{
    double value = 0.0;

    void add(const Double& partial) { value += partial.value; }
};

} // namespace nquarex::model::mdl_utilities
