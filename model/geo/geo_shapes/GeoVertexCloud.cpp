#include "model/geo/geo_shapes/GeoVertexCloud.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoVertexCloudVisitor.h"
#include "model/geo/geo_shapes/GeoVertexCloudVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/NullKey.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

GeoVertexCloud::~GeoVertexCloud() = default;

std::uint64_t GeoVertexCloud::getVertexKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK_TEXT(index < numberVertices(), "index < mVertexCloudKeys.size()");
    return GeoVertexShape::getVertexKeyFromIndex(index);
}

bool GeoVertexCloud::removeVertexByKey(std::uint64_t key)
{
    if (!isVertexKey(key))
        return false;
    forgetVertexKeys(QSet<quint64> {key});
    return true;
}

bool GeoVertexCloud::removeVerticesByKey(const QSet<quint64>& keys)
{
    forgetVertexKeys(keys);
    return true;
}

double GeoVertexCloud::optimal_grid_rotation(
    bool rotateToVertical, Point3<double>& normal, bool useAverageNormal, rkBase::AbstractProgress* progress) const
{
    GeoVertexCloud scratch(*this);
    return GeoVertexShape::optimal_grid_rotation(rotateToVertical, &scratch, useAverageNormal, normal, progress);
}

quint64 GeoVertexCloud::addVertexShape(std::shared_ptr<const GeoVertexShape> shape)
{
    if (!shape)
        return numberVertices();
    shape->visitVertices([this](quint64, quint64, const Point3<double>& p) {
        addVertex(p);
        return false;
    });
    boundingBoxInvalid();
    return numberVertices();
}

void GeoVertexCloud::sortByCoordinate(int coordinate, bool ascending)
{
    const int c = coordinate >= 0 && coordinate <= 2 ? coordinate : 0;
    std::vector<std::pair<double, std::uint64_t>> entries;
    for (const std::uint64_t key : vertexKeyOrder())
        entries.emplace_back(getVertexByKey(key)[c], key);
    if (ascending)
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::uint64_t> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.second);
    reorderVertexKeys(keys);
}

Point3<double> GeoVertexCloud::getCloudVertex(quint64 key) const
{
    return storage().isVertexKey(key) ? storage().getVertexByKey(key) : Point3<double>::null();
}

bool GeoVertexCloud::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoVertexCloudVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoVertexCloud>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

bool GeoVertexCloud::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoVertexCloudVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoVertexCloud>(this, NullDeleter()), std::move(geo));
    return GeoVertexShape::accept(visitor, std::move(geo));
}

} // namespace nquarex::model::geo::geo_shapes
