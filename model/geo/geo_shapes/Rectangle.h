#pragma once

#include "model/geo/geo_shapes/Plane3DWithLocalAxes.h"
#include "model/inc/Point3.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolygon;
class GeoPolylineCollection;

// An oriented rectangle of given size centred on the local origin: the first
// axis runs along the width, the second along the height.
class Rectangle
{
public:
    Rectangle() = default;
    Rectangle(const Point3<double>& centre, const Point3<double>& normal, double width, double height);
    // Angles in degrees, each applied clockwise seen from the positive end
    // of its axis: the turn about z first, the tilt about x, the azimuth
    // about z last.
    Rectangle(
        const Point3<double>& centre, double azimuth, double tilt, double turn, double width, double height);

    void setHeight(double h) { m_height = h; }
    void setWidth(double w) { m_width = w; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const Plane3DWithLocalAxes& planeWithLocalAxes() const { return m_plane; }

    // centre − W − H, centre − W + H, centre + W + H, centre + W − H.
    std::vector<Point3<double>> corners() const;
    void buildPolygon(GeoPolygon& polygon) const;
    // The four corners and the first again (a closed outline of five).
    void buildPolyline(GeoPolylineCollection& polylines) const;

private:
    Plane3DWithLocalAxes m_plane;
    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
