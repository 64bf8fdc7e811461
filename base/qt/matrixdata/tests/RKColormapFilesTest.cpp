#include "base/qt/matrixdata/RKColormap.h"

#include "tests/support/TestData.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

std::vector<double> valuesOf(const RKColormap& map)
{
    std::vector<double> values;
    for (const auto& stop : map)
        values.push_back(stop.first);
    return values;
}

QByteArray saved(const RKColormap& map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    EXPECT_TRUE(map.save(buffer));
    return bytes;
}

QByteArray savedIndexed(const RKColormap& map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    EXPECT_TRUE(map.saveCMapFile(buffer));
    return bytes;
}

bool loadPalette(RKColormap& map, QByteArray text, bool fit = false)
{
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return map.load(buffer, fit);
}

bool loadIndexed(RKColormap& map, QByteArray text)
{
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return map.loadCMapFile(buffer);
}

// --- palette files ---

TEST(RKColormapPalette, WritesOneRgbaLinePerSegment)
{
    RKColormap map;
    map.insert(0.0, red, QColor(255, 0, 0, 128));
    map.insert(0.5, green, QColor(1, 2, 3));
    map.insert(1234567.0, blue);
    EXPECT_EQ(saved(map),
        "# RKX COLORMAP\n"
        "# COLOR_MODEL = RGBA\n"
        "0 255 0 0 128 0.5 0 255 0 255\n"
        "0.5 1 2 3 255 1.23457e+06 0 0 255 255\n");

    // Stepped maps repeat the segment's own colour at its upper end.
    map.set_interpolation(RKColormap::Discrete);
    EXPECT_EQ(saved(map),
        "# RKX COLORMAP\n"
        "# COLOR_MODEL = RGBA\n"
        "0 255 0 0 128 0.5 255 0 0 128\n"
        "0.5 1 2 3 255 1.23457e+06 1 2 3 255\n");

    EXPECT_EQ(saved(RKColormap()), "# RKX COLORMAP\n# COLOR_MODEL = RGBA\n");
}

TEST(RKColormapPalette, ContinuousMapRoundTrips)
{
    RKColormap map;
    map.insert(0.0, QColor(10, 20, 30), red);
    map.insert(5.0, green, QColor(200, 100, 50, 77));
    map.insert(10.0, blue, QColor(9, 9, 9));
    map.set_scale(RKColormap::Logarithmic);

    RKColormap back;
    back.set_scale(RKColormap::Logarithmic);
    ASSERT_TRUE(loadPalette(back, saved(map)));
    EXPECT_EQ(valuesOf(back), valuesOf(map));
    EXPECT_EQ(back.interpolation(), RKColormap::Continuous);
    // The middle stop keeps both colours; the ends keep the colour that faces
    // the map.
    EXPECT_EQ(back[5.0].first.rgba(), green.rgba());
    EXPECT_EQ(back[5.0].second.rgba(), QColor(200, 100, 50, 77).rgba());
    EXPECT_EQ(back[0.0].first.rgba(), red.rgba());
    EXPECT_EQ(back[0.0].second.rgba(), red.rgba());
    EXPECT_EQ(back[10.0].first.rgba(), blue.rgba());
    EXPECT_EQ(back[10.0].second.rgba(), blue.rgba());
    for (double x = 0.25; x <= 10.0; x += 0.25)
        EXPECT_EQ(back.value_to_color(x).rgba(), map.value_to_color(x).rgba()) << x;

    // Saving what was read gives the same file again.
    EXPECT_EQ(saved(back), saved(map));
}

TEST(RKColormapPalette, SteppedMapRoundTripsItsSegments)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(10.0, green);
    map.insert(20.0, blue);
    map.set_interpolation(RKColormap::Discrete);

    RKColormap back;
    ASSERT_TRUE(loadPalette(back, saved(map)));
    EXPECT_EQ(back.interpolation(), RKColormap::Discrete);
    EXPECT_EQ(valuesOf(back), valuesOf(map));
    for (double x = 0.0; x <= 20.0; x += 0.5)
        EXPECT_EQ(back.value_to_color(x).rgba(), map.value_to_color(x).rgba()) << x;
}

TEST(RKColormapPalette, SingleStopMapRoundTrips)
{
    RKColormap map;
    map.insert(3.5, QColor(10, 20, 30, 40), blue);
    const QByteArray text = saved(map);
    EXPECT_EQ(text, "# RKX COLORMAP\n# COLOR_MODEL = RGBA\n3.5 10 20 30 40 3.5 10 20 30 40\n");

    RKColormap back;
    ASSERT_TRUE(loadPalette(back, text));
    EXPECT_EQ(valuesOf(back), std::vector<double> {3.5});
    for (const double x : {0.0, 3.5, 9.0})
        EXPECT_EQ(back.value_to_color(x).rgba(), map.value_to_color(x).rgba()) << x;
}

