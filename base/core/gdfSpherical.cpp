#include "base/core/gdfSpherical.h"

#include <istream>
#include <ostream>

std::ostream& operator<<(std::ostream& os, const gdfSpherical& s)
{
    return os << s.azimuth() << ' ' << s.tilt() << ' ' << s.length();
}

std::istream& operator>>(std::istream& is, gdfSpherical& s)
{
    double azimuth = 0.0;
    double tilt = 0.0;
    double length = 0.0;
    if (is >> azimuth >> tilt >> length)
        s.setSpherical(length, azimuth, tilt);
    return is;
}
