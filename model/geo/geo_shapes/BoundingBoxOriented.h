#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// A box along its own axes: the centre, the local x, y and z axes and the
// full widths along them. The default is a unit box on the global axes at
// the origin.
class BoundingBoxOriented
{
public:
    BoundingBoxOriented() = default;
    BoundingBoxOriented(const Point3<double>& centre, const Point3<double>& xAxis, const Point3<double>& yAxis,
        const Point3<double>& zAxis, double xWidth, double yWidth, double zWidth)
        : m_centre(centre)
        , m_xAxis(xAxis)
        , m_yAxis(yAxis)
        , m_zAxis(zAxis)
        , m_xWidth(xWidth)
        , m_yWidth(yWidth)
        , m_zWidth(zWidth)
    {
    }

    const Point3<double>& centre() const { return m_centre; }
    const Point3<double>& xAxis() const { return m_xAxis; }
    const Point3<double>& yAxis() const { return m_yAxis; }
    const Point3<double>& zAxis() const { return m_zAxis; }
    double xWidth() const { return m_xWidth; }
    double yWidth() const { return m_yWidth; }
    double zWidth() const { return m_zWidth; }

    void setCentre(const Point3<double>& centre) { m_centre = centre; }
    void setLocalYAxis(const Point3<double>& axis) { m_yAxis = axis; }
    void setLocalZAxis(const Point3<double>& axis) { m_zAxis = axis; }
    double getLocalZWidth() const { return m_zWidth; }
    void setLocalZWidth(double width) { m_zWidth = width; }

private:
    Point3<double> m_centre {0.0, 0.0, 0.0};
    Point3<double> m_xAxis {1.0, 0.0, 0.0};
    Point3<double> m_yAxis {0.0, 1.0, 0.0};
    Point3<double> m_zAxis {0.0, 0.0, 1.0};
    double m_xWidth = 1.0;
    double m_yWidth = 1.0;
    double m_zWidth = 1.0;
};

} // namespace nquarex::model::geo::geo_shapes