TEST(RKColormapPalette, LargeValuesKeepSixSignificantDigits)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(1234567.0, blue);
    map.insert(0.00001234567, green);
    RKColormap back;
    ASSERT_TRUE(loadPalette(back, saved(map)));
    EXPECT_EQ(valuesOf(back), (std::vector<double> {0.0, 1.23457e-05, 1234570.0}));
}

TEST(RKColormapPalette, ReadsRgbSegments)
{
    RKColormap map;
    ASSERT_TRUE(loadPalette(map, "0 255 0 0 10 0 0 255\n"));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 10}));
    EXPECT_EQ(map.interpolation(), RKColormap::Continuous);
    EXPECT_EQ(map[0.0].first.rgba(), red.rgba());
    EXPECT_EQ(map[10.0].first.rgba(), blue.rgba());
}

TEST(RKColormapPalette, ConstantSegmentsMakeASteppedMap)
{
    RKColormap map;
    ASSERT_TRUE(loadPalette(map,
        "# a palette of two bands\n"
        "0 255 0 0 10 255 0 0\n"
        "10\t0 0 255   20 0 0 255\n"
        "B 0 0 0\nF 255 255 255\nN 128 128 128\n"));
    EXPECT_EQ(map.interpolation(), RKColormap::Discrete);
    EXPECT_EQ(map[10.0].first.rgba(), blue.rgba());
    EXPECT_EQ(map[10.0].second.rgba(), blue.rgba());
    for (const double x : {0.5, 5.0, 10.0})
        EXPECT_EQ(map.value_to_color(x).rgba(), red.rgba()) << x;
    for (const double x : {10.5, 15.0, 20.0})
        EXPECT_EQ(map.value_to_color(x).rgba(), blue.rgba()) << x;
}

TEST(RKColormapPalette, ColourModelLinesSwitchTheFieldLayout)
{
    RKColormap map;
    ASSERT_TRUE(loadPalette(map,
        "0 255 0 0 1 255 0 0\n"
        "1 255 0 0 2 0 255 0\n"
        "  # COLOR_MODEL = RGBA\n"
        "2 0 255 0 128 3 0 0 255 64\n"
        "3 1 1 1 4 2 2 2\n" // too few fields for RGBA: skipped
        "#COLOR_MODEL = RGB\n" // no blank after '#': an ordinary comment
        "3 0 0 255 64 4 9 9 9 255\n"));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 1, 2, 3, 4}));
    EXPECT_EQ(map[2.0].second.rgba(), qRgba(0, 255, 0, 128));
    EXPECT_EQ(map[3.0].first.rgba(), qRgba(0, 0, 255, 64));
    EXPECT_EQ(map[4.0].first.rgba(), qRgba(9, 9, 9, 255));
}

TEST(RKColormapPalette, ReadsHsvOnTheFullColourScale)
{
    // Saturation and value are fractions of QColor's 0..255 scale: full
    // saturation and value give pure blue, half value gives half brightness.
    RKColormap map;
    ASSERT_TRUE(loadPalette(map,
        "# COLOR_MODEL = HSV\n"
        "0 240 1 1 10 120 1 0.5\n"
        "10 360 0 1 20 -60 1 1\n"));
    EXPECT_EQ(map[0.0].first.rgba(), blue.rgba());
    EXPECT_EQ(map[10.0].first.rgba(), qRgb(0, 127, 0));
    EXPECT_EQ(map[10.0].second.rgba(), qRgb(255, 255, 255)); // hue 360 is hue 0
    EXPECT_EQ(map[20.0].first.rgba(), qRgb(255, 0, 255)); // hue -60 is hue 300
    EXPECT_EQ(map[0.0].first.spec(), QColor::Rgb);
}

TEST(RKColormapPalette, ReadsCmyk)
{
    RKColormap map;
    ASSERT_TRUE(loadPalette(map,
        "# COLOR_MODEL = CMYK\n"
        "0 0 255 255 0 1 255 255 0 0\n"));
    EXPECT_EQ(map[0.0].first.rgba(), red.rgba());
    EXPECT_EQ(map[1.0].first.rgba(), blue.rgba());
}

