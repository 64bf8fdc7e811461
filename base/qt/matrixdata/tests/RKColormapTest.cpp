#include "base/qt/matrixdata/RKColormap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);
const QRgb transparentGrey = qRgba(127, 127, 127, 0);

RKColormap redToBlue(RKColormap::Interpolation mode = RKColormap::Continuous)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(10.0, blue);
    map.set_interpolation(mode);
    return map;
}

std::vector<double> valuesOf(const RKColormap& map)
{
    std::vector<double> values;
    for (const auto& stop : map)
        values.push_back(stop.first);
    return values;
}

std::vector<QRgb> belowColoursOf(const RKColormap& map)
{
    std::vector<QRgb> colours;
    for (const auto& stop : map)
        colours.push_back(stop.second.first.rgba());
    return colours;
}

// --- construction and identity ---

TEST(RKColormap, NewMapIsEmptyContinuousAndLinear)
{
    const RKColormap map;
    EXPECT_FALSE(map.is_valid());
    EXPECT_EQ(map.interpolation(), RKColormap::Continuous);
    EXPECT_EQ(map.scale(), RKColormap::Linear);
    EXPECT_FALSE(map.transparentNullAttributes());
    EXPECT_EQ(map.min_value(), 0.0);
    EXPECT_EQ(map.max_value(), 0.0);
    EXPECT_EQ(map.value_to_color(3.0).rgba(), qRgba(0, 0, 0, 255));
    EXPECT_TRUE(RKColormap::m_bSupportTransparancy);
}

TEST(RKColormap, AssignmentKeepsTheTargetsTransparencyButCopiesCarryIt)
{
    RKColormap source = redToBlue(RKColormap::Discrete);
    source.set_scale(RKColormap::Logarithmic);
    source.setTransparentNullAttributes(true);

    RKColormap assigned;
    assigned = source;
    EXPECT_FALSE(assigned.transparentNullAttributes());
    EXPECT_TRUE(assigned == source);
    EXPECT_EQ(assigned.scale(), RKColormap::Logarithmic);

    const RKColormap copied(source);
    EXPECT_TRUE(copied.transparentNullAttributes());
    const std::unique_ptr<RKColormap> cloned(source.clone());
    EXPECT_TRUE(cloned->transparentNullAttributes());
    EXPECT_TRUE(*cloned == source);

    const RKColormap range(source.begin(), source.end());
    EXPECT_EQ(valuesOf(range), valuesOf(source));
    EXPECT_EQ(range.interpolation(), RKColormap::Continuous);
    EXPECT_FALSE(range.transparentNullAttributes());
}

TEST(RKColormap, EqualityComparesModesValuesAndColours)
{
    const RKColormap a = redToBlue();
    RKColormap b = redToBlue();
    EXPECT_TRUE(a == b);

    // The same colour made in another colour model is the same colour.
    b[10.0].first = QColor::fromHsv(240, 255, 255);
    EXPECT_TRUE(a == b);

    b[10.0].second = green;
    EXPECT_TRUE(a != b);
    b = redToBlue();
    b.set_interpolation(RKColormap::Discrete);
    EXPECT_FALSE(a == b);
    b = redToBlue();
    b.insert(5.0, red);
    EXPECT_FALSE(a == b);
}

TEST(RKColormap, InsertLeavesAnExistingStopAlone)
{
    RKColormap map;
    EXPECT_TRUE(map.insert(1.0, red, blue).second);
    EXPECT_FALSE(map.insert(1.0, green).second);
    EXPECT_FALSE(map.insert(1.0, std::make_pair(green, yellow)).second);
    EXPECT_EQ(map[1.0].first.rgba(), red.rgba());
    EXPECT_EQ(map[1.0].second.rgba(), blue.rgba());
}

// --- look-up ---

