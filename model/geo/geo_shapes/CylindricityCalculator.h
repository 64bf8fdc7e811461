#pragma once

#include "model/geo/geo_shapes/CurvatureSurface.h"
#include "model/inc/Point3.h"

#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

// How far a triangle surface departs from a cylinder about an axis: the
// signed angle, in degrees from -90 to 90, between each normal and the plane
// perpendicular to the axis (0 on a cylinder about it). The axis is taken
// as a unit vector. One thread at a time; the surface is only read.
class CylindricityCalculator
{
public:
    CylindricityCalculator(std::shared_ptr<const CurvatureSurface> surface, const Point3<double>& axis);
    // Measures a snapshot of the mesh taken now (see CurvatureSurface::fromMesh).
    CylindricityCalculator(const std::shared_ptr<GeoTriangleMesh>& mesh, const Point3<double>& axis);
    CylindricityCalculator(const CylindricityCalculator&) = default;
    CylindricityCalculator& operator=(const CylindricityCalculator&) = default;
    ~CylindricityCalculator() = default;

    static double null_val() { return 1.7976931348623157e308; }

    // The axis about which the area-weighted facet poles of the surfaces
    // spread least (the axis of their best-fit girdle), pointing downwards;
    // (0, 0, -1) without facets.
    static Point3<double> calculate_cylinder_axis(const std::vector<std::shared_ptr<const CurvatureSurface>>& surfaces);
    static Point3<double> calculate_cylinder_axis(
        const std::vector<std::shared_ptr<GeoTriangleMesh>>& meshes);

    // One value per triangle, in ascending key order.
    void calculate_cylindrical_deviation_using_face_normals();
    // One value per vertex key up to the largest; null for keys without a
    // normal.
    void calculate_cylindrical_deviation_using_vertex_normals();

    Point3<double> cylinder_axis() const { return m_axis; }
    // 0.0, with a logged check, for an index beyond the values.
    double cylindrictyVal(std::uint64_t index) const;
    const std::vector<double>& cylindrictyVals() const { return m_values; }

private:
    double calculate_deviation_angle(const Point3<double>& normal) const;

    std::shared_ptr<const CurvatureSurface> m_surface;
    std::vector<double> m_values;
    Point3<double> m_axis;
};

} // namespace nquarex::model::geo::geo_shapes
