#include "base/qt/tests/GDALImageFixtures.h"

#include "base/qt/images/GDALImageUtilities.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gdal_alg.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <set>

using namespace gdal_image_test;

namespace {

class WarpTest : public GDALImageTest
{
protected:
    static rkBase::RKCoordinateSystem epsg(int code)
    {
        rkBase::RKCoordinateSystem system;
        EXPECT_TRUE(system.set_epsg_geographic_system(code));
        return system;
    }

    // Runs gdalwarp from gdal-bin on the same input, for a reference.
    static void gdalwarp(const QStringList& arguments)
    {
        QProcess process;
        process.start("gdalwarp", QStringList({"-q", "-overwrite", "-of", "GTiff"}) + arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The sample of band 1 at a world position.
    static double valueAt(GDALDataset* dataset, double x, double y)
    {
        GeoTransform gt = geoTransformOf(dataset);
        double inverse[6];
        EXPECT_TRUE(GDALInvGeoTransform(gt.data(), inverse));
        const int column = static_cast<int>(std::floor(inverse[0] + inverse[1] * x + inverse[2] * y));
        const int row = static_cast<int>(std::floor(inverse[3] + inverse[4] * x + inverse[5] * y));
        double value = std::nan("");
        if (column >= 0 && row >= 0 && column < dataset->GetRasterXSize()
            && row < dataset->GetRasterYSize()) {
            EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(
                          GF_Read, column, row, 1, 1, &value, 1, 1, GDT_Float64, 0, 0, nullptr),
                CE_None);
        }
        return value;
    }

    static void expectSameGrid(GDALDataset* ours, GDALDataset* reference, double tolerance)
    {
        EXPECT_EQ(ours->GetRasterXSize(), reference->GetRasterXSize());
        EXPECT_EQ(ours->GetRasterYSize(), reference->GetRasterYSize());
        const GeoTransform a = geoTransformOf(ours);
        const GeoTransform b = geoTransformOf(reference);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(a[i], b[i], tolerance) << "coefficient " << i;
    }
};

// 10 x 10 pixel blocks of distinct values.
double block(int, int column, int row)
{
    return 1 + column / 10 + 10 * (row / 10);
}

const GeoTransform utmNorthUp {440000.0, 100.0, 0.0, 4500000.0, 0.0, -100.0};

// --- Reprojection ----------------------------------------------------------------

TEST_F(WarpTest, ReprojectionMatchesGdalwarp)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    const rkBase::RKCoordinateSystem wgs84 = epsg(4326);
    writeRaster(path("utm.tif"), 60, 40, 1, GDT_Int16, block, &utmNorthUp, utm.wkt());

    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("utm.tif"));
    ASSERT_NE(source, nullptr);
    QRectF bounds;
    ASSERT_TRUE(GDALImageUtilities::warp_dataset(
        source, path("ours.tif"), utm, wgs84, bounds, 16384, nullptr, GRA_NearestNeighbour));
    GDALImageUtilities::close_dataset(source);
    gdalwarp({"-t_srs", QString::fromStdString(wgs84.wkt()), "-r", "near", "-et", "0", "-dstnodata", "-32000",
        path("utm.tif"), path("reference.tif")});

    GDALDataset* ours = GDALImageUtilities::try_get_gdal_dataset_readonly(path("ours.tif"));
    GDALDataset* reference = GDALImageUtilities::try_get_gdal_dataset_readonly(path("reference.tif"));
    ASSERT_TRUE(ours && reference);
    // Degrees; both take GDAL's suggestion for the same transformation.
    expectSameGrid(ours, reference, 1e-10);
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(ours), wgs84);
    EXPECT_EQ(bounds, GDALImageUtilities::bounding_rectangle(ours));
    EXPECT_NEAR(bounds.left(), -3.0 - 0.75, 0.1) << "440 km east of the false origin lies west of 3 W";

    const std::vector<double> values = readBand(ours, 1);
    EXPECT_EQ(values, readBand(reference, 1));
    int outside = 0;
    for (double value : values)
        outside += value == -32000.0;
    EXPECT_GT(outside, 0) << "the corners of the footprint are filled with no-data";
    int has = FALSE;
    EXPECT_EQ(ours->GetRasterBand(1)->GetNoDataValue(&has), -32000.0);
    EXPECT_TRUE(has);
    GDALImageUtilities::close_dataset(ours);
    GDALImageUtilities::close_dataset(reference);
}