TEST(RKColormap, ContinuousLookUpBlendsAlongTheShorterHueArc)
{
    const RKColormap map = redToBlue();
    EXPECT_EQ(map.value_to_color(0.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(10.0).rgba(), blue.rgba());
    EXPECT_EQ(map.value_to_color(5.0).rgba(), qRgba(255, 0, 255, 255));
    EXPECT_EQ(map.value_to_color(-1.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(11.0).rgba(), blue.rgba());
    EXPECT_EQ(map.value_to_color(std::nan("")).rgba(), red.rgba());

    RKColormap::const_iterator found;
    map.value_to_color(11.0, found);
    EXPECT_TRUE(found == map.end());
    map.value_to_color(4.0, found);
    EXPECT_EQ(found->first, 10.0);
}

TEST(RKColormap, WhiteToRedPalesRedWithoutOtherHues)
{
    RKColormap map;
    map.insert(0.0, white);
    map.insert(10.0, red);
    for (double x = 0.5; x < 10.0; x += 0.5) {
        const QColor c = map.value_to_color(x);
        EXPECT_EQ(c.red(), 255) << x;
        EXPECT_EQ(c.green(), c.blue()) << x;
    }
    EXPECT_GT(map.value_to_color(2.0).green(), map.value_to_color(8.0).green());
}

TEST(RKColormap, DiscreteLookUpHoldsTheSegmentBelowEachStop)
{
    const RKColormap map = redToBlue(RKColormap::Discrete);
    EXPECT_EQ(map.value_to_color(0.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(5.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(10.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(10.5).rgba(), blue.rgba());
}

TEST(RKColormap, AStopsTwoColoursSplitAtTheStop)
{
    RKColormap map = redToBlue();
    map.insert(5.0, green, yellow);
    EXPECT_EQ(map.value_to_color(5.0).rgba(), green.rgba());
    map.set_interpolation(RKColormap::Discrete);
    EXPECT_EQ(map.value_to_color(5.0).rgba(), red.rgba());
    EXPECT_EQ(map.value_to_color(6.0).rgba(), yellow.rgba());
}

TEST(RKColormap, SegmentNumbers)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(10.0, green);
    map.insert(20.0, blue);
    struct Case
    {
        double x;
        int segment;
    };
    for (const Case c : {Case {-3, 1}, Case {0, 1}, Case {7, 1}, Case {10, 1}, Case {15, 2}, Case {25, 2}}) {
        QColor colour;
        EXPECT_EQ(map.getColorMapID(c.x, colour), c.segment) << c.x;
        EXPECT_EQ(colour.rgba(), map.value_to_color(c.x).rgba()) << c.x;
    }

    RKColormap single;
    single.insert(5.0, yellow);
    QColor colour;
    EXPECT_EQ(single.getColorMapID(5.0, colour), 1);
    EXPECT_EQ(single.getColorMapID(6.0, colour), 0);
    EXPECT_EQ(RKColormap().getColorMapID(1.0, colour), 0);
    EXPECT_EQ(colour.rgba(), qRgba(0, 0, 0, 255));
}

TEST(RKColormap, TransparencyLooksAtBelowColours)
{
    RKColormap map = redToBlue();
    EXPECT_FALSE(map.hasTransparency());
    map[10.0].second.setAlpha(0);
    EXPECT_FALSE(map.hasTransparency());
    map[10.0].first.setAlpha(254);
    EXPECT_TRUE(map.hasTransparency());
}

// --- spectra ---

TEST(RKColormap, SpectrumByCountRunsFromBlueToMagentaWhenReversed)
{
    RKColormap map;
    map.fill_spectrum_color_list(0.0, 100.0, 6, true);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 20, 40, 60, 80, 100}));
    const std::vector<QRgb> rainbow {qRgb(0, 0, 255), qRgb(0, 255, 255), qRgb(0, 255, 0), qRgb(255, 255, 0),
        qRgb(255, 0, 0), qRgb(255, 0, 255)};
    EXPECT_EQ(belowColoursOf(map), rainbow);

    map.fill_spectrum_color_list(0.0, 100.0, 6, false);
    EXPECT_EQ(belowColoursOf(map), std::vector<QRgb>(rainbow.rbegin(), rainbow.rend()));
    for (const auto& stop : map)
        EXPECT_EQ(stop.second.first.rgba(), stop.second.second.rgba());
}

TEST(RKColormap, SpectrumByCountDegenerates)
{
    RKColormap map;
    map.fill_spectrum_color_list(3.0, 9.0, 1, true);
    EXPECT_EQ(valuesOf(map), std::vector<double> {3.0});
    EXPECT_EQ(map[3.0].first.rgba(), qRgb(0, 0, 255));
    map.fill_spectrum_color_list(4.0, 4.0, 5, false);
    EXPECT_EQ(valuesOf(map), std::vector<double> {4.0});
    EXPECT_EQ(map[4.0].first.rgba(), qRgb(255, 0, 255));
    map.reset(0.0, 1.0, 3);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0.0].first.rgba(), qRgb(0, 0, 255));
}