TEST(RKColormapPalette, UnreadableFieldsReadAsZero)
{
    RKColormap map;
    ASSERT_TRUE(loadPalette(map,
        "abc 255/0/0 1.5 7 9 300 0 -4\n"
        "nan 1 2 3 5 4 5 6\n"));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 5, 9}));
    EXPECT_EQ(map.interpolation(), RKColormap::Continuous);
    EXPECT_EQ(map[0.0].first.rgba(), qRgb(0, 0, 7));
    EXPECT_EQ(map[0.0].second.rgba(), qRgb(1, 2, 3));
    // Components beyond 0..255 stop at the ends of the scale.
    EXPECT_EQ(map[9.0].first.rgba(), qRgb(255, 0, 0));
}

TEST(RKColormapPalette, FileWithoutSegmentsFailsAndEmptiesTheMap)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(1.0, blue);
    EXPECT_FALSE(loadPalette(map, "# RKX COLORMAP\n# COLOR_MODEL = RGBA\n\nB 0 0 0\n1 2 3\n"));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.interpolation(), RKColormap::Discrete);
}

TEST(RKColormapPalette, FitPlacesTheFileIntoTheMapsRange)
{
    const QByteArray text = "0 255 0 0 1 0 255 0\n1 0 255 0 4 0 0 255\n";
    RKColormap map;
    map.insert(100.0, red);
    map.insert(200.0, red);
    ASSERT_TRUE(loadPalette(map, text, true));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {100, 125, 200}));

    // Without a range to fit into the file's own values stay.
    RKColormap fresh;
    ASSERT_TRUE(loadPalette(fresh, text, true));
    EXPECT_EQ(valuesOf(fresh), (std::vector<double> {0, 1, 4}));
}

// --- indexed files ---

TEST(RKColormapIndexed, WritesTheAboveColourAgainstAnIndex)
{
    RKColormap map;
    map.insert(10.0, red, QColor(1, 2, 3, 4));
    map.insert(20.0, green);
    map.insert(30.0, blue);
    EXPECT_EQ(savedIndexed(map), "0 1 2 3 4\n127 0 255 0 255\n255 0 0 255 255\n");
    EXPECT_EQ(savedIndexed(RKColormap()), "");
}

TEST(RKColormapIndexed, SingleStopTakesIndexZero)
{
    RKColormap map;
    map.insert(4.0, QColor(5, 6, 7));
    EXPECT_EQ(savedIndexed(map), "0 5 6 7 255\n");
}

TEST(RKColormapIndexed, FullTableSpreadsOverTheMapsRange)
{
    QByteArray text;
    for (int i = 0; i < 256; ++i)
        text += QByteArray::number(i) + " " + QByteArray::number(i) + " 0 0 255\n";
    RKColormap map;
    map.insert(0.0, blue);
    map.insert(100.0, blue);
    map.set_interpolation(RKColormap::Discrete);
    map.set_scale(RKColormap::Logarithmic);
    ASSERT_TRUE(loadIndexed(map, text));
    EXPECT_EQ(map.size(), 256u);
    EXPECT_EQ(map.interpolation(), RKColormap::Continuous);
    EXPECT_EQ(map.scale(), RKColormap::Linear);
    EXPECT_EQ(map.max_value(), 100.0);
    EXPECT_DOUBLE_EQ(std::next(map.begin(), 51)->first, 51 * 100.0 / 255);
    EXPECT_EQ(std::next(map.begin(), 51)->second.first.rgba(), qRgb(51, 0, 0));
}

TEST(RKColormapIndexed, DetectsFractionsAndWholeNumbers)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(3.0, red);
    ASSERT_TRUE(loadIndexed(map, "1.0 0.0 0.0\n0.0 0.5 0.0\n0.0 0.0 1.0\n"));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 1, 2})); // M = 3
    EXPECT_EQ(map[0.0].first.rgba(), qRgb(255, 0, 0));
    EXPECT_EQ(map[1.0].first.rgba(), qRgb(0, 127, 0));
    EXPECT_EQ(map[2.0].first.rgba(), qRgb(0, 0, 255));

    RKColormap whole;
    whole.insert(0.0, red);
    whole.insert(3.0, red);
    ASSERT_TRUE(loadIndexed(whole, "255 0 0\n0 127 0\n0 0 255\n"));
    EXPECT_EQ(whole[0.0].first.rgba(), qRgb(255, 0, 0));
    EXPECT_EQ(whole[1.0].first.rgba(), qRgb(0, 127, 0));

    // Four fields: index and colour, alpha full.
    RKColormap four;
    four.insert(0.0, red);
    four.insert(10.0, red);
    ASSERT_TRUE(loadIndexed(four, "0 0 0 0\n5 0 0 200\n"));
    EXPECT_EQ(valuesOf(four), (std::vector<double> {0, 10}));
    EXPECT_EQ(four[10.0].first.rgba(), qRgb(0, 0, 200));
}

