#include "base/core/PairInteger.h"

#include "base/core/MathException.h"

#include <utility>

namespace rkx::rkUtils::rkMath {

PairInteger::PairInteger(const std::vector<int>& pair)
{
    if (pair.size() != 2)
        throw InvalidArgumentException("PairInteger.PairInteger(...,pair,...); pair not of size 2");
    m_p = pair[0];
    m_q = pair[1];
}

PairInteger::~PairInteger() = default;

bool PairInteger::elementInCommon(const PairInteger& other, int& common) const
{
    common = -1;
    for (int mine : {m_p, m_q}) {
        for (int theirs : {other.m_p, other.m_q}) {
            if (mine == theirs) {
                common = mine;
                return true;
            }
        }
    }
    return false;
}

int PairInteger::other(const int& v) const
{
    if (v == m_p)
        return m_q;
    if (v == m_q)
        return m_p;
    throw InvalidArgumentException("PairInteger.other(...,v,...); v is not an element of this pair");
}

void PairInteger::reverse()
{
    std::swap(m_p, m_q);
}

} // namespace rkx::rkUtils::rkMath
