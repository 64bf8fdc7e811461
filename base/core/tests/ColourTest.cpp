#include "base/core/rkUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace rkUtils;

TEST(Colour, PackingAndByteOrder)
{
    EXPECT_EQ(rgb(255, 128, 0), 0x0080FF);
    EXPECT_EQ(rgb(0x1FF, 0, 0x100), 0x0000FF); // only the low eight bits count
    EXPECT_EQ(getRed(0x0080FF), 255);
    EXPECT_EQ(getGreen(0x0080FF), 128);
    EXPECT_EQ(getBlue(0x0080FF), 0);
    EXPECT_EQ(rgbTobgr(0x11223344), 0x00443322);
    EXPECT_EQ(bgrTorgb(0x00443322), 0x00223344);
    EXPECT_EQ(RGB_ORANGE, rgb(255, 128, 0));
    EXPECT_EQ(RGB_LIGHT_BLUE, rgb(0x84, 0xA5, 0xFF));
}

TEST(Colour, TwelveColourCycle)
{
    EXPECT_EQ(getColourFromInt(0), RGB_WHITE);
    EXPECT_EQ(getColourFromInt(13), RGB_RED);
    EXPECT_EQ(getColourFromInt(3), RGB_PINK);
    EXPECT_EQ(getColourFromInt(9), RGB_YELLOW);
    EXPECT_EQ(getColourFromInt(11), RGB_DARK_GREEN);
    EXPECT_EQ(getColourFromInt(-1), RGB_WHITE);
    EXPECT_EQ(getColourFromInt(-13), RGB_WHITE);
}