TEST_F(WarpTest, EachSideIsCappedSeparately)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    const rkBase::RKCoordinateSystem wgs84 = epsg(4326);
    writeRaster(path("wide.tif"), 90, 30, 1, GDT_Byte, block, &utmNorthUp, utm.wkt());
    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("wide.tif"));
    ASSERT_NE(source, nullptr);
    QRectF bounds;
    ASSERT_TRUE(GDALImageUtilities::warp_dataset(
        source, path("full.tif"), utm, wgs84, bounds, 16384, nullptr, GRA_NearestNeighbour));
    GDALDataset* full = GDALImageUtilities::try_get_gdal_dataset_readonly(path("full.tif"));
    ASSERT_NE(full, nullptr);
    const int width = full->GetRasterXSize();
    const int height = full->GetRasterYSize();
    const GeoTransform fullGt = geoTransformOf(full);
    GDALImageUtilities::close_dataset(full);
    ASSERT_GT(width, height + 10);

    const int limit = height + 5;
    ASSERT_TRUE(GDALImageUtilities::warp_dataset(
        source, path("capped.tif"), utm, wgs84, bounds, limit, nullptr, GRA_NearestNeighbour));
    GDALImageUtilities::close_dataset(source);
    GDALDataset* capped = GDALImageUtilities::try_get_gdal_dataset_readonly(path("capped.tif"));
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->GetRasterXSize(), limit);
    EXPECT_EQ(capped->GetRasterYSize(), height);
    const GeoTransform gt = geoTransformOf(capped);
    EXPECT_DOUBLE_EQ(gt[1], width * fullGt[1] / limit);
    EXPECT_DOUBLE_EQ(gt[5], fullGt[5]);
    EXPECT_DOUBLE_EQ(gt[0], fullGt[0]);
    GDALImageUtilities::close_dataset(capped);
}

TEST_F(WarpTest, ColourImagesGainAnAlphaBand)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    const GeoTransform west {250000.0, 200.0, 0.0, 5000000.0, 0.0, -200.0};
    writeRaster(
        path("rgb.tif"), 50, 50, 3, GDT_Byte, [](int band, int, int) { return 60.0 * band; }, &west,
        utm.wkt());
    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("rgb.tif"));
    ASSERT_NE(source, nullptr);
    QRectF bounds;
    ASSERT_TRUE(GDALImageUtilities::warp_dataset(
        source, path("rgba.tif"), utm, epsg(4326), bounds, 16384, nullptr, GRA_NearestNeighbour));
    GDALImageUtilities::close_dataset(source);

    GDALDataset* rgba = GDALImageUtilities::try_get_gdal_dataset_readonly(path("rgba.tif"));
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->GetRasterCount(), 4);
    EXPECT_EQ(rgba->GetRasterBand(4)->GetColorInterpretation(), GCI_AlphaBand);
    for (int b = 1; b <= 4; ++b) {
        int has = FALSE;
        EXPECT_EQ(rgba->GetRasterBand(b)->GetNoDataValue(&has), -32000.0) << "band " << b;
    }
    const std::vector<double> alpha = readBand(rgba, 4);
    const std::vector<double> green = readBand(rgba, 2);
    const int width = rgba->GetRasterXSize();
    const size_t centre = static_cast<size_t>(rgba->GetRasterYSize() / 2) * width + width / 2;
    EXPECT_EQ(alpha[centre], 255.0);
    EXPECT_EQ(green[centre], 120.0);
    const std::set<double> alphas(alpha.begin(), alpha.end());
    EXPECT_EQ(alphas, (std::set<double> {0.0, 255.0}));
    GDALImageUtilities::close_dataset(rgba);
}

TEST_F(WarpTest, ProgressIsReportedAndPutBack)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    writeRaster(path("utm.tif"), 60, 40, 1, GDT_Byte, block, &utmNorthUp, utm.wkt());
    RecordingProgress progress;
    progress.current = 17;
    QRectF bounds;
    ASSERT_TRUE(GDALImageUtilities::transform_file(
        path("utm.tif"), path("out.tif"), utm, epsg(4326), bounds, &progress, true));
    ASSERT_GE(progress.values.size(), 2u);
    EXPECT_EQ(progress.values[progress.values.size() - 2], 100);
    EXPECT_EQ(progress.current, 17) << "the value from before the reprojection";
    EXPECT_EQ(GDALImageUtilities::p_local_progress, nullptr);
}

