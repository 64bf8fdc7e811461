#include "model/utilities/VertexTools2D.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::mdl_utilities::VertexTools2D {

namespace {

double planLength(double x, double y)
{
    return std::hypot(x, y);
}

} // namespace

double getMinimumDistanceToSegment(const Point3<double>& a, const Point3<double>& b, const Point3<double>& p)
{
    const auto onPoint = [&p](const Point3<double>& q) {
        return std::fabs(p.x() - q.x()) <= 1e-6 && std::fabs(p.y() - q.y()) <= 1e-6;
    };
    if (onPoint(a) || onPoint(b))
        return 0.0;
    const double abx = b.x() - a.x(), aby = b.y() - a.y();
    const double length = planLength(abx, aby);
    const double toA = planLength(p.x() - a.x(), p.y() - a.y());
    if (length == 0.0)
        return toA;
    const bool pastA = (a.x() - p.x()) * (a.x() - b.x()) + (a.y() - p.y()) * (a.y() - b.y()) >= 0.0;
    const bool pastB = (b.x() - p.x()) * (b.x() - a.x()) + (b.y() - p.y()) * (b.y() - a.y()) >= 0.0;
    if (pastA && pastB)
        return std::fabs(abx * (p.y() - b.y()) - aby * (p.x() - b.x())) / length;
    return std::min(toA, planLength(p.x() - b.x(), p.y() - b.y()));
}

} // namespace nquarex::model::mdl_utilities::VertexTools2D