TEST(RKColormap, SpectrumByStepRoundsTheStopCountHalfUp)
{
    RKColormap map;
    map.fill_spectrum_color_list(0.0, 10.0, 2.4, false);
    std::vector<double> expected;
    double v = 0.0;
    for (int i = 0; i < 5; ++i, v += 2.4)
        expected.push_back(v);
    EXPECT_EQ(valuesOf(map), expected);
    EXPECT_EQ(map.begin()->second.first.rgba(), qRgb(255, 0, 255));
    EXPECT_EQ(map.rbegin()->second.first.rgba(), qRgb(0, 0, 255));

    map.fill_spectrum_color_list(0.0, 10.0, 4.0, false); // q = 2.5 rounds up
    EXPECT_EQ(map.size(), 4u);
    map.fill_spectrum_color_list(0.0, 0.2, 1.0, true); // q = 0.2: one stop
    EXPECT_EQ(valuesOf(map), std::vector<double> {0.0});
    EXPECT_EQ(map[0.0].first.rgba(), qRgb(0, 0, 255));
}

TEST(RKColormap, SpectrumByStepWithoutACountableStepLeavesNoStops)
{
    RKColormap map = redToBlue();
    map.fill_spectrum_color_list(0.0, 10.0, -1.0, false);
    EXPECT_TRUE(map.empty());
    for (const double step : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        map = redToBlue();
        map.fill_spectrum_color_list(0.0, 10.0, step, false);
        EXPECT_TRUE(map.empty()) << step;
    }
    map.fill_spectrum_color_list(5.0, 5.0, 0.0, false);
    EXPECT_TRUE(map.empty());
}

// --- rearranging stops ---

TEST(RKColormap, ReverseAndRotateMoveColourPairsOnly)
{
    const std::pair<QColor, QColor> P {red, yellow}, Q {green, green}, R {blue, white};
    RKColormap map;
    map.insert(0.0, P);
    map.insert(1.0, Q);
    map.insert(2.0, R);

    RKColormap rotated = map;
    EXPECT_TRUE(rotated.rotate(false));
    EXPECT_EQ(belowColoursOf(rotated), (std::vector<QRgb> {green.rgba(), blue.rgba(), red.rgba()}));
    rotated = map;
    EXPECT_TRUE(rotated.rotate(true));
    EXPECT_EQ(belowColoursOf(rotated), (std::vector<QRgb> {blue.rgba(), red.rgba(), green.rgba()}));
    EXPECT_EQ(rotated[1.0].second.rgba(), yellow.rgba());

    RKColormap reversed = map;
    EXPECT_TRUE(reversed.reverse());
    EXPECT_EQ(belowColoursOf(reversed), (std::vector<QRgb> {blue.rgba(), green.rgba(), red.rgba()}));
    EXPECT_EQ(reversed[0.0].second.rgba(), white.rgba()); // a below colour stays below
    EXPECT_EQ(valuesOf(reversed), valuesOf(map));

    RKColormap single;
    single.insert(1.0, red);
    EXPECT_FALSE(single.reverse());
    EXPECT_FALSE(single.rotate(true));
}

TEST(RKColormap, SetMaxValueCutsOrExtendsTheTop)
{
    RKColormap base;
    base.insert(0.0, red);
    base.insert(10.0, green);
    base.insert(20.0, blue, yellow);

    RKColormap map = base;
    map.set_max_value(15.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 10, 15}));
    EXPECT_EQ(map[15.0].first.rgba(), blue.rgba());
    EXPECT_EQ(map[15.0].second.rgba(), yellow.rgba());

    map = base;
    map.set_max_value(10.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 10}));

    map = base;
    map.set_max_value(30.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 10, 20, 30}));
    EXPECT_EQ(map[30.0].first.rgba(), white.rgba());
}

