#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkBase::MatrixData;

TEST(DefaultColors, DefaultSequenceStepsHueAndLowersValueEveryTwelveColours)
{
    EXPECT_EQ(MatrixData::getDefaultColor(true), QColor(Qt::black));

    const int firstHues[12] = {0, 107, 214, 65, 172, 23, 130, 237, 88, 195, 46, 153};
    for (int hue : firstHues) {
        const QColor color = MatrixData::getDefaultColor(false);
        EXPECT_EQ(color.hsvHue(), hue);
        EXPECT_EQ(color.hsvSaturation(), 128);
        EXPECT_EQ(color.value(), 255);
        EXPECT_EQ(color.alpha(), 255);
    }
    QColor color = MatrixData::getDefaultColor(false); // n = 12
    EXPECT_EQ(color.hsvHue(), 4);
    EXPECT_EQ(color.value(), 191);
    for (int n = 13; n < 36; ++n)
        color = MatrixData::getDefaultColor(false);
    EXPECT_EQ(color.value(), 127); // n = 35
    for (int n = 36; n < 48; ++n)
        color = MatrixData::getDefaultColor(false);
    EXPECT_EQ(color.value(), 63); // n = 47
    color = MatrixData::getDefaultColor(false); // n = 48: the values repeat
    EXPECT_EQ(color.hsvHue(), 16);
    EXPECT_EQ(color.value(), 255);

    // A reset starts the sequence again.
    MatrixData::getDefaultColor(true);
    EXPECT_EQ(MatrixData::getDefaultColor(false), QColor::fromHsv(0, 128, 255));
}

TEST(DefaultColors, OlderSequenceRunsThirtySixRampColours)
{
    EXPECT_EQ(MatrixData::getDefaultColor_UsedForQuarex2015AndOlder(true), QColor(255, 0, 0));

    std::vector<QColor> colors;
    for (int i = 0; i < 37; ++i)
        colors.push_back(MatrixData::getDefaultColor_UsedForQuarex2015AndOlder(false));

    const std::vector<QColor> expected = {// A = B = 0: red, green and blue ramps.
        {255, 0, 0}, {205, 0, 0}, {155, 0, 0}, {105, 0, 0}, {0, 255, 0}, {0, 205, 0}, {0, 155, 0},
        {0, 105, 0}, {0, 0, 255}, {0, 0, 205}, {0, 0, 155}, {0, 0, 105},
        // A = 255, B = 0.
        {255, 255, 0}, {205, 255, 0}, {155, 255, 0}, {105, 255, 0}, {255, 255, 0}, {255, 205, 0},
        {255, 155, 0}, {255, 105, 0}, {255, 0, 255}, {255, 0, 205}, {255, 0, 155}, {255, 0, 105},
        // A = B = 255.
        {255, 255, 255}, {205, 255, 255}, {155, 255, 255}, {105, 255, 255}, {255, 255, 255}, {255, 205, 255},
        {255, 155, 255}, {255, 105, 255}, {255, 255, 255}, {255, 255, 205}, {255, 255, 155}, {255, 255, 105},
        // Then the first ramp again.
        {255, 0, 0}};
    ASSERT_EQ(colors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(colors[i], expected[i]) << "colour " << i;
}

TEST(DefaultColors, EarthSequenceCyclesAndRunsBackwards)
{
    const QColor sand(255, 211, 155);
    EXPECT_EQ(MatrixData::getDefaultEarthColor(true), sand);
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false), sand);
    for (int i = 1; i < 11; ++i)
        MatrixData::getDefaultEarthColor(false);
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false), QColor(60, 0, 0)); // index 11
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false), sand); // back to index 0

    EXPECT_EQ(MatrixData::getDefaultEarthColor(true, true), sand);
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false, true), QColor(60, 0, 0));
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false, true), QColor(85, 0, 0));
    EXPECT_EQ(MatrixData::getDefaultEarthColor(false, false), QColor(244, 164, 96)); // index 2
}

} // namespace
