#pragma once

#include <iosfwd>

namespace rkx::rkUtils::rkMath {

// The sense in which a sequence of points turns: −1 clockwise, +1
// anticlockwise, 0 collinear.
class ClockwiseAnticlockwise
{
public:
    // Stored unchanged, without a check; setOrientation checks.
    ClockwiseAnticlockwise(int orientation = 0)
        : m_orientation(orientation)
    {
    }

    int getOrientation() const { return m_orientation; }
    bool isClockwise() const { return m_orientation == -1; }
    bool isAntiClockwise() const { return m_orientation == 1; }
    bool isCollinear() const { return m_orientation == 0; }
    static bool isValid(const int& orientation) { return orientation >= -1 && orientation <= 1; }

    // Throws InvalidArgumentException for a value outside −1 … +1 and keeps the old value.
    void setOrientation(const int& orientation);
    // −1 and +1 swap; any other value becomes 0.
    void reverse();
    // Reverses this object in place, like reverse(), and returns the new value.
    ClockwiseAnticlockwise operator-();

    bool operator==(const ClockwiseAnticlockwise& o) const { return m_orientation == o.m_orientation; }
    bool operator!=(const ClockwiseAnticlockwise& o) const { return m_orientation != o.m_orientation; }

private:
    int m_orientation;
};

// "CLOCKWISE", "ANTICLOCKWISE" or "COLLINEAR" (for every other value).
std::ostream& operator<<(std::ostream& os, const ClockwiseAnticlockwise& o);

// Compares two NUL-terminated byte strings as unsigned bytes, in the form that
// qsort and bsearch take: −1, 0 or +1.
int DefaultCompare(const void* a, const void* b);

} // namespace rkx::rkUtils::rkMath