TEST(RKColormap, SetMinValueCutsOrExtendsTheBottom)
{
    RKColormap base;
    base.insert(0.0, red, yellow);
    base.insert(10.0, green);
    base.insert(20.0, blue);

    RKColormap map = base;
    map.set_min_value(5.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {5, 10, 20}));
    EXPECT_EQ(map[5.0].second.rgba(), yellow.rgba());

    map = base;
    map.set_min_value(10.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {10, 20}));

    map = base;
    map.set_min_value(-1.0);
    EXPECT_EQ(map[-1.0].first.rgba(), white.rgba());

    RKColormap empty;
    empty.set_min_value(2.0);
    EXPECT_EQ(valuesOf(empty), std::vector<double> {2.0});
    EXPECT_EQ(empty[2.0].first.rgba(), white.rgba());
}

TEST(RKColormap, FitToRangeMapsStopsLinearly)
{
    RKColormap map;
    map.insert(10.0, red);
    map.insert(15.0, green);
    map.insert(30.0, blue);
    map.fitToRange(0.0, 100.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 25, 100}));
    EXPECT_EQ(map[25.0].first.rgba(), green.rgba());

    // Collapsing onto one value keeps the highest stop's colours.
    map.fitToRange(7.0, 7.0);
    EXPECT_EQ(valuesOf(map), std::vector<double> {7.0});
    EXPECT_EQ(map[7.0].first.rgba(), blue.rgba());

    RKColormap empty;
    empty.fitToRange(0.0, 70.0);
    EXPECT_EQ(empty.size(), 8u);
    EXPECT_EQ(empty.begin()->second.first.rgba(), qRgb(0, 0, 255));
    EXPECT_EQ(empty.max_value(), 70.0);
}

TEST(RKColormap, EqualizeSpacesStopsEvenly)
{
    RKColormap map;
    map.insert(0.0, red);
    map.insert(1.0, yellow);
    map.insert(2.0, green);
    map.insert(9.0, blue);
    map.equalize();
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 3, 6, 9}));
    EXPECT_EQ(
        belowColoursOf(map), (std::vector<QRgb> {red.rgba(), yellow.rgba(), green.rgba(), blue.rgba()}));

    RKColormap two = redToBlue();
    two.equalize();
    EXPECT_EQ(valuesOf(two), (std::vector<double> {0, 10}));
}

TEST(RKColormap, TransparentCentreNeedsThreeStops)
{
    RKColormap map = redToBlue();
    EXPECT_FALSE(map.setTransparentCenter());
    map.insert(4.0, green);
    map.insert(6.0, yellow);
    EXPECT_TRUE(map.setTransparentCenter()); // 4 stops: position 2, the stop at 6
    EXPECT_EQ(map[6.0].first.alpha(), 0);
    EXPECT_EQ(map[6.0].second.alpha(), 0);
    EXPECT_EQ(map[4.0].first.alpha(), 255);
    EXPECT_TRUE(map.hasTransparency());
}

TEST(RKColormap, SameColourRangeFitsTheOtherMap)
{
    RKColormap unit;
    unit.insert(0.0, red);
    unit.insert(0.5, green);
    unit.insert(1.0, blue);
    RKColormap wide;
    wide.insert(0.0, red);
    wide.insert(50.0, green);
    wide.insert(100.0, blue);

    EXPECT_TRUE(unit.sameColourRange(wide));
    EXPECT_EQ(valuesOf(wide), (std::vector<double> {0, 0.5, 1}));

    RKColormap shifted;
    shifted.insert(0.0, red);
    shifted.insert(80.0, green);
    shifted.insert(100.0, blue);
    EXPECT_FALSE(unit.sameColourRange(shifted));

    RKColormap recoloured = unit;
    recoloured[0.5].first = yellow;
    EXPECT_FALSE(unit.sameColourRange(recoloured));
    RKColormap stepped = unit;
    stepped.set_interpolation(RKColormap::Discrete);
    EXPECT_FALSE(unit.sameColourRange(stepped));
}

