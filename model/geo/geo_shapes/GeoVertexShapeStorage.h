#pragma once

#include "model/geo/geo_shapes/VertexStorageType.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <QSet>

#include <cstdint>
#include <vector>

namespace rkBase {
class AbstractProgress;
class RKCoordinateSystem;
} // namespace rkBase

namespace nquarex::model {
class Model;
}

namespace nquarex::model::geo::geo_shapes {

// Where a vertex shape keeps its vertices: a map from 64-bit keys to
// positions, with the operations that touch every vertex at once. Storages
// differ in how they hand out keys and in what removal means; a shape holds
// its storage through a shared pointer, so several shapes may share one.
// No storage locks: one thread at a time.
class GeoVertexShapeStorage
{
public:
    virtual ~GeoVertexShapeStorage();

    // A new storage of the same kind that the caller owns.
    virtual GeoVertexShapeStorage* clone() const = 0;
    // Adds the points in order; keys receives their keys.
    virtual void addVertices(const std::vector<Point3<double>>& points, std::vector<std::uint64_t>& keys);
    virtual std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) = 0;
    virtual std::uint64_t addVertex(const Point3<double>& point) = 0;
    virtual bool clearVertices() = 0;
    // The key must be stored (ask isVertexKey first).
    virtual Point3<double>& getVertexByKey(std::uint64_t key) = 0;
    virtual const Point3<double>& getVertexByKey(std::uint64_t key) const = 0;
    virtual bool isVertexKey(std::uint64_t key) const = 0;
    virtual int numberVertices() const = 0;
    virtual bool removeVertex(std::uint64_t key) = 0;
    virtual bool setVertexByKey(const Point3<double>& point, std::uint64_t key) = 0;
    virtual bool setVertexXByKey(double x, std::uint64_t key) = 0;
    virtual bool setVertexYByKey(double y, std::uint64_t key) = 0;
    virtual bool setVertexZByKey(double z, std::uint64_t key) = 0;
    virtual VertexStorageType vertexStorageType() = 0;
    virtual void transform(const Matrix4x4<double>& matrix) = 0;
    // Scales every coordinate by the matching component; nothing here.
    virtual void transform2(const Point3<double>& scale);
    // Converts x and y between coordinate systems; false here.
    virtual bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress);
    // The plane through the listed vertices: a point on it and its normal.
    // Not supported here (logs a failed check and answers 0).
    virtual double lsOrthogonalPlaneFit(
        bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const;
    virtual double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& centroid, Point3<double>& normal) const = 0;
    // Moves every vertex by minus the offset; nothing here.
    virtual void translate(const Point3<double>& offset);
    // Turns every vertex about a vertical axis through centre (radians).
    virtual void rotate(const Point3<double>& centre, double angle);
    virtual void rotateXYConstZ(const double& angle);

protected:
    GeoVertexShapeStorage() = default;
    GeoVertexShapeStorage(const GeoVertexShapeStorage&) = default;
    GeoVertexShapeStorage& operator=(const GeoVertexShapeStorage&) = default;
};

} // namespace nquarex::model::geo::geo_shapes
