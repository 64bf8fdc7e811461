// Statistics, frequency tables, interpolation and orientation helpers of attribute tables.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataRestore;

// Angles and sums of a few terms: agreement to 1e-4 degrees is what the
// published values carry; sums of small integers are exact.
constexpr double degrees = 1e-4;

std::unique_ptr<MatrixData> column(std::initializer_list<QVariant> values)
{
    return std::unique_ptr<MatrixData>(leaf("Values", values));
}

boost::dynamic_bitset<> rowsOf(size_t size, std::initializer_list<size_t> rows)
{
    boost::dynamic_bitset<> selection(size);
    for (size_t r : rows)
        selection.set(r);
    return selection;
}

// ---- Minimum, maximum, mean ----

TEST(MatrixDataStatistics, ColumnScanSkipsNullCellsAndUnselectedRows)
{
    auto table = column({4.0, QVariant(), -2.0, 10.0});
    double mn = 7, mx = 7, sum = 7;
    int count = 7;
    table->getMinMaxForColumn(0, mn, mx, sum, count, boost::dynamic_bitset<>());
    EXPECT_EQ(mn, -2.0);
    EXPECT_EQ(mx, 10.0);
    EXPECT_EQ(sum, 12.0);
    EXPECT_EQ(count, 3);

    // A selection shorter than the table leaves the rows beyond it out.
    table->getMinMaxForColumn(0, mn, mx, sum, count, rowsOf(3, {0, 1, 2}));
    EXPECT_EQ(mx, 4.0);
    EXPECT_EQ(count, 2);

    MatrixData empty("E", 0, 1, QVariant::Double, true);
    empty.getMinMaxForColumn(0, mn, mx, sum, count, boost::dynamic_bitset<>());
    EXPECT_EQ(count, 2); // left as they were
}

TEST(MatrixDataStatistics, SetMinMaxStoresDoublesOrNulls)
{
    auto table = column({1.0, 2.0, 6.0});
    table->setMinMax(0, rowsOf(3, {1, 2}));
    EXPECT_EQ(table->minValue(), QVariant(2.0));
    EXPECT_EQ(table->meanValue(), QVariant(4.0));
    EXPECT_EQ(table->maxValue(), QVariant(6.0));

    table->setMinMax(0, rowsOf(2, {0})); // wrong size: nothing
    EXPECT_EQ(table->minValue(), QVariant(2.0));
    table->setMinMax(1, boost::dynamic_bitset<>()); // no such column: nothing
    EXPECT_EQ(table->minValue(), QVariant(2.0));

    table->setMinMax(0, std::vector<int> {0, 7}); // rows outside select nothing
    EXPECT_EQ(table->maxValue(), QVariant(1.0));
    table->setMinMax(0, std::vector<int>());
    EXPECT_EQ(table->meanValue(), QVariant(3.0));

    auto nulls = column({QVariant(), QVariant()});
    nulls->setMinValue(5.0);
    nulls->setMinMax(0, boost::dynamic_bitset<>());
    EXPECT_TRUE(nulls->minValue().isNull());
    EXPECT_TRUE(nulls->meanValue().isNull());

    std::unique_ptr<MatrixData> text(leaf("Text", {"a"}, QVariant::String));
    text->setMinValue("keep");
    text->setMinMax(0, boost::dynamic_bitset<>());
    EXPECT_EQ(text->minValue(), QVariant("keep"));
}

TEST(MatrixDataStatistics, MinMaxOverAllColumns)
{
    MatrixData table("T", 2, 2, QVariant::Double, true);
    table.setValue(0, 0, 1.0);
    table.setValue(1, 1, 5.0);
    table.setValue(0, 1, -3.0);
    double mn = 0, mean = 0, mx = 0;
    EXPECT_TRUE(table.getMinMax(mn, mean, mx, boost::dynamic_bitset<>()));
    EXPECT_EQ(mn, -3.0);
    EXPECT_EQ(mx, 5.0);
    EXPECT_EQ(mean, 1.0);

    MatrixData nulls("N", 3, 1, QVariant::Double, true);
    mn = mean = mx = 9;
    EXPECT_FALSE(nulls.getMinMax(mn, mean, mx, boost::dynamic_bitset<>()));
    EXPECT_EQ(mn, 0.0);
    EXPECT_EQ(mean, 0.0);
    EXPECT_EQ(mx, 0.0);
}

TEST(MatrixDataStatistics, PopulationStandardDeviation)
{
    EXPECT_DOUBLE_EQ(column({2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0})->standardDeviation(), 2.0);
    EXPECT_DOUBLE_EQ(column({2.0, QVariant(), 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0})->standardDeviation(), 2.0);
    EXPECT_EQ(column({QVariant()})->standardDeviation(), 0.0);
}

