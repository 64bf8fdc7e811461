// Read-only questions asked of a model about its geos and seismic cubes.
// They walk the geo map in ascending id order, take no lock and change
// nothing: callers keep other threads from inserting or erasing meanwhile.

#include "model/inc/Model.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoSegyImage.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/SegyCube.h"

#include <algorithm>

namespace nquarex::model {

bool Model::contains_objects_of_type(Geo::GeoType type) const
{
    return std::any_of(m_geos.begin(), m_geos.end(),
        [type](const GeoMap::value_type& entry) { return entry.second && entry.second->geoType() == type; });
}

int Model::numberOfType(const Geo::GeoType& type) const
{
    return int(std::count_if(m_geos.begin(), m_geos.end(),
        [type](const GeoMap::value_type& entry) { return entry.second && entry.second->geoType() == type; }));
}

int Model::numberOfWells() const
{
    return int(std::count_if(m_geos.begin(), m_geos.end(),
        [](const GeoMap::value_type& entry) { return entry.second && entry.second->isWell(); }));
}

std::vector<GeoId> Model::intersecting_objects(const BoundingBox<double>& box, Geo::GeoType type, bool) const
{
    std::vector<GeoId> result;
    if (!box.valid())
        return result;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || geo->geoType() != type)
            continue;
        const BoundingBox<double>& geoBox = geo->bounding_box();
        if (!geoBox.valid())
            continue;
        // Closed intervals: boxes that touch along an edge overlap.
        if (geoBox.min.x() > box.max.x() || box.min.x() > geoBox.max.x())
            continue;
        if (geoBox.min.y() > box.max.y() || box.min.y() > geoBox.max.y())
            continue;
        result.push_back(entry.first);
    }
    return result;
}

std::shared_ptr<SegyCube> Model::cube(const GeoId& cubeId) const
{
    return std::dynamic_pointer_cast<SegyCube>(m_seismicCubes.find(cubeId));
}

bool Model::has_seismic_volume_support() const
{
    for (const auto& entry : m_seismicCubes) {
        const auto cube = std::dynamic_pointer_cast<SegyCube>(m_seismicCubes.find(entry.first));
        if (cube && cube->supportsVolumes())
            return true;
    }
    return false;
}

bool bottomCornersOnOneSide(const BoundingBox<double>& box, const geo::geo_shapes::Plane3D& plane, double& side)
{
    const double z = box.min.z();
    side = plane.side(Point3<double>(box.min.x(), box.max.y(), z));
    return plane.side(box.min) == side && plane.side(Point3<double>(box.max.x(), box.max.y(), z)) == side
        && plane.side(Point3<double>(box.max.x(), box.min.y(), z)) == side;
}

std::vector<GeoId> Model::in_line_with_objects(const BoundingBox<double>& box, Geo::GeoType type, bool ignoreZ) const
{
    using geo::geo_shapes::GeoSegyImage;
    using geo::geo_shapes::Plane3D;
    std::vector<GeoId> result;
    if (type != Geo::eTypeVerticalOrSegyImage)
        return result;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || geo->geoType() != type || !geo->isVerticalImage())
            continue;
        const auto image = geo->typedShape<GeoSegyImage>();
        const auto line = image ? image->positionLine() : nullptr;
        if (!line || line->numberVertices() != 2)
            continue;
        if (!ignoreZ) {
            const BoundingBox<double>& geoBox = geo->bounding_box();
            if (geoBox.min.z() > box.max.z() || box.min.z() > geoBox.max.z())
                continue;
        }
        Point3<double> direction = line->lastVertex() - line->firstVertex();
        direction.normalise(1e-6);

        double side = 0.0;
        if (!bottomCornersOnOneSide(box, Plane3D(direction, line->firstVertex()), side)) {
            result.push_back(entry.first);
            continue;
        }
        if (side < 0.0)
            continue; // wholly before the line's start
        if (!bottomCornersOnOneSide(box, Plane3D(direction, line->lastVertex()), side) || side < 0.0)
            result.push_back(entry.first);
    }
    return result;
}

bool Model::contains_lots_of_2DSeismic() const
{
    constexpr int kManyImages = 10;
    constexpr std::uint64_t kManySamples = 250000000;
    int images = 0;
    std::uint64_t samples = 0;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || !geo->isSegyImage())
            continue;
        ++images;
        if (const auto image = geo->typedShape<geo::geo_shapes::GeoSegyImage>()) {
            const rkBase::SegyInfo& info = image->segYInfo();
            samples += std::uint64_t(info.m_points.size()) * std::uint64_t(std::max(0, info.m_samples_per_trace));
        }
    }
    return images > kManyImages || samples > kManySamples;
}

} // namespace nquarex::model
