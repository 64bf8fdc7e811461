#include "base/qt/units/AngleUnitManager.h"
#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/QCartesianScaleWidget.h"

#include "base/qt/tests/ImageCompare.h"
#include "base/qt/tests/QtPrinters.h"

#include <QPainter>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using rkBase::QCartesianScaleWidget;

// A shown 216 x 50 scale bar, so that it has been laid out and drawn.
class ScaleBar : public ::testing::Test
{
protected:
    ScaleBar()
    {
        bar.resize(216, 50);
        bar.show();
    }

    QImage picture() const { return bar.pixmap().toImage(); }
    QColor ink() const { return bar.palette().color(QPalette::WindowText); }
    QColor paper() const { return bar.palette().color(QPalette::Window); }

    // The pixels of the label above the bar's right end, and what they should
    // show: the text ending 2 pixels past the bar's end, 10 pixels above the
    // bottom edge.
    ::testing::AssertionResult labelReads(const QString& text, int barLength) const
    {
        const QFontMetrics fm(bar.font());
        const QRect r = fm.boundingRect(text);
        const QRect area(barLength - r.width() + 2, 50 - r.height() - 10, r.width(), r.height());
        QImage expected(216, 50, QImage::Format_ARGB32);
        expected.fill(paper());
        QPainter painter(&expected);
        painter.setFont(bar.font());
        painter.setPen(ink());
        painter.drawText(area, Qt::AlignLeft, text);
        painter.end();
        const QRect region(0, 0, 216, 50 - 10);
        return sameImage(picture().copy(region).convertToFormat(QImage::Format_RGB32),
            expected.copy(region).convertToFormat(QImage::Format_RGB32));
    }

    // Whether the bar ends at pixel length, its left half filled.
    void expectBar(int length) const
    {
        const QImage p = picture();
        const int y = 45;
        EXPECT_EQ(p.pixelColor(1, y), ink());
        EXPECT_EQ(p.pixelColor(length / 2 - 1, y), ink());
        EXPECT_EQ(p.pixelColor(length / 2 + 2, y), paper());
        EXPECT_EQ(p.pixelColor(length - 1, y), paper());
        EXPECT_EQ(p.pixelColor(length, y), ink());
        EXPECT_EQ(p.pixelColor(length + 1, y), paper());
    }

    QCartesianScaleWidget bar;
};

TEST_F(ScaleBar, OnePixelAMetreGivesTwoHundred)
{
    ASSERT_FALSE(bar.pixmap().isNull());
    EXPECT_EQ(bar.pixmap().size(), QSize(216, 50));
    expectBar(200);
    EXPECT_TRUE(labelReads(QStringLiteral("200"), 200));
}

TEST_F(ScaleBar, SmallScalesKeepOneSignificantDigit)
{
    // 2 / 2.16 x 216 falls just below 200 and is truncated.
    bar.setValuePerPixel(0.01);
    expectBar(199);
    EXPECT_TRUE(labelReads(QStringLiteral("2"), 199));

    // 1080 m round down to 1000 m.
    bar.setValuePerPixel(5.0);
    expectBar(200);
    EXPECT_TRUE(labelReads(QStringLiteral("1000"), 200));
}

TEST_F(ScaleBar, FeetForFeetAndMilesMetresForKilometres)
{
    rkBase::DisplayUnitManager display;
    auto length = std::make_shared<rkBase::LengthUnitManager>("length", &display);
    bar.setUnitManager(length);

    display.setUnit(std::string("length"), 3);
    display.updateUnitManager(QStringLiteral("length"));
    // 216 m are 708.66 ft: 700 ft take 213 pixels.
    expectBar(213);
    EXPECT_TRUE(labelReads(QStringLiteral("700 ft"), 213));

    display.setUnit(std::string("length"), 1);
    display.updateUnitManager(QStringLiteral("length"));
    expectBar(200);
    EXPECT_TRUE(labelReads(QStringLiteral("200 m"), 200));
}

TEST_F(ScaleBar, OnlyLengthManagersAreTaken)
{
    rkBase::DisplayUnitManager display;
    auto length = std::make_shared<rkBase::LengthUnitManager>("length", &display);
    auto angle = std::make_shared<rkBase::AngleUnitManager>("angle", &display);
    bar.setUnitManager(length);
    bar.setUnitManager(angle);
    EXPECT_EQ(bar.unitManager(), length);
    bar.setUnitManager(nullptr);
    EXPECT_EQ(bar.unitManager(), nullptr);
}

TEST_F(ScaleBar, ScalesWithoutALengthDrawNoBar)
{
    for (double scale :
        {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        bar.setValuePerPixel(scale);
        const QImage p = picture();
        bool blank = true;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x)
                blank = blank && p.pixelColor(x, y) == paper();
        }
        EXPECT_TRUE(blank) << "scale " << scale;
    }
    bar.setValuePerPixel(1.0);
    expectBar(200);

    // A bar without width has nothing to draw on.
    QCartesianScaleWidget empty;
    empty.resize(0, 50);
    empty.show();
    EXPECT_TRUE(empty.pixmap().isNull());
}

TEST(ScaleBarSize, HintFollowsTheFont)
{
    QCartesianScaleWidget bar;
    const QFontMetrics fm(bar.font());
    EXPECT_EQ(bar.sizeHint(), QSize(10 * fm.maxWidth(), fm.height() + 10));
    EXPECT_DOUBLE_EQ(bar.property("valuePerPixel").toDouble(), 1.0);
}

} // namespace