// --- colour tables ---

TEST(RKColormap, ColourTableSamplesTheRangeAndEndsTransparent)
{
    const RKColormap map = redToBlue();
    QVector<unsigned int> table {1, 2, 3};
    EXPECT_TRUE(map.getColorTable(table, 256));
    ASSERT_EQ(table.size(), 256);
    EXPECT_EQ(table[0], red.rgba());
    EXPECT_EQ(table[254], blue.rgba());
    EXPECT_EQ(table[255], transparentGrey);
    EXPECT_EQ(table[127], map.value_to_color(10.0 / 254 * 127).rgba());

    EXPECT_TRUE(map.getColorTable(table, 100));
    EXPECT_EQ(table.size(), 101);
    EXPECT_EQ(table[99], blue.rgba());

    EXPECT_TRUE(map.getColorTable(table, 1));
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0], red.rgba());

    EXPECT_TRUE(RKColormap().getColorTable(table, 4));
    EXPECT_EQ(table[0], qRgba(0, 0, 0, 255));
}

TEST(RKColormap, ClippedColourTableHoldsTheEndsOutsideTheMap)
{
    const RKColormap map = redToBlue(RKColormap::Discrete);
    QVector<unsigned int> table;
    EXPECT_TRUE(map.getClippedColorTable(table, 11, -10.0, 20.0));
    ASSERT_EQ(table.size(), 11);
    EXPECT_EQ(table[0], red.rgba()); // -10 is held at 0
    EXPECT_EQ(table[10], red.rgba()); // 20 is held at 10, the segment below it
    EXPECT_EQ(table[5], red.rgba()); // 5

    EXPECT_TRUE(map.getClippedColorTable(table, 256, 0.0, 10.0));
    ASSERT_EQ(table.size(), 256);
    EXPECT_EQ(table[254], red.rgba());
    EXPECT_EQ(table[255], transparentGrey);
}

TEST(RKColormap, ClippedColourTableWidensAWhiteCentre)
{
    RKColormap map;
    map.insert(0.0, blue);
    map.insert(5.0, white);
    map.insert(10.0, red);
    QVector<unsigned int> table;
    map.getClippedColorTable(table, 11, 0.0, 10.0);
    ASSERT_EQ(table.size(), 11);
    for (int i = 4; i <= 6; ++i)
        EXPECT_EQ(table[i], white.rgba()) << i;
    EXPECT_NE(table[3], white.rgba());
    EXPECT_NE(table[7], white.rgba());

    // Without an exact sample at the centre the band spans four entries
    // around the last sample below it (4.5 at index 3).
    map.getClippedColorTable(table, 7, 0.0, 9.0);
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(table[i], white.rgba()) << i;
    EXPECT_NE(table[1], white.rgba());
    EXPECT_NE(table[6], white.rgba());
}

TEST(RKColormap, BlockedColourTableRepeatsEachColour)
{
    const RKColormap map = redToBlue(RKColormap::Discrete);
    QVector<unsigned int> table;
    EXPECT_TRUE(map.getClippedBlockedColorTable(table, 3, 2, 0.0, 20.0));
    EXPECT_EQ(table,
        (QVector<unsigned int> {
            red.rgba(), red.rgba(), red.rgba(), red.rgba(), red.rgba(), red.rgba(), transparentGrey}));

    // 4 x 100 exceeds 256 entries: the repeat drops to 64 and the last entry
    // turns transparent.
    map.getClippedBlockedColorTable(table, 4, 100, 0.0, 30.0);
    ASSERT_EQ(table.size(), 256);
    EXPECT_EQ(table[0], red.rgba());
    EXPECT_EQ(table[64], red.rgba());
    EXPECT_EQ(table[128], red.rgba());
    EXPECT_EQ(table[255], transparentGrey);

    map.getClippedBlockedColorTable(table, 1, 1, 3.0, 3.0);
    EXPECT_EQ(table, (QVector<unsigned int> {red.rgba(), transparentGrey}));
}