TEST(Colour, PlainNames)
{
    struct Case
    {
        const char* name;
        int colour;
    };
    const Case cases[] = {
        {"Dark Blue", 0x660000},
        {"darkblue", RGB_WHITE}, // the space belongs to the name
        {"BLA", RGB_BLACK},
        {"Red", RGB_RED},
        {"light_grey", 0xB0B0B0},
        {"Light Grey", 0xB0B0B0},
        {"pur", RGB_MAGENTA},
        {"Firebrick", 0x808080},
        {"crimson", RGB_WHITE},
        {"", RGB_WHITE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertTextToColour(c.name), c.colour) << c.name;
}

TEST(Colour, MotifNames)
{
    struct Case
    {
        const char* name;
        int colour;
    };
    const Case cases[] = {
        {"Deep Pink", rgb(255, 20, 147)},
        {"Snow", RGB_WHITE},
        {"blue", rgb(0, 0, 205)},
        {"Medium Blue", rgb(0, 0, 205)},
        {"navy", rgb(0, 0, 128)},
        {"Navy Blue", rgb(0, 0, 128)},
        {"gray", rgb(190, 190, 190)},
        {"light grey", rgb(211, 211, 211)},
        {"Thistle", rgb(216, 191, 216)},
        {"Light Goldenrod Yellow", rgb(250, 250, 210)},
        {"unknown", RGB_WHITE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertMotifTextToColour(c.name), c.colour) << c.name;
}

TEST(Colour, AcadIndexToColour)
{
    EXPECT_EQ(AcadToColorRef(10), 0x0000FFu);
    EXPECT_EQ(AcadToColorRef(250), unsigned(rgb(168, 168, 168)));
    EXPECT_EQ(AcadToColorRef(0), 0xFFFFFFu);
    EXPECT_EQ(AcadToColorRef(256), 0xFFFFFFu);
    EXPECT_EQ(AcadToColorRef(2), 0x00FFFFu);
    EXPECT_EQ(AcadToColorRef(8), 0xFFFFFFu);
    unsigned int colour = 0;
    AcadToColorRef(30, colour);
    EXPECT_EQ(colour, unsigned(rgb(255, 128, 0)));

    // Hues of the six sextants at full brightness and saturation.
    struct Hue
    {
        int index;
        double r, g, b;
    };
    const Hue hues[] = {{10, 1, 0, 0}, {30, 1, 0.5, 0}, {50, 1, 1, 0}, {70, 0.5, 1, 0}, {90, 0, 1, 0},
        {130, 0, 1, 1}, {170, 0, 0, 1}, {210, 1, 0, 1}, {240, 1, 0, 0.25}};
    for (const Hue& h : hues) {
        ACADRGB c;
        AcadRgb(h.index, &c);
        EXPECT_DOUBLE_EQ(c.red, h.r) << h.index;
        EXPECT_DOUBLE_EQ(c.green, h.g) << h.index;
        EXPECT_DOUBLE_EQ(c.blue, h.b) << h.index;
    }

    // An odd last digit halves the saturation; the brightness steps (by the
    // last digit halved) are single-precision values, doubled when below one half.
    ACADRGB c;
    AcadRgb(11, &c);
    EXPECT_EQ(c.red, 1.0);
    EXPECT_EQ(c.green, 0.5);
    AcadRgb(13, &c);
    EXPECT_EQ(c.red, double(0.65f));
    EXPECT_EQ(c.green, 0.5 * double(0.65f));
    EXPECT_EQ(c.blue, 0.5 * double(0.65f));
    AcadRgb(16, &c);
    EXPECT_EQ(c.red, 2.0 * double(0.3f));
    AcadRgb(18, &c);
    EXPECT_EQ(c.red, 2.0 * double(0.15f));
    EXPECT_EQ(c.green, 0.0);

    // Single precision is plenty to tell the six grey levels apart.
    const double greys[] = {0.66, 0.928, 0.598, 0.732, 0.866, 1.0};
    for (int i = 0; i < 6; ++i) {
        AcadRgb(250 + i, &c);
        EXPECT_NEAR(c.red, greys[i], 1e-6) << 250 + i;
        EXPECT_EQ(c.red, c.green);
        EXPECT_EQ(c.red, c.blue);
    }
    AcadRgb(42, nullptr); // no record to fill: nothing happens
}

TEST(Colour, ColourToAcadIndex)
{
    EXPECT_EQ(ColorRefToAcad(0x000000u, 256), 7);
    EXPECT_EQ(ColorRefToAcad(0xFF0000u, 256), 5);
    // A grey is searched among the greys only: 128/255 is nearest 0.598.
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(128, 128, 128)), 256), 252);
    // The nearest grey 255 is answered as 7.
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(250, 250, 250)), 256), 7);
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(255, 128, 0)), 256), 30);
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(168, 168, 168)), 256), 250);

    // Palette of eight: the nearest of the six basic hues, white for greys.
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(200, 0, 0)), 8), 1);
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(0, 0, 200)), 8), 5);
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(200, 180, 0)), 8), 2);
    EXPECT_EQ(ColorRefToAcad(unsigned(rgb(128, 128, 128)), 8), 7);

    EXPECT_EQ(ColorRefToAcad(QColor(255, 0, 0), 8), 1);
    EXPECT_EQ(ColorRefToAcad(QColor(Qt::black), 256), 7);
    EXPECT_EQ(ColorRefToAcad(QColor(255, 128, 0), 256), 30);
    // Only fully opaque colours match the basic indices exactly; a
    // translucent black is searched among the greys, whose darkest is 252.
    EXPECT_EQ(ColorRefToAcad(QColor(0, 0, 0, 128), 256), 252);
}

TEST(Colour, HexconeHsv)
{
    struct Case
    {
        double r, g, b, h, s, v;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 1},
        {0, 1, 0, 120, 1, 1},
        {0, 0, 1, 240, 1, 1},
        {1, 0, 1, 300, 1, 1},
        {1, 0.5, 0, 30, 1, 1},
        {0, 0, 0, -1, 0, 0},
        {0.5, 0.5, 0.5, -1, 0, 0.5},
        {0.5, 0.25, 0.25, 0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        double h = 99, s = 99, v = 99;
        RgbHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_DOUBLE_EQ(h, c.h) << c.r << " " << c.g << " " << c.b;
        EXPECT_DOUBLE_EQ(s, c.s);
        EXPECT_DOUBLE_EQ(v, c.v);
    }
}

} // namespace
