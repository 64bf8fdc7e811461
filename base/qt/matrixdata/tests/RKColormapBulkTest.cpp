#include "base/qt/matrixdata/RKColormap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

std::vector<unsigned int> bulk(const RKColormap& map, const std::vector<double>& values)
{
    std::vector<unsigned int> colours(values.size(), 0x12345678u);
    map.values_to_colors(values.data(), values.size(), colours.data());
    return colours;
}

std::vector<unsigned int> exact(const RKColormap& map, const std::vector<double>& values)
{
    std::vector<unsigned int> colours;
    for (double x : values)
        colours.push_back(map.value_to_color(x).rgba());
    return colours;
}

int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

RKColormap redToBlue(RKColormap::Interpolation interpolation)
{
    RKColormap map;
    map.insert(0.0, QColor(Qt::red));
    map.insert(5.0, QColor(Qt::green), QColor(Qt::yellow));
    map.insert(10.0, QColor(Qt::blue));
    map.set_interpolation(interpolation);
    return map;
}

} // namespace

TEST(RKColormapBulk, EndsOutsideValuesAndNaNAreExact)
{
    RKColormap rainbow;
    rainbow.fill_spectrum_color_list(-20.0, 80.0, 8, true);
    const std::vector<double> values{-1e300, -infinity, -20.0, -20.0000001, notANumber, 80.0, 80.0000001, infinity, 1e300};
    EXPECT_EQ(bulk(rainbow, values), exact(rainbow, values));
}

TEST(RKColormapBulk, DiscreteMapsAreExactAtAndBetweenStops)
{
    // Each segment holds one colour: a table would move the boundaries, so
    // discrete maps search the segment of every value.
    const RKColormap map = redToBlue(RKColormap::Discrete);
    std::vector<double> values{notANumber, -1.0, 0.0, 1e-12, 4.999999, 5.0, 5.000001, 9.99, 10.0, 10.5, infinity};
    for (int i = 0; i <= 1000; ++i)
        values.push_back(-0.5 + 11.0 * i / 1000.0);
    EXPECT_EQ(bulk(map, values), exact(map, values));
}

TEST(RKColormapBulk, MapsOfNoOrOneStopGiveTheirOnlyColour)
{
    const std::vector<double> values{notANumber, -3.0, 0.0, 2.0, 1e9};
    RKColormap empty;
    EXPECT_EQ(bulk(empty, values), exact(empty, values));
    EXPECT_EQ(bulk(empty, values).front(), qRgba(0, 0, 0, 255));

    RKColormap single;
    single.insert(1.0, QColor(10, 20, 30), QColor(40, 50, 60));
    for (auto interpolation : {RKColormap::Continuous, RKColormap::Discrete}) {
        single.set_interpolation(interpolation);
        EXPECT_EQ(bulk(single, values), exact(single, values));
    }
    RKColormap none;
    none.values_to_colors(nullptr, 0, nullptr);
}

TEST(RKColormapBulk, ContinuousMapsTakeTheNearestOfTheTableSamples)
{
    const RKColormap map = redToBlue(RKColormap::Continuous);
    QVector<unsigned int> table;
    map.getColorTable(table, 256);
    ASSERT_EQ(table.size(), 256);
    // Values on the samples give the table's entries; values a little off a
    // sample take the same one.
    std::vector<double> values;
    std::vector<unsigned int> expected;
    for (int i = 0; i < 255; ++i) {
        for (double offset : {-0.004, 0.0, 0.004}) {
            const double x = 10.0 * i / 254.0 + offset;
            if (x <= 0.0 || x >= 10.0)
                continue;
            values.push_back(x);
            expected.push_back(table[i]);
        }
    }
    EXPECT_EQ(bulk(map, values), expected);
}

TEST(RKColormapBulk, ContinuousRainbowStaysWithinFiveLevelsOfTheExactBlend)
{
    // Half a sample step is 1/508 of the range. The rainbow of a new map turns
    // its hue by about 180 degrees per seventh of the range, a channel by
    // 255 levels per 60 degrees, so half a step moves a channel by up to
    // 255 × 180 × 7 / (60 × 508) ≈ 10.5 levels at the steepest; measured on the
    // sampled blend the largest difference is 5. A segment narrower than a
    // sample step may be skipped altogether, so this holds for maps whose
    // segments span many samples.
    RKColormap rainbow;
    rainbow.fill_spectrum_color_list(0.0, 100.0, 8, true);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::fmod(i * 0.6180339887498949, 1.0) * 100.0);
    const std::vector<unsigned int> fast = bulk(rainbow, values);
    const std::vector<unsigned int> slow = exact(rainbow, values);
    int largest = 0;
    for (size_t i = 0; i < values.size(); ++i)
        largest = std::max(largest, largestChannelDifference(fast[i], slow[i]));
    EXPECT_LE(largest, 5);
}

TEST(RKColormapBulk, StopsAtInfinityAreColouredOneByOne)
{
    // No table can be spread over an infinite range.
    RKColormap wide;
    wide.insert(-infinity, QColor(Qt::red));
    wide.insert(0.0, QColor(Qt::green));
    wide.insert(infinity, QColor(Qt::blue));
    const std::vector<double> values{notANumber, -infinity, -1e308, -1.0, 0.0, 5.0, 1e308, infinity};
    EXPECT_EQ(bulk(wide, values), exact(wide, values));
}
