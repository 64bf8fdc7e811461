#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/valuewidgets/QColormapWidget.h"
#include "base/qt/matrixdata/RKColormap.h"

#include "base/qt/tests/ImageCompare.h"
#include "base/qt/tests/QtPrinters.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(RKColormap*)

namespace {

std::shared_ptr<RKColormap> mapOf(std::vector<std::pair<double, QColor>> stops)
{
    auto map = std::make_shared<RKColormap>();
    for (const auto& [value, colour] : stops)
        map->insert(value, colour);
    return map;
}

// A text drawn at a baseline, or, when box is valid, centred in that box.
struct Text
{
    int x;
    int baseline;
    QString text;
    QRect box;
};

// Rows [top, top + rows) of a picture as the bar should draw them there:
// white, with the texts at their baselines in the bar's font.
QImage expectedRows(const QFont& font, int width, int top, int rows, const std::vector<Text>& texts)
{
    QImage image(width, top + rows, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const Text& t : texts) {
        if (t.box.isValid())
            painter.drawText(t.box, Qt::AlignHCenter | Qt::AlignVCenter, t.text);
        else
            painter.drawText(t.x, t.baseline, t.text);
    }
    painter.end();
    return image.copy(0, top, width, rows).convertToFormat(QImage::Format_RGB32);
}

QImage rowsOf(const QColormapWidget& bar, int top, int rows)
{
    const QImage picture = bar.pixmap().toImage();
    return picture.copy(0, top, picture.width(), rows).convertToFormat(QImage::Format_RGB32);
}

// The end labels of a horizontal display bar: the minimum at the left edge,
// the maximum 2 pixels from the right edge, both on the label strip's baseline.
std::vector<Text> endLabels(const QFont& font, int length, const QString& min, const QString& max)
{
    const QFontMetrics fm(font);
    const QRect minBox = fm.boundingRect(min);
    const QRect maxBox = fm.boundingRect(max);
    return {{0, minBox.height() - 2, min, QRect()},
        {length - maxBox.width() - 2, maxBox.height() - 2, max, QRect()}};
}

// A centred label between the ends, as the bar places it at pixel p.
Text middleLabel(const QFont& font, int p, const QString& text)
{
    const QFontMetrics fm(font);
    const QRect box = fm.boundingRect(text);
    const int w = box.width() * 2;
    return {0, 0, text, QRect(p - w / 2, 1, w, box.height())};
}

// The title line of a horizontal display bar: centred on its baseline at
// the bottom edge.
Text titleLine(const QFont& font, int length, int thickness, const QString& text)
{
    const QFontMetrics fm(font);
    return {(length - fm.horizontalAdvance(text)) / 2, thickness - fm.descent(), text, QRect()};
}

class ColourBar : public ::testing::Test
{
protected:
    ColourBar()
        : bar(nullptr, QSize(300, 60))
    {
        qRegisterMetaType<RKColormap*>();
        qRegisterMetaType<Qt::Orientation>();
        bar.setShowUnits(true);
    }

    int labelRows() const { return QFontMetrics(bar.font()).height(); }
    // The rows below the colours, where the title line is written.
    int titleTop() const { return 60 - QFontMetrics(bar.font()).height() - 1; }

    QColormapWidget bar;
};

TEST_F(ColourBar, LabelsAndTitleShowTheEndsInScientificNotation)
{
    bar.setTitle(QStringLiteral("Depth"));
    bar.setScientificNotation(true);
    bar.setColormap(mapOf({{0.0, Qt::red}, {12345.0, Qt::blue}}));

    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows()),
        expectedRows(bar.font(), 300, 0, labelRows(),
            endLabels(bar.font(), 300, QStringLiteral("0.00"), QStringLiteral("1.23")))));
    EXPECT_TRUE(sameImage(rowsOf(bar, titleTop(), 60 - titleTop()),
        expectedRows(bar.font(), 300, titleTop(), 60 - titleTop(),
            {titleLine(bar.font(), 300, 60, QStringLiteral("Depth x 10^4"))})));
}

