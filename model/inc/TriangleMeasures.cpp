#include "model/inc/TriangleMeasures.h"

#include <cmath>

namespace nquarex::model {

namespace {

const double TOLERANCE = 1e-6;

} // namespace

double triangleAreaHeron(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2)
{
    const double a = (p1 - p0).length();
    const double b = (p2 - p1).length();
    const double c = (p0 - p2).length();
    const double s = (a + b + c) * 0.5;
    const double v = s * (s - a) * (s - b) * (s - c);
    if (v < TOLERANCE)
        return 0.0;
    return std::sqrt(v);
}

double triangleShapeRatio(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2)
{
    const double d = (p1 - p2).length();
    const double h = (p2 - p0).length();
    const double r = (p1 - p0).length();
    const double s = (d + h + r) * 0.5;
    const double u = 2.0 * std::sqrt(s * (s - d) * (s - h) * (s - r));
    double ratio = 1.0;
    if (d > h && d > r)
        ratio = u / (d * d);
    if (d < h && h > r)
        ratio = u / (h * h);
    if (h < r && d < r)
        ratio = u / (r * r);
    return ratio;
}

} // namespace nquarex::model
