#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

// A cloud of unconnected points, such as dip data or a well's markers. Its
// points are its listed keys in list order; removing a point takes its key
// off the list and leaves the position in the storage (clearVertices
// empties both).
class GeoVertexCloud : public GeoVertexShape
{
public:
    GeoVertexCloud() = default;
    GeoVertexCloud(const GeoVertexCloud& other) = default;
    GeoVertexCloud& operator=(const GeoVertexCloud& other) = default;
    ~GeoVertexCloud() override;

    AbstractGeoShape* clone() const override { return new GeoVertexCloud(*this); }
    // Hands the shape to a GeoVertexCloudVisitor (ConstGeoVertexCloudVisitor for the
    // const form), otherwise to the dispatch of GeoVertexShape.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // Also when empty.
    bool isValid() const override { return true; }
    // Logs a failed check for an index beyond the list (and answers the null key).
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    // Takes the key off the list; false when it is not listed.
    bool removeVertexByKey(std::uint64_t key) override;
    // Takes every listed key of the set off the list; true.
    bool removeVerticesByKey(const QSet<quint64>& keys) override;
    // The best grid angle, computed on a scratch copy; the cloud is unchanged.
    double optimal_grid_rotation(bool rotateToVertical, Point3<double>& normal, bool useAverageNormal,
        rkBase::AbstractProgress* progress) const override;
    // Adds every vertex of the shape under new keys; the new vertex count.
    virtual quint64 addVertexShape(std::shared_ptr<const GeoVertexShape> shape);

    // The plan-view convex hull, counter-clockwise, at z = 0.
    std::shared_ptr<GeoVertexCloud> convexHull() const;
    // Reorders the list by x (coordinate 0; other coordinates by their own
    // value), ascending or descending; the order of equal values is open.
    void sortByCoordinate(int coordinate, bool ascending);
    // The stored position of a key, listed or not.
    Point3<double> getCloudVertex(quint64 key) const;
};

} // namespace nquarex::model::geo::geo_shapes
