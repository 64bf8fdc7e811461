// Splitting polygons by a cutting line: pieces closed along the line, holes,
// slivers and small pieces, and the filtering of split results.
#include "model/geo/GeoPolygonSplitInfo.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Geo.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nquarex::model;
using geo::GeoPolygonSplitInfo;
using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;
using P = Point3<double>;

namespace {

// Areas here are sums of products of coordinates up to 100 plus a few
// crossings found by one division each: 1e-6 is far above their rounding
// and far below the smallest area difference the cases tell apart.
constexpr double kAreaTol = 1e-6;

std::shared_ptr<Geo> geoWithId(std::uint64_t id, std::shared_ptr<AbstractGeoShape> shape = {})
{
    auto geo = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    geo->setId(GeoId::build(id));
    if (shape)
        geo->setShape(std::move(shape));
    return geo;
}

void addRing(GeoPolygon& polygon, std::initializer_list<P> points, int ring)
{
    for (const P& p : points)
        polygon.addVertexEnd(p, ring);
}

std::shared_ptr<GeoPolygon> square()
{
    auto polygon = std::make_shared<GeoPolygon>();
    addRing(*polygon, {{0, 0, 5}, {100, 0, 5}, {100, 100, 5}, {0, 100, 5}}, 0);
    return polygon;
}

std::shared_ptr<GeoPolylineCollection> cutLine(std::initializer_list<P> points)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    for (const P& p : points)
        line->addVertex(p);
    return line;
}

std::vector<double> sortedAreas(const std::vector<std::shared_ptr<GeoPolygon>>& pieces)
{
    std::vector<double> areas;
    for (const auto& piece : pieces)
        areas.push_back(piece->area());
    std::sort(areas.begin(), areas.end());
    return areas;
}

struct Split {
    bool ok = false;
    std::vector<std::shared_ptr<GeoPolygon>> pieces;
};

Split splitOnSection(const std::shared_ptr<GeoPolygon>& polygon, const std::shared_ptr<GeoPolylineCollection>& cut)
{
    Split s;
    s.ok = GeoShapeUtilities::getSplitPolygons(geoWithId(5, polygon), polygon, geoWithId(9), cut, s.pieces, true);
    return s;
}

bool hasVertex(const GeoPolygon& polygon, const P& p)
{
    for (std::uint64_t i = 0; i < polygon.numberVertices(); ++i) {
        if (polygon.getVertexByIndex(i).samePoint(p, 1e-9))
            return true;
    }
    return false;
}

} // namespace

TEST(PolygonSplitting, StraightCutGivesTwoClosedPiecesAndLeavesTheShape)
{
    const auto polygon = square();
    const Split s = splitOnSection(polygon, cutLine({{40, -10, 0}, {40, 110, 0}}));
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.pieces.size(), 2u);
    const auto areas = sortedAreas(s.pieces);
    EXPECT_NEAR(areas[0], 4000, kAreaTol);
    EXPECT_NEAR(areas[1], 6000, kAreaTol);
    for (const auto& piece : s.pieces) {
        EXPECT_TRUE(piece->isClosed());
        EXPECT_TRUE(hasVertex(*piece, P(40, 0, 5)));
        EXPECT_TRUE(hasVertex(*piece, P(40, 100, 5)));
    }
    EXPECT_EQ(polygon->numberVertices(), 4u);
}

TEST(PolygonSplitting, PiecesCloseAlongTheBendsOfTheCuttingLine)
{
    const Split s = splitOnSection(square(), cutLine({{40, -10, 0}, {40, 50, 0}, {70, 110, 0}}));
    ASSERT_EQ(s.pieces.size(), 2u);
    for (const auto& piece : s.pieces)
        EXPECT_TRUE(hasVertex(*piece, P(40, 50, 0)));
    const auto areas = sortedAreas(s.pieces);
    EXPECT_NEAR(areas[0] + areas[1], 10000, kAreaTol);
    // Left piece: 40·50 below the bend plus the trapezoid to x = 65 at y = 100.
    EXPECT_NEAR(areas[0], 2000 + 50 * (40 + 65) / 2.0, kAreaTol);
}

