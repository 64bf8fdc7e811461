#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/inc/Model.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <vector>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoGrid;
using nquarex::model::geo::geo_shapes::GridPair;

namespace {

// Opens the raster interface of the grid to the tests.
class RasterGrid : public GeoGrid
{
public:
    using GeoGrid::create_gdal_dataset;
    using GeoGrid::GeoGrid;
    using GeoGrid::set_from_gdal_data_set;
};

struct DatasetCloser
{
    void operator()(GDALDataset* d) const
    {
        if (d)
            GDALClose(GDALDataset::ToHandle(d));
    }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

DatasetPtr openRaster(const QString& path)
{
    GDALAllRegister();
    return DatasetPtr(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
}

std::vector<float> band1(GDALDataset* d)
{
    const int nx = d->GetRasterXSize(), ny = d->GetRasterYSize();
    std::vector<float> values(std::size_t(nx) * ny);
    EXPECT_EQ(d->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, nx, ny, values.data(), nx, ny, GDT_Float32, 0, 0,
                  nullptr),
        CE_None);
    return values;
}

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// 3 x 2 nodes, origin (100, 200), spacings 10 and 20; node (i, j) holds
// 10 j + i, node (1, 1) missing.
RasterGrid smallGrid(double orientation)
{
    RasterGrid grid(Point3<double>(100, 200, 0), 10.0, 20.0, 3, 2, orientation);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            if (!(i == 1 && j == 1))
                grid.addVertex(i, j, 10.0 * j + i);
    return grid;
}

} // namespace

TEST(GeoGridRasterTest, RasterPixelsAreCentredOnNodes)
{
    RasterGrid grid = smallGrid(0.0);
    DatasetPtr raster(grid.create_gdal_dataset(QString(), rkBase::RKCoordinateSystem()));
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->GetRasterXSize(), 3);
    EXPECT_EQ(raster->GetRasterYSize(), 2);
    EXPECT_EQ(raster->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
    double gt[6];
    ASSERT_EQ(raster->GetGeoTransform(gt), CE_None);
    const double expected[6] = {95, 10, 0, 190, 0, 20};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(gt[k], expected[k], 1e-9) << k;
    int has = 0;
    EXPECT_EQ(raster->GetRasterBand(1)->GetNoDataValue(&has), -999999.0);
    EXPECT_TRUE(has);
    EXPECT_STREQ(raster->GetProjectionRef(), "") << "an undefined system writes no projection";
    const std::vector<float> v = band1(raster.get());
    EXPECT_EQ(v, (std::vector<float> {0, 1, 2, 10, -999999, 12}));
}

TEST(GeoGridRasterTest, RotatedGridKeepsHeightsAtTheirNodes)
{
    // At orientation pi the axes point west and south; the pixel centres
    // must still be the node positions.
    const double pi = std::acos(-1.0);
    RasterGrid grid = smallGrid(pi);
    DatasetPtr raster(grid.create_gdal_dataset(QString(), rkBase::RKCoordinateSystem()));
    ASSERT_TRUE(raster);
    double gt[6];
    raster->GetGeoTransform(gt);
    EXPECT_NEAR(gt[5], -20.0, 1e-9);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const double px = gt[0] + gt[1] * (i + 0.5) + gt[2] * (j + 0.5);
            const double py = gt[3] + gt[4] * (i + 0.5) + gt[5] * (j + 0.5);
            EXPECT_NEAR(px, grid.x(i, j), 1e-9);
            EXPECT_NEAR(py, grid.y(i, j), 1e-9);
        }
    RasterGrid back;
    ASSERT_TRUE(back.set_from_gdal_data_set(raster.get()));
    EXPECT_NEAR(back.getOrientation(), pi, 1e-12);
    EXPECT_NEAR(back.getOrigin().x(), 100.0, 1e-9);
    EXPECT_NEAR(back.getOrigin().y(), 200.0, 1e-9);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(back.isVertex(i, j), grid.isVertex(i, j));
            EXPECT_EQ(back.z(i, j), grid.z(i, j));
        }
}

