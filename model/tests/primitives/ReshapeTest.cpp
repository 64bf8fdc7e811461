// Levelling lines, one-way lines and heights carried from a source line.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Geo.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;
using P = Point3<double>;

namespace {

std::shared_ptr<GeoPolylineCollection> profile(const std::vector<double>& xs, const std::vector<double>& ys)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    for (std::size_t i = 0; i < xs.size(); ++i)
        line->addVertex(P(xs[i], ys[i], 7));
    return line;
}

std::vector<double> ysOf(const GeoPolylineCollection& line)
{
    std::vector<double> ys;
    for (std::uint64_t i = 0; i < line.numberVertices(); ++i)
        ys.push_back(line.getVertexByIndex(i).y());
    return ys;
}

} // namespace

TEST(Reshape, LevelsLinesWithinOnePercentOfTheirLength)
{
    // Length 100 (to the rounding of the small y steps) and a y spread of
    // exactly 1: flattened to the first vertex's y.
    auto flat = profile({0, 50, 100}, {3, 4, 3});
    EXPECT_TRUE(GeoShapeUtilities::forceToHorizontal(flat));
    EXPECT_EQ(ysOf(*flat), (std::vector<double> {3, 3, 3}));
    auto steep = profile({0, 100}, {3, 4.5});
    EXPECT_FALSE(GeoShapeUtilities::forceToHorizontal(steep));
    EXPECT_EQ(ysOf(*steep), (std::vector<double> {3, 4.5}));
    EXPECT_TRUE(GeoShapeUtilities::forceToHorizontal(profile({0}, {1})));
}

