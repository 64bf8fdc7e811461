#include "model/geo/geo_shapes/Point2D.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

bool Point2D::operator==(const Point2D& p) const
{
    return std::fabs(x - p.x) < 1e-6 && std::fabs(y - p.y) < 1e-6;
}

double Point2D::distanceBetween(const Point2D& p) const
{
    const double dx = x - p.x;
    const double dy = y - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Point2D::isSamePoint(const Point2D& p, double tol) const
{
    return std::fabs(x - p.x) < tol && std::fabs(y - p.y) < tol;
}

rkx::rkUtils::rkGeo::Vector2D Point2D::subtract(const Point2D& p) const
{
    return rkx::rkUtils::rkGeo::Vector2D(x - p.x, y - p.y);
}

rkx::rkUtils::rkGeo::Vector2D Point2D::toVector2D() const
{
    return rkx::rkUtils::rkGeo::Vector2D(x, y);
}

rkx::rkUtils::rkMath::QuadrupleDouble Point2D::minmaxPoints(const std::vector<Point2D>& points)
{
    if (points.empty())
        return rkx::rkUtils::rkMath::QuadrupleDouble();
    double minX = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    for (const Point2D& p : points) {
        if (p.x < minX)
            minX = p.x;
        if (p.x > maxX)
            maxX = p.x;
        if (p.y < minY)
            minY = p.y;
        if (p.y > maxY)
            maxY = p.y;
    }
    return rkx::rkUtils::rkMath::QuadrupleDouble(minX, maxX, minY, maxY);
}

} // namespace nquarex::model::geo::geo_shapes
