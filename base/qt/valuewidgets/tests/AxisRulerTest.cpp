// The unit line edit needs the registry complete.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/QAxisRangeDialog.h"
#include "base/qt/valuewidgets/QCartesianAxisWidget.h"

#include "base/qt/tests/ImageCompare.h"
#include "base/qt/tests/QtPrinters.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(QCartesianAxisWidget::Position)

namespace {

using Ruler = QCartesianAxisWidget;

std::vector<double> interiorValues(const Ruler& ruler)
{
    std::vector<double> values;
    const auto& labels = ruler.labels();
    for (std::size_t i = 1; i + 1 < labels.size(); ++i)
        values.push_back(labels[i].value);
    return values;
}

std::vector<QString> texts(const Ruler& ruler)
{
    std::vector<QString> result;
    for (const auto& label : ruler.labels())
        result.push_back(label.text);
    return result;
}

// A ruler shown at a size, so that it has laid out and painted.
struct ShownRuler
{
    explicit ShownRuler(int width = 216, int height = 50, Ruler::Position position = Ruler::Top)
    {
        qRegisterMetaType<QList<int>>();
        qRegisterMetaType<Ruler::Position>();
        ruler.setPosition(position);
        ruler.resize(width, height);
        ruler.show();
    }
    Ruler ruler;
};

// Length units with the display in metres and whole numbers.
struct Metres
{
    Metres() { display.setPrecision(std::string("length"), 0); }
    rkBase::DisplayUnitManager display;
    std::shared_ptr<rkBase::LengthUnitManager> manager
        = std::make_shared<rkBase::LengthUnitManager>("length", &display);
};

TEST(AxisRuler, FreshRulerLaysOutTensOverTheWidth)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    EXPECT_EQ(ruler.position(), Ruler::Top);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 0.0);
    EXPECT_DOUBLE_EQ(ruler.maxValue(), 100.0);
    EXPECT_DOUBLE_EQ(ruler.step(), 10.0);

    const auto& labels = ruler.labels();
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front().pixel, 0);
    EXPECT_EQ(labels.front().alignment, int(Qt::AlignLeft));
    EXPECT_EQ(labels.back().pixel, 215);
    EXPECT_EQ(labels.back().text, QStringLiteral("100"));
    EXPECT_EQ(labels.back().alignment, int(Qt::AlignRight));
    const int expectedPixels[] = {22, 43, 65, 86, 108, 130, 151, 173, 194};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_DOUBLE_EQ(labels[std::size_t(k)].value, 10.0 * k);
        EXPECT_EQ(labels[std::size_t(k)].pixel, expectedPixels[k - 1]);
        EXPECT_EQ(labels[std::size_t(k)].text, QString::number(10 * k));
        EXPECT_EQ(labels[std::size_t(k)].alignment, int(Qt::AlignHCenter));
    }
    EXPECT_EQ(ruler.gridLines(), QList<int>({22, 43, 65, 86, 108, 130, 151, 173, 194}));
}

TEST(AxisRuler, EqualLimitsAreWidenedAndReversedOnesKept)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    ruler.setMinMaxValue(5, 5);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 4.0);
    EXPECT_DOUBLE_EQ(ruler.maxValue(), 6.0);
    ruler.setRange(7, 3);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 3.0);
    EXPECT_DOUBLE_EQ(ruler.maxValue(), 7.0);
    ruler.setMinMaxValue(7, 3);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 7.0);
    EXPECT_TRUE(ruler.labels().empty());
    ruler.setRange(2, 2 + 1e-9);
    EXPECT_NEAR(ruler.minValue(), 1.0, 1e-8);
    EXPECT_NEAR(ruler.maxValue(), 3.0, 1e-8);

    // The nice range takes the multiples of the step beyond the range.
    ruler.setMinMaxValue(3, 97);
    double from = 0;
    double to = 0;
    ruler.fitNiceRange(from, to);
    EXPECT_DOUBLE_EQ(from, 0.0);
    EXPECT_DOUBLE_EQ(to, 100.0);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 0.0);
}

