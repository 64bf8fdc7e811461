#include "model/inc/SelectionFilter.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nquarex::model;
using nquarex::model::geo::geo_shapes::GeoTriangleMesh;

namespace {

constexpr double kPi = 3.14159265358979323846;

class SelectionFilterTest : public ::testing::Test
{
protected:
    // A separate triangle dipping by degrees towards the south.
    std::uint64_t addDipping(GeoTriangleMesh& mesh, double degrees, double x)
    {
        const double a = degrees * kPi / 180.0;
        const auto p0 = mesh.addVertex(Point3<double>(x, 0, 0));
        const auto p1 = mesh.addVertex(Point3<double>(x + 1, 0, 0));
        const auto p2 = mesh.addVertex(Point3<double>(x, std::cos(a), std::sin(a)));
        return mesh.addTriangle(p0, p1, p2);
    }
    std::shared_ptr<Geo> insertMesh(std::shared_ptr<GeoTriangleMesh> mesh)
    {
        mesh->updateAdjacencyData(true);
        auto geo = std::make_shared<Geo>(mesh, std::make_shared<AttributeHandler>(&model().attribute_registry()));
        geo->setName("mesh");
        EXPECT_TRUE(model().insert(geo).second);
        return geo;
    }
    SelectionItemList whole(const std::shared_ptr<Geo>& geo) { return SelectionItemList(geo); }
    static QSet<std::uint64_t> keysOf(const SelectionItemList& list)
    {
        QSet<std::uint64_t> keys;
        for (const SelectionItem& item : list)
            keys.unite(item.keys);
        return keys;
    }
    Model& model() { return document.model(); }

    edit_test::ModelDocument document;
};

} // namespace

TEST_F(SelectionFilterTest, PartsOtherThanFacesAndEmptyInput)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    addDipping(*mesh, 10, 0);
    const auto geo = insertMesh(mesh);
    SelectionFilter empty(model(), SelectionItemList());
    for (const auto part : {Selection::PART_GEO, Selection::PART_VERTEX, Selection::PART_FACE, Selection::PART_CELL})
        EXPECT_TRUE(empty.filter(part).empty());

    SelectionFilter filter(model(), whole(geo));
    filter.setMaxDipFilter(1.0f);
    EXPECT_EQ(filter.filter(Selection::PART_VERTEX), whole(geo));
    EXPECT_TRUE(filter.filter(Selection::PART_GEO).empty());
    EXPECT_TRUE(filter.filter(Selection::PART_MARKER).empty());
}

TEST_F(SelectionFilterTest, WithoutBoundsEveryFacePassesAndInvertedNone)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const QSet<std::uint64_t> all {addDipping(*mesh, 10, 0), addDipping(*mesh, 50, 2), addDipping(*mesh, 80, 4)};
    const auto geo = insertMesh(mesh);
    SelectionFilter filter(model(), whole(geo));
    const SelectionItemList faces = filter.filter(Selection::PART_FACE);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0].part, Selection::PART_FACE);
    EXPECT_EQ(faces[0].keys, all);
    filter.setInverted(true);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
}

TEST_F(SelectionFilterTest, DipAndStrikeRangesWrapWhenMaxIsBelowMin)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto gentle = addDipping(*mesh, 10, 0);
    const auto middle = addDipping(*mesh, 45, 2);
    const auto steep = addDipping(*mesh, 80, 4);
    const auto geo = insertMesh(mesh);
    SelectionFilter filter(model(), whole(geo));
    filter.setMinDipFilter(60);
    filter.setMaxDipFilter(30);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {gentle, steep}));
    filter.setMinDipFilter(30);
    filter.setMaxDipFilter(60);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {middle}));
    filter.clearMaxDipFilter();
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {middle, steep}));
    EXPECT_FLOAT_EQ(filter.maxDipFilter(), 60.0f);

    // All three dip to the south (azimuth 180).
    filter.clearMinDipFilter();
    filter.setMinStrikeFilter(170);
    filter.setMaxStrikeFilter(190);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)).size(), 3);
    filter.setMinStrikeFilter(190);
    filter.setMaxStrikeFilter(170);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
}