TEST(PolygonSplitting, LinesThatDoNotDivideGiveNoPieces)
{
    for (const auto& cut : {cutLine({{200, -10, 0}, {200, 110, 0}}), cutLine({{40, -10, 0}, {40, 50, 0}}),
             cutLine({{40, 40, 0}})}) {
        const Split s = splitOnSection(square(), cut);
        EXPECT_FALSE(s.ok);
        EXPECT_TRUE(s.pieces.empty());
    }
}

TEST(PolygonSplitting, SliversAndSmallPiecesAreDropped)
{
    // Corner cuts along x + y = c: the corner piece has area c²/2.
    struct Case {
        double c;
        double tolerance;
        std::size_t pieces;
    };
    const Case cases[] = {
        // Every vertex of the corner arc lies within 2 of the line: a sliver,
        // so the ring yields one arc and the polygon stays whole.
        {1, 1000, 0},
        // Area 50 is above 10000/1000 and kept ...
        {10, 1000, 2},
        // ... but below 10000/100 while the restoration's tolerance is set.
        {10, 100, 1},
        {30, 100, 2},
    };
    const double saved = GeoShapeUtilities::m_polygonAreaPercentTolerance;
    for (const Case& c : cases) {
        GeoShapeUtilities::m_polygonAreaPercentTolerance = c.tolerance;
        const Split s = splitOnSection(square(), cutLine({{-10, c.c + 10, 0}, {c.c + 10, -10, 0}}));
        EXPECT_EQ(s.pieces.size(), c.pieces) << c.c << " " << c.tolerance;
        EXPECT_EQ(s.ok, c.pieces > 0);
        if (c.pieces == 2) {
            EXPECT_NEAR(sortedAreas(s.pieces)[0], c.c * c.c / 2, kAreaTol);
        }
    }
    GeoShapeUtilities::m_polygonAreaPercentTolerance = saved;
}

TEST(PolygonSplitting, HolesGoToThePiecesOnTheirSide)
{
    // One hole wholly right of the cut, one crossed by it.
    auto polygon = square();
    addRing(*polygon, {{60, 20, 5}, {80, 20, 5}, {80, 40, 5}, {60, 40, 5}}, 1);
    addRing(*polygon, {{30, 60, 5}, {50, 60, 5}, {50, 80, 5}, {30, 80, 5}}, 2);
    const Split s = splitOnSection(polygon, cutLine({{40, -10, 0}, {40, 110, 0}}));
    ASSERT_EQ(s.pieces.size(), 2u);
    auto left = s.pieces[0];
    auto right = s.pieces[1];
    if (left->getBoundingBox().min.x() > right->getBoundingBox().min.x())
        std::swap(left, right);
    EXPECT_EQ(left->numberPolylines(), 2);
    EXPECT_EQ(right->numberPolylines(), 3);
    EXPECT_NEAR(left->area(), 4000 - 200, kAreaTol);
    EXPECT_NEAR(right->area(), 6000 - 400 - 200, kAreaTol);
}

