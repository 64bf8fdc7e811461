#include "MeshFixtures.h"

#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using meshfixtures::addGrid;

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// Runs every test body once serially and once on the pool.
class MeasuresTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        auto& app = nquarex::housekeeping::ApplicationManager::instance();
        m_before = app.useMultiThreading();
        app.setUseMultiThreading(GetParam());
    }
    void TearDown() override { nquarex::housekeeping::ApplicationManager::instance().setUseMultiThreading(m_before); }

private:
    bool m_before = false;
};

GeoTriangleMesh rightTriangle()
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(1, 0, 0));
    mesh.addVertex(Point3<double>(0, 1, 0));
    mesh.addTriangle(0, 1, 2);
    mesh.updateAdjacencyData(false);
    return mesh;
}

} // namespace

TEST_P(MeasuresTest, EmptyMeshGivesTheStartValues)
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(1, 0, 0));
    EXPECT_EQ(mesh.area(), 0.0);
    EXPECT_FALSE(mesh.areaGreaterThan(-1.0));
    EXPECT_FALSE(mesh.mapAreaGreaterThan(-1.0));
    EXPECT_EQ(mesh.maximumArea(Point3<double>(0, 0, 1), {}), 0.0);
    EXPECT_EQ(mesh.averageNormal(), Point3<double>(0, 0, 0));
    std::vector<Point3<double>> normals;
    mesh.vertexNormals(normals);
    EXPECT_EQ(normals, std::vector<Point3<double>>(2, Point3<double>(0, 0, 0)));
    std::map<quint64, double> sums;
    mesh.edgeAngleSumMap(sums);
    EXPECT_EQ(sums, (std::map<quint64, double> {{0, 0.0}, {1, 0.0}}));
    double average = -1, minimum = 0, maximum = 0;
    mesh.edgeLengthAverageLongestEdge(average);
    EXPECT_EQ(average, 0.0);
    mesh.edgeLengthMinMaxAverage(minimum, maximum, average, false);
    EXPECT_EQ(minimum, kLargest);
    EXPECT_EQ(maximum, kSmallestNormal);
    EXPECT_EQ(average, 0.0);
    mesh.faceSizeMinMaxAverage(minimum, maximum, average);
    EXPECT_EQ(minimum, kLargest);
    // The two ways differ here only. Whether the pool takes the work is
    // decided by its load at the call, so the parallel setting may still
    // run serially.
    if (GetParam())
        EXPECT_TRUE(maximum == -kLargest || maximum == kSmallestNormal) << maximum;
    else
        EXPECT_EQ(maximum, kSmallestNormal);
    EXPECT_EQ(average, 0.0);
}

TEST_P(MeasuresTest, RightTriangleMeasures)
{
    GeoTriangleMesh mesh = rightTriangle();
    EXPECT_DOUBLE_EQ(mesh.area(), 0.5);
    EXPECT_TRUE(mesh.mapAreaGreaterThan(0.49));
    EXPECT_FALSE(mesh.areaGreaterThan(0.5));
    EXPECT_DOUBLE_EQ(mesh.maximumArea(Point3<double>(0, 0, 1), {}), 0.5);
    EXPECT_DOUBLE_EQ(mesh.maximumArea(Point3<double>(0, 0, -1), {}), 0.5);
    EXPECT_EQ(mesh.maximumArea(Point3<double>(0, 0, 1), QSet<quint64> {42}), 0.0);
    const auto& t = mesh.keyTriangle(0);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(0, t), M_PI / 2);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(1, t), M_PI / 4);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(7, t), M_PI / 4);
    double minimum, maximum, average;
    mesh.edgeLengthMinMaxAverage(minimum, maximum, average, false);
    EXPECT_DOUBLE_EQ(minimum, 1.0);
    EXPECT_DOUBLE_EQ(maximum, 1.4142135623730951);
    EXPECT_DOUBLE_EQ(average, 1.1547005383792515);
    mesh.edgeLengthAverageLongestEdge(average);
    EXPECT_DOUBLE_EQ(average, 1.1547005383792515);
    mesh.faceSizeMinMaxAverage(minimum, maximum, average);
    EXPECT_DOUBLE_EQ(minimum, 1.308077670527261);
    EXPECT_DOUBLE_EQ(average, 1.308077670527261);
    EXPECT_EQ(mesh.averageNormal(), Point3<double>(0, 0, 1));
    EXPECT_EQ(mesh.averageFaceNormal(QSet<quint64> {0}), Point3<double>(0, 0, 1));
}

TEST_P(MeasuresTest, SquareEdgesWithAndWithoutTheBoundaryFlag)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 1, 1, 0, 0);
    mesh.updateAdjacencyData(false);
    double minimum, maximum, average;
    mesh.edgeLengthMinMaxAverage(minimum, maximum, average, true);
    EXPECT_DOUBLE_EQ(minimum, 1.0);
    EXPECT_DOUBLE_EQ(maximum, 1.0);
    EXPECT_DOUBLE_EQ(average, 1.0);
    mesh.edgeLengthMinMaxAverage(minimum, maximum, average, false);
    EXPECT_DOUBLE_EQ(maximum, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(average, 1.1547005383792515);
}

TEST_P(MeasuresTest, AnglesAroundAFlatInteriorVertexSumToAFullTurn)
{
    GeoTriangleMesh mesh;
    addGrid(mesh, 2, 2, 0, 0);
    // Vertex 4 is the centre of the 3 by 3 nodes.
    EXPECT_NEAR(mesh.sumOfEdgeAnglesAtVertex(4), 2 * M_PI, 1e-12);
    std::map<quint64, double> sums;
    mesh.edgeAngleSumMap(sums);
    EXPECT_NEAR(sums.at(4), 2 * M_PI, 1e-12);
    EXPECT_NEAR(sums.at(0), M_PI / 2, 1e-12);
    std::vector<Point3<double>> normals;
    mesh.vertexNormals(normals);
    EXPECT_EQ(normals[4], Point3<double>(0, 0, 1));
}

TEST_P(MeasuresTest, SliversAndCollapsedCorners)
{
    GeoTriangleMesh mesh;
    mesh.addVertex(Point3<double>(0, 0, 0));
    mesh.addVertex(Point3<double>(1, 0, 0));
    mesh.addVertex(Point3<double>(0, 0.0018, 0)); // area 0.0009
    mesh.addVertex(Point3<double>(1, 0, 0));      // on top of vertex 1
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 1, 3);
    EXPECT_EQ(mesh.area(), 0.0);
    EXPECT_EQ(mesh.averageNormal(), Point3<double>(0, 0, 0));
    const auto& collapsed = mesh.keyTriangle(1);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(1, collapsed), M_PI);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(2, collapsed), M_PI);
    EXPECT_DOUBLE_EQ(mesh.subtended_angle(0, collapsed), 0.0);
}

TEST_P(MeasuresTest, CurvatureValueSkipsMissingValues)
{
    const GeoTriangleMesh mesh = rightTriangle();
    const auto& t = mesh.keyTriangle(0);
    EXPECT_EQ(mesh.curvatureVal(t, {kLargest, kLargest, kLargest}), kLargest);
    EXPECT_EQ(mesh.curvatureVal(t, {kLargest, 4.0, kLargest}), 4.0);
    EXPECT_EQ(mesh.curvatureVal(t, {1.0, 2.0, 6.0}), 3.0);
    EXPECT_TRUE(mesh.isBoundaryTriangle(0));
    EXPECT_FALSE(mesh.isBoundaryTriangle(5));
}

INSTANTIATE_TEST_SUITE_P(SerialAndParallel, MeasuresTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Parallel" : "Serial"; });