TEST(AxisRuler, LogarithmicRulerTicksDigitsOfEachDecade)
{
    ShownRuler shown(400);
    Ruler& ruler = shown.ruler;
    ruler.setLogarithmic(true);
    EXPECT_NEAR(ruler.minValue(), 0.1, 1e-12);
    EXPECT_NEAR(ruler.maxValue(), 10.0, 1e-12);

    ruler.setMinMaxValue(1, 100);
    EXPECT_DOUBLE_EQ(ruler.step(), 0.1);
    std::vector<double> expected;
    for (int d = 1; d <= 9; ++d)
        expected.push_back(std::log10(double(d)));
    for (int d = 1; d <= 9; ++d)
        expected.push_back(1.0 + std::log10(double(d)));
    const std::vector<double> values = interiorValues(ruler);
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-12) << i;
    const std::vector<QString> t = texts(ruler);
    EXPECT_EQ(t[2], QStringLiteral("2"));
    EXPECT_EQ(t[10], QStringLiteral("10"));
    EXPECT_EQ(t[11], QStringLiteral("20"));

    // Below 1 the digits of the decade are ticked and written with the
    // decimals they need.
    ruler.setMinMaxValue(0.1, 1);
    const std::vector<QString> small = texts(ruler);
    ASSERT_EQ(small.size(), 11u);
    EXPECT_EQ(small[0], QStringLiteral("0.1"));
    EXPECT_EQ(small[1], QStringLiteral("0.1"));
    EXPECT_EQ(small[2], QStringLiteral("0.2"));
    EXPECT_EQ(small[9], QStringLiteral("0.9"));
    EXPECT_EQ(small[10], QStringLiteral("1"));

    // Values at or below zero stand for 10^-10.
    ruler.setMinMaxValue(0, 10);
    EXPECT_NEAR(ruler.minValue(), 1e-10, 1e-20);
}

TEST(AxisRuler, NegativeMinimumTicksBelowItAndOutsideTheImage)
{
    ShownRuler shown(600);
    Ruler& ruler = shown.ruler;
    ruler.setMinMaxValue(-15, 100);
    const auto& labels = ruler.labels();
    ASSERT_GT(labels.size(), 3u);
    EXPECT_DOUBLE_EQ(labels[1].value, -20.0);
    EXPECT_EQ(labels[1].pixel, -26);
    EXPECT_EQ(labels[1].fit, -2);
    EXPECT_EQ(ruler.gridLines().front(), -26);
}

TEST(AxisRuler, PanWithinTheScrollMarginOnlyShiftsGridLines)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    ruler.setScrollExtent(2.0);
    ruler.resize(217, 50);
    ruler.resize(216, 50);
    const std::vector<double> before = interiorValues(ruler);
    const QList<int> lines = ruler.gridLines();
    ASSERT_FALSE(lines.isEmpty());

    QSignalSpy gridSize(&ruler, &Ruler::gridSizeChanged);
    QSignalSpy gridLines(&ruler, &Ruler::gridLinesChanged);
    ruler.setMinMaxValue(25, 125);
    EXPECT_EQ(gridSize.count(), 0);
    ASSERT_EQ(gridLines.count(), 1);
    const QList<int> shifted = gridLines.at(0).at(0).value<QList<int>>();
    ASSERT_EQ(shifted.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(shifted[i] - lines[i], -54) << i;
    EXPECT_EQ(interiorValues(ruler), before);
    EXPECT_DOUBLE_EQ(ruler.minValue(), 25.0);

    // Any zoom lays the labels out anew.
    ruler.setZoom(1.5);
    EXPECT_EQ(gridSize.count(), 1);
}

TEST(AxisRuler, NegatedPositionsNegateLabelsOnlyWithAUnitManager)
{
    ShownRuler shown(600, 50, Ruler::TopNegated);
    Ruler& ruler = shown.ruler;
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("10"));

    Metres metres;
    ruler.setUnitManager(metres.manager);
    ruler.redraw();
    const std::vector<QString> t = texts(ruler);
    EXPECT_EQ(t[1], QStringLiteral("-10 m"));
    EXPECT_EQ(t[2], QStringLiteral("-20 m"));
    EXPECT_DOUBLE_EQ(ruler.labels()[1].value, 10.0);
}

