#include "base/core/gdfTuple_4.h"

#include "base/core/gdfSpherical.h"
#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfVertex.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>

void gdfTuple_4::setTuple4(const gdfVertex& v, double d)
{
    setTuple4(v.x(), v.y(), v.z(), d);
}

void gdfTuple_4::setTuple4(const gdfSpherical& s, double d)
{
    setTuple4(s.x(), s.y(), s.z(), d);
}

double gdfTuple_4::length() const
{
    return std::sqrt(length2());
}

gdfTuple_4 gdfTuple_4::operator*(const gdfTransMatrix& m) const
{
    return m.preMult(*this);
}

gdfTuple_4& gdfTuple_4::operator*=(const gdfTransMatrix& m)
{
    return *this = m.preMult(*this);
}

std::ostream& operator<<(std::ostream& os, const gdfTuple_4& t)
{
    os.setf(std::ios::fixed, std::ios::floatfield);
    os << "[" << std::setprecision(3) << std::setw(12) << t.a() << ", " << std::setw(12) << t.b() << ", "
       << std::setw(12) << t.c() << ", " << std::setw(12) << t.d() << "]";
    return os;
}

std::istream& operator>>(std::istream& is, gdfTuple_4& t)
{
    return is >> t.a() >> t.b() >> t.c() >> t.d();
}
