#include "base/qt/tests/GDALImageFixtures.h"

#include "base/qt/images/GDALImageUtilities.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cfloat>

using namespace gdal_image_test;

namespace {

using PreviewTest = GDALImageTest;

QRgb grey(int level)
{
    return qRgb(level, level, level);
}

// The colour of an image pixel without alpha, for comparisons.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// --- Value bands -------------------------------------------------------------

TEST_F(PreviewTest, GreyValueBandRunsFromBlackToWhiteUpsideDown)
{
    // Row 0: 0, 50, 100; row 1: no-data, 25, 30000 (too large to be a value).
    const double values[2][3] = {{0.0, 50.0, 100.0}, {-9999.0, 25.0, 30000.0}};
    GDALDataset* dataset = makeRaster(
        "grid", 3, 2, 1, GDT_Float32, [&values](int, int column, int row) { return values[row][column]; },
        "MEM");
    dataset->GetRasterBand(1)->SetNoDataValue(-9999.0);

    double minimum = 0.0, maximum = 0.0;
    const QImage image = GDALImageUtilities::single_raster_image(
        dataset->GetRasterBand(1), 0, 0, 3, 2, 3, 2, false, minimum, maximum);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 100.0);
    // Raster row 0 is the image's bottom row.
    EXPECT_EQ(at(image, 0, 1), grey(0));
    EXPECT_EQ(at(image, 1, 1), grey(127));
    EXPECT_EQ(at(image, 2, 1), grey(255));
    EXPECT_EQ(at(image, 0, 0), grey(0)) << "no-data";
    EXPECT_EQ(at(image, 1, 0), grey(63));
    EXPECT_EQ(at(image, 2, 0), grey(0)) << "30000 is no value";
    GDALClose(dataset);
}

TEST_F(PreviewTest, ColouredValueBandRunsFromBlueToMagenta)
{
    GDALDataset* dataset = makeRaster(
        "grid", 3, 1, 1, GDT_Float32, [](int, int column, int) { return column * 50.0; }, "MEM");
    double minimum = 0.0, maximum = 0.0;
    const QImage image = GDALImageUtilities::single_raster_image(
        dataset->GetRasterBand(1), 0, 0, 3, 1, 3, 1, true, minimum, maximum);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(at(image, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 2, 0), qRgb(255, 0, 255));
    EXPECT_NE(at(image, 1, 0), at(image, 0, 0));
    GDALClose(dataset);
}

TEST_F(PreviewTest, ValueBandWithoutValidSamplesIsBlack)
{
    for (double fill : {-9999.0, 30000.0, -45000.0}) {
        SCOPED_TRACE(fill);
        GDALDataset* dataset = makeRaster(
            "grid", 4, 3, 1, GDT_Float32, [fill](int, int, int) { return fill; }, "MEM");
        dataset->GetRasterBand(1)->SetNoDataValue(-9999.0);
        double minimum = 0.0, maximum = 0.0;
        const QImage image = GDALImageUtilities::single_raster_image(
            dataset->GetRasterBand(1), 0, 0, 4, 3, 4, 3, true, minimum, maximum);
        ASSERT_EQ(image.size(), QSize(4, 3));
        EXPECT_EQ(minimum, FLT_MAX);
        EXPECT_EQ(maximum, -FLT_MAX);
        EXPECT_EQ(at(image, 3, 2), grey(0));
        GDALClose(dataset);
    }
}

TEST_F(PreviewTest, GreyValueBandKeepsNegativeValuesBlack)
{
    // Depths below a datum: grey levels are never out of range.
    GDALDataset* mixed = makeRaster(
        "mixed", 3, 1, 1, GDT_Float32, [](int, int column, int) { return column * 50.0 - 50.0; }, "MEM");
    GDALDataset* negative = makeRaster(
        "negative", 2, 1, 1, GDT_Float32, [](int, int column, int) { return -10.0 - column; }, "MEM");
    double minimum = 0.0, maximum = 0.0;
    const QImage mixedImage = GDALImageUtilities::single_raster_image(
        mixed->GetRasterBand(1), 0, 0, 3, 1, 3, 1, false, minimum, maximum);
    EXPECT_EQ(at(mixedImage, 0, 0), grey(0));
    EXPECT_EQ(at(mixedImage, 2, 0), grey(255));
    const QImage negativeImage = GDALImageUtilities::single_raster_image(
        negative->GetRasterBand(1), 0, 0, 2, 1, 2, 1, false, minimum, maximum);
    EXPECT_EQ(minimum, -11.0);
    EXPECT_EQ(at(negativeImage, 0, 0), grey(0));
    EXPECT_EQ(at(negativeImage, 1, 0), grey(0));
    GDALClose(mixed);
    GDALClose(negative);
}