TEST_F(ColourBar, ExponentScalesSmallValuesButNotTenths)
{
    bar.onShowTitle(false);
    bar.setScientificNotation(true);

    // Between 0.1 and 1 the values stay unscaled, and the title line, kept
    // for the exponent, stays empty.
    bar.setColormap(mapOf({{0.0, Qt::red}, {0.5, Qt::blue}}));
    EXPECT_EQ(bar.setTitleMarginSize(), QFontMetrics(bar.font()).height());
    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows()),
        expectedRows(bar.font(), 300, 0, labelRows(),
            endLabels(bar.font(), 300, QStringLiteral("0.00"), QStringLiteral("0.50")))));
    EXPECT_TRUE(sameImage(
        rowsOf(bar, titleTop(), 60 - titleTop()), expectedRows(bar.font(), 300, 0, 60 - titleTop(), {})));

    bar.setColormap(mapOf({{0.0, Qt::red}, {0.05, Qt::blue}}));
    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows()),
        expectedRows(bar.font(), 300, 0, labelRows(),
            endLabels(bar.font(), 300, QStringLiteral("0.00"), QStringLiteral("5.00")))));
    EXPECT_TRUE(sameImage(rowsOf(bar, titleTop(), 60 - titleTop()),
        expectedRows(bar.font(), 300, titleTop(), 60 - titleTop(),
            {titleLine(bar.font(), 300, 60, QStringLiteral("x 10^-2"))})));
}

TEST(ColourBarLabels, StopsBetweenTheEndsAreLabelledWhenTheyReadDifferently)
{
    QColormapWidget bar(nullptr, QSize(400, 60));
    bar.setShowUnits(true);
    const int labelRows = QFontMetrics(bar.font()).height();
    bar.onShowTitle(false);
    bar.onShowUnit(false);
    const QFont font = bar.font();

    // A stop that reads like the minimum gets no label.
    bar.setColormap(mapOf({{0.0, Qt::red}, {0.001, Qt::green}, {10.0, Qt::blue}}));
    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows),
        expectedRows(font, 400, 0, labelRows, endLabels(font, 400, "0.00", "10.00"))));

    // Of two neighbours that read alike, the one closer to the number shown
    // keeps the label: 5.001 (drawn at pixel 200) rather than 4.996 (199).
    bar.setColormap(mapOf({{0.0, Qt::red}, {4.996, Qt::green}, {5.001, Qt::yellow}, {10.0, Qt::blue}}));
    std::vector<Text> texts = endLabels(font, 400, "0.00", "10.00");
    texts.push_back(middleLabel(font, 200, "5.00"));
    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows), expectedRows(font, 400, 0, labelRows, texts)));
}

TEST_F(ColourBar, RampRunsFromTheMinimumAndStepsHoldTheirBandColour)
{
    bar.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    const QImage picture = bar.pixmap().toImage();
    const int y = 30;
    EXPECT_EQ(picture.pixelColor(0, y), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(296, y).blue(), 255);
    EXPECT_LT(picture.pixelColor(296, y).red(), 20);

    auto stepped = mapOf({{0.0, Qt::red}, {10.0, Qt::green}, {20.0, Qt::blue}});
    stepped->set_interpolation(RKColormap::Discrete);
    bar.setColormap(stepped);
    const QImage bands = bar.pixmap().toImage();
    EXPECT_EQ(bands.pixelColor(50, y), QColor(Qt::red));
    EXPECT_EQ(bands.pixelColor(140, y), QColor(Qt::red));
    EXPECT_EQ(bands.pixelColor(160, y), QColor(Qt::green));

    // A single stop fills the bar and labels both ends alike.
    bar.setColormap(mapOf({{2.0, QColor(10, 200, 30)}}));
    const QImage single = bar.pixmap().toImage();
    EXPECT_EQ(single.pixelColor(150, y), QColor(10, 200, 30));
    EXPECT_TRUE(sameImage(rowsOf(bar, 0, labelRows()),
        expectedRows(bar.font(), 300, 0, labelRows(), endLabels(bar.font(), 300, "2.00", "2.00"))));
}

