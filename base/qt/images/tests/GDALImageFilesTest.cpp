#include "base/qt/tests/GDALImageFixtures.h"

#include "base/qt/images/GDALImageUtilities.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>

using namespace gdal_image_test;

namespace {

using ImageFilesTest = GDALImageTest;

const GeoTransform northUp {500000.0, 10.0, 0.0, 4500000.0, 0.0, -10.0};

// --- Content rectangle -----------------------------------------------------

TEST_F(ImageFilesTest, ContentRectangleSkipsDarkBorders)
{
    // A 10-pixel black border all round a 40 x 30 raster, negative no-data
    // in part of it.
    writeRaster(path("framed.tif"), 40, 30, 1, GDT_Int16, [](int, int column, int row) {
        const bool inside = column >= 10 && column < 30 && row >= 10 && row < 20;
        return inside ? 1.0 + column : (row < 5 ? -9999.0 : 0.0);
    });
    // The second band alone has content further left and lower down.
    writeRaster(path("twoBands.tif"), 40, 30, 2, GDT_Byte, [](int band, int column, int row) {
        if (band == 1)
            return (column >= 10 && column < 30 && row >= 10 && row < 20) ? 5.0 : 0.0;
        return (column == 3 && row == 25) ? 1.0 : 0.0;
    });
    writeRaster(path("black.tif"), 40, 30, 3, GDT_Byte, nullptr);

    GDALDataset* framed = GDALImageUtilities::try_get_gdal_dataset_readonly(path("framed.tif"));
    GDALDataset* twoBands = GDALImageUtilities::try_get_gdal_dataset_readonly(path("twoBands.tif"));
    GDALDataset* black = GDALImageUtilities::try_get_gdal_dataset_readonly(path("black.tif"));
    ASSERT_TRUE(framed && twoBands && black);

    EXPECT_EQ(GDALImageUtilities::autoClipRect(framed), QRect(QPoint(10, 10), QPoint(29, 19)));
    EXPECT_EQ(GDALImageUtilities::autoClipRect(twoBands), QRect(QPoint(3, 10), QPoint(29, 25)));
    const QRect none = GDALImageUtilities::autoClipRect(black);
    EXPECT_EQ(none.left(), 40);
    EXPECT_EQ(none.top(), 30);
    EXPECT_EQ(none.right(), 0);
    EXPECT_EQ(none.bottom(), 0);
    EXPECT_TRUE(GDALImageUtilities::autoClipRect(nullptr).isNull());
    for (GDALDataset* dataset : {framed, twoBands, black})
        GDALImageUtilities::close_dataset(dataset);
}

// --- Georeferenced and pixel clips -----------------------------------------

double elevation(int, int column, int row)
{
    return -250.75 + 13.5 * column - 7.25 * row;
}

TEST_F(ImageFilesTest, ClipKeepsValuesAndMovesTheGeotransform)
{
    writeRaster(path("dem.tif"), 20, 12, 1, GDT_Float32, elevation, &northUp, wktOfEpsg(32630));
    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("dem.tif"));
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(GDALImageUtilities::perform_clip(source, path("clip.tif"), QRect(3, 2, 5, 4), nullptr));
    GDALImageUtilities::close_dataset(source);

    GDALDataset* clip = GDALImageUtilities::try_get_gdal_dataset_readonly(path("clip.tif"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetRasterXSize(), 5);
    EXPECT_EQ(clip->GetRasterYSize(), 4);
    EXPECT_EQ(clip->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
    EXPECT_EQ(geoTransformOf(clip), (GeoTransform {500030.0, 10.0, 0.0, 4499980.0, 0.0, -10.0}));
    rkBase::RKCoordinateSystem utm;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32630));
    EXPECT_EQ(GDALImageUtilities::coordinateSystem(clip), utm);
    // Negative and fractional elevations come through unchanged (all are
    // exact in single precision).
    const std::vector<double> values = readBand(clip, 1);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(values[row * 5 + column], elevation(1, column + 3, row + 2)) << column << "," << row;
    GDALImageUtilities::close_dataset(clip);
}

