// The contours of a regular grid, drawn by GDAL's contour generator on the
// grid's raster: kept apart from the mesh contouring so that only this unit
// needs the GDAL headers.

#include "model/geo/geo_shapes/ContourGenerator.h"

#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_api.h>

#include <QString>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The raster's no-data value, which marks the grid's missing nodes.
constexpr double kNoData = -999999.0;

// The in-memory vector data source of one level, released on every path.
struct MemoryDataSource
{
    OGRDataSourceH handle = nullptr;
    ~MemoryDataSource()
    {
        if (handle)
            OGR_DS_Destroy(handle);
    }
};

// The lines GDAL draws on the band at the level, as polylines whose points
// lie in complete cells of the grid.
std::shared_ptr<GeoPolylineCollection> contourLevel(
    const GeoGrid* grid, OGRSFDriverH driver, GDALRasterBandH band, double level, bool& sourceFailed)
{
    auto collection = std::make_shared<GeoPolylineCollection>();
    MemoryDataSource source;
    source.handle = OGR_Dr_CreateDataSource(driver, "not used - in memory", nullptr);
    if (!source.handle) {
        sourceFailed = true;
        return collection;
    }
    OGRLayerH layer = OGR_DS_CreateLayer(source.handle, "contour", nullptr, wkbLineString, nullptr);
    if (!layer) {
        sourceFailed = true;
        return collection;
    }
    double fixedLevel = level;
    if (GDALContourGenerate(band, -1.0, -1.0, 1, &fixedLevel, TRUE, kNoData, layer, -1, -1, nullptr, nullptr)
        != CE_None)
        return collection;
    OGR_L_ResetReading(layer);
    int line = 0;
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) {
            const int count = OGR_G_GetPointCount(geometry);
            for (int k = 0; k < count; ++k) {
                const double x = OGR_G_GetX(geometry, k);
                const double y = OGR_G_GetY(geometry, k);
                if (grid->insideQuadrilateral(x, y))
                    collection->addVertexEnd(Point3<double>(x, y, level), line);
            }
            ++line;
        }
        OGR_F_Destroy(feature);
    }
    return collection;
}

} // namespace

std::vector<std::shared_ptr<GeoPolylineCollection>> ContourGenerator::contourGrid(const GeoGrid* grid,
    const std::vector<double>& levels, rkBase::AbstractProgress* progress, const std::string& name) const
{
    std::vector<std::shared_ptr<GeoPolylineCollection>> result;
    if (!grid)
        return result;
    GDALAllRegister();
    OGRSFDriverH driver = OGRGetDriverByName("Memory");
    if (!driver)
        return result;
    const BoundingBox<double>& box = grid->getBoundingBox();
    const double zmin = box.min.z();
    const double zmax = box.max.z();
    GDALDataset* dataset = grid->gdal_dataset();
    GDALRasterBandH band = dataset ? GDALGetRasterBand(GDALDataset::ToHandle(dataset), 1) : nullptr;
    if (progress)
        progress->start_progress(false);
    const std::size_t n = levels.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (progress) {
            progress->set_caption(QStringLiteral("Calculating contour %1 of %2 for %3")
                                      .arg(i)
                                      .arg(n)
                                      .arg(QString::fromStdString(name)));
            progress->set_progress(int((i + 1) * 100.0 / double(n)));
            if (progress->is_cancelled())
                return {};
        }
        const double level = levels[i];
        bool appended = false;
        if (band && zmin <= level && level <= zmax) {
            bool sourceFailed = false;
            const std::shared_ptr<GeoPolylineCollection> lines = contourLevel(grid, driver, band, level, sourceFailed);
            if (sourceFailed)
                break;
            if (lines->numberVertices() >= 2) {
                result.push_back(lines);
                appended = true;
            }
        }
        if (!appended)
            result.push_back(std::make_shared<GeoPolylineCollection>());
    }
    if (progress)
        progress->finish_progress();
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
