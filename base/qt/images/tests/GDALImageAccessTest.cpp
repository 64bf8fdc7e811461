#include "base/qt/tests/GDALImageFixtures.h"

#include "base/qt/images/GDALImageUtilities.h"

#include "base/core/GDALException.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace gdal_image_test;

namespace {

using DatasetAccessTest = GDALImageTest;

const GeoTransform northUp {500000.0, 10.0, 0.0, 4500000.0, 0.0, -10.0};

TEST_F(DatasetAccessTest, OpensRastersAndRefusesWhatIsNone)
{
    writeRaster(path("scene.tif"), 8, 4, 1, GDT_Byte, nullptr, &northUp);
    writeText(path("notes.txt"), "not a raster at all\n");
    // The first bytes of a TIFF header and nothing more.
    writeText(path("truncated.tif"), readBytes(path("scene.tif")).left(12));

    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(path("scene.tif"));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetAccess(), GA_ReadOnly);
    EXPECT_TRUE(GDALImageUtilities::close_dataset(dataset));
    dataset = GDALImageUtilities::try_get_gdal_dataset_update(path("scene.tif"));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetAccess(), GA_Update);
    GDALImageUtilities::close_dataset(dataset);
    EXPECT_TRUE(GDALImageUtilities::close_dataset(nullptr));

    for (const char* name : {"missing.tif", "notes.txt", "truncated.tif"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GDALImageUtilities::try_get_gdal_dataset_readonly(path(name)), nullptr);
        EXPECT_FALSE(GDALImageUtilities::is_gdal_dataset(path(name)));
        EXPECT_FALSE(GDALImageUtilities::imageSize(path(name)).isValid());
        EXPECT_FALSE(GDALImageUtilities::isInverted(path(name)));
        EXPECT_FALSE(GDALImageUtilities::is_color_image(path(name)));
    }
    // Refusing a file leaves it as it was.
    EXPECT_EQ(readBytes(path("notes.txt")), QByteArray("not a raster at all\n"));
    EXPECT_TRUE(GDALImageUtilities::is_gdal_dataset(path("scene.tif")));
}

TEST_F(DatasetAccessTest, OpensFilesWhoseNamesAreNotAscii)
{
    // Names are handed to GDAL as the file system spells them.
    const QString name = path(QString::fromUtf8("Géologie Ørsta 地図.tif"));
    writeRaster(name, 6, 3, 1, GDT_Byte, nullptr, &northUp);
    ASSERT_TRUE(QFileInfo::exists(name));
    EXPECT_TRUE(GDALImageUtilities::is_gdal_dataset(name));
    EXPECT_EQ(GDALImageUtilities::imageSize(name), QSize(6, 3));
}

TEST_F(DatasetAccessTest, OpeningClearsTheCollectedWarnings)
{
    writeRaster(path("scene.tif"), 4, 4, 1, GDT_Byte, nullptr);
    GDALErrorHandler::instance().addError("left over", CE_Warning);
    GDALImageUtilities::close_dataset(GDALImageUtilities::try_get_gdal_dataset_readonly(path("scene.tif")));
    EXPECT_FALSE(GDALErrorHandler::instance().errors_reported());
}

TEST_F(DatasetAccessTest, FailuresAreAnsweredAndLeaveTheErrorHandlerInPlace)
{
    EXPECT_EQ(GDALImageUtilities::try_get_gdal_dataset_readonly(path("missing.tif")), nullptr);
    // The system's callback is still on top: failures outside the image
    // operations are thrown as before.
    EXPECT_THROW(CPLError(CE_Failure, CPLE_AppDefined, "after"), rkx::rkUtils::GDALException);
}

TEST_F(DatasetAccessTest, ImageSizeLeavesNothingOpen)
{
    writeRaster(path("scene.tif"), 7, 5, 2, GDT_UInt16, nullptr);
    const int open = openDatasetCount();
    EXPECT_EQ(GDALImageUtilities::imageSize(path("scene.tif")), QSize(7, 5));
    EXPECT_TRUE(GDALImageUtilities::is_gdal_dataset(path("scene.tif")));
    GDALImageUtilities::isInverted(path("scene.tif"));
    GDALImageUtilities::is_color_image(path("scene.tif"));
    EXPECT_EQ(openDatasetCount(), open);
}