TEST(RKColormap, FromColourTableKeepsExistingStops)
{
    const QVector<unsigned int> table {qRgb(1, 1, 1), qRgba(2, 2, 2, 10), qRgb(3, 3, 3)};
    RKColormap map;
    map.setFromColorTable(table, 0.0, 10.0);
    EXPECT_EQ(valuesOf(map), (std::vector<double> {0, 5, 10}));
    EXPECT_EQ(map[0.0].first.rgba(), white.rgba());
    EXPECT_EQ(map[5.0].first.rgba(), qRgba(2, 2, 2, 255)); // alpha forced opaque
    EXPECT_EQ(map[10.0].first.rgba(), white.rgba());

    RKColormap unchanged = redToBlue();
    unchanged.setFromColorTable(QVector<unsigned int>());
    EXPECT_TRUE(unchanged == redToBlue());

    // A 256-entry table leaves its last entry, the transparent one, out.
    QVector<unsigned int> full;
    for (int i = 0; i < 256; ++i)
        full.append(qRgb(i, 0, 0));
    RKColormap ramp;
    ramp.insert(0.0, blue);
    ramp.insert(254.0, blue);
    ramp.setFromColorTable(full);
    EXPECT_EQ(ramp.size(), 255u);
    EXPECT_EQ(ramp[100.0].first.rgba(), qRgb(100, 0, 0));
}

TEST(RKColormap, ThreeColourRampsRunFromTheThirdColour)
{
    QVector<unsigned int> table {42};
    RKColormap::colorTable(5, red, green, blue, table, false);
    EXPECT_EQ(table,
        (QVector<unsigned int> {
            42, blue.rgba(), qRgb(0, 127, 127), green.rgba(), qRgb(127, 127, 0), red.rgba()}));

    table.clear();
    RKColormap::colorTable(256, 0, 0, 0, 100, 100, 100, 255, 255, 255, table, true);
    ASSERT_EQ(table.size(), 256);
    EXPECT_EQ(table[0], qRgb(0, 0, 0));
    EXPECT_EQ(table[127], qRgb(100, 100, 100));
    EXPECT_EQ(table[254], qRgb(255, 255, 255));
    EXPECT_EQ(table[255], transparentGrey);

    table.clear();
    RKColormap::colorTable(2, red, green, blue, table, false);
    EXPECT_EQ(table, (QVector<unsigned int> {blue.rgba(), red.rgba()}));
    table.clear();
    RKColormap::colorTable(7, red, red, red, table, false);
    EXPECT_TRUE(table.isEmpty());
    for (int count = 4; count <= 9; ++count) {
        table.clear();
        RKColormap::colorTable(count, 0, 0, 0, 10, 10, 10, 20, 20, 20, table, false);
        EXPECT_EQ(table.size(), count);
        EXPECT_EQ(table.back(), qRgb(20, 20, 20));
    }
}

TEST(RKColormap, ColourRangesGoOnIndexedImagesOnly)
{
    QImage indexed(4, 4, QImage::Format_Indexed8);
    RKColormap::setColourRange(&indexed, 5, red, green, blue, false);
    ASSERT_EQ(indexed.colorCount(), 5);
    EXPECT_EQ(indexed.color(0), blue.rgba());
    EXPECT_EQ(indexed.color(4), red.rgba());

    QImage rgb(4, 4, QImage::Format_RGB32);
    RKColormap::setColourRange(&rgb, 5, red, green, blue, false);
    EXPECT_EQ(rgb.colorCount(), 0);
    RKColormap::setColourRange(nullptr, 5, red, green, blue, false);

    RKColormap map;
    map.insert(0.0, red);
    map.insert(255.0, blue);
    QImage palette(4, 4, QImage::Format_Indexed8);
    RKColormap::setColourRange(&palette, 256, map);
    ASSERT_EQ(palette.colorCount(), 256);
    EXPECT_EQ(palette.color(0), red.rgba());
    EXPECT_EQ(palette.color(100), map.value_to_color(100.0).rgba());
    EXPECT_EQ(palette.color(255), transparentGrey);
}

} // namespace
