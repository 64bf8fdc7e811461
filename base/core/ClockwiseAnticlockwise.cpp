#include "base/core/ClockwiseAnticlockwise.h"

#include "base/core/MathException.h"

#include <ostream>

namespace rkx::rkUtils::rkMath {

void ClockwiseAnticlockwise::setOrientation(const int& orientation)
{
    if (!isValid(orientation))
        throw InvalidArgumentException(
            "ClockwiseAnticlockwise.setOrientation(...,orien,...); invalid orientation");
    m_orientation = orientation;
}

void ClockwiseAnticlockwise::reverse()
{
    if (m_orientation == -1)
        m_orientation = 1;
    else if (m_orientation == 1)
        m_orientation = -1;
    else
        m_orientation = 0;
}

ClockwiseAnticlockwise ClockwiseAnticlockwise::operator-()
{
    reverse();
    return *this;
}

std::ostream& operator<<(std::ostream& os, const ClockwiseAnticlockwise& o)
{
    if (o.isClockwise())
        return os << "CLOCKWISE";
    if (o.isAntiClockwise())
        return os << "ANTICLOCKWISE";
    return os << "COLLINEAR";
}

int DefaultCompare(const void* a, const void* b)
{
    auto p = static_cast<const unsigned char*>(a);
    auto q = static_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        if (*p != *q)
            return *p < *q ? -1 : 1;
        if (*p == 0)
            return 0;
    }
}

} // namespace rkx::rkUtils::rkMath
