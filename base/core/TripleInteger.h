#pragma once

#include "base/core/PairInteger.h"
#include "base/core/Triple.h"

#include <vector>

namespace rkx::rkUtils::rkMath {

// Three indices, typically the corners of a triangle, with the set and
// cyclic-order operations that triangulation code needs.
class TripleInteger : public Triple<int>
{
public:
    TripleInteger() = default;
    TripleInteger(const int& p, const int& q, const int& r)
        : Triple<int>(p, q, r)
    {
    }
    // Stores the values and always sorts them: increasing when the flag is
    // true, decreasing when false.
    TripleInteger(const int& p, const int& q, const int& r, bool increasing);
    TripleInteger(const TripleInteger& t, bool increasing);
    TripleInteger(const Triple<int>& t)
        : Triple<int>(t)
    {
    }
    // Throws InvalidArgumentException unless the vector holds three elements.
    explicit TripleInteger(const std::vector<int>& triple);
    TripleInteger(const TripleInteger&) = default;
    TripleInteger& operator=(const TripleInteger&) = default;
    ~TripleInteger() override;

    // The directed edges (P, Q), (Q, R), (R, P) of the triangle P, Q, R.
    std::vector<PairInteger> cyclicPairs() const;
    bool isElement(const int& v) const { return v == m_p || v == m_q || v == m_r; }
    // Equal element by element, in order.
    bool isEqual(const TripleInteger& other) const { return *this == other; }
    // The same values with the same multiplicity, in any order.
    bool isEqualSet(const TripleInteger& other) const;
    bool isSorted(bool increasing) const;
    // The element that is neither a nor b; throws InvalidArgumentException
    // when a or b is not an element.
    int other(const int& a, const int& b) const;
    // The two elements other than v, in order; throws InvalidArgumentException
    // when v is not an element.
    std::vector<int> others(const int& v) const;
    // Swaps P and R, which turns the triangle's orientation over.
    void reverse();
    // True when other is this triple or one of its rotations; with
    // bothDirections also when the reversed other is.
    bool sameCyclicSequence(const TripleInteger& other, const bool& bothDirections) const;
    void sort(bool increasing);

private:
    // Sort the three given values into this triple's P, Q and R.
    void sortIncreasing(int& a, int& b, int& c);
    void sortDecreasing(int& a, int& b, int& c);
};

} // namespace rkx::rkUtils::rkMath
