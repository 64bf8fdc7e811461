// The grid as a single-band GDAL raster: building it, caching it, reading a
// raster back into the grid and reprojecting the grid through GeoTIFF files.
#include "model/geo/geo_shapes/GeoGrid.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/images/GDALImageUtilities.h"

#include <gdal_priv.h>

#include <QFile>
#include <QDir>
#include <QTemporaryFile>

#include <cmath>
#include <limits>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

namespace {

// A temporary file name that stays reserved while the object lives.
struct ReservedName
{
    QTemporaryFile file;
    QString name;
    ReservedName()
    {
        file.setFileTemplate(QDir::tempPath() + QStringLiteral("/quarex_grid_XXXXXX.tif"));
        if (file.open()) {
            name = file.fileName();
            file.close();
        }
    }
};

void removeIfPresent(const QString& name)
{
    if (!name.isEmpty() && QFile::exists(name))
        QFile::remove(name);
}

} // namespace

GDALDataset* GeoGrid::create_gdal_dataset(const QString& fileName, const rkBase::RKCoordinateSystem& cs) const
{
    GDALAllRegister();
    const int ni = getISize(), nj = getJSize();
    if (ni <= 0 || nj <= 0)
        return nullptr;
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(fileName.isEmpty() ? "MEM" : "GTiff");
    if (!driver)
        return nullptr;
    const QByteArray path = fileName.toUtf8();
    GDALDataset* dataset = driver->Create(path.constData(), ni, nj, 1, GDT_Float32, nullptr);
    if (!dataset)
        return nullptr;
    std::vector<float> buffer;
    try {
        buffer.assign(std::size_t(ni) * std::size_t(nj), float(rasterNoData));
    } catch (const std::bad_alloc&) {
        GDALClose(GDALDataset::ToHandle(dataset));
        removeIfPresent(fileName);
        return nullptr;
    }
    // Pixel (i, r) is centred on node (i, r): the raster's corner lies half
    // a cell back along both grid axes, whatever the orientation, so that
    // rotated grids keep their heights where their nodes are.
    const double theta = getOrientation(), di = getISpacing(), dj = getJSpacing();
    const double c = std::cos(theta), s = std::sin(theta);
    double gt[6];
    gt[1] = di * c;
    gt[2] = dj * s;
    gt[4] = -di * s;
    gt[5] = dj * c;
    gt[0] = getOrigin().x() - 0.5 * (gt[1] + gt[2]);
    gt[3] = getOrigin().y() - 0.5 * (gt[4] + gt[5]);
    bool ok = dataset->SetGeoTransform(gt) == CE_None;
    if (ok && cs.coord_system_type() != rkBase::RKCoordinateSystem::CS_UNDEFINED) {
        const std::string wkt = cs.wkt();
        ok = dataset->SetProjection(wkt.c_str()) == CE_None;
    }
    for (const GridPair& pair : m_gridPairs)
        if (isVertex(pair))
            buffer[std::size_t(pair.j) * std::size_t(ni) + std::size_t(pair.i)] = float(z(pair));
    GDALRasterBand* band = dataset->GetRasterBand(1);
    ok = ok && band && band->SetNoDataValue(rasterNoData) == CE_None
        && band->RasterIO(GF_Write, 0, 0, ni, nj, buffer.data(), ni, nj, GDT_Float32, 0, 0, nullptr) == CE_None;
    if (!ok) {
        GDALClose(GDALDataset::ToHandle(dataset));
        removeIfPresent(fileName);
        return nullptr;
    }
    return dataset;
}

GDALDataset* GeoGrid::gdal_dataset() const
{
    if (m_rasterStale && m_dataset)
        gdal_dataset_invalid();
    if (!m_dataset) {
        m_dataset = create_gdal_dataset(QString(), rkBase::RKCoordinateSystem());
        m_rasterFileName.clear();
        if (m_dataset)
            m_rasterStale = false;
    }
    return m_dataset;
}

void GeoGrid::gdal_dataset_invalid() const
{
    if (!m_dataset)
        return;
    GDALClose(GDALDataset::ToHandle(m_dataset));
    m_dataset = nullptr;
    removeIfPresent(m_rasterFileName);
    m_rasterFileName.clear();
}