TEST_F(ImageFilesTest, ClipWithoutGeotransformUsesPixelCoordinates)
{
    GDALDataset* source = makeRaster(
        "plain", 10, 10, 2, GDT_Byte,
        [](int band, int column, int row) { return band * 50 + row * 10 + column; }, "MEM");
    ASSERT_TRUE(GDALImageUtilities::perform_clip(source, path("clip.tif"), QRect(4, 6, 3, 2), nullptr));
    GDALClose(source);

    GDALDataset* clip = GDALImageUtilities::try_get_gdal_dataset_readonly(path("clip.tif"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(geoTransformOf(clip), (GeoTransform {4.0, 1.0, 0.0, 6.0, 0.0, 1.0}));
    EXPECT_EQ(readBand(clip, 2), (std::vector<double> {164, 165, 166, 174, 175, 176}));
    GDALImageUtilities::close_dataset(clip);
}

TEST_F(ImageFilesTest, ClipCopiesThePaletteAndReportsEachBand)
{
    GDALDataset* source = makeRaster(
        "palette", 8, 8, 2, GDT_Byte, [](int, int column, int) { return column % 3; }, "MEM");
    GDALColorTable table;
    const GDALColorEntry red {255, 0, 0, 255}, green {0, 255, 0, 255}, blue {0, 0, 255, 255};
    table.SetColorEntry(0, &red);
    table.SetColorEntry(1, &green);
    table.SetColorEntry(2, &blue);
    source->GetRasterBand(1)->SetColorTable(&table);
    source->GetRasterBand(1)->SetColorInterpretation(GCI_PaletteIndex);

    RecordingProgress progress;
    ASSERT_TRUE(GDALImageUtilities::perform_clip(source, path("clip.tif"), QRect(0, 0, 8, 8), &progress));
    GDALClose(source);
    EXPECT_EQ(progress.captions,
        QStringList({"Clipping Image - processing band 1 of 2", "Clipping Image - processing band 2 of 2"}));
    EXPECT_EQ(progress.values, (std::vector<int> {0, 0, 99, 0, 0, 99}));

    GDALDataset* clip = GDALImageUtilities::try_get_gdal_dataset_readonly(path("clip.tif"));
    ASSERT_NE(clip, nullptr);
    GDALColorTable* copied = clip->GetRasterBand(1)->GetColorTable();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetColorEntry(2)->c3, 255);
    EXPECT_EQ(clip->GetRasterBand(1)->GetColorInterpretation(), GCI_PaletteIndex);
    GDALImageUtilities::close_dataset(clip);
}

TEST_F(ImageFilesTest, ClipReadsLargeWindowsInChunks)
{
    // 2100 x 1100 samples: two chunks of 550 rows.
    const auto pattern = [](int, int column, int row) { return (column * 7 + row * 3) % 251; };
    GDALDataset* source = makeRaster("large", 2100, 1100, 1, GDT_Byte, pattern, "MEM");
    RecordingProgress progress;
    ASSERT_TRUE(
        GDALImageUtilities::perform_clip(source, path("clip.tif"), QRect(0, 0, 2100, 1100), &progress));
    EXPECT_EQ(progress.values, (std::vector<int> {0, 0, 40, 99}));
    GDALClose(source);

    GDALDataset* clip = GDALImageUtilities::try_get_gdal_dataset_readonly(path("clip.tif"));
    ASSERT_NE(clip, nullptr);
    const std::vector<double> values = readBand(clip, 1);
    for (int row : {0, 549, 550, 1099})
        for (int column : {0, 1234, 2099})
            EXPECT_EQ(values[static_cast<size_t>(row) * 2100 + column], pattern(1, column, row));
    GDALImageUtilities::close_dataset(clip);
}

TEST_F(ImageFilesTest, ClipOfAWideSingleRowFinishes)
{
    // More than two chunks' worth of samples in one row: each chunk must still
    // hold at least one row.
    const int width = 4200000;
    GDALDataset* source = makeRaster(
        "row", width, 1, 1, GDT_Byte, [](int, int column, int) { return column % 200; }, "MEM");
    ASSERT_TRUE(GDALImageUtilities::perform_clip(source, path("row.tif"), QRect(0, 0, width, 1), nullptr));
    GDALClose(source);
    GDALDataset* clip = GDALImageUtilities::try_get_gdal_dataset_readonly(path("row.tif"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(readBand(clip, 1)[width - 1], (width - 1) % 200);
    GDALImageUtilities::close_dataset(clip);
}

TEST_F(ImageFilesTest, ClipsOfWindowsOutsideTheRasterWriteNothing)
{
    GDALDataset* source = makeRaster("small", 10, 8, 1, GDT_Byte, nullptr, "MEM");
    using Clip = std::function<bool(GDALDataset*, const QString&, const QRect&, rkBase::AbstractProgress*)>;
    const Clip clips[] = {GDALImageUtilities::perform_clip, GDALImageUtilities::perform_texture_clip};
    const QRect windows[]
        = {QRect(6, 0, 5, 8), QRect(0, 4, 10, 5), QRect(-1, 0, 4, 4), QRect(0, -2, 4, 4), QRect(2, 2, 0, 3)};
    for (const Clip& clip : clips)
        for (const QRect& window : windows) {
            SCOPED_TRACE(testing::Message()
                << window.x() << "," << window.y() << " " << window.width() << "x" << window.height());
            EXPECT_FALSE(clip(source, path("out.tif"), window, nullptr));
            EXPECT_FALSE(QFileInfo::exists(path("out.tif")));
        }
    EXPECT_FALSE(GDALImageUtilities::perform_clip(nullptr, path("out.tif"), QRect(0, 0, 2, 2), nullptr));
    GDALClose(source);
}

TEST_F(ImageFilesTest, CancelledClipLeavesNoFile)
{
    GDALDataset* source = makeRaster("bands", 10, 8, 3, GDT_Byte, nullptr, "MEM");
    RecordingProgress progress;
    progress.cancelAfter = 3;
    EXPECT_FALSE(GDALImageUtilities::perform_clip(source, path("out.tif"), QRect(0, 0, 10, 8), &progress));
    EXPECT_FALSE(QFileInfo::exists(path("out.tif")));
    GDALClose(source);
}

TEST_F(ImageFilesTest, TextureClipWritesPixelsOnly)
{
    writeRaster(
        path("rgb.tif"), 12, 9, 3, GDT_Byte,
        [](int band, int column, int row) { return band * 50 + row * 4 + column; }, &northUp,
        wktOfEpsg(32630));
    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("rgb.tif"));
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(
        GDALImageUtilities::perform_texture_clip(source, path("texture.tif"), QRect(9, 7, 3, 2), nullptr));
    GDALImageUtilities::close_dataset(source);

    GDALDataset* texture = GDALImageUtilities::try_get_gdal_dataset_readonly(path("texture.tif"));
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->GetRasterCount(), 3);
    double gt[6];
    EXPECT_NE(texture->GetGeoTransform(gt), CE_None);
    EXPECT_STREQ(texture->GetProjectionRef(), "");
    EXPECT_EQ(readBand(texture, 3), (std::vector<double> {187, 188, 189, 191, 192, 193}));
    GDALImageUtilities::close_dataset(texture);
}

// --- Downsampling ------------------------------------------------------------

TEST_F(ImageFilesTest, DownsampleMakesTheLongerSideTheLimit)
{
    // Blocks of 4 x 4 pixels of one value, 16-bit values clamped to 8 bits.
    const auto blocks
        = [](int band, int column, int row) { return band * 100.0 * ((column / 4 + row / 4) % 4); };
    writeRaster(path("big.tif"), 400, 200, 2, GDT_UInt16, blocks, &northUp);
    writeRaster(path("small.tif"), 50, 25, 1, GDT_Byte, nullptr, &northUp);

    ASSERT_TRUE(GDALImageUtilities::perform_downsample(path("big.tif"), path("big100.tif"), 100, nullptr));
    ASSERT_TRUE(
        GDALImageUtilities::perform_downsample(path("small.tif"), path("small100.tif"), 100, nullptr));

    GDALDataset* big = GDALImageUtilities::try_get_gdal_dataset_readonly(path("big100.tif"));
    GDALDataset* small = GDALImageUtilities::try_get_gdal_dataset_readonly(path("small100.tif"));
    ASSERT_TRUE(big && small);
    EXPECT_EQ(QSize(big->GetRasterXSize(), big->GetRasterYSize()), QSize(100, 50));
    EXPECT_EQ(QSize(small->GetRasterXSize(), small->GetRasterYSize()), QSize(100, 50));
    EXPECT_EQ(big->GetRasterBand(2)->GetRasterDataType(), GDT_Byte);
    // Each output pixel is one source block: band 1 keeps 0, 100, 200 and
    // clamps 300; band 2 clamps all but 0.
    const std::vector<double> first = readBand(big, 1);
    const std::vector<double> second = readBand(big, 2);
    EXPECT_EQ((std::vector<double> {first[0], first[1], first[2], first[3]}),
        (std::vector<double> {0, 100, 200, 255}));
    EXPECT_EQ((std::vector<double> {second[0], second[1], second[2], second[3]}),
        (std::vector<double> {0, 200, 255, 255}));
    // The size-limited copy carries no geotransform.
    double gt[6];
    EXPECT_NE(big->GetGeoTransform(gt), CE_None);
    GDALImageUtilities::close_dataset(big);
    GDALImageUtilities::close_dataset(small);
}

TEST_F(ImageFilesTest, DownsampleToASizeScalesTheGeotransform)
{
    const GeoTransform rotated {1000.0, 8.0, 2.0, 5000.0, 2.0, -8.0};
    writeRaster(path("scene.tif"), 80, 60, 1, GDT_Byte, nullptr, &rotated, wktOfEpsg(32630));
    ASSERT_TRUE(GDALImageUtilities::perform_downsample(
        path("scene.tif"), path("quarter.tif"), QSize(20, 30), nullptr));
    GDALDataset* quarter = GDALImageUtilities::try_get_gdal_dataset_readonly(path("quarter.tif"));
    ASSERT_NE(quarter, nullptr);
    // Columns are 4 times, rows twice as large; the corners stay in place.
    EXPECT_EQ(geoTransformOf(quarter), (GeoTransform {1000.0, 32.0, 4.0, 5000.0, 8.0, -16.0}));
    EXPECT_FALSE(GDALImageUtilities::coordinateSystem(quarter).wkt() == "Undefined");
    GDALImageUtilities::close_dataset(quarter);
}

TEST_F(ImageFilesTest, DownsampleRefusesWhatCannotBeMade)
{
    writeRaster(path("strip.tif"), 400, 2, 1, GDT_Byte, nullptr);
    EXPECT_FALSE(GDALImageUtilities::perform_downsample(path("missing.tif"), path("out.tif"), 100, nullptr));
    EXPECT_FALSE(
        GDALImageUtilities::perform_downsample(path("missing.tif"), path("out.tif"), QSize(5, 5), nullptr));
    // 400 x 2 at 100 pixels would have no row.
    EXPECT_FALSE(GDALImageUtilities::perform_downsample(path("strip.tif"), path("out.tif"), 100, nullptr));
    EXPECT_FALSE(QFileInfo::exists(path("out.tif")));
}

// --- Truncated input --------------------------------------------------------

TEST_F(ImageFilesTest, TruncatedRastersFailWithoutLeavingFiles)
{
    writeRaster(path("whole.tif"), 64, 64, 1, GDT_Byte,
        [](int, int column, int row) { return 1 + (column + row) % 9; });
    const QByteArray whole = readBytes(path("whole.tif"));
    writeText(path("cut.tif"), whole.left(whole.size() / 2));

    GDALDataset* cut = GDALImageUtilities::try_get_gdal_dataset_readonly(path("cut.tif"));
    ASSERT_NE(cut, nullptr) << "the header is whole; the pixels are not";
    // GDAL's warnings about the damaged file reach the error handler.
    EXPECT_TRUE(GDALErrorHandler::instance().errors_reported());
    EXPECT_TRUE(GDALImageUtilities::autoClipRect(cut).isNull());
    EXPECT_FALSE(GDALImageUtilities::perform_clip(cut, path("clip.tif"), QRect(0, 0, 64, 64), nullptr));
    EXPECT_FALSE(
        GDALImageUtilities::perform_texture_clip(cut, path("texture.tif"), QRect(0, 0, 64, 64), nullptr));
    EXPECT_FALSE(
        GDALImageUtilities::perform_downsample(cut, path("small.tif"), QSize(16, 16), true, nullptr));
    GDALImageUtilities::close_dataset(cut);

    QString error;
    EXPECT_FALSE(GDALImageUtilities::copyAsPng(path("cut.tif"), path("cut.png"), error, nullptr));
    EXPECT_EQ(error, "Failed to covert image to png format");
    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(path("cut.tif"), path("copy.tif"), "GTiff", nullptr));
    for (const char* name : {"clip.tif", "texture.tif", "small.tif", "cut.png", "copy.tif"})
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name;
    EXPECT_EQ(readBytes(path("cut.tif")), whole.left(whole.size() / 2)) << "the input is left alone";
}

