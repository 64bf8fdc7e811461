// Colour texts, the look-up table editor and symbol identifiers of attribute tables.

#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataTestAccess;

// Per-row arrays handed out with new[]; the tests release them.
struct RowArrays
{
    QVariant* ids = nullptr;
    QColor* colors = nullptr;
    ~RowArrays()
    {
        delete[] ids;
        delete[] colors;
    }
};

// ---- Colour texts ----

TEST(MatrixDataColorText, ReadAndWriteColourTexts)
{
    EXPECT_EQ(MatrixData::color("#ff8000"), QColor(255, 128, 0));
    EXPECT_EQ(MatrixData::color("#FF8000"), QColor(255, 128, 0));
    EXPECT_EQ(MatrixData::color("xFF8000"), QColor(255, 128, 0)); // the first character is not looked at
    EXPECT_EQ(MatrixData::color("#ABC"), QColor(250, 250, 250));
    EXPECT_EQ(MatrixData::color(""), QColor(250, 250, 250));

    const MatrixData table("T", 0, 1, QVariant::Color, false);
    EXPECT_EQ(table.colorFromHexaString("#DDDDDD"), QColor(221, 221, 221));
    EXPECT_EQ(table.colorFromHexaString("#dddddd"), MatrixData::color("#DDDDDD"));
    EXPECT_EQ(table.colorFromHexaString("#DDDDD"), QColor(Qt::white));
    EXPECT_EQ(table.colorFromHexaString(QString()), QColor(Qt::white));

    EXPECT_EQ(MatrixDataTestAccess::hexString(255), "FF");
    EXPECT_EQ(MatrixDataTestAccess::hexString(10), "0A");
    EXPECT_EQ(MatrixDataTestAccess::hexString(0), "00");
    EXPECT_TRUE(MatrixDataTestAccess::hexString(256).isEmpty());
}

TEST(MatrixDataColorText, TableAndCellColoursAsText)
{
    std::unique_ptr<MatrixData> table(leaf("Colours", {"#a0b1c2", "", "red"}, QVariant::Color));
    table->setColor(QColor(1, 171, 255));
    EXPECT_EQ(table->colorHexaString(), "#01ABFF");
    EXPECT_EQ(table->colorHexaString(0, 0), "#A0B1C2");
    EXPECT_EQ(table->colorHexaString(1, 0), "");
    EXPECT_EQ(table->colorHexaString(2, 0), "#FAFAFA");
    EXPECT_EQ(table->color(0), QColor(160, 177, 194));

    table->setMinValue("#010203");
    table->setMaxValue("#0A0B0C");
    QStandardItemModel model(4, 1);
    EXPECT_EQ(table->minMaxMeanColor(model.index(0, 0)), QColor(1, 2, 3));
    EXPECT_EQ(table->minMaxMeanColor(model.index(1, 0)), QColor(250, 250, 250)); // no mean
    EXPECT_EQ(table->minMaxMeanColor(model.index(2, 0)), QColor(10, 11, 12));
    EXPECT_EQ(table->minMaxMeanColor(model.index(3, 0)), QColor(250, 250, 250));
    EXPECT_EQ(table->color(model.index(0, 0)), QColor(160, 177, 194));
}

// ---- Look-up table editor ----

TEST(MatrixDataComboBox, OffersTheLookupTableItems)
{
    QWidget parent;
    MatrixData table("Codes", 1, 1, QVariant::Int, true);
    EXPECT_EQ(table.comboBoxEditor(&parent), nullptr);

    table.addItemToLookupTable(10, 7);
    table.addItemToLookupTable(2, 3);
    QComboBox* box = table.comboBoxEditor(&parent, QModelIndex());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), &parent);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "7"); // key "10" sorts before "2"
    EXPECT_EQ(box->itemData(0), QVariant("10"));
    EXPECT_EQ(box->itemText(1), "3");

    MatrixData colours("Colours", 1, 1, QVariant::Color, true);
    colours.addItemToLookupTable(0, "#FF0000");
    QComboBox* swatches = colours.comboBoxEditor(&parent);
    ASSERT_EQ(swatches->count(), 1);
    EXPECT_TRUE(swatches->itemText(0).isEmpty());
    EXPECT_EQ(swatches->itemIcon(0).pixmap(10, 10).toImage().pixelColor(5, 5), QColor(Qt::red));

    MatrixData points("Points", 1, 1, QVariant::PointF, true);
    points.addItemToLookupTable(0, QPointF(1, 2));
    EXPECT_EQ(points.comboBoxEditor(&parent)->count(), 0);
}

