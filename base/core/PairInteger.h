#pragma once

#include "base/core/Pair.h"

#include <vector>

namespace rkx::rkUtils::rkMath {

// A pair of indices, with the set operations that edge and mesh code needs.
class PairInteger : public Pair<int>
{
public:
    PairInteger()
        : Pair<int>(0, 0)
    {
    }
    PairInteger(const int& p, const int& q)
        : Pair<int>(p, q)
    {
    }
    // Throws InvalidArgumentException unless the vector holds two elements.
    explicit PairInteger(const std::vector<int>& pair);
    PairInteger(const PairInteger&) = default;
    PairInteger& operator=(const PairInteger&) = default;
    ~PairInteger() override;

    // Stores the first element the two pairs share (tested P-P, P-Q, Q-P,
    // Q-Q) in common and returns true; else common is -1 and false.
    bool elementInCommon(const PairInteger& other, int& common) const;
    bool isElement(const int& v) const { return v == m_p || v == m_q; }
    // The element that is not v; throws InvalidArgumentException when v is
    // not an element. For P = Q = v the result is Q.
    int other(const int& v) const;
    void reverse();
    bool samePair(const PairInteger& other, const bool& anyOrder) const
    {
        return Pair<int>::samePair(other, anyOrder);
    }
};

} // namespace rkx::rkUtils::rkMath