TEST_F(SelectionFilterTest, EdgeFacesOnlyWithEdgeBoundsAsksForABoundaryLongestEdge)
{
    // Two triangles sharing their longest edge A-B: each is a boundary face,
    // but its longest edge is interior.
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(10, 0, 0));
    const auto c = mesh->addVertex(Point3<double>(5, 1, 0));
    const auto e = mesh->addVertex(Point3<double>(5, -3, 0));
    const auto upper = mesh->addTriangle(a, b, c);
    const auto lower = mesh->addTriangle(b, a, e);
    const auto geo = insertMesh(mesh);

    SelectionFilter filter(model(), whole(geo));
    filter.setEdgeFacesOnly(true);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {upper, lower}));
    filter.setMaxEdgeLengthFilter(100);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
    filter.setMinAreaFilter(0);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {upper, lower}));
    filter.setMaxEdgeLengthFilter(9);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
    filter.clearMaxEdgeLengthFilter();
    filter.setMaxAreaFilter(10);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {upper}));
}

TEST_F(SelectionFilterTest, TwoEdgesTiedForLongestGiveShapeRatioOne)
{
    const Point3<double> p0(-1, 0, 0), p1(1, 0, 0), p2(0, 3, 0);
    EXPECT_DOUBLE_EQ(triangleShapeRatio(p0, p1, p2), 1.0);
    EXPECT_NEAR(triangleAreaHeron(p0, p1, p2), 3.0, 1e-12);
    // Height 0.5 over a longest edge of 10.
    EXPECT_NEAR(triangleShapeRatio(Point3<double>(0, 0, 0), Point3<double>(10, 0, 0), Point3<double>(3, 0.5, 0)),
        0.05, 1e-12);
    // Below the tolerance the area is 0.
    EXPECT_EQ(triangleAreaHeron(Point3<double>(0, 0, 0), Point3<double>(1e-3, 0, 0), Point3<double>(0, 1e-3, 0)),
        0.0);

    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto key = mesh->addTriangle(mesh->addVertex(p0), mesh->addVertex(p1), mesh->addVertex(p2));
    const auto geo = insertMesh(mesh);
    SelectionFilter filter(model(), whole(geo));
    filter.setAspectRatioFilter(0.5f);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
    filter.setInverted(true);
    EXPECT_EQ(keysOf(filter.filter(Selection::PART_FACE)), (QSet<std::uint64_t> {key}));
}

TEST_F(SelectionFilterTest, FaceItemsKeepTheirOwnKeysAndSkipUnknownOnes)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto first = addDipping(*mesh, 10, 0);
    addDipping(*mesh, 20, 2);
    const auto geo = insertMesh(mesh);
    SelectionItem item(geo);
    item.part = Selection::PART_FACE;
    item.keys = {first, 999};
    SelectionItemList input;
    input.append(item);
    SelectionItem vertices(geo);
    vertices.part = Selection::PART_VERTEX;
    vertices.keys = {0};
    input.append(vertices);
    SelectionFilter filter(model(), input);
    const SelectionItemList faces = filter.filter(Selection::PART_FACE);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0].keys, (QSet<std::uint64_t> {first}));

    model().erase(geo->id(), nullptr);
    EXPECT_TRUE(filter.filter(Selection::PART_FACE).empty());
}

TEST(PointOrientationTest, PlaneDipAzimuthAndRotation)
{
    struct Case
    {
        Point3<double> normal;
        double dip;
        double azimuth;
    };
    const Case cases[] = {
        {Point3<double>(0, 0, 1), 0, 0},
        {Point3<double>(0, 0, -1), 0, 180},
        {Point3<double>(1, 0, 0), 90, 90},
        {Point3<double>(0, -1, 1), 45, 180},
        {Point3<double>(0, 0, 0), 180, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.normal.planeDip(), c.dip, 1e-9) << c.normal.x() << ' ' << c.normal.y() << ' ' << c.normal.z();
        EXPECT_NEAR(c.normal.planeAzimuth(), c.azimuth, 1e-9)
            << c.normal.x() << ' ' << c.normal.y() << ' ' << c.normal.z();
    }
    EXPECT_EQ(Point3<double>(0, 0, 5).rotationDegrees(), 90.0);
    EXPECT_EQ(Point3<double>(0, -2, 0).rotationDegrees(), -90.0);
    EXPECT_EQ(Point3<double>(-1, 0, 0).rotationDegrees(), 180.0);

    GeoTriangleMesh mesh;
    const auto key = mesh.addTriangle(mesh.addVertex(Point3<double>(0, 0, 0)),
        mesh.addVertex(Point3<double>(1, 0, 0)), mesh.addVertex(Point3<double>(0, 0, 1)));
    double dip = -1;
    double azimuth = -1;
    ASSERT_TRUE(mesh.triangleDipAzimuth(mesh.keyTriangle(key), dip, azimuth));
    EXPECT_NEAR(dip, 90.0, 1e-9);
}
