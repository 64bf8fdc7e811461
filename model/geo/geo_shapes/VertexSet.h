#pragma once

#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class BoundingBoxOriented;
class GeoVertexShape;
class Ray3D;

// A list of points (copies, in insertion order) with the Gaussian fit of
// their spread: the mean, the principal axes and their variances, and from
// it an oriented box and a best-fit line.
class VertexSet
{
public:
    VertexSet() = default;
    explicit VertexSet(const std::vector<Point3<double>>& points)
        : m_vertices(points)
    {
    }
    // The shape's points of the keys, in the order of the keys.
    VertexSet(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys);
    VertexSet(const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys);

    const std::vector<Point3<double>>& getVertices() const { return m_vertices; }
    void setVertices(const std::vector<Point3<double>>& points) { m_vertices = points; }
    std::size_t numberVertices() const { return m_vertices.size(); }

    // Mean, variances l0 <= l1 <= l2 (population covariance) and their unit
    // axes: a0 the normal of the best-fit plane, a2 the direction of largest
    // spread. False (outputs untouched) for an empty set.
    bool gaussDistributionPointsFit(Point3<double>& mean, double& l0, double& l1, double& l2, Point3<double>& a0,
        Point3<double>& a1, Point3<double>& a2) const;
    // The box along the fit's axes (local x the direction of least spread)
    // that holds every point; false for an empty set.
    bool boundingBoxOriented(BoundingBoxOriented& box) const;
    // Through the mean along the direction of largest spread; the default
    // ray for an empty set.
    Ray3D straightLineThroughPointSet() const;

private:
    std::vector<Point3<double>> m_vertices;
};

} // namespace nquarex::model::geo::geo_shapes
