#include "model/inc/TriangleMeasures.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

namespace {

// The general tolerance below which Heron's product counts as no area.
const double TOLERANCE = 1e-6;

// s(s-a)(s-b)(s-c) of the triangle's edge lengths; rounding can make it
// slightly negative for slivers.
double heronProduct(double a, double b, double c)
{
    const double s = (a + b + c) / 2.0;
    return s * (s - a) * (s - b) * (s - c);
}

} // namespace

double triangleAreaHeron(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2)
{
    const double product = heronProduct((p1 - p2).length(), (p2 - p0).length(), (p1 - p0).length());
    if (product < TOLERANCE)
        return 0.0;
    return std::sqrt(product);
}

double triangleShapeRatio(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2)
{
    const double e0 = (p1 - p2).length();
    const double e1 = (p2 - p0).length();
    const double e2 = (p1 - p0).length();
    double longest = 0.0;
    if (e0 > e1 && e0 > e2)
        longest = e0;
    else if (e1 > e0 && e1 > e2)
        longest = e1;
    else if (e2 > e0 && e2 > e1)
        longest = e2;
    else
        return 1.0;
    const double area = std::sqrt(std::max(0.0, heronProduct(e0, e1, e2)));
    return 2.0 * area / (longest * longest);
}

} // namespace nquarex::model