TEST(RKColormapIndexed, WithoutUsableLinesTheMapStays)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(1.0, blue);
    const RKColormap before = map;
    EXPECT_FALSE(loadIndexed(map, ""));
    EXPECT_FALSE(loadIndexed(map, "only two\n\n1\t2\t3\n0 255 0 0 255\n")); // highest index 0
    EXPECT_TRUE(map == before);
}

TEST(RKColormapIndexed, EmptyMapSpacesByTheHighestIndex)
{
    RKColormap map;
    ASSERT_TRUE(loadIndexed(map, "0 255 0 0 255\n2 0 0 255 255\n"));
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 4}));
}

TEST(RKColormapIndexed, RoundTripKeepsColoursAtTheirIndices)
{
    RKColormap map;
    map.fill_spectrum_color_list(-50.0, 50.0, 6, true);
    RKColormap back;
    back.insert(-50.0, red);
    back.insert(50.0, red);
    ASSERT_TRUE(loadIndexed(back, savedIndexed(map)));
    ASSERT_EQ(back.size(), map.size());
    for (auto a = map.begin(), b = back.begin(); a != map.end(); ++a, ++b) {
        EXPECT_NEAR(a->first, b->first, 100.0 / 255) << a->first;
        EXPECT_EQ(a->second.second.rgba(), b->second.first.rgba()) << a->first;
    }
}

// --- files by name ---

class RKColormapFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        map.insert(-1.5, red);
        map.insert(2.0, green, QColor(9, 8, 7, 6));
        map.insert(8.0, blue);
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    RKColormap map;
};

TEST_F(RKColormapFile, PaletteFileRoundTrips)
{
    ASSERT_TRUE(map.save(path("colours.CPT")));
    RKColormap back;
    ASSERT_TRUE(back.load(path("colours.CPT"), false));
    EXPECT_EQ(valuesOf(back), valuesOf(map));
    EXPECT_EQ(back[2.0].second.rgba(), QColor(9, 8, 7, 6).rgba());
    for (double x = -2.0; x <= 9.0; x += 0.5)
        EXPECT_EQ(back.value_to_color(x).rgba(), map.value_to_color(x).rgba()) << x;
}

TEST_F(RKColormapFile, IndexedFileIsReadAsCmapOrClm)
{
    ASSERT_TRUE(map.save(path("colours.cmap")));
    ASSERT_TRUE(QFile::copy(path("colours.cmap"), path("colours.clm")));
    for (const QString name : {"colours.cmap", "colours.clm"}) {
        RKColormap back;
        back.insert(0.0, red);
        back.insert(255.0, red);
        ASSERT_TRUE(back.load(path(name), true)) << name.toStdString();
        EXPECT_EQ(back.size(), 3u);
        EXPECT_EQ(back.max_value(), 255.0);
    }
    EXPECT_FALSE(map.save(path("colours.clm")));
}

TEST_F(RKColormapFile, OtherSuffixesAndMissingFilesFail)
{
    EXPECT_FALSE(map.save(path("colours.txt")));
    EXPECT_FALSE(QFile::exists(path("colours.txt")));

    const RKColormap before = map;
    EXPECT_FALSE(map.load(path("missing.cpt"), false));
    EXPECT_TRUE(map == before);
    ASSERT_TRUE(map.save(path("colours.cpt")));
    ASSERT_TRUE(QFile::copy(path("colours.cpt"), path("colours.txt")));
    EXPECT_FALSE(map.load(path("colours.txt"), false));
    EXPECT_TRUE(map == before);
    EXPECT_FALSE(map.save(path("no/such/folder/colours.cpt")));
}

TEST_F(RKColormapFile, ReadsAPaletteFixture)
{
    // A palette of three bands written in RGB with background, foreground and
    // no-data lines.
    RKColormap bands;
    ASSERT_TRUE(bands.load(quarex_test::dataPath("bands.cpt"), false));
    EXPECT_EQ(bands.interpolation(), RKColormap::Discrete);
    EXPECT_EQ(valuesOf(bands), (std::vector<double> {-100, 0, 50, 250}));
    EXPECT_EQ(bands.value_to_color(-50).rgba(), qRgb(0, 0, 128));
    EXPECT_EQ(bands.value_to_color(25).rgba(), qRgb(0, 160, 0));
    EXPECT_EQ(bands.value_to_color(100).rgba(), qRgb(139, 69, 19));
}