// ---- Frequency tables ----

struct FrequencyCase
{
    MatrixData::HistogramType type;
    QList<QVariant> column0;
};

class MatrixDataFrequency : public ::testing::TestWithParam<FrequencyCase>
{
};

TEST_P(MatrixDataFrequency, BinsOfWidthOne)
{
    const FrequencyCase& c = GetParam();
    auto table = column({1.0, 2.0, 3.0, 4.0});
    table->setColor(Qt::darkCyan);
    double width = 1.0;
    std::unique_ptr<MatrixData> result(table->newFrequencyData(width, c.type, {}, nullptr, true, true));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name(), "Values");
    EXPECT_EQ(result->color(), QColor(Qt::darkCyan));
    EXPECT_EQ(result->rowCount(), 5);
    EXPECT_EQ(result->columnCount(), 4);
    EXPECT_EQ(result->validValueRowCount(), 4);
    EXPECT_EQ(column0(*result), c.column0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(result->toDouble(i, 2), i);
        EXPECT_EQ(result->toDouble(i, 3), i + 1);
        if (c.type == MatrixData::CumulativeRelativeFrequency)
            EXPECT_EQ(result->toDouble(i, 1), i + 1);
        else
            EXPECT_FALSE(result->value(i, 1).isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MatrixDataFrequency,
    ::testing::Values(FrequencyCase {MatrixData::Frequency, {0, 1, 1, 1, 1}},
        FrequencyCase {MatrixData::RelativeFrequency, {0.0, 25.0, 25.0, 25.0, 25.0}},
        FrequencyCase {MatrixData::CumulativeRelativeFrequency, {0.0, 25.0, 50.0, 75.0, 100.0}}));

TEST(MatrixDataFrequencyTable, StartMovesAboveZeroUnlessKept)
{
    auto table = column({0.00005, 0.9});
    double width = 0.5;
    std::unique_ptr<MatrixData> moved(
        table->newFrequencyData(width, MatrixData::Frequency, {}, nullptr, true, false));
    EXPECT_DOUBLE_EQ(moved->toDouble(0, 2), 0.0001);
    // 0.00005 lies below the start but less than one width: truncation puts it in bin 0.
    EXPECT_EQ(moved->value(0, 0), QVariant(1));

    std::unique_ptr<MatrixData> kept(
        table->newFrequencyData(width, MatrixData::Frequency, {}, nullptr, true, true));
    EXPECT_DOUBLE_EQ(kept->toDouble(0, 2), 0.00005 - 0.5);
}

TEST(MatrixDataFrequencyTable, AutomaticWidthMakesFiftyBins)
{
    auto table = column({0.0, 49.0});
    double width = 99999.0;
    std::unique_ptr<MatrixData> result(
        table->newFrequencyData(width, MatrixData::Frequency, {}, nullptr, true, true));
    EXPECT_DOUBLE_EQ(width, 1.0);
    EXPECT_EQ(result->rowCount(), 50);
}

TEST(MatrixDataFrequencyTable, BothDirectionsCountTheOppositeAngleToo)
{
    auto table = column({10.0, 200.0});
    double width = 90.0;
    std::unique_ptr<MatrixData> result(
        table->newFrequencyData(width, MatrixData::Frequency, {}, nullptr, false, true));
    EXPECT_EQ(result->toDouble(0, 2), -80.0);
    EXPECT_EQ(column0(*result), (QList<QVariant> {0, 2, 0, 2}));
    EXPECT_EQ(result->validValueRowCount(), 4);
}

TEST(MatrixDataFrequencyTable, OutlierFlagsAndBinValues)
{
    MatrixData group("G", -1, -1, QVariant::String, true);
    MatrixData* dip = leaf("Dip", {10.0, 20.0, 30.0});
    MatrixData* flags = leaf("ZADO", {false, true, QVariant()}, QVariant::Bool);
    group.appendChild(dip, false);
    group.appendChild(flags, false);
    std::unique_ptr<MatrixData> names(leaf("Name", {"a", "b", "c"}, QVariant::String));

    std::vector<std::vector<QVariant>> binValues(1); // lists are appended after existing ones
    std::unique_ptr<MatrixData> result(dip->newFrequencyData(
        10.0, 3, 10.0, MatrixData::Frequency, {}, names.get(), &group, binValues, true));
    EXPECT_EQ(column0(*result), (QList<QVariant> {1, 0, 1}));
    ASSERT_EQ(binValues.size(), 4u);
    EXPECT_EQ(binValues[1], (std::vector<QVariant> {"a"}));
    EXPECT_EQ(binValues[3], (std::vector<QVariant> {"c"}));

    // Selected rows only.
    std::vector<std::vector<QVariant>> none;
    std::unique_ptr<MatrixData> first(
        dip->newFrequencyData(10.0, 3, 10.0, MatrixData::Frequency, {0}, nullptr, nullptr, none, true));
    EXPECT_EQ(column0(*first), (QList<QVariant> {1, 0, 0}));
}

TEST(MatrixDataFrequencyTable, NoCountedValueGivesZeroPercentages)
{
    auto table = column({100.0});
    std::vector<std::vector<QVariant>> none;
    for (auto type : {MatrixData::RelativeFrequency, MatrixData::CumulativeRelativeFrequency}) {
        std::unique_ptr<MatrixData> result(
            table->newFrequencyData(1.0, 3, 0.0, type, {}, nullptr, nullptr, none, true));
        EXPECT_EQ(result->validValueRowCount(), 0);
        EXPECT_EQ(column0(*result), (QList<QVariant> {0.0, 0.0, 0.0}));
    }
    // A single value gives a zero width: the value lands in no bin, nothing divides by zero.
    auto single = column({5.0});
    double width = 99999.0;
    std::unique_ptr<MatrixData> flat(
        single->newFrequencyData(width, MatrixData::RelativeFrequency, {}, nullptr, true, true));
    EXPECT_EQ(width, 0.0);
    for (int i = 0; i < flat->rowCount(); ++i)
        EXPECT_FALSE(std::isnan(flat->toDouble(i, 0)));
}

TEST(MatrixDataFrequencyTable, NonNumericAndEmptyTables)
{
    std::unique_ptr<MatrixData> text(leaf("Text", {"a"}, QVariant::String));
    double width = 1.0;
    std::unique_ptr<MatrixData> result(
        text->newFrequencyData(width, MatrixData::Frequency, {}, nullptr, true, true));
    EXPECT_EQ(result->name(), "No Scalar Value(s)");
    EXPECT_EQ(result->rowCount(), -1);
    EXPECT_EQ(result->value(0, 0), QVariant("No Scalar Value(s)"));

    MatrixData empty("E", 0, 1, QVariant::Double, true);
    EXPECT_EQ(empty.newFrequencyData(width, MatrixData::Frequency, {}, nullptr, true, true), nullptr);
}

TEST(MatrixDataFrequencyTable, FindIntervalIncludesTheLastUpperEnd)
{
    int counts[3] = {0, 0, 0};
    double lower[3], upper[3];
    EXPECT_EQ(MatrixData::findInterval(6.0, 3, 0.0, 2.0, counts, lower, upper), 2);
    EXPECT_EQ(MatrixData::findInterval(7.0, 3, 0.0, 2.0, counts, lower, upper), -1);
    EXPECT_EQ(MatrixData::findInterval(2.0, 3, 0.0, 2.0, counts, lower, upper), 1);
    EXPECT_EQ(MatrixData::findInterval(1.0, 0, 0.0, 2.0, counts, lower, upper), -1);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(lower[2], 4.0);
    EXPECT_EQ(upper[2], 6.0);
}

// ---- Interpolation and averaging ----

TEST(MatrixDataInterpolation, LinearBetweenRowsAndClampedOutside)
{
    MatrixData table("T", 3, 2, QVariant::Double, true);
    const double xs[] = {0, 10, 20}, ys[] = {0, 100, 400};
    for (int r = 0; r < 3; ++r) {
        table.setValue(r, 0, xs[r]);
        table.setValue(r, 1, ys[r]);
    }
    EXPECT_DOUBLE_EQ(table.getInterpolationValue(5, 0, 1), 50.0);
    EXPECT_DOUBLE_EQ(table.getInterpolationValue(15, 0, 1), 250.0);
    EXPECT_DOUBLE_EQ(table.getInterpolationValue(-1, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(table.getInterpolationValue(25, 0, 1), 400.0);
    table.setValue(1, 0, 0.00001); // two X values closer than 0.00005
    EXPECT_EQ(table.getInterpolationValue(0.000005, 0, 1), 99999.0);
    MatrixData one("One", 1, 2, QVariant::Double, true);
    EXPECT_EQ(one.getInterpolationValue(0, 0, 1), 99999.0);
}

TEST(MatrixDataInterpolation, FillsTheRowsBetweenAndRecordsThem)
{
    auto table = column({1.0, 7.0, 7.0, 7.0, 9.0});
    MatrixDataRestore record;
    table->interpolate(4, 0, 0, &record);
    EXPECT_EQ(column0(*table), (QList<QVariant> {1.0, 3.0, 5.0, 7.0, 9.0}));
    EXPECT_EQ(record.rows(), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(record.values(), (std::vector<QVariant> {7.0, 7.0, 7.0}));
}

TEST(MatrixDataInterpolation, ReduceToAveragedMeansRunsOfEqualKeys)
{
    MatrixData table("Log", 6, 2, QVariant::Double, true);
    const double keys[] = {1, 1, 2, 2, 2, 3}, values[] = {10, 20, 30, 40, 50, 60};
    for (int r = 0; r < 6; ++r) {
        table.setValue(r, 0, keys[r]);
        table.setValue(r, 1, values[r]);
    }
    std::unique_ptr<MatrixData> result(table.reduceToAveraged(0, 1));
    EXPECT_EQ(result->name(), "Log");
    ASSERT_EQ(result->rowCount(), 3);
    EXPECT_EQ(result->columnCount(), 2);
    const double expected[3][2] = {{1, 15}, {2, 40}, {3, 60}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(result->toDouble(r, 0), expected[r][0]);
        EXPECT_DOUBLE_EQ(result->toDouble(r, 1), expected[r][1]);
    }
}

// ---- Orientation ----

TEST(MatrixDataOrientation, ResultantMeanDirection)
{
    double length = -1;
    EXPECT_NEAR(column({30.0, 60.0})->resultantMeanDirection(length, {}), 45.0, degrees);
    EXPECT_NEAR(length, std::cos(15.0 * M_PI / 180.0), 1e-12);
    EXPECT_NEAR(column({120.0, 150.0})->resultantMeanDirection(length, {}), 135.0, degrees);
    EXPECT_NEAR(column({300.0, 330.0})->resultantMeanDirection(length, {}), 315.0, degrees);
    EXPECT_NEAR(column({30.0, 60.0, 170.0})->resultantMeanDirection(length, {0, 1}), 45.0, degrees);
    length = -1;
    EXPECT_EQ(column({90.0, 90.0, 90.0})->resultantMeanDirection(length, {}), 99999.0);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(column({QVariant()})->resultantMeanDirection(length, {}), 99999.0);
}

TEST(MatrixDataOrientation, PlungeAndAzimuthOfAPitchedLine)
{
    double plunge = 0, azimuth = 0;
    MatrixData::plungeAndAzimuth(plunge, azimuth, 30, 180, 30);
    EXPECT_NEAR(plunge, 14.4775, degrees);
    EXPECT_NEAR(azimuth, 116.5651, degrees);
    MatrixData::plungeAndAzimuth(plunge, azimuth, 30, 180, 30, "W");
    EXPECT_NEAR(azimuth, 243.4349, degrees);
    MatrixData::plungeAndAzimuth(plunge, azimuth, 30, 180, 30, "East");
    EXPECT_NEAR(azimuth, 116.5651, degrees);
    // Dip direction 80: strike 350, senses N and W add the angle, and the sum wraps.
    MatrixData::plungeAndAzimuth(plunge, azimuth, 30, 80, 30, "N");
    EXPECT_NEAR(azimuth, 350 + 26.5651 - 360, degrees);
    MatrixData::plungeAndAzimuth(plunge, azimuth, 30, 80, 30, "South");
    EXPECT_NEAR(azimuth, 350 + 180 - 26.5651 - 360, degrees);
    MatrixData::plungeAndAzimuth(plunge, azimuth, 90, 200, 90);
    EXPECT_NEAR(plunge, 90.0, 1e-9);
}

TEST(MatrixDataOrientation, PointInPolygonByWindingAngle)
{
    std::unique_ptr<MatrixData> square(
        leaf("Outline", {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)}, QVariant::PointF));
    EXPECT_TRUE(square->pointInOrOut(QPointF(5, 5)));
    EXPECT_FALSE(square->pointInOrOut(QPointF(15, 5)));
    EXPECT_TRUE(square->pointInOrOut(QPointF(0, 0)));
    std::unique_ptr<MatrixData> points(leaf("Points", {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
    EXPECT_FALSE(points->pointInOrOut(QPointF(5, 1)));
}

TEST(MatrixDataOrientation, ValidDataNeedsAFilledRow)
{
    EXPECT_FALSE(MatrixData("E", 0, 1, QVariant::Double, true).hasValidData());
    std::unique_ptr<MatrixData> blanks(leaf("B", {"", QVariant()}, QVariant::String));
    EXPECT_FALSE(blanks->hasValidData());
    std::unique_ptr<MatrixData> some(leaf("S", {"", "x"}, QVariant::String));
    EXPECT_TRUE(some->hasValidData());
}

} // namespace
