#pragma once

#include <limits>

namespace nquarex::model::mdl_utilities {

// The running result of a minimum, maximum and sum reduction (the caller
// turns the sum into an average); starts with nothing seen.
struct MinMaxAverage
{
    double minimum = std::numeric_limits<double>::max();
    double maximum = -std::numeric_limits<double>::max();
    double sum = 0.0;

    // Folds a partial result into this one.
    void add(const MinMaxAverage& partial)
    {
        sum += partial.sum;
        if (partial.minimum < minimum)
            minimum = partial.minimum;
        if (partial.maximum > maximum)
            maximum = partial.maximum;
    }
};

} // namespace nquarex::model::mdl_utilities
