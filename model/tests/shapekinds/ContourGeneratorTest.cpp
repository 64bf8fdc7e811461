#include "model/geo/geo_shapes/ContourGenerator.h"
#include "model/attribute/Real.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/meshes/MeshFixtures.h"

#include "base/qt/matrixdata/ContourSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

// A grid of unit cells over [-n, n]², heights from f.
std::shared_ptr<GeoTriangleMesh> surface(int n, const std::function<double(double, double)>& f)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    meshfixtures::addGrid(*mesh, 2 * n, 2 * n, -n, -n);
    for (std::uint64_t i = 0; i < mesh->numberVertices(); ++i) {
        const Point3<double> p = mesh->getVertexByIndex(i);
        mesh->setVertexZByIndex(i, f(p.x(), p.y()));
    }
    return mesh;
}

double hill(double x, double y)
{
    return 10.0 - std::fabs(x) - std::fabs(y);
}

// Reaches the chain joining, which the generator keeps to itself.
class Joiner : public ContourGenerator
{
public:
    using ContourGenerator::joinContourSegments;
};

} // namespace

TEST(ContourGeneratorTest, AClosedIsoLineAroundAHill)
{
    const auto mesh = surface(4, hill);
    const auto line = ContourGenerator().contourMesh(mesh, 7.5, nullptr);
    ASSERT_EQ(line->numberPolylines(), 1);
    const auto& keys = line->polylineKeys(0);
    ASSERT_GT(keys.size(), 4u);
    EXPECT_EQ(line->getVertexByKey(keys.front()), line->getVertexByKey(keys.back()));
    // Every point lies at the level and on the diamond |x| + |y| = 2.5.
    for (std::uint64_t k : keys) {
        const Point3<double>& p = line->getVertexByKey(k);
        EXPECT_EQ(p.z(), 7.5);
        EXPECT_NEAR(std::fabs(p.x()) + std::fabs(p.y()), 2.5, 1e-9);
    }
}

TEST(ContourGeneratorTest, TwoHillsGiveTwoLinesAndMissedLevelsStayEmpty)
{
    const auto mesh = surface(6, [](double x, double y) { return std::max(hill(x + 3, y), hill(x - 3, y)); });
    const auto lines = ContourGenerator().contourMesh(mesh, {9.5, 8.5, 50.0}, nullptr, nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->numberPolylines(), 2);
    EXPECT_EQ(lines[1]->numberPolylines(), 2);
    EXPECT_EQ(lines[2]->numberPolylines(), 0);
    EXPECT_EQ(lines[2]->numberVertices(), 0u);
}

TEST(ContourGeneratorTest, AttributesAreContouredOnTheSurface)
{
    // The attribute is x; the surface a slope in y: the line x = 0.5 runs
    // across at the surface's own heights.
    const auto mesh = surface(2, [](double, double y) { return 2.0 * y; });
    auto values = std::make_shared<attribute::RealContainer>("Value");
    for (std::uint64_t i = 0; i < mesh->numberVertices(); ++i)
        values->setValue(mesh->getVertexKeyFromIndex(i), QVariant(mesh->getVertexByIndex(i).x()));
    const auto line = ContourGenerator().contourMesh(mesh, 0.5, values);
    ASSERT_EQ(line->numberPolylines(), 1);
    for (std::uint64_t k : line->polylineKeys(0)) {
        const Point3<double>& p = line->getVertexByKey(k);
        EXPECT_NEAR(p.x(), 0.5, 1e-9);
        EXPECT_NEAR(p.z(), 2.0 * p.y(), 1e-9);
    }

    // A corner without a value drops its triangles: (1, 0), on the line's way.
    values->attribute_erase(mesh->getVertexKeyFromIndex(13));
    const auto gap = ContourGenerator().contourMesh(mesh, 0.5, values);
    EXPECT_GT(gap->numberVertices(), 0u);
    EXPECT_LT(gap->numberVertices(), line->numberVertices());
}

TEST(ContourGeneratorTest, MeshContoursFollowTheSettings)
{
    const auto mesh = surface(4, hill);
    rkBase::ContourSettings settings;
    settings.base(6.5);
    settings.increment(1.0);
    settings.top(9.0);
    const auto lines = mesh->contours(settings);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_EQ(line->numberPolylines(), 1);
    settings.attribute("Value");
    EXPECT_TRUE(mesh->contours(settings).empty());
}

TEST(ContourGeneratorTest, ChainsJoinAtSharedEnds)
{
    Joiner joiner;
    // Two chains sharing their first numbers join through it once.
    QList<QList<int>> chains {{1, 2}, {1, 3}};
    auto joined = joiner.joinContourSegments(chains);
    EXPECT_TRUE(chains.isEmpty());
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined[0], (QList<int> {3, 1, 2}));

    // A closed chain stays by itself; the chains after it still join each
    // other, also the one taken up next with the one right behind it.
    QList<QList<int>> more {{0, 1, 2, 0}, {5, 6}, {6, 7}, {9, 10}};
    joined = joiner.joinContourSegments(more);
    ASSERT_EQ(joined.size(), 3);
    EXPECT_EQ(joined[0], (QList<int> {0, 1, 2, 0}));
    EXPECT_EQ(joined[1], (QList<int> {5, 6, 7}));
    EXPECT_EQ(joined[2], (QList<int> {9, 10}));

    QList<QList<int>> none;
    EXPECT_TRUE(joiner.joinContourSegments(none).isEmpty());
}

TEST(ContourGeneratorTest, DefaultLevelsGiveAtLeastTenRoundIntervals)
{
    attr_test::TestModel model;
    rkBase::ContourSettings settings;
    ASSERT_TRUE(ContourGenerator::defaultContourSettings(100.0, 1000.0, settings, model));
    EXPECT_NEAR(settings.base(), 100.0, 1e-9);
    EXPECT_NEAR(settings.increment(), 100.0, 1e-9);
    EXPECT_NEAR(settings.top(), 1100.0, 1e-9);

    // One height of 0 works on the range 0 to 1: step 0.1, eleven intervals.
    ASSERT_TRUE(ContourGenerator::defaultContourSettings(0.0, 0.0, settings, model));
    EXPECT_NEAR(settings.base(), 0.1, 1e-12);
    EXPECT_NEAR(settings.increment(), 0.1, 1e-12);
    EXPECT_NEAR(settings.top(), 1.2, 1e-12);

    // A single negative height reaches up to 0 rather than below itself.
    ASSERT_TRUE(ContourGenerator::defaultContourSettings(-50.0, -50.0, settings, model));
    EXPECT_LE(settings.base(), -50.0);
    EXPECT_GE(settings.top(), 0.0);
    EXPECT_GT(settings.increment(), 0.0);

    rkBase::ContourSettings untouched;
    untouched.base(7.0);
    EXPECT_FALSE(ContourGenerator::defaultContourSettings(2.0, 1.0, untouched, model));
    EXPECT_FALSE(ContourGenerator::defaultContourSettings(BoundingBox<double>(), untouched, model));
    EXPECT_EQ(untouched.base(), 7.0);

    const auto mesh = surface(4, hill);
    ASSERT_TRUE(ContourGenerator::defaultContourSettings(mesh.get(), settings, model));
    EXPECT_GT(settings.increment(), 0.0);
    EXPECT_LE(settings.base(), 2.0 + settings.increment());
}
