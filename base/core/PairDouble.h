#pragma once

#include "base/core/Pair.h"

#include <vector>

namespace rkx::rkUtils::rkMath {

// A pair of doubles: positions, ranges, two-valued statistics.
class PairDouble : public Pair<double>
{
public:
    PairDouble()
        : Pair<double>(0.0, 0.0)
    {
    }
    PairDouble(const double& p, const double& q)
        : Pair<double>(p, q)
    {
    }
    // Throws InvalidArgumentException unless the vector holds two elements.
    explicit PairDouble(const std::vector<double>& pair);
    PairDouble(const PairDouble&) = default;
    PairDouble& operator=(const PairDouble&) = default;
    ~PairDouble() override;
};

} // namespace rkx::rkUtils::rkMath
