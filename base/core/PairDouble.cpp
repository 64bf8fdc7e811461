#include "base/core/PairDouble.h"

#include "base/core/MathException.h"

namespace rkx::rkUtils::rkMath {

PairDouble::PairDouble(const std::vector<double>& pair)
{
    if (pair.size() != 2)
        throw InvalidArgumentException("PairDouble.PairDouble(...,pair,...); pair not of size 2");
    m_p = pair[0];
    m_q = pair[1];
}

PairDouble::~PairDouble() = default;

} // namespace rkx::rkUtils::rkMath
