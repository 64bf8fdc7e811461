#include "platform/osgearth/TerrainLayer.h"

#include "platform/osgearth/GDALOptions.h"

#include <gdal_priv.h>

namespace osgEarth {

namespace {

// The coordinate system and extent of a north-up raster.
Profile* rasterProfile(const std::string& url)
{
    if (url.empty())
        return nullptr;
    GDALAllRegister();
    GDALDataset* dataset = static_cast<GDALDataset*>(GDALOpen(url.c_str(), GA_ReadOnly));
    if (!dataset)
        return nullptr;
    Profile* profile = nullptr;
    double gt[6] = {0, 1, 0, 0, 0, 1};
    const char* wkt = dataset->GetProjectionRef();
    if (wkt && *wkt && dataset->GetGeoTransform(gt) == CE_None) {
        const double x0 = gt[0];
        const double y0 = gt[3];
        const double x1 = gt[0] + gt[1] * dataset->GetRasterXSize() + gt[2] * dataset->GetRasterYSize();
        const double y1 = gt[3] + gt[4] * dataset->GetRasterXSize() + gt[5] * dataset->GetRasterYSize();
        profile = Profile::create(
            wkt, Bounds(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)));
    }
    GDALClose(dataset);
    return profile;
}

} // namespace

TerrainLayer::TerrainLayer(std::unique_ptr<TerrainLayerOptions> options)
    : m_initialOptions(std::move(options))
{
}

TerrainLayer::~TerrainLayer() = default;

const Profile* TerrainLayer::getProfile() const
{
    if (m_profileRead)
        return m_profile.get();
    m_profileRead = true;
    const auto& driver = m_initialOptions->driver();
    if (!driver || driver->getDriver() != "gdal")
        return nullptr;
    const Drivers::GDALOptions gdal(*driver);
    if (gdal.profile())
        m_profile = Profile::create(*gdal.profile());
    else
        m_profile = rasterProfile(gdal.url());
    return m_profile.get();
}

std::string TerrainLayer::rasterPath() const
{
    const auto& driver = m_initialOptions->driver();
    if (!driver || driver->getDriver() != "gdal")
        return std::string();
    return Drivers::GDALOptions(*driver).url();
}

} // namespace osgEarth
