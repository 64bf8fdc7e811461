// Iso-lines and bands through triangles, the regression line and the moments of inertia.

#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;

// Points on the triangle (0, 0), (10, 0), (0, 10) are sums of halves and
// quarters of its corners: exact in binary, so the tolerance only absorbs
// the division by the value span.
constexpr double tolerance = 1e-12;

struct Triangle
{
    double x[3] = {0, 10, 0};
    double y[3] = {0, 0, 10};
    double z[3] = {0, 0, 20};
};

using Points = std::vector<QPointF>;

Points isoline(double v0, double v1, double v2, double level)
{
    Triangle t;
    double v[3] = {v0, v1, v2};
    double outX[3], outY[3];
    int count = -1;
    MatrixData::calculateIsoline(t.x, t.y, v, level, outX, outY, count);
    Points points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(outX[i], outY[i]);
    return points;
}

void expectPoints(const Points& actual, const Points& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), tolerance) << "point " << i;
    }
}

TEST(MatrixDataContours, IsolineCrossesEdgesAndCorners)
{
    // Halfway along edges 0-1 and 2-0.
    expectPoints(isoline(0, 10, 10, 5), {{5, 0}, {0, 5}});
    // The crossing of edge 1-2, then corner 0.
    expectPoints(isoline(5, 0, 10, 5), {{5, 5}, {0, 0}});
    // A level along edge 0-1: corner 1 then corner 0.
    expectPoints(isoline(5, 5, 0, 5), {{10, 0}, {0, 0}});
    expectPoints(isoline(5, 5, 0, 2), {{4, 6}, {0, 6}});
    // A flat triangle at the level, a level touching one corner only, a level outside.
    expectPoints(isoline(5, 5, 5, 5), {});
    expectPoints(isoline(5, 0, 0, 5), {});
    expectPoints(isoline(0, 1, 2, 7), {});
}

TEST(MatrixDataContours, IsolineIn3DInterpolatesHeights)
{
    Triangle t;
    double v[3] = {0, 10, 10};
    double outX[3], outY[3], outZ[3];
    int count = 0;
    MatrixData::calculateIsoline(t.x, t.y, t.z, v, 5, outX, outY, outZ, count);
    ASSERT_EQ(count, 2);
    EXPECT_NEAR(outZ[0], 0.0, tolerance);
    EXPECT_NEAR(outX[1], 0.0, tolerance);
    EXPECT_NEAR(outZ[1], 10.0, tolerance);
}

Points band(double v0, double v1, double v2, double low, double high)
{
    Triangle t;
    double v[3] = {v0, v1, v2};
    double outX[6], outY[6];
    int count = -1;
    MatrixData::calculatePolygon(t.x, t.y, v, low, high, outX, outY, count);
    Points points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(outX[i], outY[i]);
    return points;
}

TEST(MatrixDataContours, BandPolygonFollowsTheEdges)
{
    // Edge 0-1 up to corner 1, edge 1-2 from corner 1, edge 2-0 downwards.
    expectPoints(band(0, 10, 20, 5, 15), {{5, 0}, {10, 0}, {10, 0}, {5, 5}, {0, 7.5}, {0, 2.5}});
    expectPoints(band(5, 5, 5, 0, 5), {{0, 0}, {10, 0}, {0, 10}});
    expectPoints(band(5, 5, 5, 6, 9), {});
    expectPoints(band(0, 10, 20, 30, 40), {});
    // A flat edge on the lower level is part of the outline.
    expectPoints(band(5, 5, 25, 5, 15), {{0, 0}, {10, 0}, {10, 0}, {5, 5}, {0, 5}, {0, 0}});
}

// ---- Point statistics ----

std::unique_ptr<MatrixData> points(std::initializer_list<QPointF> values)
{
    std::vector<QVariant> cells(values.begin(), values.end());
    auto table
        = std::make_unique<MatrixData>("Points", static_cast<int>(cells.size()), 1, QVariant::PointF, true);
    for (size_t i = 0; i < cells.size(); ++i)
        table->setValue(static_cast<int>(i), 0, cells[i]);
    return table;
}

TEST(MatrixDataRegression, StraightLineAndVerticalData)
{
    double slope = 9, intercept = 9, correlation = 9;
    auto line = points({{1, 2}, {2, 4}, {3, 6}});
    line->setMinValue(QPointF(1, 2));
    line->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_NEAR(slope, 2.0, 1e-12);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_NEAR(correlation, 1.0, 1e-12);

    auto vertical = points({{1, 1}, {1, 5}});
    vertical->setMinValue(QPointF(1, 1));
    vertical->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_EQ(slope, 99999.0);
    EXPECT_EQ(intercept, 3.0);
    EXPECT_EQ(correlation, 0.0);
}

TEST(MatrixDataRegression, DegenerateDataGiveNoNumbersOutOfRange)
{
    double slope = 9, intercept = 9, correlation = 9;
    auto empty = points({});
    empty->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 0.0);

    auto level = points({{0, 3}, {1, 3}, {2, 3}});
    level->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 3.0);
    EXPECT_EQ(correlation, 0.0);

    auto throughOrigin = points({{0, 0}, {1, 1}, {2, 2}});
    throughOrigin->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_NEAR(slope, 1.0, 1e-12); // the origin is a point, not a missing value

    auto single = points({{4, 7}});
    single->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 7.0);

    auto beyondValid = points({{1, 1}, {2, 2}, {3, 30}});
    beyondValid->setValidValueRowCount(2); // only the valid rows count
    beyondValid->calculateRegressionLine(slope, intercept, correlation);
    EXPECT_NEAR(slope, 1.0, 1e-12);
}

TEST(MatrixDataMoments, EigenvaluesOfTheInertiaMatrix)
{
    double first = 9, second = 9, third = 9;
    auto none = points({});
    none->calculateMomentsOfInertia(first, second, third);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(third, 0.0);

    // Two horizontal lines pointing north and east: direction cosines (1, 0, 0) and (0, 1, 0).
    auto lines = points({{0, 0}, {0, 90}});
    lines->calculateMomentsOfInertia(first, second, third);
    EXPECT_NEAR(first, 1.0, 1e-12);
    EXPECT_NEAR(second, 1.0, 1e-12);
    EXPECT_NEAR(third, 2.0, 1e-12);
}

} // namespace
