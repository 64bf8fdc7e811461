#include "model/geo/geo_shapes/PolyStraightLine2D.h"

#include <cmath>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

double PolyStraightLine2D::length() const
{
    double sum = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        sum += m_points[i - 1].distanceBetween(m_points[i]);
    return sum;
}

BoundingBox2D PolyStraightLine2D::boundingBox() const
{
    const std::vector<Point2D> points(m_points.begin(), m_points.end());
    const auto q = Point2D::minmaxPoints(points);
    return BoundingBox2D(q.getP(), q.getQ(), q.getR(), q.getS());
}

bool PolyStraightLine2D::removePoint(int i)
{
    if (i < 0 || i > int(m_points.size()) - 1)
        return false;
    m_points.erase(m_points.begin() + i);
    return true;
}

PolyStraightLine2D PolyStraightLine2D::simplifiedPolyline(int mode, int angle, int percent) const
{
    PolyStraightLine2D copy(*this);
    if (copy.m_points.size() <= 2)
        return copy;
    const BoundingBox2D box = copy.boundingBox();
    const double len = copy.length();
    const int count = copy.numberPoints();
    if (mode == 0) {
        removeClusteredPoints(copy, len, box, count, percent);
    } else if (mode == 1) {
        reduceLines(copy, count, angle);
    } else {
        reduceLines(copy, count, angle);
        removeClusteredPoints(copy, len, box, count, percent);
    }
    return copy;
}

void PolyStraightLine2D::reduceLines(PolyStraightLine2D& line, int, int angle)
{
    std::size_t i = 1;
    while (i + 1 < line.m_points.size()) {
        const Point2D& p0 = line.m_points[i - 1];
        const Point2D& p1 = line.m_points[i];
        const Point2D& p2 = line.m_points[i + 1];
        const double a = p2.subtract(p0).angleBetween(p1.subtract(p0), true);
        if (a <= double(angle))
            line.m_points.erase(line.m_points.begin() + long(i));
        else
            ++i;
    }
}

void PolyStraightLine2D::removeClusteredPoints(
    PolyStraightLine2D& line, double, const BoundingBox2D& box, int, int percent)
{
    const double diameter = box.diameter();
    std::size_t i = 0;
    while (i + 2 < line.m_points.size()) {
        const double d = line.m_points[i].distanceBetween(line.m_points[i + 1]);
        // A box of zero diameter gives no valid percentage (NaN): the point
        // goes. The comparison stays in doubles so that a huge ratio cannot
        // overflow an int.
        const double share = std::trunc(d / diameter * 100.0);
        if (std::isfinite(share) && share > double(percent))
            ++i;
        else if (!std::isfinite(share) && share > 0.0)
            ++i; // d > 0 over a zero diagonal cannot happen; keep such a point
        else
            line.m_points.erase(line.m_points.begin() + long(i) + 1);
    }
}

} // namespace nquarex::model::geo::geo_shapes