TEST_F(ImageFilesTest, FullDiskIsAFailureAndNotACrash)
{
    // GDAL writes cached blocks when the output is closed, inside GDAL's own
    // destructors; a failure there must come back as a result.
    GDALDataset* source = makeRaster(
        "big", 1000, 1000, 1, GDT_Byte, [](int, int column, int row) { return (column + row) % 256; }, "MEM");
    const QString output = path("clip.tif");
    const auto clipOnAFullDisk = [source, output]() {
        // The child process may write no more than 64 KiB to any file.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool done = GDALImageUtilities::perform_clip(source, output, QRect(0, 0, 1000, 1000), nullptr);
        std::_Exit(done ? 1 : (QFileInfo::exists(output) ? 2 : 0));
    };
    EXPECT_EXIT(clipOnAFullDisk(), ::testing::ExitedWithCode(0), "");
    GDALClose(source);
}

// --- PNG conversion and copies with a driver ---------------------------------------

TEST_F(ImageFilesTest, PngFilesAreCopiedAsTheyAre)
{
    GDALDataset* memory = makeRaster(
        "png", 6, 4, 3, GDT_Byte, [](int b, int c, int r) { return b * 40 + c + r; }, "MEM");
    GDALDriver* png = GetGDALDriverManager()->GetDriverByName("PNG");
    GDALClose(png->CreateCopy(
        QFile::encodeName(path("image.png")).constData(), memory, FALSE, nullptr, nullptr, nullptr));
    GDALClose(memory);
    // A name without the extension, as the temporary files have.
    QFile::copy(path("image.png"), path("image"));
    writeText(path("target.png"), "an older file");

    QString error;
    ASSERT_TRUE(GDALImageUtilities::copyAsPng(path("image"), path("target.png"), error, nullptr))
        << error.toStdString();
    EXPECT_EQ(readBytes(path("target.png")), readBytes(path("image.png")));
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(ImageFilesTest, SixteenBitImagesAreClampedToEightBitPng)
{
    writeRaster(path("deep.tif"), 4, 1, 1, GDT_UInt16, [](int, int column, int) {
        const double values[] = {0, 100, 300, 65535};
        return values[column];
    });
    writeRaster(
        path("byte.tif"), 4, 1, 3, GDT_Byte, [](int band, int column, int) { return band * 60 + column; });

    QString error;
    RecordingProgress progress;
    ASSERT_TRUE(GDALImageUtilities::copyAsPng(path("deep.tif"), path("deep.png"), error, &progress));
    ASSERT_TRUE(GDALImageUtilities::copyAsPng(path("byte.tif"), path("byte.png"), error, nullptr));
    EXPECT_EQ(GDALImageUtilities::p_local_progress, nullptr);
    EXPECT_FALSE(progress.values.empty());
    for (int value : progress.values)
        EXPECT_LE(value, 90);

    GDALDataset* deep = GDALImageUtilities::try_get_gdal_dataset_readonly(path("deep.png"));
    GDALDataset* bytes = GDALImageUtilities::try_get_gdal_dataset_readonly(path("byte.png"));
    ASSERT_TRUE(deep && bytes);
    EXPECT_STREQ(deep->GetDriver()->GetDescription(), "PNG");
    EXPECT_EQ(deep->GetRasterBand(1)->GetRasterDataType(), GDT_Byte);
    EXPECT_EQ(readBand(deep, 1), (std::vector<double> {0, 100, 255, 255}));
    EXPECT_EQ(readBand(bytes, 3), (std::vector<double> {180, 181, 182, 183}));
    GDALImageUtilities::close_dataset(deep);
    GDALImageUtilities::close_dataset(bytes);
}

TEST_F(ImageFilesTest, FailedPngConversionsSayWhyAndLeaveNothing)
{
    writeText(path("notes.txt"), "text");
    // PNG holds one to four bands.
    writeRaster(path("five.tif"), 4, 4, 5, GDT_Byte, nullptr);

    QString error;
    EXPECT_FALSE(GDALImageUtilities::copyAsPng(path("notes.txt"), path("a.png"), error, nullptr));
    EXPECT_EQ(error, "Failed to read image");
    EXPECT_FALSE(QFileInfo::exists(path("a.png")));

    error.clear();
    EXPECT_FALSE(GDALImageUtilities::copyAsPng(path("five.tif"), path("b.png"), error, nullptr));
    EXPECT_EQ(error, "Failed to covert image to png format");
    EXPECT_FALSE(QFileInfo::exists(path("b.png")));
}

TEST_F(ImageFilesTest, SaveWithDriverWritesTheCopyAndTakesTheSourceOver)
{
    writeRaster(
        path("scene.tif"), 5, 3, 1, GDT_Byte, [](int, int column, int row) { return column * 10 + row; });
    ASSERT_TRUE(GDALImageUtilities::saveWithDriver(path("scene.tif"), path("scene.png"), "PNG", nullptr));
    GDALDataset* copy = GDALImageUtilities::try_get_gdal_dataset_readonly(path("scene.png"));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->GetDriver()->GetDescription(), "PNG");
    EXPECT_EQ(readBand(copy, 1)[7], 21.0);
    GDALImageUtilities::close_dataset(copy);

    const int open = openDatasetCount();
    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("scene.tif"));
    RecordingProgress progress;
    ASSERT_TRUE(GDALImageUtilities::saveWithDriver(source, path("scene.jpg"), "JPEG", &progress));
    EXPECT_EQ(openDatasetCount(), open) << "the source is closed with the copy";
    EXPECT_EQ(progress.current, 100);
    EXPECT_EQ(GDALImageUtilities::p_local_progress, nullptr);
}