// ---- Symbol identifiers of distinct values ----

TEST(MatrixDataSymbolIds, BooleansGetIdsInOrderOfFirstAppearance)
{
    std::unique_ptr<MatrixData> table(leaf("Flags", {true, false, true, QVariant()}, QVariant::Bool));
    RowArrays rows;
    QMap<int, QVariant> labels;
    QMap<int, QColor> idColors;
    table->createSymbolIDs(rows.ids, rows.colors, labels, idColors);

    EXPECT_EQ(rows.ids[0], QVariant(1));
    EXPECT_EQ(rows.ids[1], QVariant(2));
    EXPECT_EQ(rows.ids[2], QVariant(1));
    EXPECT_FALSE(rows.ids[3].isValid());
    EXPECT_EQ(labels.value(1), QVariant("true"));
    EXPECT_EQ(labels.value(2), QVariant("false"));
    EXPECT_TRUE(labels.value(0).isNull());
    EXPECT_EQ(labels.value(0).type(), QVariant::Bool);

    MatrixData::getDefaultColor(true);
    const QColor first = MatrixData::getDefaultColor(false);
    const QColor second = MatrixData::getDefaultColor(false);
    EXPECT_EQ(idColors.value(1), first);
    EXPECT_EQ(idColors.value(2), second);
    EXPECT_EQ(rows.colors[2], first);
}

TEST(MatrixDataSymbolIds, NumbersCompareWithTheUnitPrecision)
{
    std::unique_ptr<MatrixData> table(leaf("Depth", {1.5, 1.5, 1.504}));
    RowArrays rows;
    QMap<int, QVariant> labels;
    QMap<int, QColor> idColors;
    table->createSymbolIDs(rows.ids, rows.colors, labels, idColors);
    EXPECT_EQ(labels.size(), 2); // key 0 and one identifier: 1.504 prints as 1.50
    EXPECT_EQ(labels.value(1), QVariant("1.50"));
    EXPECT_EQ(rows.ids[2], QVariant(1));
}

TEST(MatrixDataSymbolIds, ColourTextsKeepTheirTextAsIdentifier)
{
    std::unique_ptr<MatrixData> table(leaf("Colours", {"#FF0000", "#00FF00", "#FF0000"}, QVariant::Color));
    RowArrays rows;
    QMap<int, QVariant> labels;
    QMap<int, QColor> idColors;
    table->createSymbolIDs(rows.ids, rows.colors, labels, idColors);
    EXPECT_EQ(rows.ids[0], QVariant("#FF0000"));
    EXPECT_FALSE(rows.colors[0].isValid());
    EXPECT_EQ(labels.value(2), QVariant("#00FF00"));
}

TEST(MatrixDataSymbolIds, GroupsAreCountedPerIdentifier)
{
    std::unique_ptr<MatrixData> table(leaf("Facies", {"sand", "shale", "sand"}, QVariant::String));
    const std::vector<std::vector<QVariant>> groups {{"sand", "sand", "coal"}, {"shale"}};
    std::vector<std::vector<int>> counts {{9, 9}};
    QMap<int, QVariant> labels {{5, "old"}};
    QMap<int, QColor> idColors;
    table->createSymbolIDs(labels, idColors, groups, counts);
    EXPECT_EQ(counts, (std::vector<std::vector<int>> {{2, 0}, {0, 1}}));
    EXPECT_EQ(labels.keys(), (QList<int> {0, 1, 2}));
    EXPECT_EQ(labels.value(1), QVariant("sand"));

    std::unique_ptr<MatrixData> colours(leaf("Colours", {"#0000FF"}, QVariant::Color));
    colours->createSymbolIDs(labels, idColors, {{"#0000FF"}}, counts);
    EXPECT_EQ(idColors.value(1), QColor(Qt::blue)); // the legend shows the colours themselves

    std::unique_ptr<MatrixData> empty(leaf("Empty", {QVariant()}, QVariant::String));
    empty->createSymbolIDs(labels, idColors, groups, counts);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(labels.size(), 1);
}

// ---- Symbol identifiers of colour-map intervals ----