TEST_F(WarpTest, NearestKeepsValuesWhereLanczosBlends)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    writeRaster(
        path("checks.tif"), 60, 40, 1, GDT_Float32,
        [](int, int column, int row) { return ((column / 3 + row / 3) % 2) * 100.0; }, &utmNorthUp,
        utm.wkt());
    QRectF bounds;
    ASSERT_TRUE(GDALImageUtilities::transform_file(
        path("checks.tif"), path("near.tif"), utm, epsg(4326), bounds, nullptr, true));
    ASSERT_TRUE(GDALImageUtilities::transform_file(
        path("checks.tif"), path("lanczos.tif"), utm, epsg(4326), bounds, nullptr, false));
    GDALDataset* nearest = GDALImageUtilities::try_get_gdal_dataset_readonly(path("near.tif"));
    GDALDataset* lanczos = GDALImageUtilities::try_get_gdal_dataset_readonly(path("lanczos.tif"));
    ASSERT_TRUE(nearest && lanczos);
    const std::vector<double> nearValues = readBand(nearest, 1);
    EXPECT_EQ(
        std::set<double>(nearValues.begin(), nearValues.end()), (std::set<double> {-32000.0, 0.0, 100.0}));
    const std::vector<double> blended = readBand(lanczos, 1);
    EXPECT_GT(std::set<double>(blended.begin(), blended.end()).size(), 3u);
    GDALImageUtilities::close_dataset(nearest);
    GDALImageUtilities::close_dataset(lanczos);
}

TEST_F(WarpTest, FailedReprojectionsLeaveNoFile)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    writeRaster(path("utm.tif"), 20, 20, 1, GDT_Byte, block, &utmNorthUp, utm.wkt());
    QRectF bounds(1, 2, 3, 4);
    EXPECT_FALSE(GDALImageUtilities::transform_file(
        path("missing.tif"), path("out.tif"), utm, utm, bounds, nullptr, true));
    EXPECT_FALSE(GDALImageUtilities::transform_file(
        path("utm.tif"), path("out.tif"), rkBase::RKCoordinateSystem(), utm, bounds, nullptr, true));
    EXPECT_FALSE(GDALImageUtilities::warp_dataset(
        nullptr, path("out.tif"), utm, utm, bounds, 100, nullptr, GRA_NearestNeighbour));
    EXPECT_FALSE(QFileInfo::exists(path("out.tif")));
    EXPECT_EQ(bounds, QRectF(1, 2, 3, 4));
}

// --- Placing images and ground control points ------------------------------------

TEST_F(WarpTest, TransformedImageIsPlacedOnTheRectangle)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const rkBase::RKCoordinateSystem utm = epsg(32630);

    // Temporary files go to the test's own folder for this test.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString scratch = path("scratch");
    QDir().mkpath(scratch);
    qputenv("TMPDIR", QFile::encodeName(scratch));

    QRectF bounds;
    std::unique_ptr<QImage> placed(GDALImageUtilities::transformedImage(
        &image, QRectF(1000.0, 2000.0, 200.0, 100.0), utm, utm, bounds, nullptr));
    EXPECT_EQ(QDir(scratch).entryList(QDir::Files), QStringList());
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);

    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->size(), QSize(20, 10));
    // Pixels of 10 m on the rectangle.
    EXPECT_NEAR(bounds.left(), 1000.0, 1e-6);
    EXPECT_NEAR(bounds.top(), 2000.0, 1e-6);
    EXPECT_NEAR(bounds.width(), 200.0, 1e-6);
    EXPECT_NEAR(bounds.height(), 100.0, 1e-6);
    EXPECT_EQ(placed->pixel(3, 5) & 0xffffff, 0xff0000u);
    EXPECT_EQ(placed->pixel(16, 5) & 0xffffff, 0x0000ffu);

    EXPECT_EQ(GDALImageUtilities::transformedImage(nullptr, QRectF(0, 0, 1, 1), utm, utm, bounds, nullptr),
        nullptr);
}