TEST(Reshape, OneDirectionAfterSmallDentsAreStraightened)
{
    struct Case {
        std::vector<double> ys;
        bool oneWay;
        std::vector<double> after;
    };
    const Case cases[] = {
        {{5, 5, 4.999, 5, 5}, true, {5, 5, 5, 5, 5}},
        {{5, 5, 4.99, 5, 5}, false, {5, 5, 4.99, 5, 5}},
        {{0, 1, 2, 3}, true, {0, 1, 2, 3}},
        // A hook at the start within 1 of the level stretch is straightened.
        {{4.5, 5, 5, 6, 7}, true, {5, 5, 5, 6, 7}},
        {{0, 2, 1}, false, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<double> xs;
        for (std::size_t i = 0; i < c.ys.size(); ++i)
            xs.push_back(double(i));
        auto line = profile(xs, c.ys);
        EXPECT_EQ(GeoShapeUtilities::forceToOneDirectionOnly(line), c.oneWay) << c.ys[2];
        EXPECT_EQ(ysOf(*line), c.after) << c.ys[2];
    }
}

TEST(Reshape, HeightsFromTheSourceLine)
{
    auto sourceLine = std::make_shared<GeoPolylineCollection>();
    sourceLine->addVertexEnd(10, P(0, 0, 100), 0);
    sourceLine->addVertexEnd(11, P(10, 0, 200), 0);
    sourceLine->addVertexEnd(12, P(20, 0, 400), 0);
    auto source = std::make_shared<Geo>(nullptr, Geo::eTypeUnknown);
    source->setShape(sourceLine);

    // The middle vertex came from a crossing; its height is interpolated by
    // its planar distance from the source vertex before it. The destination
    // is in the map frame (-y), which the flip undoes.
    auto piece = std::make_shared<GeoPolylineCollection>();
    piece->addVertex(P(0, -0, 0));
    piece->addVertex(P(2.5, -0, 0));
    piece->addVertex(P(10, -0, 0));
    piece->addVertex(P(15, -0, 0));
    GeoShapeUtilities::copyZComponent(source, piece, {10, NULL_KEY, 11, NULL_KEY}, true);
    EXPECT_DOUBLE_EQ(piece->getVertexByIndex(0).z(), 100);
    EXPECT_DOUBLE_EQ(piece->getVertexByIndex(1).z(), 125);
    EXPECT_DOUBLE_EQ(piece->getVertexByIndex(2).z(), 200);
    // After a source vertex, the next one on the source line bounds it.
    EXPECT_DOUBLE_EQ(piece->getVertexByIndex(3).z(), 300);

    // A leading crossing takes the source vertex before the first known one.
    auto lead = std::make_shared<GeoPolylineCollection>();
    lead->addVertex(P(15, 0, 0));
    lead->addVertex(P(20, 0, 0));
    GeoShapeUtilities::copyZComponent(source, lead, {NULL_KEY, 12}, false);
    EXPECT_DOUBLE_EQ(lead->getVertexByIndex(0).z(), 300);
    EXPECT_DOUBLE_EQ(lead->getVertexByIndex(1).z(), 400);
}

TEST(Reshape, WigglyTraceLines)
{
    EXPECT_FALSE(GeoShapeUtilities::hasWigglyTraceLine(nullptr));
    EXPECT_FALSE(GeoShapeUtilities::hasWigglyTraceLine(profile({0, 100}, {0, 50})));
    // A dog leg loses its corner when simplified with 1% of its length.
    EXPECT_FALSE(GeoShapeUtilities::hasWigglyTraceLine(profile({0, 500, 1000}, {0, 300, 0})));
    // Small wiggles of 44 on a trace of 50000: each is well under the
    // tolerance of 500, so the simplified trace is straight; the loss of
    // about 1200 is under 3% but over 1000.
    std::vector<double> xs, ys;
    for (int i = 0; i <= 250; ++i) {
        xs.push_back(200.0 * i);
        ys.push_back(i % 2 ? 44.0 : 0.0);
    }
    auto wiggly = profile(xs, ys);
    const double length = wiggly->length();
    ASSERT_LT(length - 50000.0, 0.03 * 50000.0);
    ASSERT_GT(length - 50000.0, 1000.0);
    EXPECT_TRUE(GeoShapeUtilities::hasWigglyTraceLine(wiggly));
}

TEST(Reshape, DouglasPeuckerKeepsCornersAndEnds)
{
    auto line = profile({0, 1, 2, 3, 4, 5, 6}, {0, 0.01, 0, 3, 0, 0.01, 0});
    line->simplify(0.5);
    ASSERT_EQ(line->numberVertices(), 5u);
    EXPECT_EQ(line->getVertexByIndex(2), P(3, 3, 7));
    EXPECT_EQ(line->getVertexByIndex(4), P(6, 0, 7));
}

TEST(Reshape, SnapsOntoLoneCloseTargetVertices)
{
    // A tilted target plane; the tolerances apply within it and along its
    // normal, so the comparisons allow for the frame's rotations (1e-9).
    auto target = std::make_shared<GeoPolylineCollection>();
    target->addVertex(P(0, 0, 0));
    target->addVertex(P(10, 0, 5));
    target->addVertex(P(0, 10, 0));
    target->addVertex(P(10, 10, 5));
    target->addVertex(P(10.4, 0, 5.2)); // beside (10, 0, 5): neither is alone
    auto adjusted = std::make_shared<GeoPolylineCollection>();
    adjusted->addVertex(P(0.5, 0, 0.25)); // near (0, 0, 0) only
    adjusted->addVertex(P(10.2, 0.1, 5.1)); // two targets in its box
    adjusted->addVertex(P(0.5, 9.5, 0.25)); // near (0, 10, 0)
    adjusted->addVertex(P(5, 5, 2.5)); // near nothing
    GeoShapeUtilities::reshapeToCloseVerticies(target, adjusted, 1.0, 0.5);
    const auto near = [](const P& a, const P& b) { return (a - b).length() < 1e-9; };
    EXPECT_TRUE(near(adjusted->getVertexByIndex(0), P(0, 0, 0))) << adjusted->getVertexByIndex(0);
    EXPECT_TRUE(near(adjusted->getVertexByIndex(1), P(10.2, 0.1, 5.1)));
    EXPECT_TRUE(near(adjusted->getVertexByIndex(2), P(0, 10, 0))) << adjusted->getVertexByIndex(2);
    EXPECT_TRUE(near(adjusted->getVertexByIndex(3), P(5, 5, 2.5)));
}