TEST(GeoGridRasterTest, WriteAndReadBackRoundTrips)
{
    RasterGrid grid = smallGrid(0.0);
    DatasetPtr raster(grid.create_gdal_dataset(QString(), rkBase::RKCoordinateSystem()));
    RasterGrid back;
    ASSERT_TRUE(back.set_from_gdal_data_set(raster.get()));
    EXPECT_EQ(back.getISize(), 3);
    EXPECT_EQ(back.getJSize(), 2);
    EXPECT_NEAR(back.getISpacing(), 10.0, 1e-9);
    EXPECT_NEAR(back.getJSpacing(), 20.0, 1e-9);
    EXPECT_NEAR(back.getOrigin().x(), 100.0, 1e-9);
    EXPECT_NEAR(back.getOrigin().y(), 200.0, 1e-9);
    EXPECT_EQ(back.numberVertices(), 5u);
    EXPECT_FALSE(back.isVertex(1, 1)) << "no-data pixels stay missing";
    EXPECT_EQ(back.z(2, 1), 12.0);
}

TEST(GeoGridRasterTest, ReadingDropsValuesOutsideTheFormerRange)
{
    RasterGrid grid = smallGrid(0.0); // heights 0 .. 12
    DatasetPtr raster(grid.create_gdal_dataset(QString(), rkBase::RKCoordinateSystem()));
    const float values[6] = {0, 1, 12.999f, 10, 13.0f, -999999};
    ASSERT_EQ(CE_None, raster->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 3, 2, const_cast<float*>(values), 3, 2, GDT_Float32, 0, 0,
        nullptr));
    ASSERT_TRUE(grid.set_from_gdal_data_set(raster.get()));
    EXPECT_TRUE(grid.isVertex(2, 0));
    EXPECT_FALSE(grid.isVertex(1, 1)) << "zmax + 1 is dropped";
    EXPECT_FALSE(grid.isVertex(2, 1));

    RasterGrid all = smallGrid(0.0);
    DatasetPtr empty(all.create_gdal_dataset(QString(), rkBase::RKCoordinateSystem()));
    const float nodata[6] = {-999999, -999999, -999999, -999999, -999999, -999999};
    ASSERT_EQ(CE_None, empty->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 3, 2, const_cast<float*>(nodata), 3, 2, GDT_Float32, 0, 0,
        nullptr));
    EXPECT_TRUE(all.set_from_gdal_data_set(empty.get()));
    EXPECT_EQ(all.numberVertices(), 0u);
}

TEST(GeoGridRasterTest, CachedRasterIsRebuiltAfterAChange)
{
    RasterGrid grid = smallGrid(0.0);
    GDALDataset* first = grid.gdal_dataset();
    ASSERT_TRUE(first);
    EXPECT_EQ(grid.gdal_dataset(), first);
    grid.z(0, 0, 42.0);
    GDALDataset* second = grid.gdal_dataset();
    ASSERT_TRUE(second);
    EXPECT_EQ(band1(second)[0], 42.0f);
}

TEST(GeoGridRasterTest, DefinedSystemWritesItsWholeWkt)
{
    rkBase::RKCoordinateSystem cs;
    ASSERT_TRUE(cs.set_epsg_geographic_system(32632));
    RasterGrid grid = smallGrid(0.0);
    DatasetPtr raster(grid.create_gdal_dataset(QString(), cs));
    ASSERT_TRUE(raster);
    OGRSpatialReference written(raster->GetProjectionRef());
    EXPECT_TRUE(written.IsSame(cs.reference()));
}