TEST_F(ColourBar, HatchShowsThroughTransparentColoursOnlyAtFullOpacity)
{
    bar.setColormap(mapOf({{0.0, QColor(255, 0, 0, 0)}, {10.0, QColor(0, 0, 255, 0)}}));
    const auto darkPixels = [&] {
        const QImage picture = bar.pixmap().toImage();
        int count = 0;
        for (int x = 10; x < 290; ++x) {
            for (int y = labelRows() + 2; y < titleTop() - 2; ++y)
                count += picture.pixelColor(x, y).value() < 100 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(darkPixels(), 100);
    bar.setColourOpacity(0.99);
    EXPECT_EQ(darkPixels(), 0);
}

TEST_F(ColourBar, MapsWithoutStopsShowTheErrorIcon)
{
    QColormapWidget empty(nullptr, QSize(120, 40));
    empty.setColormap(std::make_shared<RKColormap>());
    EXPECT_EQ(empty.pixmap().toImage().pixelColor(60, 5), QColor(Qt::white));
    bool red = false;
    const QImage picture = empty.pixmap().toImage();
    for (int x = 53; x < 67; ++x)
        red = red || (picture.pixelColor(x, 20).red() > 180 && picture.pixelColor(x, 20).green() < 80);
    EXPECT_TRUE(red);
    EXPECT_EQ(empty.setUnitMarginSize(), 0);
    EXPECT_EQ(empty.setTitleMarginSize(), 0);

    // An empty pointer is ignored; clearing drops the map.
    QSignalSpy changed(&bar, &QColormapWidget::colormap_changed_signal);
    bar.setColormap(nullptr);
    EXPECT_EQ(changed.count(), 0);
    bar.setColormap(mapOf({{0.0, Qt::red}, {1.0, Qt::blue}}));
    EXPECT_EQ(changed.count(), 1);
    bar.clearColormap();
    EXPECT_EQ(bar.colormap(), nullptr);
}

TEST(ColourBarVertical, LeavesRoomAtBothEndsAndRunsUpwards)
{
    QColormapWidget bar(nullptr, QSize(80, 200));
    bar.setOrientation(Qt::Vertical);
    bar.setShowUnits(true);
    bar.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    const QImage picture = bar.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(80, 200));

    int stripX = -1;
    for (int x = 0; x < 80 && stripX < 0; ++x) {
        if (picture.pixelColor(x, 194) == QColor(Qt::red))
            stripX = x;
    }
    ASSERT_GE(stripX, 0);
    EXPECT_EQ(picture.pixelColor(stripX + 5, 194), QColor(Qt::red));
    for (int y : {0, 4, 195, 199})
        EXPECT_EQ(picture.pixelColor(stripX + 5, y), QColor(Qt::white)) << "row " << y;
    EXPECT_GT(picture.pixelColor(stripX + 5, 10).blue(), 200);

    // With an exponent the top end holds it instead of staying free.
    bar.setScientificNotation(true);
    bar.setColormap(mapOf({{0.0, Qt::red}, {12345.0, Qt::blue}}));
    const QImage scaled = bar.pixmap().toImage();
    bool text = false;
    for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < QFontMetrics(bar.font()).height() / 2; ++y)
            text = text || scaled.pixelColor(x, y).value() < 128;
    }
    EXPECT_TRUE(text);
}