TEST_F(ImageFilesTest, FailedSaveWithDriverKeepsTheSourceAndWhatStoodThere)
{
    writeRaster(path("two.tif"), 5, 3, 2, GDT_Byte, nullptr);
    writeText(path("kept.jpg"), "an earlier export");
    const int open = openDatasetCount();

    GDALDataset* source = GDALImageUtilities::try_get_gdal_dataset_readonly(path("two.tif"));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(source, path("kept.jpg"), "no such driver", nullptr));
    // JPEG takes one, three or four bands.
    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(source, path("kept.jpg"), "JPEG", nullptr));
    EXPECT_EQ(readBytes(path("kept.jpg")), QByteArray("an earlier export"));
    EXPECT_EQ(source->GetRasterCount(), 2) << "the source stays the caller's";
    GDALImageUtilities::close_dataset(source);

    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(path("two.tif"), path("new.jpg"), "JPEG", nullptr));
    EXPECT_FALSE(QFileInfo::exists(path("new.jpg")));
    EXPECT_FALSE(GDALImageUtilities::saveWithDriver(path("missing.tif"), path("new.jpg"), "GTiff", nullptr));
    EXPECT_EQ(openDatasetCount(), open);
}

// --- Export file choice --------------------------------------------------------

TEST_F(ImageFilesTest, ExportOffersTheCopyingDriversInOrder)
{
    EXPECT_EQ(GDALImageUtilities::export_driver_names(),
        QStringList({"GTiff", "JPEG", "PNG", "KMLSUPEROVERLAY", "NITF"}));
    EXPECT_EQ(GDALImageUtilities::export_filters(),
        QStringList({"GeoTIFF(*.tif)", "JPEG JFIF(*.jpg)", "Portable Network Graphics(*.png)",
            "Kml Super Overlay(*.kml)", "National Imagery Transmission Format(*.ntf)"}));
}

