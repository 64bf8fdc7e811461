#pragma once

#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"

#include <unordered_map>

namespace nquarex::model::geo::geo_shapes {

// Sparse keys in a hash map, handed out from a running counter that only
// grows (neither clearing nor replacing the map lowers it); removal really
// drops the vertex. No plane fits, translation or rotation.
class GeoVertexShapeHashMapStorage : public GeoVertexShapeStorage
{
public:
    using VertexMap = std::unordered_map<quint64, Point3<double>>;

    GeoVertexShapeHashMapStorage() = default;
    // The counter starts at 0: add further vertices with explicit keys.
    explicit GeoVertexShapeHashMapStorage(const VertexMap& vertices)
        : mVertices(vertices)
    {
    }
    GeoVertexShapeHashMapStorage(const GeoVertexShapeHashMapStorage&) = default;
    GeoVertexShapeHashMapStorage& operator=(const GeoVertexShapeHashMapStorage&) = default;
    ~GeoVertexShapeHashMapStorage() override;

    GeoVertexShapeStorage* clone() const override { return new GeoVertexShapeHashMapStorage(*this); }
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    std::uint64_t addVertex(const Point3<double>& point) override;
    bool clearVertices() override;
    // An absent key answers a null point.
    Point3<double>& getVertexByKey(std::uint64_t key) override;
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    bool isVertexKey(std::uint64_t key) const override { return mVertices.count(key) != 0; }
    int numberVertices() const override { return int(mVertices.size()); }
    bool removeVertex(std::uint64_t key) override { return mVertices.erase(key) != 0; }
    bool setVertexByKey(const Point3<double>& point, std::uint64_t key) override;
    bool setVertexXByKey(double x, std::uint64_t key) override;
    bool setVertexYByKey(double y, std::uint64_t key) override;
    bool setVertexZByKey(double z, std::uint64_t key) override;
    VertexStorageType vertexStorageType() override { return VertexStorageType::HASH_MAP_STORAGE; }
    void transform(const Matrix4x4<double>& matrix) override;
    // Not supported: logs a failed check and answers 0.
    double lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& centroid, Point3<double>& normal) const override;
    using GeoVertexShapeStorage::lsOrthogonalPlaneFit;

    const VertexMap& getVertices() const { return mVertices; }
    void setVertices(const VertexMap& vertices);

private:
    VertexMap mVertices;
    quint64 mNextKey = 0;
};

} // namespace nquarex::model::geo::geo_shapes
