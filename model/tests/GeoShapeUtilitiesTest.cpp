#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using nquarex::model::GeoShapeUtilities;
using P = nquarex::model::Point3<double>;

TEST(GeoShapeUtilities, ToleranceComparisons)
{
    EXPECT_FALSE(GeoShapeUtilities::AfnEqual(P(1, 2, 3), P(1, 2, 3), 0.0));
    EXPECT_TRUE(GeoShapeUtilities::AfnEqual(P(1, 2, 3), P(1, 2, 3), 1e-9));
    EXPECT_FALSE(GeoShapeUtilities::AfnEqual(P(1, 2, 3.5), P(1, 2, 3), 0.5));
    EXPECT_FALSE(GeoShapeUtilities::AfnEqual(P(std::nan(""), 2, 3), P(1, 2, 3), 10.0));
    EXPECT_TRUE(GeoShapeUtilities::AfnEqual(2.0, 2.4, 0.5));
    EXPECT_TRUE(GeoShapeUtilities::IsAlmostEqual(P(0, 0, 0), P(0, 0, 100), 1e-12));
    EXPECT_FALSE(GeoShapeUtilities::IsAlmostEqual(P(0, 0, 0), P(3, 4, 0), 5.0));
}

TEST(GeoShapeUtilities, AnglesAzimuthsAndSlopes)
{
    struct Case
    {
        P to;
        double fromSouth;
        double azimuth;
    };
    const Case cases[] = {
        {P(1, 0), 90, 90}, {P(0, 1), 180, 0}, {P(-1, 0), 270, 270}, {P(0, -1), 0, 180}, {P(0, 0), 0, 0},
        {P(1, 1), 135, 45}, {P(1, -1), 45, 135}, {P(-1, -1), 315, 225}, {P(-1, 1), 225, 315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x() << ", " << c.to.y());
        EXPECT_NEAR(GeoShapeUtilities::angle(P(0, 0), c.to), c.fromSouth, 1e-12);
        EXPECT_NEAR(GeoShapeUtilities::angle(QPointF(0, 0), QPointF(c.to.x(), c.to.y())), c.fromSouth, 1e-12);
        EXPECT_NEAR(GeoShapeUtilities::azimuth(P(0, 0), c.to), c.azimuth, 1e-12);
    }
    // The azimuth is the compass bearing for any direction.
    for (double a = 1.0; a < 360.0; a += 7.3) {
        const P to(10 + std::sin(a / 57.29577951308232), -5 + std::cos(a / 57.29577951308232));
        EXPECT_NEAR(GeoShapeUtilities::azimuth(P(10, -5), to), a, 1e-9);
    }

    EXPECT_NEAR(GeoShapeUtilities::lineAngle(P(0, 0), P(1, 1)), 45, 1e-12);
    EXPECT_NEAR(GeoShapeUtilities::lineAngle(P(0, 0), P(1, -1)), -45, 1e-12);
    EXPECT_NEAR(GeoShapeUtilities::lineAngle(P(0, 0), P(0, 1)), -90, 1e-12);
    EXPECT_NEAR(GeoShapeUtilities::lineAngle(P(0, 1), P(0, 0)), 90, 1e-12);
    EXPECT_NEAR(GeoShapeUtilities::lineAngle(P(2, 1), P(0, 0)), std::atan(0.5) * 57.29577951308232, 1e-12);
    EXPECT_EQ(GeoShapeUtilities::lineAngle(P(3, 3), P(3, 3)), 0.0);

    EXPECT_EQ(GeoShapeUtilities::gradient(P(1, 5), P(1, -3)), 3.4028234663852886e38);
    EXPECT_EQ(GeoShapeUtilities::gradient(P(1, 5), P(4, 5)), 0.0);
    EXPECT_EQ(GeoShapeUtilities::gradient(P(0, 0), P(2, 1)), 0.5);
}

TEST(GeoShapeUtilities, CompassDirections)
{
    EXPECT_EQ(GeoShapeUtilities::compassDirection(11.25), "N");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(11.2500001), "NNE");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(360), "N");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(-5), "N");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(90), "E");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(191.25), "S");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(348.75), "NNW");
    EXPECT_EQ(GeoShapeUtilities::compassDirection(std::nan("")), QString("nan") + QChar(0x00B0));
}

