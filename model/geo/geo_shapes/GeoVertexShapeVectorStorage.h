#pragma once

#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"

namespace nquarex::model::geo::geo_shapes {

// The default storage: a dense array in which a vertex's key is its
// position. Keys run from 0 to size - 1; removal never frees a position
// (removeVertex keeps the point), clearVertices restarts the keys at 0.
// The only storage with plane fits, translation and rotation.
class GeoVertexShapeVectorStorage : public GeoVertexShapeStorage
{
public:
    GeoVertexShapeVectorStorage() = default;
    explicit GeoVertexShapeVectorStorage(const std::vector<Point3<double>>& points)
        : mVertices(points)
    {
    }
    GeoVertexShapeVectorStorage(const GeoVertexShapeVectorStorage&) = default;
    GeoVertexShapeVectorStorage& operator=(const GeoVertexShapeVectorStorage&) = default;
    ~GeoVertexShapeVectorStorage() override;

    GeoVertexShapeStorage* clone() const override { return new GeoVertexShapeVectorStorage(*this); }
    // A key beyond the end grows the array with vertices at the origin.
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    std::uint64_t addVertex(const Point3<double>& point) override;
    bool clearVertices() override;
    // A key beyond the end logs a failed check and answers a null point.
    Point3<double>& getVertexByKey(std::uint64_t key) override;
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    bool isVertexKey(std::uint64_t key) const override { return key < mVertices.size(); }
    int numberVertices() const override { return int(mVertices.size()); }
    // Keeps the point: keys are positions. True.
    bool removeVertex(std::uint64_t key) override;
    bool setVertexByKey(const Point3<double>& point, std::uint64_t key) override;
    bool setVertexXByKey(double x, std::uint64_t key) override;
    bool setVertexYByKey(double y, std::uint64_t key) override;
    bool setVertexZByKey(double z, std::uint64_t key) override;
    VertexStorageType vertexStorageType() override { return VertexStorageType::VECTOR_STORAGE; }
    // An all-zero matrix changes nothing.
    void transform(const Matrix4x4<double>& matrix) override;
    // A zero scale changes nothing.
    void transform2(const Point3<double>& scale) override;
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    // Fits a plane through the listed vertices (all when the set is empty):
    // centroid receives their mean, normal the plane's normal. Point sets
    // parallel to a coordinate plane, or on a vertical plane, get that
    // plane's normal; others the smallest principal axis (orthogonal) or a
    // least-squares fit of z over x and y. An empty storage touches neither
    // output. Always answers 0.
    double lsOrthogonalPlaneFit(
        bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const override;
    double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& centroid, Point3<double>& normal) const override;
    virtual double lsOrthogonalPlaneFit(
        bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const std::vector<quint64>& keys) const;
    void translate(const Point3<double>& offset) override;
    void rotate(const Point3<double>& centre, double angle) override;
    void rotateXYConstZ(const double& angle) override;

    const std::vector<Point3<double>>& vertices() const { return mVertices; }
    // Replaces the points by copies; a point's key stays its position.
    void setVertices(const std::vector<Point3<double>>& points)
    {
        if (&points != &mVertices)
            mVertices = points;
    }

protected:
    // 0 when all z agree within tol, 1 for x, 2 for y, -1 otherwise or empty.
    int isParallelToCoordinatePlane(double tol) const;
    bool isPointsPlaneOrthogonalToXYPlane(double tol, Point3<double>& normal, const QSet<quint64>& keys) const;
    bool isPointsPlaneOrthogonalToXZPlane(double tol, Point3<double>& normal, const QSet<quint64>& keys) const;
    bool isPointsPlaneOrthogonalToYZPlane(double tol, Point3<double>& normal, const QSet<quint64>& keys) const;
    double orthogonalPlaneFit(const Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const;
    double lsPlaneFit(const Point3<double>& centroid, double sumX, double sumY, double sumZ, Point3<double>& normal,
        const QSet<quint64>& keys) const;

private:
    std::vector<Point3<double>> pointsOf(const QSet<quint64>& keys) const;
    bool isOnVerticalPlane(int dropped, double tol, Point3<double>& normal, const QSet<quint64>& keys) const;

    std::vector<Point3<double>> mVertices;
};

} // namespace nquarex::model::geo::geo_shapes