bool GeoGrid::transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
    const Model&, rkBase::AbstractProgress* progress)
{
    ReservedName written;
    ReservedName warped;
    if (written.name.isEmpty() || warped.name.isEmpty())
        return false;
    GDALDataset* raster = create_gdal_dataset(written.name, from);
    if (!raster)
        return false;
    // The GeoTIFF is complete only once it is closed.
    GDALClose(GDALDataset::ToHandle(raster));
    QRectF bounds;
    GDALImageUtilities::transform_file(written.name, warped.name, from, to, bounds, progress, false);
    GDALDataset* result = GDALImageUtilities::try_get_gdal_dataset_readonly(warped.name);
    bool done = false;
    if (result) {
        // Read into a copy first: a failed read must leave this grid as it was.
        GeoGrid copy(*this);
        if (copy.set_from_gdal_data_set(result)) {
            *this = copy;
            done = true;
        }
        GDALImageUtilities::close_dataset(result);
    }
    removeIfPresent(warped.name);
    removeIfPresent(written.name);
    boundingBoxInvalid();
    return done;
}

bool GeoGrid::set_from_gdal_data_set(GDALDataset* dataset)
{
    if (!dataset || dataset->GetRasterCount() < 1)
        return false;
    const int nx = dataset->GetRasterXSize(), ny = dataset->GetRasterYSize();
    double gt[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    if (dataset->GetGeoTransform(gt) != CE_None) {
        gt[0] = gt[2] = gt[3] = gt[4] = 0.0;
        gt[1] = gt[5] = 1.0;
    }
    const auto centre = [&gt](double col, double row) {
        return Point3<double>(gt[0] + gt[1] * (col + 0.5) + gt[2] * (row + 0.5),
            gt[3] + gt[4] * (col + 0.5) + gt[5] * (row + 0.5), 0.0);
    };
    // The grid's I axis runs along the raster's columns; its J axis is the
    // I axis turned a quarter counter-clockwise, so the rows run along J or
    // against it (a north-up raster has its first row at the largest y).
    const double di = std::hypot(gt[1], gt[4]);
    const double dj = std::hypot(gt[2], gt[5]);
    double theta = std::atan2(-gt[4], gt[1]);
    if (theta < 0)
        theta += 2.0 * M_PI;
    const double jAlongRows = gt[2] * std::sin(theta) + gt[5] * std::cos(theta);
    const bool reversed = jAlongRows < 0;

    // The former range tells warp artefacts from heights (only when there
    // was a range).
    double formerMin = 0, formerMax = 0;
    zminmax(formerMin, formerMax);
    const bool filter = formerMin <= formerMax;

    clearVertices();
    gdal_dataset_invalid();
    const Point3<double> origin = centre(0, reversed ? ny - 1 : 0);
    setGeometry(origin, di, dj, nx, ny, theta);
    calculateXyzToUvw();
    storage().setBaseGrid(this);
    boundingBoxInvalid();

    std::vector<float> buffer;
    try {
        buffer.resize(std::size_t(nx) * std::size_t(ny));
    } catch (const std::bad_alloc&) {
        return false;
    }
    GDALRasterBand* band = dataset->GetRasterBand(1);
    if (band->RasterIO(GF_Read, 0, 0, nx, ny, buffer.data(), nx, ny, GDT_Float32, 0, 0, nullptr) != CE_None)
        return false;
    int hasNoData = 0;
    const double nodata = band->GetNoDataValue(&hasNoData);
    for (int r = 0; r < ny; ++r)
        for (int col = 0; col < nx; ++col) {
            const double w = buffer[std::size_t(r) * std::size_t(nx) + std::size_t(col)];
            if (hasNoData && std::fabs(w - nodata) <= 2.220446049250313e-16)
                continue;
            if (!std::isfinite(w))
                continue;
            if (filter && !(formerMin - 1 < w && w < formerMax + 1))
                continue;
            addVertex(GridPair(col, reversed ? ny - 1 - r : r), w);
        }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
