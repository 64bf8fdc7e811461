#include "model/geo/geo_shapes/GeoPolylineCollectionBackgroundGrid3D.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <unordered_set>

namespace nquarex::model::geo::geo_shapes {

GeoPolylineCollectionBackgroundGrid3D::GeoPolylineCollectionBackgroundGrid3D(
    std::shared_ptr<const GeoPolylineCollection> lines)
    : m_shape(std::move(lines))
{
    if (m_shape && fitToShape(m_shape->getBoundingBox(), double(m_shape->numberVertices()))) {
        generateCells();
        fillCells();
    }
}

GeoPolylineCollectionBackgroundGrid3D::GeoPolylineCollectionBackgroundGrid3D(
    std::shared_ptr<const GeoPolylineCollection> lines, int nI, int nJ, int nK, const Point3<double>& centre,
    double xWidth, double yWidth, double zWidth)
    : CellArrayBackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    , m_shape(std::move(lines))
{
    generateCells();
    fillCells();
}

GeoPolylineCollectionBackgroundGrid3D::~GeoPolylineCollectionBackgroundGrid3D() = default;

bool GeoPolylineCollectionBackgroundGrid3D::fillCells()
{
    if (!m_shape)
        return true;
    for (int line = 0; line < m_shape->numberPolylines(); ++line) {
        std::uint64_t previousKey = NULL_KEY;
        Point3<double> previous(0, 0, 0);
        const std::vector<std::uint64_t>& keys = m_shape->polylineKeys(line);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Point3<double> p = m_shape->getVertexByKey(keys[i]);
            if (i > 0 && m_shape->isVertexKey(previousKey) && m_shape->isVertexKey(keys[i])) {
                m_segments.emplace_back(previousKey, keys[i]);
                const std::uint64_t index = m_segments.size() - 1;
                const BoundingBox<double> box(
                    Point3<double>(std::min(previous.x(), p.x()), std::min(previous.y(), p.y()),
                        std::min(previous.z(), p.z())),
                    Point3<double>(std::max(previous.x(), p.x()), std::max(previous.y(), p.y()),
                        std::max(previous.z(), p.z())));
                for (GeoPolylineCollectionBackgroundGridCell3D* cell : cellsOfBox(box))
                    cell->addSegmentIndexUnchecked(index);
            }
            previous = p;
            previousKey = keys[i];
        }
    }
    return true;
}

bool GeoPolylineCollectionBackgroundGrid3D::segmentsIntersectedByBBox(
    const BoundingBox<double>& box, std::vector<Segment>& segments) const
{
    const auto cells = cellsOfBox(box);
    if (cells.empty())
        return false;
    std::unordered_set<std::uint64_t> seen;
    for (const GeoPolylineCollectionBackgroundGridCell3D* cell : cells)
        for (const std::uint64_t index : cell->getSegmentIndices())
            if (index < m_segments.size() && seen.insert(index).second)
                segments.push_back(m_segments[index]);
    return !segments.empty();
}

} // namespace nquarex::model::geo::geo_shapes
