#pragma once

#include "base/core/Triple.h"

#include <vector>

namespace rkx::rkUtils::rkMath {

// Three doubles: cell positions, three-valued statistics.
class TripleDouble : public Triple<double>
{
public:
    TripleDouble()
        : Triple<double>(0.0, 0.0, 0.0)
    {
    }
    TripleDouble(const double& p, const double& q, const double& r)
        : Triple<double>(p, q, r)
    {
    }
    // Converts three integers (cell indices, say) to doubles; throws
    // InvalidArgumentException unless the vector holds three elements.
    explicit TripleDouble(const std::vector<int>& triple);
    TripleDouble(const TripleDouble&) = default;
    TripleDouble& operator=(const TripleDouble&) = default;
    ~TripleDouble() override;
};

} // namespace rkx::rkUtils::rkMath