TEST(AxisRuler, UnitTagPrecisionAndDisplayUnit)
{
    ShownRuler shown(600);
    Ruler& ruler = shown.ruler;
    Metres metres;
    ruler.setUnitManager(metres.manager);
    ruler.redraw();
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("10 m"));

    ruler.setSuppressUnitLabel(true);
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("10"));
    ruler.setSuppressUnitLabel(false);
    ruler.setDrawTitle(true);
    ruler.redraw();
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("10"));
    ruler.setDrawTitle(false);

    ruler.setDisplayPrecision(3);
    ruler.redraw();
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("10.000 m"));

    // A new display unit lays the labels out in it.
    ruler.setDisplayPrecision(-1);
    ruler.setMinMaxValue(0, 3048);
    metres.display.setUnit(std::string("length"), 2);
    metres.display.updateUnitManager(QStringLiteral("length"));
    EXPECT_DOUBLE_EQ(ruler.labels().back().value, 10000.0);
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("1000 ft"));

    // The display precision has no effect on a logarithmic ruler.
    Ruler plain;
    plain.resize(400, 50);
    plain.show();
    plain.setLogarithmic(true);
    plain.setDisplayPrecision(3);
    plain.setMinMaxValue(1, 100);
    EXPECT_EQ(texts(plain)[2], QStringLiteral("2"));
}

TEST(AxisRuler, LogarithmicEndLabelsTruncateTheirDecimals)
{
    ShownRuler shown(400);
    Ruler& ruler = shown.ruler;
    ruler.setLogarithmic(true);
    // 0.05 is 10^-1.30: the end label has 1 decimal, not the 2 that the
    // interior labels of its decade get.
    ruler.setMinMaxValue(0.05, 0.5);
    const std::vector<QString> t = texts(ruler);
    ASSERT_GE(t.size(), 3u);
    const auto decimals = [](const QString& text) {
        const int point = text.indexOf(QLatin1Char('.'));
        return point < 0 ? 0 : text.size() - point - 1;
    };
    EXPECT_EQ(decimals(t.front()), 1) << t.front().toStdString();
    EXPECT_EQ(t.front(), QString::number(std::pow(10.0, std::log10(0.05)), 'f', 1));
    EXPECT_EQ(decimals(t.back()), 0) << t.back().toStdString();
    // Interior labels keep the decimals of their digit: 0.05 or 0.06 first.
    EXPECT_EQ(decimals(t[1]), 2) << t[1].toStdString();
}

TEST(AxisRuler, NoTickLiesPastTheImage)
{
    // 100 lies within half a pixel of the end of 0 to 100.1 over 400 pixels:
    // rounded, its tick fell on pixel 400, past the image.
    ShownRuler shown(400);
    Ruler& ruler = shown.ruler;
    ruler.setMinMaxValue(0, 100.1);
    ASSERT_FALSE(interiorValues(ruler).empty());
    EXPECT_DOUBLE_EQ(interiorValues(ruler).back(), 100.0);
    for (const auto& label : ruler.labels()) {
        EXPECT_GE(label.pixel, 0) << label.value;
        EXPECT_LE(label.pixel, 399) << label.value;
    }
    for (int line : ruler.gridLines()) {
        EXPECT_GE(line, 0);
        EXPECT_LE(line, 399);
    }
}