// --- colour-bar pictures ---

TEST_F(RKColormapFile, PictureIsAColourBarOfTheRequestedSize)
{
    ASSERT_TRUE(map.saveImage(path("bar.png"), QSize(300, 60)));
    QImage bar(path("bar.png"));
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar.size(), QSize(300, 60));

    // Horizontal: labels on top, the colours below them from the minimum on
    // the left to the maximum on the right.
    const int y = 30;
    EXPECT_EQ(QColor(bar.pixel(0, y)).rgb(), red.rgb());
    const QColor top(bar.pixel(298, y));
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.red(), 60);
    EXPECT_LT(top.green(), 60);

    ASSERT_TRUE(map.saveImage(path("bar.jpg"), QSize(60, 300)));
    QImage vertical(path("bar.jpg"));
    EXPECT_EQ(vertical.size(), QSize(60, 300));
}

TEST(RKColormapPicture, VerticalBarRunsUpwards)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(10.0, blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(map.saveImage(buffer, "PNG", QSize(80, 200)));
    QImage bar;
    ASSERT_TRUE(bar.loadFromData(bytes, "PNG"));
    ASSERT_EQ(bar.size(), QSize(80, 200));
    // The colour strip lies next to the title line along the left edge, 5
    // pixels clear of both ends; the minimum (red) is at the bottom, the
    // maximum (blue) at the top.
    int stripX = -1;
    for (int x = 0; x < 80 && stripX < 0; ++x) {
        if (QColor(bar.pixel(x, 194)).rgb() == red.rgb())
            stripX = x;
    }
    ASSERT_GE(stripX, 0);
    const QColor top(bar.pixel(stripX + 5, 10));
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.red(), 60);
    EXPECT_LT(top.green(), 60);
    EXPECT_EQ(QColor(bar.pixel(stripX + 5, 2)).rgb(), qRgb(255, 255, 255));
}

TEST_F(RKColormapFile, PictureFailuresKeepExistingFiles)
{
    ASSERT_TRUE(map.save(path("colours.cpt")));
    const QByteArray before = [&] {
        QFile f(path("colours.cpt"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_FALSE(map.saveImage(path("colours.cpt"), QSize(100, 20)));
    QFile after(path("colours.cpt"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(map.saveImage(buffer, "no-such-format", QSize(100, 20)));
    EXPECT_FALSE(map.saveImage(buffer, "PNG", QSize(0, 20)));
    EXPECT_FALSE(map.saveImage(path("missing/bar.png"), QSize(100, 20)));
}

TEST(RKColormapPicture, SteppedAndSingleStopMapsDraw)
{
    RKColormap stepped;
    stepped.insert(0.0, red);
    stepped.insert(10.0, green);
    stepped.insert(20.0, blue);
    stepped.set_interpolation(RKColormap::Discrete);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stepped.saveImage(buffer, "PNG", QSize(200, 50)));
    QImage bar;
    ASSERT_TRUE(bar.loadFromData(bytes, "PNG"));
    // Each band has the colour of the stop that opens it.
    const int y = 25;
    EXPECT_EQ(QColor(bar.pixel(50, y)).rgb(), red.rgb());
    EXPECT_EQ(QColor(bar.pixel(150, y)).rgb(), green.rgb());

    RKColormap single;
    single.insert(2.0, QColor(10, 200, 30));
    buffer.close();
    bytes.clear();
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(single.saveImage(buffer, "PNG", QSize(200, 50)));
    ASSERT_TRUE(bar.loadFromData(bytes, "PNG"));
    EXPECT_EQ(QColor(bar.pixel(100, y)).rgb(), QColor(10, 200, 30).rgb());

    // A map without stops gives a bar of the requested size that shows only
    // the error mark (a red disc crossed in white) in its middle.
    buffer.close();
    bytes.clear();
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(RKColormap().saveImage(buffer, "PNG", QSize(120, 40)));
    ASSERT_TRUE(bar.loadFromData(bytes, "PNG"));
    EXPECT_EQ(bar.size(), QSize(120, 40));
    EXPECT_EQ(QColor(bar.pixel(60, 20)).rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(QColor(bar.pixel(10, 20)).rgb(), qRgb(255, 255, 255));
    const QColor mark(bar.pixel(60, 14));
    EXPECT_GT(mark.red(), 180);
    EXPECT_LT(mark.green(), 80);
}

} // namespace