TEST(MatrixDataColorMapIds, EqualValuesWidenTheRangeByOne)
{
    std::unique_ptr<MatrixData> table(leaf("Const", {5.0, 5.0, QVariant()}));
    table->setMinMax(0, boost::dynamic_bitset<>());
    RowArrays rows;
    QMap<int, QVariant> labels;
    QMap<int, QColor> idColors;
    table->createColorMapSymbolIDs(rows.ids, rows.colors, labels, idColors);

    EXPECT_DOUBLE_EQ(table->colorMapStepSize(), 2.0 / 19.0);
    EXPECT_EQ(labels.size(), 22); // key 0 and the intervals 1 to 21 between 22 stops
    EXPECT_EQ(idColors.size(), 21);
    EXPECT_EQ(labels.value(1), QVariant(QString("%1 ~ %2").arg(4 - 2.0 / 19, 0, 'f', 2).arg(4.0, 0, 'f', 2)));
    EXPECT_TRUE(rows.ids[0].isValid());
    EXPECT_EQ(rows.ids[0], rows.ids[1]);
    EXPECT_FALSE(rows.ids[2].isValid());
    EXPECT_TRUE(rows.colors[0].isValid());
}

TEST(MatrixDataColorMapIds, ReversedStatisticsGiveEmptyEntries)
{
    std::unique_ptr<MatrixData> table(leaf("T", {1.0}));
    table->setMinValue(3.0);
    table->setMaxValue(1.0);
    RowArrays rows;
    QMap<int, QVariant> labels {{7, "kept"}};
    QMap<int, QColor> idColors {{1, Qt::red}};
    table->createColorMapSymbolIDs(rows.ids, rows.colors, labels, idColors);
    EXPECT_FALSE(rows.ids[0].isValid());
    EXPECT_TRUE(idColors.isEmpty());
    EXPECT_EQ(labels.value(7), QVariant("kept"));

    std::unique_ptr<MatrixData> text(leaf("Text", {"a"}, QVariant::String));
    RowArrays untouched;
    text->createColorMapSymbolIDs(untouched.ids, untouched.colors, labels, idColors);
    EXPECT_EQ(untouched.ids, nullptr);
}

TEST(MatrixDataColorMapIds, GroupsCountedPerInterval)
{
    std::unique_ptr<MatrixData> table(leaf("Thickness", {0.0, 10.0}));
    int intervals = 5;
    QMap<int, QVariant> labels;
    QMap<int, QColor> idColors;
    std::vector<std::vector<int>> counts;
    table->createColorMapSymbolIDs(labels, idColors, intervals, {{1.0, 3.0, 9.5}, {0.0}}, counts);
    EXPECT_EQ(table->colorMapStepSize(), 2.0);
    EXPECT_EQ(intervals, 5);
    EXPECT_EQ(counts, (std::vector<std::vector<int>> {{1, 1, 0, 0, 1}, {1, 0, 0, 0, 0}}));
    EXPECT_EQ(labels.value(1), QVariant("0.000 ~ 2.000"));
    EXPECT_EQ(labels.value(5), QVariant("8.000 ~ 10.000"));
    EXPECT_EQ(idColors.size(), 5);
}

TEST(MatrixDataColorMapIds, NoIntervalsGiveNoCountedClasses)
{
    // A zero range over zero intervals: the step is undefined and the map stays empty.
    std::unique_ptr<MatrixData> flat(leaf("Flat", {2.0, 2.0}));
    int intervals = 0;
    QMap<int, QVariant> labels {{3, "kept"}};
    QMap<int, QColor> idColors;
    std::vector<std::vector<int>> counts {{1}};
    flat->createColorMapSymbolIDs(labels, idColors, intervals, {{1.0}}, counts);
    EXPECT_TRUE(std::isnan(flat->colorMapStepSize()));
    EXPECT_EQ(intervals, -1);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(labels.value(3), QVariant("kept"));

    // A real range over zero intervals: an infinite step leaves one stop, so no interval.
    std::unique_ptr<MatrixData> table(leaf("T", {1.0, 2.0}));
    intervals = 0;
    table->createColorMapSymbolIDs(labels, idColors, intervals, {{1.0}}, counts);
    EXPECT_TRUE(std::isinf(table->colorMapStepSize()));
    EXPECT_EQ(intervals, 0);
    EXPECT_EQ(counts, (std::vector<std::vector<int>> {{}}));
    EXPECT_EQ(labels.keys(), (QList<int> {0}));
}

} // namespace
