// Read-only questions asked of a model about its geos and seismic cubes.
// They walk the geo map in ascending id order, take no lock and change
// nothing: callers keep other threads from inserting or erasing meanwhile.

#include "model/inc/Model.h"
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

} // namespace nquarex::model
