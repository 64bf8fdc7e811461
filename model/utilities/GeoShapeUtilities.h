#pragma once

#include "model/inc/Point3.h"

#include <QMultiHash>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>

namespace nquarex::model {

namespace geo::geo_shapes {
class GeoVertexShape;
class GeoVertexCloud;
} // namespace geo::geo_shapes

// Static geometry helpers of the model shared by the algorithms and the 2D
// views: tolerance comparisons, angle conventions, compass directions and
// apparent dips. Coordinates are x east, y north, z up; angles are in
// degrees unless a function says radians. Azimuths run clockwise from north
// (+y) in [0, 360); "angles from south" counter-clockwise from south (-y).
class GeoShapeUtilities
{
public:
    GeoShapeUtilities() = delete;

    // Every coordinate of a strictly within tolerance of b's; a tolerance of
    // 0 never matches.
    static bool AfnEqual(const Point3<double>& a, Point3<double> b, double tolerance);
    static bool AfnEqual(double a, double b, double tolerance);
    // Planar distance strictly below the tolerance; z is not compared.
    static bool IsAlmostEqual(const Point3<double>& a, const Point3<double>& b, double tolerance);

    // The direction from one point to another as an angle from south: -y
    // gives 0, +x 90, +y 180, -x 270; coincident points give 0.
    static double angle(const Point3<double>& from, const Point3<double>& to);
    static double angle(const QPointF& from, const QPointF& to);
    // The bearing from one point to another, with exact values for the
    // axis-parallel directions; coincident points give 0.
    static double azimuth(const Point3<double>& from, const Point3<double>& to);
    // The slope angle of the segment against the x axis, in [-90, 90]; a
    // vertical segment gives -90 upwards and +90 downwards.
    static double lineAngle(const Point3<double>& a, const Point3<double>& b);
    // dy/dx; equal x gives the largest single-precision value.
    static double gradient(const Point3<double>& a, const Point3<double>& b);
    // The 16-point compass name of an azimuth ("N", "NNE", ...).
    static QString compassDirection(double azimuth);

    // The apparent dip of a plane in a vertical section, never negative.
    // A negative dip stands for the opposite dip direction. The section
    // azimuth is turned round when the plane descends the other way in the
    // section; difference receives the section azimuth minus the dip
    // azimuth.
    static double calculateApparentDip(double dip, double dipAzimuth, double& sectionAzimuth, double& difference);

    // The unit vector of a direction given by its elevation (positive up)
    // and azimuth.
    static void cartesianCoord(const double& elevation, const double& azimuth, double& x, double& y, double& z);
    // The axis of a unit vector folded into the upper half-space: the polar
    // angle from +z and the counter-clockwise direction angle from +x.
    static void cartesianCoordInPolar(double x, double y, double z, double& polar, double& direction);
    // Turns the point clockwise about the vertical through the centre by an
    // angle in radians; z is unchanged.
    static void rotate(Point3<double>& point, const Point3<double>& centre, double angleRadians);
    // Converts a shear angle between its two conventions.
    static double translateShearAngle(double angle);

    // Groups the shape's vertices into min(k, n) k-means clusters. Returns
    // the cluster centres as a new cloud, in centre order, and fills
    // clusterMap with one (centre index, vertex key) pair per vertex, under
    // its closest centre. An empty pointer for a missing or empty shape.
    static std::shared_ptr<geo::geo_shapes::GeoVertexCloud> buildClusters_KML(
        const std::shared_ptr<const geo::geo_shapes::GeoVertexShape>& shape, int k,
        QMultiHash<int, std::uint64_t>& clusterMap);
};

} // namespace nquarex::model