TEST_F(WarpTest, GroundControlPointsGeoreferenceAPlainImage)
{
    writeRaster(path("scan.tif"), 20, 10, 1, GDT_Byte,
        [](int, int column, int row) { return 1 + column + 20 * row; });
    const QByteArray before = readBytes(path("scan.tif"));
    const rkBase::RKCoordinateSystem utm = epsg(32630);

    std::vector<GDAL_GCP> gcps(4);
    GDALInitGCPs(4, gcps.data());
    const double points[4][4] = {{0, 0, 500000, 4500000}, {20, 0, 500200, 4500000}, {0, 10, 500000, 4499900},
        {20, 10, 500200, 4499900}};
    for (int i = 0; i < 4; ++i) {
        gcps[i].dfGCPPixel = points[i][0];
        gcps[i].dfGCPLine = points[i][1];
        gcps[i].dfGCPX = points[i][2];
        gcps[i].dfGCPY = points[i][3];
    }
    const int open = openDatasetCount();
    QRectF bounds;
    const bool done
        = GDALImageUtilities::gcpFile(path("scan.tif"), path("placed.tif"), utm, utm, gcps, bounds, nullptr);
    GDALDeinitGCPs(4, gcps.data());
    ASSERT_TRUE(done);
    EXPECT_EQ(openDatasetCount(), open);
    EXPECT_EQ(readBytes(path("scan.tif")), before);

    GDALDataset* placed = GDALImageUtilities::try_get_gdal_dataset_readonly(path("placed.tif"));
    ASSERT_NE(placed, nullptr);
    // Metres; the control points fit an affine transformation exactly.
    const GeoTransform gt = geoTransformOf(placed);
    const GeoTransform expected {500000.0, 10.0, 0.0, 4500000.0, 0.0, -10.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(gt[i], expected[i], 1e-6) << i;
    EXPECT_EQ(placed->GetRasterXSize(), 20);
    EXPECT_EQ(placed->GetRasterYSize(), 10);
    EXPECT_EQ(valueAt(placed, 500135.0, 4499925.0), 1 + 13 + 20 * 7);
    EXPECT_NEAR(bounds.left(), 500000.0, 1e-6);
    EXPECT_NEAR(bounds.top(), 4499900.0, 1e-6);
    EXPECT_NEAR(bounds.width(), 200.0, 1e-6);
    EXPECT_NEAR(bounds.height(), 100.0, 1e-6);
    GDALImageUtilities::close_dataset(placed);
}

// --- Rotation, mirroring and levelling ---------------------------------------------

const GeoTransform squareNorthUp {500000.0, 10.0, 0.0, 4500000.0, 0.0, -10.0};

struct Regeoreference
{
    const char* name;
    std::function<bool(const QString&, const QString&)> operation;
    // Where the centre of a source pixel lands.
    std::function<QPointF(double column, double row)> place;
};

void PrintTo(const Regeoreference& change, std::ostream* out)
{
    *out << change.name;
}

class RegeoreferenceTest : public WarpTest, public ::testing::WithParamInterface<Regeoreference>
{
};

TEST_P(RegeoreferenceTest, ResamplesUnderTheNewGeotransformNorthUp)
{
    const Regeoreference& change = GetParam();
    writeRaster(path("blocks.tif"), 40, 20, 1, GDT_Byte, block, &squareNorthUp, epsg(32630).wkt());
    ASSERT_TRUE(change.operation(path("blocks.tif"), path("out.tif")));
    GDALDataset* out = GDALImageUtilities::try_get_gdal_dataset_readonly(path("out.tif"));
    ASSERT_NE(out, nullptr);
    const GeoTransform gt = geoTransformOf(out);
    EXPECT_EQ(gt[2], 0.0);
    EXPECT_EQ(gt[4], 0.0);
    EXPECT_LT(gt[5], 0.0);
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(out), epsg(32630));
    for (int row = 5; row < 20; row += 10)
        for (int column = 5; column < 40; column += 10) {
            const QPointF at = change.place(column + 0.5, row + 0.5);
            EXPECT_EQ(valueAt(out, at.x(), at.y()), block(1, column, row)) << column << "," << row;
        }
    GDALImageUtilities::close_dataset(out);
}

INSTANTIATE_TEST_SUITE_P(Changes, RegeoreferenceTest,
    ::testing::Values(Regeoreference {"rotate90",
                          [](const QString& in, const QString& out) {
                              return GDALImageUtilities::rotate_file(in, out, 90.0, nullptr);
                          },
                          // A quarter turn clockwise about the origin corner.
                          [](double column, double row) {
                              return QPointF(500000.0 - 10.0 * row, 4500000.0 - 10.0 * column);
                          }},
        Regeoreference {"mirrorLeftRight",
            [](const QString& in, const QString& out) {
                return GDALImageUtilities::flip_file(in, out, GDALImageUtilities::FlipHorizontal, nullptr);
            },
            [](double column, double row) {
                return QPointF(500000.0 - 10.0 * column, 4500000.0 - 10.0 * row);
            }},
        Regeoreference {"mirrorTopBottom",
            [](const QString& in, const QString& out) {
                return GDALImageUtilities::flip_file(in, out, GDALImageUtilities::FlipVertical, nullptr);
            },
            // Mirrored about the origin row and enlarged by 1 %.
            [](double column, double row) {
                return QPointF(500000.0 + 10.1 * column, 4500000.0 + 10.1 * row);
            }}),
    [](const ::testing::TestParamInfo<Regeoreference>& info) { return std::string(info.param.name); });

