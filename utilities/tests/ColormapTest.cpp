#include "utilities/Colormap.h"

#include <gtest/gtest.h>

#include <memory>

using nquarex::utilities::Colormap;

namespace {

// Black at 0 to white at 100.
Colormap greyRamp()
{
    Colormap map;
    map.insert(0.0, QColor(0, 0, 0));
    map.insert(100.0, QColor(255, 255, 255));
    return map;
}

// As red, green, blue and alpha in one number, for readable failures.
QRgb pixel(const QImage& image, int x)
{
    const uchar* p = image.constScanLine(0) + 4 * x;
    return qRgba(p[2], p[1], p[0], p[3]); // stored blue, green, red, alpha
}

} // namespace

TEST(Colormap, DefaultsHaveNoOverflowColoursAndAttachToVertices)
{
    const Colormap map;
    EXPECT_EQ(map.attachment(), Colormap::Vertex);
    EXPECT_FALSE(map.reversedVerticalDisplay());
    EXPECT_FALSE(map.minOverflowColor().isValid());
    EXPECT_FALSE(map.maxOverflowColor().isValid());
}

TEST(Colormap, EqualityIgnoresOverflowColoursButNotTheAttachment)
{
    Colormap a = greyRamp();
    Colormap b = greyRamp();
    b.minOverflowColor(Qt::blue);
    b.maxOverflowColor(Qt::red);
    b.setReversedVerticalDisplay(true);
    EXPECT_TRUE(a == b);

    b.attachment(Colormap::Face);
    EXPECT_FALSE(a == b);
}

TEST(Colormap, CopiesAndClonesCarryEveryField)
{
    Colormap map = greyRamp();
    map.minOverflowColor(Qt::blue);
    map.maxOverflowColor(Qt::red);
    map.attachment(Colormap::VertexTexture);
    map.reverseVerticalDisplay();

    const std::unique_ptr<RKColormap> cloned(map.clone());
    const auto* copy = dynamic_cast<const Colormap*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    const Colormap copied(map);
    for (const Colormap* other : {copy, &copied}) {
        EXPECT_TRUE(*other == map);
        EXPECT_EQ(other->minOverflowColor(), QColor(Qt::blue));
        EXPECT_EQ(other->maxOverflowColor(), QColor(Qt::red));
        EXPECT_EQ(other->attachment(), Colormap::VertexTexture);
        EXPECT_TRUE(other->reversedVerticalDisplay());
    }
    Colormap assigned;
    assigned = map;
    EXPECT_EQ(assigned.maxOverflowColor(), QColor(Qt::red));
    EXPECT_TRUE(assigned.reversedVerticalDisplay());

    map.reverseVerticalDisplay();
    EXPECT_FALSE(map.reversedVerticalDisplay());
}

TEST(Colormap, NormalisesIntoTheImagesGradient)
{
    Colormap map = greyRamp();
    EXPECT_FLOAT_EQ(map.normalizeValue(-1), 0.0f);
    EXPECT_FLOAT_EQ(map.normalizeValue(101), 1.0f);
    EXPECT_FLOAT_EQ(map.normalizeValue(25), 0.25f);

    map.minOverflowColor(Qt::blue);
    map.maxOverflowColor(Qt::red);
    EXPECT_FLOAT_EQ(map.normalizeValue(0), 0.001f);
    EXPECT_FLOAT_EQ(map.normalizeValue(100), 0.999001f);
}

TEST(Colormap, SingleValuedRangeNormalisesToTheStartOfItsGradient)
{
    Colormap map;
    map.insert(5.0, QColor(Qt::green));
    EXPECT_FLOAT_EQ(map.normalizeValue(5), 0.0f);
    EXPECT_FLOAT_EQ(map.normalizeValue(4), 0.0f);
    EXPECT_FLOAT_EQ(map.normalizeValue(6), 1.0f);
    map.minOverflowColor(Qt::blue);
    EXPECT_FLOAT_EQ(map.normalizeValue(5), 0.001f);

    EXPECT_FLOAT_EQ(Colormap().normalizeValue(0), 0.0f);
}

TEST(Colormap, ImageIsTheGradientFromTheMinimum)
{
    const Colormap map = greyRamp();
    const QImage image = map.generateImage();
    ASSERT_EQ(image.width(), 2048);
    ASSERT_EQ(image.height(), 1);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(pixel(image, 0), map.value_to_color(0.0).rgba());
    EXPECT_EQ(pixel(image, 1024), map.value_to_color(50.0).rgba());
    EXPECT_EQ(pixel(image, 2047), map.value_to_color(2047 * 100.0 / 2048).rgba());
}

TEST(Colormap, ImageKeepsTwoPixelsForEachOverflowColour)
{
    Colormap map = greyRamp();
    map.minOverflowColor(QColor(0, 0, 255));
    map.maxOverflowColor(QColor(255, 0, 0, 128));
    const QImage image = map.generateImage();

    EXPECT_EQ(pixel(image, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(image, 1), qRgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(image, 2046), qRgba(255, 0, 0, 128));
    EXPECT_EQ(pixel(image, 2047), qRgba(255, 0, 0, 128));
    // 2044 gradient samples between them.
    const double step = 100.0 / 2044;
    EXPECT_EQ(pixel(image, 2), map.value_to_color(0.0).rgba());
    EXPECT_EQ(pixel(image, 2045), map.value_to_color(2043 * step).rgba());
}
