#include "base/core/TripleDouble.h"

#include "base/core/MathException.h"

namespace rkx::rkUtils::rkMath {

TripleDouble::TripleDouble(const std::vector<int>& triple)
{
    if (triple.size() != 3)
        throw InvalidArgumentException("TripleDouble.TripleDouble(...,triple,...); triple not of size 3");
    setPQR(triple[0], triple[1], triple[2]);
}

TripleDouble::~TripleDouble() = default;

} // namespace rkx::rkUtils::rkMath