// Answers the save dialog once it is shown.
void answerDialog(std::function<void(QFileDialog*)> answer)
{
    QTimer::singleShot(0, [answer]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

TEST_F(ImageFilesTest, ExportDialogGivesFileAndDriverAndRemembersTheFolder)
{
    QSettings settings;
    settings.setValue("Export Image/location", path("earlier/old.tif"));
    QDir(m_dir.path()).mkdir("earlier");
    QString proposed;
    answerDialog([&proposed, this](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        EXPECT_EQ(dialog->windowTitle(), "Export Image");
        dialog->selectNameFilter("Portable Network Graphics(*.png)");
        dialog->selectFile(path("earlier/map.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const QPair<QString, QString> chosen = GDALImageUtilities::exporter_filename_and_filter("map");
    EXPECT_EQ(proposed, path("earlier/map"));
    EXPECT_EQ(chosen.first, path("earlier/map.png"));
    EXPECT_EQ(chosen.second, "PNG");
    EXPECT_EQ(settings.value("Export Image/location").toString(), path("earlier/map.png"));
}

TEST_F(ImageFilesTest, CancelledExportDialogChangesNothing)
{
    QSettings settings;
    settings.remove("Export Image");
    QString proposed;
    answerDialog([&proposed](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    const QPair<QString, QString> chosen = GDALImageUtilities::exporter_filename_and_filter("map");
    // Without a remembered folder the dialog starts in the home folder itself.
    EXPECT_EQ(proposed, QDir::homePath() + "/map");
    EXPECT_TRUE(chosen.first.isEmpty());
    EXPECT_TRUE(chosen.second.isEmpty());
    EXPECT_FALSE(settings.contains("Export Image/location"));
}

} // namespace
