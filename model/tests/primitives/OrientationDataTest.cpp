// Dip and dip azimuth of lines: segments in sections, and per-vertex
// orientation records in 3D and on sections.
#include "base/qt/matrixdata/MatrixData.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Section.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;
using P = Point3<double>;

namespace {

// A few trigonometric calls on small integers: 1e-9 degrees is far above
// their rounding.
constexpr double kTol = 1e-9;

std::shared_ptr<Section> eastSection()
{
    auto trace = std::make_shared<GeoPolylineCollection>();
    trace->addVertex(P(0, 0, 0));
    trace->addVertex(P(100, 0, 0));
    auto section = std::make_shared<Section>();
    section->setTraceLineShape(trace);
    return section;
}

struct Records {
    rkBase::MatrixData dips {"dip", 0, 1, QVariant::Double, false};
    rkBase::MatrixData azimuths {"azimuth", 0, 1, QVariant::Double, false};
    rkBase::MatrixData xs {"x", 0, 1, QVariant::Double, false};
    rkBase::MatrixData ys {"y", 0, 1, QVariant::Double, false};
    rkBase::MatrixData zs {"z", 0, 1, QVariant::Double, false};
    std::vector<std::uint64_t> keys;
    double firstLength = -1;

    void run(const std::shared_ptr<GeoPolylineCollection>& line, const std::shared_ptr<Section>& section,
        double fixedDip = 30, bool forceFixed = false)
    {
        GeoShapeUtilities::initOrientationData(
            line, section, firstLength, &dips, &azimuths, keys, &xs, &ys, &zs, fixedDip, forceFixed);
    }
    double dip(int row) { return dips.value(row, 0).toDouble(); }
    double azimuth(int row) { return azimuths.value(row, 0).toDouble(); }
};

std::shared_ptr<GeoPolylineCollection> line(std::initializer_list<P> points, int polyline = 0,
    std::shared_ptr<GeoPolylineCollection> into = nullptr)
{
    if (!into)
        into = std::make_shared<GeoPolylineCollection>();
    for (const P& p : points)
        into->addVertexEnd(p, polyline);
    return into;
}

} // namespace

TEST(OrientationData, SegmentDipAndAzimuthInASection)
{
    struct Case {
        P p2;
        double dip, azimuth;
        bool reversed;
    };
    // The trace runs east (azimuth 90); u grows eastwards.
    const Case cases[] = {
        {{10, 0, 10}, 89, 90, false}, // straight up: 89, not 90
        {{10, 0, -10}, 89, 270, true}, // straight down
        {{30, 0, 0}, 0, 90, false}, // level
        {{20, 0, -10}, 45, 90, false}, // descending eastwards
        {{0, 0, -10}, 45, 270, true}, // descending westwards
    };
    for (const Case& c : cases) {
        double dip = -1, azimuth = -1;
        bool reversed = !c.reversed;
        ASSERT_TRUE(GeoShapeUtilities::dipAzimuthFromGlobalPositionsInSection(
            P(10, 0, 0), c.p2, eastSection(), dip, azimuth, reversed));
        EXPECT_NEAR(dip, c.dip, kTol) << c.p2;
        EXPECT_NEAR(azimuth, c.azimuth, kTol) << c.p2;
        EXPECT_EQ(reversed, c.reversed) << c.p2;
    }
    double dip = 0, azimuth = 0;
    bool reversed = false;
    EXPECT_FALSE(GeoShapeUtilities::dipAzimuthFromGlobalPositionsInSection(
        P(0, 0, 0), P(1, 0, 0), std::shared_ptr<Section>(), dip, azimuth, reversed));
}

TEST(OrientationData, SectionRecordsOnePerVertex)
{
    Records r;
    r.run(line({{0, 0, 0}, {10, 0, -10}, {20, 0, -10}}), eastSection());
    ASSERT_EQ(r.keys.size(), 3u);
    EXPECT_NEAR(r.dip(0), 45, kTol);
    EXPECT_NEAR(r.dip(1), 45, kTol);
    EXPECT_NEAR(r.dip(2), 0, kTol);
    EXPECT_NEAR(r.azimuth(0), 90, kTol);
    EXPECT_NEAR(r.firstLength, std::sqrt(200.0), kTol);
    // Positions are in the section frame: v is offset y minus z.
    EXPECT_NEAR(r.zs.value(1, 0).toDouble(), 0, kTol);
    EXPECT_NEAR(r.ys.value(1, 0).toDouble(), 10, kTol);
}

TEST(OrientationData, PlanesThroughNeighbouringVertices)
{
    // A, B and C span the plane with normal (0, 1, 1): dip 45 towards north.
    Records r;
    r.run(line({{0, 0, 0}, {10, 0, 0}, {10, 10, -10}}), nullptr);
    ASSERT_EQ(r.keys.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(r.dip(row), 45, kTol);
        EXPECT_NEAR(r.azimuth(row), 0, kTol);
    }
    EXPECT_NEAR(r.firstLength, 10, kTol);
}

TEST(OrientationData, LevelLinesTakeTheFixedDip)
{
    Records r;
    r.run(line({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {20, 10, 5}}), nullptr, 30);
    ASSERT_EQ(r.keys.size(), 4u);
    for (int row = 0; row < 4; ++row)
        EXPECT_NEAR(r.dip(row), 30, kTol);
}

TEST(OrientationData, VerticalTwoVertexLineFirstStopsEverything)
{
    auto lines = line({{0, 0, 0}, {0, 0, -10}}, 0);
    line({{0, 0, 0}, {10, 0, 0}, {10, 10, -10}}, 1, lines);
    Records r;
    r.run(lines, nullptr);
    EXPECT_TRUE(r.keys.empty());
    EXPECT_EQ(r.dips.rowCount(), 0);
}

TEST(OrientationData, LinesWithoutAPlaneGetNoRecordsAndReadNoMissingRow)
{
    // A single vertex and a straight line span no plane: their last vertex
    // has no earlier record to repeat, so they get no records at all.
    auto lines = line({{5, 5, 5}}, 0);
    line({{0, 0, 0}, {10, 0, -1}, {20, 0, -2}}, 1, lines);
    Records r;
    r.run(lines, nullptr);
    EXPECT_TRUE(r.keys.empty());
    EXPECT_EQ(r.dips.rowCount(), 0);
    EXPECT_EQ(r.azimuths.rowCount(), 0);
}
