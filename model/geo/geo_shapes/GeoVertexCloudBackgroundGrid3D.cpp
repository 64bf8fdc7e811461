#include "model/geo/geo_shapes/GeoVertexCloudBackgroundGrid3D.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"

namespace nquarex::model::geo::geo_shapes {

GeoVertexCloudBackgroundGrid3D::GeoVertexCloudBackgroundGrid3D(std::shared_ptr<GeoVertexCloud> cloud, int nI,
    int nJ, int nK, const Point3<double>& centre, double xWidth, double yWidth, double zWidth)
    : CellArrayBackgroundGrid3D(nI, nJ, nK, centre, xWidth, yWidth, zWidth)
    , m_shape(std::move(cloud))
{
    generateCells();
    fillCells();
}

GeoVertexCloudBackgroundGrid3D::~GeoVertexCloudBackgroundGrid3D() = default;

bool GeoVertexCloudBackgroundGrid3D::fillCells()
{
    if (!m_shape)
        return true;
    bool entered = true;
    m_shape->visitVertices([this, &entered](quint64, quint64 key, const Point3<double>& p) {
        GeoVertexCloudBackgroundGridCell3D* cell = cellOf(p);
        if (cell && !cell->addVertexKey(key)) {
            entered = false;
            return true;
        }
        return false;
    });
    return entered;
}

bool GeoVertexCloudBackgroundGrid3D::addVertexKeyToCell(std::uint64_t key, const Point3<double>& p)
{
    GeoVertexCloudBackgroundGridCell3D* cell = cellOf(p);
    return cell && cell->addVertexKey(key);
}

std::vector<std::uint64_t> GeoVertexCloudBackgroundGrid3D::cellVertexKeys(const Point3<double>& p) const
{
    const GeoVertexCloudBackgroundGridCell3D* cell = cellOf(p);
    return cell ? cell->getVertexKeys() : std::vector<std::uint64_t>();
}

std::vector<std::uint64_t> GeoVertexCloudBackgroundGrid3D::cellVertexKeys(
    const GeoVertexCloudBackgroundGridCell3D* cell) const
{
    return cell ? cell->getVertexKeys() : std::vector<std::uint64_t>();
}

} // namespace nquarex::model::geo::geo_shapes