TEST(AxisRuler, GuideLinesAreDraggedOutWithTheLeftButton)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    QSignalSpy activated(&ruler, &Ruler::guideLineActivated);
    QSignalSpy deactivated(&ruler, &Ruler::guideLineDeActivated);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, ruler.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&ruler, &event);
    };

    send(QEvent::MouseMove, QPoint(50, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(activated.count(), 0);
    ruler.setGuideLinesAvailable(true);
    send(QEvent::MouseMove, QPoint(50, 20), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<Ruler::Position>(), Ruler::Top);

    send(QEvent::MouseButtonRelease, QPoint(50, 120), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonRelease, QPoint(50, 20), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonRelease, QPoint(50, 120), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(deactivated.count(), 3);
    EXPECT_TRUE(deactivated.at(0).at(0).toBool());
    EXPECT_FALSE(deactivated.at(1).at(0).toBool());
    EXPECT_FALSE(deactivated.at(2).at(0).toBool());

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&ruler, &enter);
    EXPECT_EQ(ruler.cursor().shape(), Qt::BitmapCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&ruler, &leave);
    EXPECT_EQ(ruler.cursor().shape(), Qt::ArrowCursor);
}

TEST(AxisRuler, DoubleClickOpensOneDialogThatKeepsItsFields)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    auto* dialog = ruler.findChild<rkBase::QAxisRangeDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_DOUBLE_EQ(dialog->getFromValue(), 0.0);
    EXPECT_DOUBLE_EQ(dialog->getToValue(), 100.0);
    // The ruler offers only the font by default.
    EXPECT_FALSE(
        dialog->findChild<QGroupBox*>(QStringLiteral("groupOverrideAxisRange"))->isVisibleTo(dialog));

    dialog->findChild<rkBase::QUnitLineEdit*>(QStringLiteral("unitLineEditTo"))->setModelValue(50.0, false);
    dialog->close();
    ruler.setMinMaxValue(10, 20);
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_EQ(ruler.findChildren<rkBase::QAxisRangeDialog*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_DOUBLE_EQ(dialog->getToValue(), 50.0);

    // Other buttons open nothing.
    dialog->close();
    QTest::mouseDClick(&ruler, Qt::RightButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_FALSE(dialog->isVisible());
}

TEST(AxisRuler, DialogRangeAndFontAreApplied)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    ruler.setFontOnly(false);
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    auto* dialog = ruler.findChild<rkBase::QAxisRangeDialog*>();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy rangeSet(&ruler, &Ruler::axisRangeSet);

    dialog->findChild<QGroupBox*>(QStringLiteral("groupOverrideAxisRange"))->setChecked(true);
    dialog->findChild<rkBase::QUnitLineEdit*>(QStringLiteral("unitLineEditFrom"))
        ->setModelValue(100.0, false);
    dialog->findChild<rkBase::QUnitLineEdit*>(QStringLiteral("unitLineEditTo"))->setModelValue(40.0, false);
    dialog->findChild<QGroupBox*>(QStringLiteral("groupFont"))->setChecked(true);
    dialog->applyClicked();

    EXPECT_DOUBLE_EQ(ruler.minValue(), 40.0);
    EXPECT_DOUBLE_EQ(ruler.maxValue(), 100.0);
    ASSERT_EQ(rangeSet.count(), 1);
    EXPECT_DOUBLE_EQ(rangeSet.at(0).at(0).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(rangeSet.at(0).at(1).toDouble(), 40.0);
    EXPECT_TRUE(rangeSet.at(0).at(2).toBool());
    EXPECT_EQ(ruler.font().pixelSize(), 10);

    // Without the font group the ruler takes the application's font again.
    dialog->findChild<QGroupBox*>(QStringLiteral("groupFont"))->setChecked(false);
    dialog->applyClicked();
    EXPECT_EQ(ruler.font().toString(), QApplication::font().toString());
}

TEST(AxisRuler, IntervalsOfMoreThanFiveHundredStepsAreRefused)
{
    ShownRuler shown(600);
    Ruler& ruler = shown.ruler;
    Metres metres;
    ruler.setUnitManager(metres.manager);
    ruler.setFontOnly(false);
    QTest::mouseDClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    auto* dialog = ruler.findChild<rkBase::QAxisRangeDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* interval = dialog->findChild<rkBase::QUnitLineEdit*>(QStringLiteral("unitLineEditInterval"));
    auto* warning = dialog->findChild<QLabel*>(QStringLiteral("lblWarn"));
    dialog->findChild<QGroupBox*>(QStringLiteral("groupIntervalOverride"))->setChecked(true);
    QSignalSpy intervalSet(&ruler, &Ruler::intervalSet);

    interval->setModelValue(0.1, false);
    dialog->applyClicked();
    EXPECT_DOUBLE_EQ(ruler.step(), 10.0);
    EXPECT_TRUE(warning->isVisibleTo(dialog));
    ASSERT_EQ(intervalSet.count(), 1);
    EXPECT_DOUBLE_EQ(intervalSet.at(0).at(0).toDouble(), 0.1);

    interval->setModelValue(25.0, false);
    dialog->applyClicked();
    EXPECT_DOUBLE_EQ(ruler.step(), 25.0);
    EXPECT_FALSE(warning->isVisibleTo(dialog));
    EXPECT_EQ(texts(ruler)[1], QStringLiteral("25 m"));

    // Exactly 500 steps: neither taken nor warned about.
    interval->setModelValue(0.2, false);
    dialog->applyClicked();
    EXPECT_DOUBLE_EQ(ruler.step(), 10.0);
    EXPECT_FALSE(warning->isVisibleTo(dialog));
}

// --- drawing ---

TEST(AxisRulerDrawing, LevelsThinTheLabelsAndGreyTheTicksOfHiddenOnes)
{
    ShownRuler shown;
    Ruler& ruler = shown.ruler;
    const auto& labels = ruler.labels();
    // 50 is painted at the middle level; at the finest, 10 fits but 20
    // overlaps it, so that level is dropped.
    EXPECT_TRUE(labels[5].drawn);
    EXPECT_EQ(labels[5].fit, 1);
    EXPECT_EQ(labels[1].fit, 1);
    EXPECT_FALSE(labels[1].drawn);
    EXPECT_EQ(labels[2].fit, -1);
    EXPECT_EQ(labels[3].fit, 0);

    const QImage picture = ruler.pixmap().toImage();
    const QColor text = ruler.palette().color(QPalette::WindowText);
    EXPECT_EQ(picture.pixelColor(108, 48), text);
    EXPECT_EQ(picture.pixelColor(22, 48), text);
    EXPECT_EQ(picture.pixelColor(65, 48), QColor(Qt::gray));
    EXPECT_EQ(picture.pixelColor(108, 45), QColor(Qt::white));
    // The ends get neither tick nor text.
    EXPECT_EQ(picture.pixelColor(0, 48), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(215, 48), QColor(Qt::white));
    bool ink = false;
    for (int x = 95; x < 122; ++x) {
        for (int y = 20; y < 45; ++y)
            ink = ink || picture.pixelColor(x, y).value() < 100;
    }
    EXPECT_TRUE(ink);

    // A new title repaints without a new layout and keeps the labels.
    ruler.setDrawTitle(true);
    ruler.setTitle(QStringLiteral("Offset"));
    EXPECT_TRUE(sameImage(ruler.pixmap().toImage().copy(0, 20, 216, 30), picture.copy(0, 20, 216, 30)));
    ruler.setDrawTitle(false);

    ruler.setUseHighlightedColour(true);
    ruler.redraw();
    const QImage highlighted = ruler.pixmap().toImage();
    EXPECT_EQ(highlighted.pixelColor(108, 48), QColor(170, 0, 0));
    EXPECT_EQ(highlighted.pixelColor(65, 48), QColor(Qt::gray));
}

TEST(AxisRulerDrawing, TitleIsCentredWithItsUnitAndElidedWhenLong)
{
    ShownRuler shown(300, 60, Ruler::Top);
    Ruler& ruler = shown.ruler;
    Metres metres;
    ruler.setUnitManager(metres.manager);
    ruler.setDrawTitle(true);
    const auto titleRows = [&](const QString& text) {
        QFont bold = ruler.font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        const QString shown = fm.elidedText(text, Qt::ElideMiddle, 300);
        const QRect r = fm.boundingRect(shown);
        QImage expected(300, 60, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(bold);
        painter.drawText(150 - r.width() / 2, 1, r.width(), r.height(), Qt::AlignLeft, shown);
        painter.end();
        const QRect rows(0, 0, 300, fm.height());
        return sameImage(ruler.pixmap().toImage().copy(rows).convertToFormat(QImage::Format_RGB32),
            expected.copy(rows).convertToFormat(QImage::Format_RGB32));
    };
    ruler.setTitle(QStringLiteral("Depth"));
    ruler.redraw();
    EXPECT_TRUE(titleRows(QStringLiteral(" Depth (m) ")));
    const QString longTitle
        = QStringLiteral("A title far too long to stand on a ruler of three hundred pixels");
    ruler.setTitle(longTitle);
    ruler.redraw();
    EXPECT_TRUE(titleRows(QStringLiteral(" ") + longTitle + QStringLiteral(" (m) ")));
}

// The picture inside the bounding box of its dark pixels.
QImage inkOf(const QImage& picture, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y).value() < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return picture.copy(box).convertToFormat(QImage::Format_RGB32);
}

TEST(AxisRulerDrawing, DepthRulerTitleReadsUpwardsLikeALeftRulers)
{
    ShownRuler left(60, 300, Ruler::Left);
    ShownRuler depth(60, 300, Ruler::LeftDepth);
    for (Ruler* ruler : {&left.ruler, &depth.ruler}) {
        ruler->setDrawTitle(true);
        ruler->setTitle(QStringLiteral("Depth"));
        ruler->setMinMaxValue(0, 1);
    }
    const int strip = QFontMetrics(left.ruler.font()).height();
    const QImage a = inkOf(left.ruler.pixmap().toImage(), QRect(0, 0, strip, 300));
    const QImage b = inkOf(depth.ruler.pixmap().toImage(), QRect(0, 0, strip, 300));
    ASSERT_FALSE(a.isNull());
    EXPECT_TRUE(sameImage(b, a));
}

TEST(AxisRulerDrawing, ChartsGetTheRulerBesideThePlotExceptForDepthRulers)
{
    ShownRuler bottom(200, 40, Ruler::Bottom);
    QImage chart(300, 300, QImage::Format_ARGB32);
    chart.fill(Qt::green);
    QPainter painter(&chart);
    bottom.ruler.drawAxis(painter, QRect(50, 50, 200, 200));
    painter.end();
    EXPECT_EQ(chart.pixelColor(100, 250), QColor(Qt::green));
    EXPECT_EQ(chart.pixelColor(100, 252 + 20), QColor(Qt::white));
    EXPECT_EQ(chart.pixelColor(100, 252 + 45), QColor(Qt::green));

    ShownRuler depth(40, 200, Ruler::LeftDepth);
    QImage untouched(300, 300, QImage::Format_ARGB32);
    untouched.fill(Qt::green);
    QImage drawn = untouched;
    QPainter depthPainter(&drawn);
    depth.ruler.drawAxis(depthPainter, QRect(50, 50, 200, 200));
    depthPainter.end();
    EXPECT_TRUE(sameImage(drawn, untouched));
}

TEST(AxisRulerDrawing, WidgetlessRulersCarryUnitTagsAndBlackTicks)
{
    EXPECT_TRUE(
        Ruler::pixmapFromParams(QPalette(), 300, 50, 8, nullptr, QApplication::font(), 0, 100, 0).isNull());

    Metres metres;
    QFontMetrics fm(QApplication::font());
    QRectF largest;
    double displayMin = 0;
    double displayMax = 0;
    double step = 0;
    const auto labels = Ruler::labelPositionsFromParams(fm, 300, 50, Ruler::Top, Qt::Horizontal, largest, 0,
        100, displayMin, displayMax, metres.manager, step, 0);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_DOUBLE_EQ(step, 10.0);
    EXPECT_EQ(labels[3].pixel, 90);
    EXPECT_EQ(labels[3].rectangle.width(), fm.boundingRect(QStringLiteral(" 30 m")).width());

    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    const QImage picture = Ruler::pixmapFromParams(
        palette, 300, 50, Ruler::Top, metres.manager, QApplication::font(), 0, 100, 0)
                               .toImage();
    ASSERT_EQ(picture.size(), QSize(300, 50));
    // Ticks of 2 pixels (0.04 of 50), black for every interior label.
    for (int k = 1; k <= 9; ++k) {
        const int x = labels[std::size_t(k)].pixel;
        EXPECT_EQ(picture.pixelColor(x, 49), QColor(Qt::black)) << k;
        EXPECT_EQ(picture.pixelColor(x, 48), QColor(Qt::black)) << k;
        EXPECT_EQ(picture.pixelColor(x, 46), QColor(Qt::white)) << k;
    }
    // Labels stand on a line 3 pixels (0.06 of 50) above the edge and end
    // with the unit tag.
    QImage expected(300, 50, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(QApplication::font());
    const QRect box = labels[5].rectangle.translated(150 - labels[5].rectangle.width() / 2, 0);
    painter.drawText(box.translated(0, 47 - box.bottom()), Qt::AlignHCenter, QStringLiteral("50 m"));
    painter.end();
    const QRect area = box.translated(0, 47 - box.bottom());
    EXPECT_TRUE(sameImage(picture.copy(area), expected.copy(area)));

    const QPixmap turned
        = Ruler::pixmapFromParams(palette, 40, 200, Ruler::Left, nullptr, QApplication::font(), 0, 100, 0);
    EXPECT_EQ(turned.size(), QSize(40, 200));
}

} // namespace