// --- Palette and colour bands ----------------------------------------------------

TEST_F(PreviewTest, PaletteBandLooksItsColoursUp)
{
    GDALDataset* dataset = makeRaster(
        "palette", 4, 1, 1, GDT_Byte, [](int, int column, int) { return column == 3 ? 9 : column; }, "MEM");
    GDALColorTable table;
    const GDALColorEntry entries[] = {{10, 20, 30, 255}, {200, 0, 0, 255}, {0, 150, 250, 255}};
    for (int i = 0; i < 3; ++i)
        table.SetColorEntry(i, &entries[i]);
    dataset->GetRasterBand(1)->SetColorTable(&table);

    const QImage image
        = GDALImageUtilities::color_image_from_pallette(dataset->GetRasterBand(1), 0, 0, 4, 1, 4, 1);
    ASSERT_EQ(image.size(), QSize(4, 1));
    EXPECT_EQ(at(image, 0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(at(image, 1, 0), qRgb(200, 0, 0));
    EXPECT_EQ(at(image, 2, 0), qRgb(0, 150, 250));
    EXPECT_EQ(at(image, 3, 0), qRgb(0, 0, 0)) << "beyond the table";
    GDALClose(dataset);
}

TEST_F(PreviewTest, ColourBandsScaleByTheRedMaximum)
{
    GDALDataset* dataset = makeRaster(
        "rgb", 3, 1, 3, GDT_Byte,
        [](int band, int column, int) { return column == 0 ? 0 : band * 60 + column; }, "MEM");
    GDALRasterBand* red = dataset->GetRasterBand(1);
    // No-data 0 in red does not black out pixels without red.
    red->SetNoDataValue(0.0);
    GByte green = 90;
    ASSERT_EQ(
        dataset->GetRasterBand(2)->RasterIO(GF_Write, 0, 0, 1, 1, &green, 1, 1, GDT_Byte, 0, 0, nullptr),
        CE_None);
    QImage image = GDALImageUtilities::color_image_from_red_green_blue(
        red, dataset->GetRasterBand(2), dataset->GetRasterBand(3), 0, 0, 3, 1, 3, 1);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(at(image, 0, 0), qRgb(0, 90, 0));
    EXPECT_EQ(at(image, 1, 0), qRgb(61, 121, 181));

    // Another no-data value blacks out the pixels whose red has it.
    red->SetNoDataValue(62.0);
    image = GDALImageUtilities::color_image_from_red_green_blue(
        red, dataset->GetRasterBand(2), dataset->GetRasterBand(3), 0, 0, 3, 1, 3, 1);
    EXPECT_EQ(at(image, 1, 0), qRgb(61, 121, 181));
    EXPECT_EQ(at(image, 2, 0), qRgb(0, 0, 0));
    GDALClose(dataset);
}

TEST_F(PreviewTest, ColourDispatchFindsBandsByInterpretation)
{
    // Stored as blue, green, red.
    GDALDataset* bgr = makeRaster(
        "bgr", 2, 1, 3, GDT_Byte, [](int band, int, int) { return band * 70; }, "MEM");
    bgr->GetRasterBand(1)->SetColorInterpretation(GCI_BlueBand);
    bgr->GetRasterBand(2)->SetColorInterpretation(GCI_GreenBand);
    bgr->GetRasterBand(3)->SetColorInterpretation(GCI_RedBand);
    EXPECT_EQ(
        at(GDALImageUtilities::color_image(bgr, 0, 0, 2, 1, 2, 1, GCI_Undefined), 0, 0), qRgb(210, 140, 70));
    // Without colour interpretations the first three bands are red, green, blue.
    GDALDataset* plain = makeRaster(
        "plain", 2, 1, 4, GDT_Byte, [](int band, int, int) { return band * 50; }, "MEM");
    for (int b = 1; b <= 4; ++b)
        plain->GetRasterBand(b)->SetColorInterpretation(GCI_Undefined);
    EXPECT_EQ(at(GDALImageUtilities::color_image(plain, 0, 0, 2, 1, 2, 1, GCI_Undefined), 0, 0),
        qRgb(50, 100, 150));

    // Two bands of undefined interpretation: band 1 as a palette band, its
    // values as grey without a colour table; other interpretations give nothing.
    GDALDataset* two = makeRaster(
        "two", 2, 1, 2, GDT_Byte, [](int band, int, int) { return band * 30; }, "MEM");
    EXPECT_EQ(at(GDALImageUtilities::color_image(two, 0, 0, 2, 1, 2, 1, GCI_Undefined), 1, 0), grey(30));
    EXPECT_TRUE(GDALImageUtilities::color_image(two, 0, 0, 2, 1, 2, 1, GCI_RedBand).isNull());
    for (GDALDataset* dataset : {bgr, plain, two})
        GDALClose(dataset);
}

// --- Preview images ----------------------------------------------------------

TEST_F(PreviewTest, PreviewIsCappedAtTwoThousandPixels)
{
    const GeoTransform northUp {0.0, 1.0, 0.0, 15.0, 0.0, -1.0};
    writeRaster(
        path("grid.tif"), 30, 15, 1, GDT_Byte, [](int, int column, int) { return column; }, &northUp);
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(path("grid.tif"));
    ASSERT_NE(dataset, nullptr);
    double minimum = 0.0, maximum = 0.0;
    const QImage image = GDALImageUtilities::preview_image(
        dataset, QSize(3000, 1500), minimum, maximum, QRectF(), GCI_Undefined, false);
    EXPECT_EQ(image.size(), QSize(2000, 1000));
    EXPECT_EQ(maximum, 29.0);
    GDALImageUtilities::close_dataset(dataset);
}

TEST_F(PreviewTest, PreviewOfANorthUpRasterRunsUpward)
{
    const GeoTransform northUp {100.0, 2.0, 0.0, 50.0, 0.0, -2.0};
    // The top raster row is bright, the rest dark.
    writeRaster(
        path("grid.tif"), 4, 3, 1, GDT_Byte, [](int, int, int row) { return row == 0 ? 200 : 100; },
        &northUp);
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(path("grid.tif"));
    ASSERT_NE(dataset, nullptr);
    double minimum = 0.0, maximum = 0.0;
    const QImage image = GDALImageUtilities::preview_image(
        dataset, QSize(4, 3), minimum, maximum, QRectF(), GCI_Undefined, false);
    ASSERT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(at(image, 0, 2), grey(255));
    EXPECT_EQ(at(image, 0, 0), grey(127));

    // A region of raster pixels: columns 1 and 2 of the top row only.
    const QImage part = GDALImageUtilities::preview_image(
        dataset, QSize(2, 1), minimum, maximum, QRectF(1.5, 0.0, 2.0, 1.0), GCI_Undefined, false);
    ASSERT_EQ(part.size(), QSize(2, 1));
    EXPECT_EQ(minimum, 200.0);
    GDALImageUtilities::close_dataset(dataset);
}

TEST_F(PreviewTest, PreviewWithoutGeotransformIsTopUpAndStretched)
{
    writeRaster(
        path("plain.tif"), 40, 20, 1, GDT_Byte, [](int, int, int row) { return row == 0 ? 200 : 100; });
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(path("plain.tif"));
    ASSERT_NE(dataset, nullptr);
    double minimum = 0.0, maximum = 0.0;
    const QImage image = GDALImageUtilities::preview_image(
        dataset, QSize(40, 20), minimum, maximum, QRectF(), GCI_Undefined, false);
    // Widened by 40 / 20, and the first raster row on top again.
    ASSERT_EQ(image.size(), QSize(80, 20));
    EXPECT_EQ(at(image, 0, 0), grey(255));
    EXPECT_EQ(at(image, 0, 19), grey(127));
    EXPECT_TRUE(GDALImageUtilities::preview_image(
        nullptr, QSize(4, 4), minimum, maximum, QRectF(), GCI_Undefined, false)
                    .isNull());
    EXPECT_TRUE(GDALImageUtilities::preview_image(
        dataset, QSize(0, 0), minimum, maximum, QRectF(), GCI_Undefined, false)
                    .isNull());
    GDALImageUtilities::close_dataset(dataset);
}

// --- Pixmaps -----------------------------------------------------------------

TEST_F(PreviewTest, SizeLimitedPreviewGoesThroughADownsampledCache)
{
    const GeoTransform northUp {0.0, 1.0, 0.0, 600.0, 0.0, -1.0};
    writeRaster(
        path("scene.tif"), 1000, 600, 1, GDT_Byte, [](int, int, int row) { return row < 300 ? 250 : 10; },
        &northUp);
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(path("scene.tif"));
    ASSERT_NE(dataset, nullptr);
    double minimum = -1.0, maximum = -1.0;
    const QPixmap pixmap
        = GDALImageUtilities::preview_pixmap(dataset, path("cache.tif"), 120, minimum, maximum);
    GDALImageUtilities::close_dataset(dataset);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(120, 72));
    EXPECT_EQ(GDALImageUtilities::imageSize(path("cache.tif")), QSize(120, 72));
    // The cache is top-up, like the file.
    const QImage image = pixmap.toImage();
    EXPECT_EQ(qGray(image.pixel(10, 5)), 250);
    EXPECT_EQ(qGray(image.pixel(10, 70)), 10);
    EXPECT_EQ(minimum, -1.0) << "not written";
}

TEST_F(PreviewTest, FilePreviewReadsSmallImagesWholeAndMirrorsThem)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The left half red.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(path("picture.png"), "PNG"));

    QString file = "unchanged";
    QPixmap pixmap = GDALImageUtilities::preview_pixmap(path("picture.png"), file, 100, true, true);
    EXPECT_EQ(file, path("picture.png"));
    ASSERT_EQ(pixmap.size(), QSize(4, 2));
    EXPECT_EQ(at(pixmap.toImage(), 3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(at(pixmap.toImage(), 0, 0), qRgb(255, 255, 255));

    // Larger than the limit: a reduced copy in the named cache file, not mirrored.
    file = path("cache.tif");
    pixmap = GDALImageUtilities::preview_pixmap(path("picture.png"), file, 2, true, false);
    EXPECT_EQ(file, path("cache.tif"));
    ASSERT_EQ(pixmap.size(), QSize(2, 1));
    EXPECT_EQ(at(pixmap.toImage(), 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(pixmap.toImage(), 1, 0), qRgb(255, 255, 255));

    file = "unchanged";
    EXPECT_TRUE(GDALImageUtilities::preview_pixmap(path("missing.png"), file, 2, false, false).isNull());
}

TEST_F(PreviewTest, ColormappedPixmapIsTopUpAndLimited)
{
    GDALDataset* dataset = makeRaster(
        "grid", 400, 100, 1, GDT_Float32, [](int, int, int row) { return row < 50 ? 10.0 : 20.0; }, "MEM");
    double minimum = 0.0, maximum = 0.0;
    const QPixmap pixmap
        = GDALImageUtilities::colormappedPixmap(dataset, true, "ignored", 100, minimum, maximum);
    ASSERT_EQ(pixmap.size(), QSize(100, 25));
    EXPECT_EQ(minimum, 10.0);
    EXPECT_EQ(maximum, 20.0);
    const QImage image = pixmap.toImage();
    EXPECT_EQ(at(image, 0, 0), grey(127)) << "the first raster rows on top";
    EXPECT_EQ(at(image, 0, 24), grey(255));
    EXPECT_EQ(GDALImageUtilities::colormappedPixmap(dataset, false, "", 1000, minimum, maximum).size(),
        QSize(400, 100));
    GDALClose(dataset);
}

TEST_F(PreviewTest, ImagesAreReadByContentOrThroughPng)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(picture.save(path("picture.dat"), "PNG"));
    // An ASCII grid, which Qt does not read and GDAL does.
    writeText(path("grid.asc"),
        "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n"
        "7 300\n0 42\n");

    // Temporary files go to the test's own folder for this test.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString scratch = path("scratch");
    QDir().mkpath(scratch);
    qputenv("TMPDIR", QFile::encodeName(scratch));

    const QImage byContent = GDALImageUtilities::imageFromContentRegardlessOfExtension(path("picture.dat"));
    ASSERT_EQ(byContent.size(), QSize(3, 3));
    EXPECT_EQ(at(byContent, 1, 1), qRgb(10, 200, 30));

    const QImage throughPng = GDALImageUtilities::imageFromContentRegardlessOfExtension(path("grid.asc"));
    ASSERT_EQ(throughPng.size(), QSize(2, 2));
    EXPECT_EQ(qGray(throughPng.pixel(0, 0)), 7);
    EXPECT_EQ(qGray(throughPng.pixel(1, 0)), 255);
    EXPECT_EQ(qGray(throughPng.pixel(1, 1)), 42);

    writeText(path("notes.txt"), "nothing to see");
    EXPECT_TRUE(GDALImageUtilities::imageFromContentRegardlessOfExtension(path("notes.txt")).isNull());
    // The temporary PNG copies are gone, also after a failure.
    EXPECT_EQ(QDir(scratch).entryList(QDir::Files), QStringList());

    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}

} // namespace