TEST_F(DatasetAccessTest, InvertedMeansANegativePixelHeight)
{
    const GeoTransform southUp {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    writeRaster(path("north.tif"), 4, 4, 1, GDT_Byte, nullptr, &northUp);
    writeRaster(path("south.tif"), 4, 4, 1, GDT_Byte, nullptr, &southUp);
    writeRaster(path("plain.tif"), 4, 4, 1, GDT_Byte, nullptr);
    EXPECT_TRUE(GDALImageUtilities::isInverted(path("north.tif")));
    EXPECT_FALSE(GDALImageUtilities::isInverted(path("south.tif")));
    EXPECT_FALSE(GDALImageUtilities::isInverted(path("plain.tif")));
}

struct BandKind
{
    const char* name;
    int bands;
    GDALColorInterp interpretation;
    bool colour;
    bool grid;
};

void PrintTo(const BandKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class BandKindTest : public GDALImageTest, public ::testing::WithParamInterface<BandKind>
{
};

TEST_P(BandKindTest, TellsColourImagesFromValueGrids)
{
    const BandKind& kind = GetParam();
    GDALDataset* dataset = makeRaster("kind", 3, 3, kind.bands, GDT_Byte, nullptr, "MEM");
    ASSERT_NE(dataset, nullptr);
    dataset->GetRasterBand(1)->SetColorInterpretation(kind.interpretation);
    EXPECT_EQ(GDALImageUtilities::is_color_image(dataset), kind.colour);
    EXPECT_EQ(GDALImageUtilities::canBeGrid(dataset), kind.grid);
    GDALClose(dataset);
}

INSTANTIATE_TEST_SUITE_P(Interpretations, BandKindTest,
    ::testing::Values(BandKind {"undefined", 1, GCI_Undefined, false, true},
        BandKind {"grey", 1, GCI_GrayIndex, true, true},
        BandKind {"palette", 1, GCI_PaletteIndex, true, false},
        BandKind {"cr", 1, GCI_YCbCr_CrBand, true, true}, BandKind {"red", 1, GCI_RedBand, false, true},
        BandKind {"alpha", 1, GCI_AlphaBand, false, true}, BandKind {"two", 2, GCI_Undefined, true, false},
        BandKind {"rgb", 3, GCI_RedBand, true, false}),
    [](const ::testing::TestParamInfo<BandKind>& info) { return std::string(info.param.name); });

TEST_F(DatasetAccessTest, NoDataSetIsNeitherColourNorGrid)
{
    EXPECT_FALSE(GDALImageUtilities::is_color_image(static_cast<GDALDataset*>(nullptr)));
    EXPECT_FALSE(GDALImageUtilities::canBeGrid(nullptr));
}

TEST_F(DatasetAccessTest, OgrDatasetsAreThoseOfVectorDrivers)
{
    EXPECT_TRUE(GDALImageUtilities::is_ogr_dataset("ESRI Shapefile"));
    EXPECT_TRUE(GDALImageUtilities::is_ogr_dataset("GPKG"));
    EXPECT_FALSE(GDALImageUtilities::is_ogr_dataset("GTiff"));
    EXPECT_FALSE(GDALImageUtilities::is_ogr_dataset("no such driver"));
}

TEST_F(DatasetAccessTest, CoordinateSystemComesFromTheProjection)
{
    writeRaster(path("utm.tif"), 4, 4, 1, GDT_Byte, nullptr, &northUp, wktOfEpsg(32630));
    writeRaster(path("plain.tif"), 4, 4, 1, GDT_Byte, nullptr);
    GDALDataset* utm = GDALImageUtilities::try_get_gdal_dataset_readonly(path("utm.tif"));
    GDALDataset* plain = GDALImageUtilities::try_get_gdal_dataset_readonly(path("plain.tif"));
    ASSERT_TRUE(utm && plain);

    rkBase::RKCoordinateSystem expected;
    ASSERT_TRUE(expected.set_epsg_geographic_system(32630));
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(utm), expected);
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(plain).wkt(), "Undefined");
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(nullptr).wkt(), "Undefined");
    GDALImageUtilities::close_dataset(utm);
    GDALImageUtilities::close_dataset(plain);
}