TEST(ColourBarDisplayChoices, ValuesTakeUnitAndNotationFromTheDialogOnly)
{
    const QString name = QStringLiteral("choices");
    {
        QSettings settings;
        settings.remove(QStringLiteral("colourmap_legend_") + name);
    }
    QColormapWidget bar(nullptr, QSize(300, 60));
    bar.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    bar.onShowTitle(false);
    bar.setShowUnits(true);
    bar.setScientificNotation(true);
    const int line = QFontMetrics(bar.font()).height();
    EXPECT_EQ(bar.setTitleMarginSize(), line);

    // Without a dialog, values switched off and on again keep notation and
    // unit off.
    bar.setShowUnits(false);
    EXPECT_EQ(bar.setTitleMarginSize(), 0);
    EXPECT_EQ(bar.setUnitMarginSize(), 0);
    bar.setShowUnits(true);
    EXPECT_EQ(bar.setTitleMarginSize(), 0);

    // A legend takes them back from its dialog's check states.
    QColormapWidget legend(nullptr, name, Qt::Horizontal);
    legend.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    legend.onShowTitle(false);
    legend.setShowUnits(false);
    EXPECT_EQ(legend.setTitleMarginSize(), 0);
    legend.setShowUnits(true);
    EXPECT_EQ(legend.setTitleMarginSize(), line);
}