TEST_F(WarpTest, LevellingARotatedImageMatchesGdalwarp)
{
    const double angle = 30.0 * M_PI / 180.0;
    const double c = 10.0 * std::cos(angle);
    const double s = 10.0 * std::sin(angle);
    const GeoTransform rotated {500000.0, c, s, 4500000.0, s, -c};
    writeRaster(path("rotated.tif"), 40, 20, 1, GDT_Byte, block, &rotated);
    writeRaster(path("north.tif"), 40, 20, 1, GDT_Byte, block, &squareNorthUp);

    const QString levelled = GDALImageUtilities::horizontal_image(path("rotated.tif"));
    ASSERT_FALSE(levelled.isEmpty());
    ASSERT_NE(levelled, path("rotated.tif"));
    gdalwarp({"-r", "near", "-et", "0", path("rotated.tif"), path("reference.tif")});

    GDALDataset* ours = GDALImageUtilities::try_get_gdal_dataset_readonly(levelled);
    GDALDataset* reference = GDALImageUtilities::try_get_gdal_dataset_readonly(path("reference.tif"));
    ASSERT_TRUE(ours && reference);
    // Metres, from one suggestion of GDAL's.
    expectSameGrid(ours, reference, 1e-6);
    for (int row = 5; row < 20; row += 10)
        for (int column = 5; column < 40; column += 10) {
            const double x = rotated[0] + (column + 0.5) * rotated[1] + (row + 0.5) * rotated[2];
            const double y = rotated[3] + (column + 0.5) * rotated[4] + (row + 0.5) * rotated[5];
            EXPECT_EQ(valueAt(ours, x, y), block(1, column, row)) << column << "," << row;
        }
    GDALImageUtilities::close_dataset(ours);
    GDALImageUtilities::close_dataset(reference);
    QFile::remove(levelled);

    // A north-up image is its own level image: nothing is written.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString scratch = path("scratch");
    QDir().mkpath(scratch);
    qputenv("TMPDIR", QFile::encodeName(scratch));
    EXPECT_EQ(GDALImageUtilities::horizontal_image(path("north.tif")), path("north.tif"));
    EXPECT_EQ(QDir(scratch).entryList(QDir::Files), QStringList());
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}

TEST_F(WarpTest, RotationKeepsTheUnitsOfTheFile)
{
    // NAD83 / California zone 3 in US survey feet.
    const GeoTransform feet {6000000.0, 50.0, 0.0, 2000000.0, 0.0, -50.0};
    writeRaster(path("feet.tif"), 30, 20, 1, GDT_Byte, block, &feet, wktOfEpsg(2227));
    ASSERT_TRUE(GDALImageUtilities::rotate_file(path("feet.tif"), path("same.tif"), 0.0, nullptr));
    GDALDataset* same = GDALImageUtilities::try_get_gdal_dataset_readonly(path("same.tif"));
    ASSERT_NE(same, nullptr);
    const GeoTransform gt = geoTransformOf(same);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(gt[i], feet[i], 1e-6) << i;
    GDALImageUtilities::close_dataset(same);
}

TEST_F(WarpTest, RegeoreferencingMissingFilesFails)
{
    EXPECT_FALSE(GDALImageUtilities::rotate_file(path("missing.tif"), path("out.tif"), 10.0, nullptr));
    EXPECT_FALSE(GDALImageUtilities::flip_file(
        path("missing.tif"), path("out.tif"), GDALImageUtilities::FlipVertical, nullptr));
    EXPECT_FALSE(QFileInfo::exists(path("out.tif")));
}

} // namespace

namespace {

TEST_F(WarpTest, NothingIsWrittenOverTheFileBeingRead)
{
    const rkBase::RKCoordinateSystem utm = epsg(32630);
    writeRaster(path("scene.tif"), 30, 20, 1, GDT_Byte, block, &utmNorthUp, utm.wkt());
    const QByteArray before = readBytes(path("scene.tif"));
    const QString same = path("scene.tif");
    // The same file under another spelling of its name.
    const QString alias = path("./scene.tif");

    QRectF bounds;
    QString error;
    EXPECT_FALSE(GDALImageUtilities::transform_file(same, alias, utm, epsg(4326), bounds, nullptr, true));
    EXPECT_FALSE(GDALImageUtilities::perform_downsample(same, alias, 10, nullptr));
    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(same, alias, "GTiff", nullptr));
    EXPECT_FALSE(GDALImageUtilities::copyAsPng(same, alias, error, nullptr));
    EXPECT_EQ(readBytes(same), before);
}

} // namespace