TEST_F(DatasetAccessTest, MatrixIsTheGeotransformInMetres)
{
    const GeoTransform gt {1000.0, 2.0, 0.5, 3000.0, 0.25, -2.0};
    // NAD83 / California zone 3 in US survey feet.
    writeRaster(path("feet.tif"), 4, 4, 1, GDT_Byte, nullptr, &gt, wktOfEpsg(2227));
    writeRaster(path("metres.tif"), 4, 4, 1, GDT_Byte, nullptr, &gt, wktOfEpsg(32630));
    writeRaster(path("plain.tif"), 4, 4, 1, GDT_Byte, nullptr);

    GDALDataset* feet = GDALImageUtilities::try_get_gdal_dataset_readonly(path("feet.tif"));
    GDALDataset* metres = GDALImageUtilities::try_get_gdal_dataset_readonly(path("metres.tif"));
    GDALDataset* plain = GDALImageUtilities::try_get_gdal_dataset_readonly(path("plain.tif"));
    ASSERT_TRUE(feet && metres && plain);

    const double foot = 1200.0 / 3937.0;
    const QMatrix inFeet = GDALImageUtilities::adfMatrix(feet);
    // The foot's length is known to far better than 1e-12 relative.
    EXPECT_NEAR(inFeet.m11(), 2.0 * foot, 1e-12);
    EXPECT_NEAR(inFeet.m12(), 0.5 * foot, 1e-12);
    EXPECT_NEAR(inFeet.m21(), 0.25 * foot, 1e-12);
    EXPECT_NEAR(inFeet.m22(), -2.0 * foot, 1e-12);
    EXPECT_NEAR(inFeet.dx(), 1000.0 * foot, 1e-9);
    EXPECT_NEAR(inFeet.dy(), 3000.0 * foot, 1e-9);

    EXPECT_EQ(GDALImageUtilities::adfMatrix(metres), QMatrix(2.0, 0.5, 0.25, -2.0, 1000.0, 3000.0));
    EXPECT_EQ(GDALImageUtilities::adfMatrix(plain), QMatrix(1.0, 0.0, 0.0, -1.0, 0.0, 0.0));
    EXPECT_EQ(GDALImageUtilities::adfMatrix(nullptr), QMatrix(1.0, 0.0, 0.0, -1.0, 0.0, 0.0));
    for (GDALDataset* dataset : {feet, metres, plain})
        GDALImageUtilities::close_dataset(dataset);
}

TEST_F(DatasetAccessTest, BoundsCoverTheRaster)
{
    const GeoTransform rotated {100.0, 0.0, 2.0, 200.0, 3.0, 0.0};
    writeRaster(path("north.tif"), 30, 20, 1, GDT_Byte, nullptr, &northUp);
    writeRaster(path("rotated.tif"), 30, 20, 1, GDT_Byte, nullptr, &rotated);
    writeRaster(path("plain.tif"), 30, 20, 1, GDT_Byte, nullptr);
    GDALDataset* north = GDALImageUtilities::try_get_gdal_dataset_readonly(path("north.tif"));
    GDALDataset* turned = GDALImageUtilities::try_get_gdal_dataset_readonly(path("rotated.tif"));
    GDALDataset* plain = GDALImageUtilities::try_get_gdal_dataset_readonly(path("plain.tif"));
    ASSERT_TRUE(north && turned && plain);

    EXPECT_EQ(GDALImageUtilities::bounding_rectangle(north), QRectF(500000.0, 4499800.0, 300.0, 200.0));
    // Columns run north, rows east: x 100..140, y 200..290.
    EXPECT_EQ(GDALImageUtilities::bounding_rectangle(turned), QRectF(100.0, 200.0, 40.0, 90.0));
    EXPECT_EQ(GDALImageUtilities::bounding_rectangle(plain), QRectF(0.0, 0.0, 30.0, 20.0));
    EXPECT_TRUE(GDALImageUtilities::bounding_rectangle(nullptr).isNull());
    for (GDALDataset* dataset : {north, turned, plain})
        GDALImageUtilities::close_dataset(dataset);
}

TEST_F(DatasetAccessTest, TemporaryFilesAreEmptyDistinctAndKept)
{
    QSet<QString> names;
    for (int i = 0; i < 3; ++i) {
        const QString name = GDALImageUtilities::temporaryFileName();
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(name, QDir::toNativeSeparators(name));
        EXPECT_TRUE(QFileInfo::exists(name));
        EXPECT_EQ(QFileInfo(name).size(), 0);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 3);
    for (const QString& name : names)
        QFile::remove(name);
}

TEST_F(DatasetAccessTest, ProgressBridgeScalesAndStopsOnCancel)
{
    EXPECT_EQ(GDALImageUtilities::warp_progress_l(0.5, "", nullptr), 1) << "no progress object";

    RecordingProgress progress;
    GDALImageUtilities::p_local_progress = &progress;
    GDALImageUtilities::warp_percent = 90;
    EXPECT_EQ(GDALImageUtilities::warp_progress_l(0.5, "", nullptr), 1);
    EXPECT_TRUE(progress.started);
    EXPECT_TRUE(progress.startedCancellable);
    EXPECT_EQ(progress.current, 45);
    // Truncated at each step: 0.999 is 99 per cent, of which 90 % is 89.
    GDALImageUtilities::warp_progress_l(0.999, "", nullptr);
    EXPECT_EQ(progress.current, 89);

    progress.cancelled = true;
    EXPECT_EQ(GDALImageUtilities::warp_progress_l(0.75, "", nullptr), 0);
    GDALImageUtilities::warp_percent = 90;
}

} // namespace
