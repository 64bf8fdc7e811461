// Bisectors of fault-bend folds and flow paths as model polylines.
#include "base/core/rk2DBisector.h"
#include "base/core/rk2DBisectorSet.h"
#include "base/core/rkFlowPath.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;
using P = Point3<double>;

namespace {

const BoundingBox<double> kBox(P(0, 0, 0), P(100, 50, 0));

rk2DBisector bisector(const gdfVertex& base, const gdfVertex& top, int topConnect, int type = 0)
{
    rk2DBisector b;
    b.setBase(base);
    b.setTop(top);
    b.setTopConnect(topConnect);
    b.setType(std::int16_t(type));
    return b;
}

} // namespace

TEST(Bisectors, OnlyLinesOfThreeOrMoreVerticesAreFed)
{
    auto two = std::make_shared<GeoPolylineCollection>();
    two->addVertex(P(0, 10, 0));
    two->addVertex(P(50, 10, 0));
    rk2DBisectorSet set;
    EXPECT_FALSE(GeoShapeUtilities::generateBisectors(set, two, kBox));
    EXPECT_TRUE(set.getLeftBisectors().empty());

    auto three = std::make_shared<GeoPolylineCollection>(*two);
    three->addVertex(P(90, 30, 0));
    rk2DBisectorSet direct;
    const bool expected = direct.generateBisectors(
        {gdfVertex(0, 10, 0), gdfVertex(50, 10, 0), gdfVertex(90, 30, 0)}, gdfVertex(0, 0, 0), gdfVertex(100, 50, 0));
    EXPECT_EQ(GeoShapeUtilities::generateBisectors(set, three, kBox), expected);
    EXPECT_EQ(set.getLeftBisectors().size(), direct.getLeftBisectors().size());
}

TEST(Bisectors, ConvertedAndClippedToTheBox)
{
    rk2DBisectorSet set;
    auto& left = set.getLeftBisectors();
    // Connected with its top inside: kept as it is.
    left.push_back(bisector(gdfVertex(10, 10, 0), gdfVertex(20, 30, 0), 3));
    // Unconnected, pointing in -x: reaches the box's minimum x.
    left.push_back(bisector(gdfVertex(60, 20, 0), gdfVertex(50, 20, 0), -1));
    // Left out: type 5, and a base outside the box.
    left.push_back(bisector(gdfVertex(10, 10, 0), gdfVertex(20, 20, 0), 3, 5));
    left.push_back(bisector(gdfVertex(-5, 10, 0), gdfVertex(20, 20, 0), 3));
    // Connected with its top beyond the box's top: clipped at y = 50.
    left.push_back(bisector(gdfVertex(40, 40, 0), gdfVertex(60, 60, 0), 2));

    std::shared_ptr<GeoPolylineCollection> line;
    GeoShapeUtilities::convertBisectors(set, rkx::leftSide, line, kBox);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->numberPolylines(), 3);
    const auto vertex = [&line](int polyline, int i) {
        return line->getVertexByKey(line->polylineKeys(polyline)[std::size_t(i)]);
    };
    EXPECT_EQ(vertex(0, 1), P(20, 30, 0));
    EXPECT_EQ(vertex(1, 0), P(60, 20, 0));
    EXPECT_EQ(vertex(1, 1), P(0, 20, 0));
    EXPECT_EQ(vertex(2, 1), P(50, 50, 0));

    // The right side of this set is empty.
    GeoShapeUtilities::convertBisectors(set, rkx::rightSide, line, kBox);
    EXPECT_EQ(line->numberVertices(), 0u);
}

TEST(FlowPaths, EndsAreKeptOnlyWhenAsked)
{
    rkFlowPath path;
    EXPECT_FALSE(GeoShapeUtilities::generateLineFromFlowPath(path, true));
    path.setFlow({gdfVertex(0, 0, 0), gdfVertex(1, 0, 0)}, {0.0, 0.0});
    const auto inner = GeoShapeUtilities::generateLineFromFlowPath(path, false);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->numberVertices(), 0u);
    path.setFlow({gdfVertex(0, 0, 0), gdfVertex(1, 0, 1), gdfVertex(2, 0, 2)}, {0.0, 0.0, 0.0});
    EXPECT_EQ(GeoShapeUtilities::generateLineFromFlowPath(path, true)->numberVertices(), 3u);
    const auto middle = GeoShapeUtilities::generateLineFromFlowPath(path, false);
    ASSERT_EQ(middle->numberVertices(), 1u);
    EXPECT_EQ(middle->getVertexByIndex(0), P(1, 0, 1));
}