TEST(PolygonSplitting, MapFormWithFewerVerticesThanTheGeoStillSplits)
{
    // The geo's 3D polygon has an extra vertex on its south edge that its
    // map form lacks; each ring is read with its own keys, never past the
    // end of the shorter one.
    auto own = std::make_shared<GeoPolygon>();
    addRing(*own, {{0, 0, 5}, {50, 0, 5}, {100, 0, 5}, {100, 100, 5}, {0, 100, 5}}, 0);
    auto map = std::make_shared<GeoPolygon>();
    addRing(*map, {{0, 0, 5}, {100, 0, 5}, {100, -100, 5}, {0, -100, 5}}, 0);
    std::vector<std::shared_ptr<GeoPolygon>> pieces;
    ASSERT_TRUE(GeoShapeUtilities::getSplitPolygons(
        geoWithId(5, own), map, geoWithId(9), cutLine({{40, 10, 0}, {40, -110, 0}}), pieces, false));
    ASSERT_EQ(pieces.size(), 2u);
    const auto areas = sortedAreas(pieces);
    EXPECT_NEAR(areas[0], 4000, kAreaTol);
    EXPECT_NEAR(areas[1], 6000, kAreaTol);
    // The other way round too: more vertices in the map form than in the geo.
    pieces.clear();
    auto richMap = std::make_shared<GeoPolygon>();
    addRing(*richMap, {{0, 0, 5}, {50, 0, 5}, {100, 0, 5}, {100, -100, 5}, {0, -100, 5}}, 0);
    EXPECT_TRUE(GeoShapeUtilities::getSplitPolygons(
        geoWithId(5, square()), richMap, geoWithId(9), cutLine({{40, 10, 0}, {40, -110, 0}}), pieces, false));
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(PolygonSplitting, ArcListsOfMoreThanAHundredAreNotCut)
{
    const auto cut = cutLine({{5, -10, 0}, {5, 10, 0}});
    const auto arcGeo = geoWithId(5);
    for (const int count : {100, 101}) {
        QList<GeoPolygonSplitInfo> arcs;
        for (int i = 0; i < count; ++i)
            arcs.append(GeoPolygonSplitInfo(cutLine({{0, 0, 0}, {10, 0, 0}}), arcGeo));
        const bool cutSome
            = GeoShapeUtilities::splitLineArrayWithLineSegment(GeoPolygonSplitInfo(cut, geoWithId(9)), &arcs,
                cut->getVertexByIndex(0), cut->getVertexByIndex(1), 1);
        EXPECT_EQ(cutSome, count == 100) << count;
        EXPECT_EQ(arcs.size(), count == 100 ? 200 : 101);
    }
}

TEST(PolygonSplitting, PostProcessingKeepsPiecesWorthAGeo)
{
    auto shortLine = cutLine({{0, 0, 0}, {0.5, 0, 0}});
    auto longLine = cutLine({{0, 0, 0}, {5, 0, 0}});
    auto shortThree = cutLine({{0, 0, 0}, {0.1, 0, 0}, {0.2, 0, 0}});
    auto single = cutLine({{0, 0, 0}});
    std::vector<std::shared_ptr<GeoPolylineCollection>> lines {shortLine, longLine, shortThree, single};
    std::vector<std::vector<std::uint64_t>> keys {{1}, {2}, {3}, {4}};
    GeoShapeUtilities::postProcessSplitShapes(lines, keys, 1.0);
    EXPECT_EQ(lines, (std::vector<std::shared_ptr<GeoPolylineCollection>> {longLine, shortThree}));
    EXPECT_EQ(keys, (std::vector<std::vector<std::uint64_t>> {{2}, {3}}));

    auto small = std::make_shared<GeoPolygon>();
    addRing(*small, {{0, 0, 0}, {0.9, 0, 0}, {0.9, 1, 0}, {0, 1, 0}}, 0);
    auto unit = std::make_shared<GeoPolygon>();
    addRing(*unit, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0);
    std::vector<std::shared_ptr<GeoPolylineCollection>> polygons {small, unit};
    std::vector<std::vector<std::uint64_t>> noKeys;
    GeoShapeUtilities::postProcessSplitShapes(polygons, noKeys, 1.0);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0], unit);
    EXPECT_TRUE(noKeys.empty());
}

TEST(PolygonSplitting, ArcsCutOffEarlierAreCutAgainOnlyByAnIdentifiedCuttingGeo)
{
    // A zigzag crossing the cutting segment three times.
    const auto zigzag = [] {
        return cutLine({{0, 0, 0}, {10, 1, 0}, {0, 2, 0}, {10, 3, 0}});
    };
    const auto cut = cutLine({{5, -10, 0}, {5, 10, 0}});
    struct Case {
        std::uint64_t cutId;
        int arcs;
    };
    // With the null identifier, the cutting geo matches the placeholder geo
    // of the arcs split off in the first pass, so they are left alone.
    for (const Case& c : {Case {9, 4}, Case {0, 2}}) {
        QList<GeoPolygonSplitInfo> arcs;
        arcs.append(GeoPolygonSplitInfo(zigzag(), geoWithId(5)));
        GeoShapeUtilities::splitArrayWithLine1(GeoPolygonSplitInfo(cut, geoWithId(c.cutId)), &arcs);
        EXPECT_EQ(arcs.size(), c.arcs) << c.cutId;
        // Every arc after the first starts on the cutting segment.
        for (int i = 1; i < arcs.size(); ++i) {
            EXPECT_NEAR(arcs[i].getVertexByIndex(0).x(), 5.0, 1e-9);
            EXPECT_EQ(arcs[i].m_firstCutSegment, 1);
            EXPECT_GE(arcs[i].m_generation, 1);
        }
    }
}