// A DEM made by gdal_translate, reprojected through the grid and written back,
// matches gdalwarp's reprojection of the same file.
TEST(GeoGridRasterTest, ReprojectedDemMatchesGdalwarp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString asc = dir.filePath("dem.asc");
    const QString source = dir.filePath("dem.tif");
    const QString reference = dir.filePath("warped.tif");
    const QString ours = dir.filePath("ours.tif");
    {
        // A 40 x 30 hill in UTM 32N near the zone's eastern edge, with a hole.
        QFile file(asc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        out << "ncols 40\nnrows 30\nxllcorner 780000\nyllcorner 5300000\ncellsize 100\nNODATA_value -999999\n";
        for (int r = 0; r < 30; ++r) {
            for (int c = 0; c < 40; ++c) {
                const bool hole = r >= 10 && r < 14 && c >= 18 && c < 23;
                const double h = 500 + 300 * std::exp(-((c - 20) * (c - 20) + (r - 15) * (r - 15)) / 120.0) + 2 * c;
                out << (hole ? -999999.0 : h) << ' ';
            }
            out << '\n';
        }
    }
    ASSERT_TRUE(runTool("gdal_translate",
        {"-q", "-of", "GTiff", "-ot", "Float32", "-a_srs", "EPSG:32632", "-a_nodata", "-999999", asc, source}));
    ASSERT_TRUE(runTool("gdalwarp", {"-q", "-r", "lanczos", "-t_srs", "EPSG:32633", source, reference}));

    rkBase::RKCoordinateSystem from, to;
    ASSERT_TRUE(from.set_epsg_geographic_system(32632));
    ASSERT_TRUE(to.set_epsg_geographic_system(32633));
    RasterGrid grid;
    {
        DatasetPtr input = openRaster(source);
        ASSERT_TRUE(input);
        ASSERT_TRUE(grid.set_from_gdal_data_set(input.get()));
    }
    ASSERT_EQ(grid.numberVertices(), 40u * 30u - 20u);
    nquarex::model::Model model;
    ASSERT_TRUE(grid.transformCoordSystem(from, to, model, nullptr));
    {
        DatasetPtr written(grid.create_gdal_dataset(ours, to));
        ASSERT_TRUE(written);
    }

    DatasetPtr a = openRaster(ours);
    DatasetPtr b = openRaster(reference);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->GetRasterXSize(), b->GetRasterXSize());
    ASSERT_EQ(a->GetRasterYSize(), b->GetRasterYSize());
    double ga[6], gb[6];
    a->GetGeoTransform(ga);
    b->GetGeoTransform(gb);
    const int nx = a->GetRasterXSize(), ny = a->GetRasterYSize();
    // Ours runs its rows from south to north, gdalwarp's from north to south:
    // the same pixels, so the same extent and pixel size. The geotransforms are
    // computed from a south-up and a north-up source by the
    // same suggestion of GDAL: they agree to rounding of coordinates near 5e6
    // carried through that search, well below 1e-4 m.
    EXPECT_NEAR(ga[0], gb[0], 1e-4);
    EXPECT_NEAR(ga[1], gb[1], 1e-6);
    EXPECT_NEAR(ga[5], -gb[5], 1e-6);
    EXPECT_NEAR(ga[3] + ny * ga[5], gb[3], 1e-4);
    EXPECT_NEAR(ga[3], gb[3] + ny * gb[5], 1e-4);
    OGRSpatialReference srsA(a->GetProjectionRef()), srsB(b->GetProjectionRef());
    EXPECT_TRUE(srsA.IsSame(&srsB));

    const std::vector<float> va = band1(a.get()), vb = band1(b.get());
    int hasB = 0;
    const double nodataB = b->GetRasterBand(1)->GetNoDataValue(&hasB);
    ASSERT_TRUE(hasB);
    int compared = 0, missing = 0;
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c) {
            const float ours = va[std::size_t(ny - 1 - r) * nx + c];
            const float theirs = vb[std::size_t(r) * nx + c];
            const bool theirsMissing = theirs == float(nodataB);
            ASSERT_EQ(ours == -999999.0f, theirsMissing) << "pixel " << c << "," << r;
            if (theirsMissing) {
                ++missing;
                continue;
            }
            // Both warp the same Float32 values with the same Lanczos kernel.
            // GDAL's warper samples its approximated transformation along the
            // source's rows, which run the other way in our raster, so sample
            // positions differ by about 1e-4 pixel; with slopes below 10 m per
            // pixel that stays below 0.01 m.
            EXPECT_NEAR(ours, theirs, 0.01) << "pixel " << c << "," << r;
            ++compared;
        }
    EXPECT_GT(compared, 900);
    EXPECT_GT(missing, 0) << "the hole and the rotated rim stay missing";
}

TEST(GeoGridRasterTest, FailedReprojectionLeavesTheGridAsItWas)
{
    RasterGrid grid = smallGrid(0.0);
    rkBase::RKCoordinateSystem utm;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32632));
    nquarex::model::Model model;
    EXPECT_FALSE(grid.transformCoordSystem(utm, rkBase::RKCoordinateSystem(), model, nullptr))
        << "no target system: nothing to warp into";
    EXPECT_EQ(grid.numberVertices(), 5u);
    EXPECT_EQ(grid.getOrigin().x(), 100.0);
    EXPECT_EQ(grid.z(2, 1), 12.0);
}