TEST(ColourBarDisplayChoices, ChoicesThatChangeTheRoomAreAnnounced)
{
    qRegisterMetaType<Qt::Orientation>();
    QColormapWidget bar(nullptr, QSize(300, 60));
    bar.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    QSignalSpy room(&bar, &QColormapWidget::colormapUnitChangedSignal);
    bar.onShowValues(true);
    EXPECT_EQ(room.count(), 1);
    // Notation from code announces only when the exponent stands alone.
    bar.setScientificNotation(true);
    EXPECT_EQ(room.count(), 1);
    bar.setScientificNotation(false);
    bar.onShowTitle(false);
    bar.onShowUnit(false);
    EXPECT_EQ(room.count(), 3);
    bar.setScientificNotation(true);
    EXPECT_EQ(room.count(), 4);
    // With the exponent shown, turning the title off keeps the title line.
    bar.onShowTitle(true);
    EXPECT_EQ(room.count(), 5);
    bar.onShowTitle(false);
    EXPECT_EQ(room.count(), 5);
    EXPECT_EQ(room.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
}

TEST(ColourBarLegend, ChoicesAreKeptPerLegendName)
{
    const QString name = QStringLiteral("legendTest");
    const QString group = QStringLiteral("colourmap_legend_") + name;
    {
        QSettings settings;
        settings.remove(group);
        settings.setValue(group + QStringLiteral("/scientific_notation"), true);
        settings.setValue(group + QStringLiteral("/show_title"), false);
    }
    {
        QColormapWidget legend(nullptr, name, Qt::Vertical);
        EXPECT_TRUE(legend.showUnits());
        auto* scientific = legend.findChild<QRadioButton*>(QStringLiteral("scientificNotation"));
        auto* title = legend.findChild<QCheckBox*>(QStringLiteral("showTitle"));
        auto* unit = legend.findChild<QCheckBox*>(QStringLiteral("showUnit"));
        ASSERT_NE(scientific, nullptr);
        EXPECT_TRUE(scientific->isChecked());
        EXPECT_FALSE(title->isChecked());
        EXPECT_TRUE(unit->isChecked());
        legend.onShowUnit(false);
    }
    // The first legend wrote its choices when it went; a second one of the
    // same name reads them.
    QColormapWidget second(nullptr, name, Qt::Vertical);
    EXPECT_FALSE(second.findChild<QCheckBox*>(QStringLiteral("showUnit"))->isChecked());
    QSettings settings;
    EXPECT_FALSE(settings.value(group + QStringLiteral("/show_unit")).toBool());
    EXPECT_EQ(settings.value(group + QStringLiteral("/precision")).toInt(), 2);
}

TEST(ColourBarLegend, DoubleClickOpensTheDialogFilledFromTheBar)
{
    qRegisterMetaType<Qt::Orientation>();
    QColormapWidget legend(nullptr, QStringLiteral("dialogTest"), Qt::Vertical);
    legend.resize(80, 200);
    legend.setColormap(mapOf({{0.0, Qt::red}, {10.0, Qt::blue}}));
    legend.setTitle(QStringLiteral("elevation"));
    legend.setReversedVerticalDisplay(true);
    auto* dialog = legend.findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Colour Map Properties"));
    EXPECT_FALSE(dialog->isVisible());

    QTest::mouseDClick(&legend, Qt::LeftButton, Qt::NoModifier, QPoint(40, 100));
    EXPECT_TRUE(dialog->isVisible());
    auto* reverse = legend.findChild<QCheckBox*>(QStringLiteral("reverseDiplayVertical"));
    EXPECT_TRUE(reverse->isChecked());
    EXPECT_FALSE(reverse->isEnabled());
    EXPECT_FALSE(legend.findChild<QWidget*>(QStringLiteral("precisionGroupBox"))->isVisibleTo(dialog));

    // Choices in the dialog reach the bar.
    QSignalSpy room(&legend, &QColormapWidget::colormapUnitChangedSignal);
    legend.findChild<QGroupBox*>(QStringLiteral("showValues"))->setChecked(false);
    EXPECT_FALSE(legend.showUnits());
    EXPECT_EQ(room.count(), 1);
    dialog->close();

    QColormapWidget horizontal(nullptr, QStringLiteral("dialogTest2"), Qt::Horizontal);
    EXPECT_FALSE(horizontal.findChild<QCheckBox*>(QStringLiteral("reverseDiplayVertical"))
                     ->isVisibleTo(horizontal.findChild<QDialog*>()));
}

TEST(ColourBarUnits, LabelsFollowTheDisplayUnit)
{
    qRegisterMetaType<Qt::Orientation>();
    rkBase::DisplayUnitManager display;
    auto metres = std::make_shared<rkBase::LengthUnitManager>("length", &display);
    display.setPrecision(std::string("length"), 2);
    QColormapWidget bar(nullptr, QSize(300, 60));
    bar.setShowUnits(true);
    bar.onShowTitle(false);
    bar.unitManager(metres);
    bar.setColormap(mapOf({{0.0, Qt::red}, {1500.0, Qt::blue}}));
    const QFont font = bar.font();
    const int rows = QFontMetrics(font).height();
    const int title = 60 - rows - 1;
    EXPECT_TRUE(sameImage(
        rowsOf(bar, 0, rows), expectedRows(font, 300, 0, rows, endLabels(font, 300, "0.00", "1500.00"))));
    EXPECT_TRUE(sameImage(rowsOf(bar, title, 60 - title),
        expectedRows(font, 300, title, 60 - title, {titleLine(font, 300, 60, "(m)")})));

    QSignalSpy room(&bar, &QColormapWidget::colormapUnitChangedSignal);
    display.setUnit(std::string("length"), 1);
    display.updateUnitManager(QStringLiteral("length"));
    EXPECT_EQ(room.count(), 1);
    EXPECT_TRUE(sameImage(
        rowsOf(bar, 0, rows), expectedRows(font, 300, 0, rows, endLabels(font, 300, "0.00", "1.50"))));
    EXPECT_TRUE(sameImage(rowsOf(bar, title, 60 - title),
        expectedRows(font, 300, title, 60 - title, {titleLine(font, 300, 60, "(km)")})));

    // Nothing changed: no announcement.
    display.updateUnitManager(QStringLiteral("length"));
    EXPECT_EQ(room.count(), 1);
}

TEST(ColourBarSize, HintIsBoundedByOrientation)
{
    QColormapWidget bar(nullptr, QSize(900, 100));
    EXPECT_EQ(bar.sizeHint(), QSize(640, 80));
    bar.setOrientation(Qt::Vertical);
    EXPECT_EQ(bar.sizeHint(), QSize(80, 100));
}

} // namespace