TEST(GeoShapeUtilities, ApparentDipInASection)
{
    double section = 270.0, difference = 0.0;
    EXPECT_NEAR(GeoShapeUtilities::calculateApparentDip(30, 90, section, difference), 30.0, 1e-12);
    EXPECT_EQ(section, 90.0);
    EXPECT_EQ(difference, 180.0);
    section = 90.0;
    EXPECT_NEAR(GeoShapeUtilities::calculateApparentDip(30, 90, section, difference), 30.0, 1e-12);
    EXPECT_EQ(section, 90.0);
    // A section at 60° to the dip direction: tan(apparent) = tan(dip)·cos(60°).
    section = 150.0;
    EXPECT_NEAR(GeoShapeUtilities::calculateApparentDip(45, 90, section, difference),
        std::atan(0.5) * 57.29577951308232, 1e-12);
    // A negative dip descends the other way.
    section = 90.0;
    EXPECT_NEAR(GeoShapeUtilities::calculateApparentDip(-30, 90, section, difference), 30.0, 1e-12);
    EXPECT_EQ(section, 270.0);
    // A section along the strike sees the plane flat.
    section = 0.0;
    EXPECT_NEAR(GeoShapeUtilities::calculateApparentDip(60, 90, section, difference), 0.0, 1e-12);
}

TEST(GeoShapeUtilities, DirectionVectorsRotationsAndShear)
{
    double x, y, z;
    GeoShapeUtilities::cartesianCoord(30.0, 90.0, x, y, z);
    EXPECT_NEAR(x, std::cos(30 / 57.29577951308232), 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);

    double polar, direction;
    GeoShapeUtilities::cartesianCoordInPolar(0.0, -std::sqrt(0.5), -std::sqrt(0.5), polar, direction);
    EXPECT_NEAR(polar, 45.0, 1e-9);
    EXPECT_NEAR(direction, 90.0, 1e-9);
    GeoShapeUtilities::cartesianCoordInPolar(-0.5, -0.5, std::sqrt(0.5), polar, direction);
    EXPECT_NEAR(direction, 225.0, 1e-9);
    GeoShapeUtilities::cartesianCoordInPolar(0.0, 0.0, 1.0, polar, direction);
    EXPECT_EQ(polar, 0.0);
    EXPECT_EQ(direction, 0.0);

    P p(11, 0, 7);
    GeoShapeUtilities::rotate(p, P(10, 0, 0), 3.141592653589793 / 2);
    EXPECT_NEAR(p.x(), 10.0, 1e-12);
    EXPECT_NEAR(p.y(), -1.0, 1e-12);
    EXPECT_EQ(p.z(), 7.0);

    EXPECT_EQ(GeoShapeUtilities::translateShearAngle(0), 90.0);
    EXPECT_EQ(GeoShapeUtilities::translateShearAngle(30), 60.0);
    EXPECT_EQ(GeoShapeUtilities::translateShearAngle(-30), -60.0);
    EXPECT_TRUE(std::isnan(GeoShapeUtilities::translateShearAngle(std::nan(""))));
}

TEST(GeoShapeUtilities, ClustersOfVertices)
{
    using nquarex::model::geo::geo_shapes::GeoVertexCloud;
    auto shape = std::make_shared<GeoVertexCloud>();
    // Two groups of points: around (0, 0, 0) and around (1000, 1000, 50).
    for (int i = 0; i < 10; ++i) {
        shape->addVertex(P(i % 3, i / 3, 0));
        shape->addVertex(P(1000 + i % 2, 1000 + i / 5, 50));
    }
    QMultiHash<int, std::uint64_t> map;
    map.insert(99, 1);
    const auto centres = GeoShapeUtilities::buildClusters_KML(shape, 2, map);
    ASSERT_TRUE(centres);
    ASSERT_EQ(centres->numberVertices(), 2u);
    EXPECT_FALSE(map.contains(99));
    EXPECT_EQ(map.size(), 20);
    // Every key once, under the index of its closest centre.
    QList<std::uint64_t> keys = map.values();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const P& v = shape->getVertexByKey(it.value());
        const P& own = centres->getVertexByIndex(std::uint64_t(it.key()));
        const P& other = centres->getVertexByIndex(std::uint64_t(1 - it.key()));
        EXPECT_LE((v - own).length(), (v - other).length());
    }

    // More clusters than vertices: one centre per vertex.
    auto three = std::make_shared<GeoVertexCloud>();
    three->addVertex(P(0, 0, 0));
    three->addVertex(P(10, 0, 0));
    three->addVertex(P(0, 10, 0));
    const auto each = GeoShapeUtilities::buildClusters_KML(three, 7, map);
    ASSERT_TRUE(each);
    EXPECT_EQ(each->numberVertices(), 3u);
    EXPECT_EQ(map.uniqueKeys().size(), 3);

    EXPECT_FALSE(GeoShapeUtilities::buildClusters_KML(std::make_shared<GeoVertexCloud>(), 3, map));
    EXPECT_FALSE(GeoShapeUtilities::buildClusters_KML(nullptr, 3, map));
}
