#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/ShapeFunctionInterpolation.h"
#include "model/inc/Point3.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace nquarex::model::attribute {

// One sample of an interpolation: a position, kept at single precision as
// the columns keep it, and a value.
template<class T>
struct InterpolationSample
{
    Point3<double> position;
    T value;
};

inline Point3<double> singlePrecision(const Point3<double>& p)
{
    return Point3<double>(double(float(p.x())), double(float(p.y())), double(float(p.z())));
}

// Up to five tries of the four-sample interpolation, each on four samples
// of a fresh shuffle of the list. A failed try is logged and the next one
// starts from the order the last left. Empty after five failures.
//
// The shuffles come from a generator of this call with a fixed seed: the
// result of a combination depends only on its arguments, and callers on
// several threads share no random state.
template<class T>
std::optional<T> interpolateFromSamples(
    std::vector<InterpolationSample<T>> samples, const Point3<double>& point, double tolerance)
{
    std::mt19937 generator(5489u);
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::shuffle(samples.begin(), samples.end(), generator);
        try {
            return shape_function::shapeFunctionInterpolation(samples[0].position, samples[1].position,
                samples[2].position, samples[3].position, samples[0].value, samples[1].value, samples[2].value,
                samples[3].value, point, tolerance);
        } catch (const Exception& failure) {
            housekeeping::ErrorProtocol::const_instance().log_exception(failure);
        }
    }
    return std::nullopt;
}

} // namespace nquarex::model::attribute
