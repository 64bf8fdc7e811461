#pragma once

#include "model/geo/geo_shapes/Point2D.h"

namespace nquarex::model::geo::geo_shapes {

class StraightLine2D;

// An axis-aligned rectangle held as centre and full widths. The widths are
// not made positive, so a box built from reversed bounds keeps them negative.
class BoundingBox2D
{
public:
    BoundingBox2D() = default;
    BoundingBox2D(const Point2D& centre, double xWidth, double yWidth)
        : m_centre(centre)
        , m_xWidth(xWidth)
        , m_yWidth(yWidth)
    {
    }
    BoundingBox2D(double xmin, double xmax, double ymin, double ymax);

    Point2D getCentre() const { return m_centre; }
    void setCentre(const Point2D& c) { m_centre = c; }
    double getXWidth() const { return m_xWidth; }
    void setXWidth(double w) { m_xWidth = w; }
    double getYWidth() const { return m_yWidth; }
    void setYWidth(double w) { m_yWidth = w; }

    double minX() const { return m_centre.x - m_xWidth / 2.0; }
    double maxX() const { return m_centre.x + m_xWidth / 2.0; }
    double minY() const { return m_centre.y - m_yWidth / 2.0; }
    double maxY() const { return m_centre.y + m_yWidth / 2.0; }
    // sqrt(xWidth² + yWidth²)
    double diameter() const;

private:
    Point2D m_centre;
    double m_xWidth = 1.0;
    double m_yWidth = 1.0;
};

} // namespace nquarex::model::geo::geo_shapes
