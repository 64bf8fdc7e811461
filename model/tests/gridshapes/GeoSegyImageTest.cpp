#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoSegyImage.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::Section;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;
using nquarex::model::geo::geo_shapes::GeoSegyImage;

namespace {

// Positions are sums of a few exact products: 1e-9 is far below any
// distance used here.
constexpr double kTol = 1e-9;

std::shared_ptr<Section> sectionAlongX()
{
    auto line = std::make_shared<GeoPolylineCollection>();
    line->addVertexEnd(Point3<double>(0, 0, 0), 0);
    line->addVertexEnd(Point3<double>(1000, 0, 0), 0);
    auto section = std::make_shared<Section>();
    section->setTraceLineShape(line);
    return section;
}

} // namespace

TEST(GeoSegyImageTest, TwoPositionImageHasFourColumnCorners)
{
    GeoSegyImage image(QPointF(0, 0), QPointF(100, 0), 10.0f, -20.0f);
    ASSERT_EQ(image.numberVertices(), 4u);
    EXPECT_EQ(image.getVertexByIndex(0), Point3<double>(0, 0, -20));
    EXPECT_EQ(image.getVertexByIndex(1), Point3<double>(0, 0, 10));
    EXPECT_EQ(image.getVertexByIndex(3), Point3<double>(100, 0, 10));
    EXPECT_EQ(image.getVertexByIndex(4), Point3<double>::null());
    EXPECT_EQ(image.segYInfo().m_texture_coords, (QVector<double> {0, 1}));
    EXPECT_EQ(image.getBoundingBox().min, Point3<double>(0, 0, -20));
    EXPECT_EQ(image.getBoundingBox().max, Point3<double>(100, 0, 10));
    EXPECT_FALSE(image.isEmpty());
    EXPECT_FALSE(image.removeVertexByKey(0));
    EXPECT_EQ(image.traceLine(), image.positionLine()) << "no trace-line points: the position line stands in";
}

TEST(GeoSegyImageTest, ColumnCornersPassHeightsThroughSinglePrecision)
{
    GeoSegyImage image(QPointF(0, 0), QPointF(100, 0), 10.0f, -20.0f);
    EXPECT_EQ(image.point(0, 2), Point3<double>(100, 0, 10));
    EXPECT_EQ(image.point(0, 0), Point3<double>(0, 0, -20));
    image.segYInfo().m_max_z = 0.1;
    EXPECT_EQ(image.point(0, 2).z(), double(0.1f));
    EXPECT_EQ(image.getVertexByIndex(1).z(), 0.1);
}

TEST(GeoSegyImageTest, PositionsPastTheEndAreNotRead)
{
    GeoSegyImage image(QPointF(1, 2), QPointF(3, 4), 0.0f, -1.0f);
    EXPECT_EQ(image.point(1), QPointF(3, 4));
    // Index 2 lies past the list: a logged failure and a point that cannot
    // be mistaken for a position, never memory behind the list.
    EXPECT_EQ(image.point(2).x(), Point3<double>::null().x());
    EXPECT_EQ(image.point(-1).x(), Point3<double>::null().x());
    EXPECT_EQ(image.point(1, 1), Point3<double>::null()) << "column 1 needs position 2";
    EXPECT_EQ(image.point(0, 1), Point3<double>(3, 4, -1));
}

TEST(GeoSegyImageTest, TextureCoordinatesFollowArcLength)
{
    rkBase::SegyInfo info;
    info.m_points = {QPointF(0, 0), QPointF(30, 0), QPointF(30, 50)};
    GeoSegyImage image(info);
    ASSERT_TRUE(image.createTextureCoordinates());
    EXPECT_EQ(image.segYInfo().m_texture_coords, (QVector<double> {0, 0.375, 1}));
    image.segYInfo().m_points = {QPointF(0, 0)};
    EXPECT_FALSE(image.createTextureCoordinates());
    EXPECT_TRUE(image.segYInfo().m_texture_coords.isEmpty());
}

TEST(GeoSegyImageTest, StraightTracesKeepTheirEndsAndDogLegsAllPositions)
{
    GeoSegyImage image(QPointF(0, 0), QPointF(1, 0), 0.0f, -1.0f);
    image.setPositionPoints({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(30, 0), QPointF(40, 0)});
    EXPECT_EQ(image.segYInfo().m_points, (QVector<QPointF> {QPointF(0, 0), QPointF(40, 0)}));
    EXPECT_EQ(image.segYInfo().m_texture_coords, (QVector<double> {0, 1}));
    image.setPositionPoints({QPointF(0, 0), QPointF(30, 0), QPointF(30, 50)});
    EXPECT_EQ(image.segYInfo().m_points.size(), 3);
    EXPECT_EQ(image.segYInfo().m_texture_coords, (QVector<double> {0, 0.375, 1}));
    EXPECT_TRUE(image.isDogLeg());
}

TEST(GeoSegyImageTest, UnevenTraceIntervals)
{
    struct Case
    {
        QVector<double> steps;
        bool uneven;
    };
    for (const Case& c : {Case {{10, 10, 10.4}, false}, Case {{10, 10, 10.6}, true}, Case {{10}, false}}) {
        rkBase::SegyInfo info;
        info.m_points = {QPointF(0, 0), QPointF(100, 0)};
        double x = 0;
        info.m_trace_line_points = {QPointF(0, 0)};
        for (double step : c.steps)
            info.m_trace_line_points.append(QPointF(x += step, 0));
        EXPECT_EQ(GeoSegyImage(info).unevenTraceIntervals(5), c.uneven) << c.steps.size();
    }
}

TEST(GeoSegyImageTest, ReversingMirrorsTheTraceLineAndKeepsNumbersByIndex)
{
    rkBase::SegyInfo info;
    info.m_points = {QPointF(0, 0), QPointF(30, 0)};
    info.m_trace_line_points = {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(30, 0)};
    info.m_trace_line_numbers = {1, 2, 3, 4};
    info.m_trace_line_cdps = {7, 8, 9, 10};
    GeoSegyImage image(info);
    ASSERT_TRUE(image.reverseTracePositions());
    const auto& r = image.segYInfo();
    EXPECT_EQ(r.m_points, (QVector<QPointF> {QPointF(30, 0), QPointF(0, 0)}));
    ASSERT_EQ(r.m_trace_line_points.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(r.m_trace_line_points[i].x(), info.m_trace_line_points[3 - i].x(), kTol);
    EXPECT_EQ(r.m_trace_line_numbers, info.m_trace_line_numbers);
    EXPECT_EQ(r.m_trace_line_cdps, info.m_trace_line_cdps);
}

TEST(GeoSegyImageTest, TransformMovesPositionsAndHeights)
{
    GeoSegyImage image(QPointF(0, 0), QPointF(100, 0), 10.0f, -20.0f);
    image.transform(Matrix4x4<double>::translation(5, 6, 7));
    EXPECT_EQ(image.point(1), QPointF(105, 6));
    EXPECT_NEAR(image.top(), 17.0, kTol);
    EXPECT_NEAR(image.base(), -13.0, kTol);
}

TEST(GeoSegyImageTest, ReprojectionKeepsEastingFirst)
{
    rkBase::RKCoordinateSystem utm, wgs84;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32632));
    ASSERT_TRUE(wgs84.set_epsg_geographic_system(4326));
    GeoSegyImage image(QPointF(500000, 5000000), QPointF(501000, 5000000), 0.0f, -1.0f);
    nquarex::model::Model model;
    ASSERT_TRUE(image.transformCoordSystem(utm, wgs84, model, nullptr));
    // The zone's central meridian is 9 degrees east; 5000 km north is about
    // 45.1 degrees north. Swapped axes would put 45 first.
    EXPECT_NEAR(image.point(0).x(), 9.0, 1e-9);
    EXPECT_NEAR(image.point(0).y(), 45.15, 0.05);
    EXPECT_GT(image.point(1).x(), 9.0);
    EXPECT_FALSE(image.transformCoordSystem(rkBase::RKCoordinateSystem(), wgs84, model, nullptr));
}

TEST(GeoSegyImageTest, CopiesOwnTheirLines)
{
    GeoSegyImage image(QPointF(0, 0), QPointF(100, 0), 10.0f, -20.0f);
    GeoSegyImage copy(image);
    ASSERT_TRUE(copy.positionLine());
    EXPECT_NE(copy.positionLine(), image.positionLine());
    EXPECT_EQ(copy.positionLine()->numberVertices(), 2u);
}

TEST(GeoSegyImageTest, CropToTheImageItselfChangesNothingButTextures)
{
    auto section = sectionAlongX();
    GeoSegyImage image(QPointF(100, 0), QPointF(300, 0), 10.0f, -20.0f);
    // Local heights grow downward: the top 10 is at -10, the base at 20.
    QRectF pixels(0, 0, 50, 30);
    ASSERT_TRUE(image.crop(QRectF(QPointF(100, -10), QPointF(300, 20)), section, pixels));
    EXPECT_EQ(image.segYInfo().m_points, (QVector<QPointF> {QPointF(100, 0), QPointF(300, 0)}));
    EXPECT_EQ(pixels, QRectF(0, 0, 50, 30));
    EXPECT_EQ(image.top(), 10.0);
}

TEST(GeoSegyImageTest, CropOfAPerColumnImageRunningAgainstTheSection)
{
    auto section = sectionAlongX();
    rkBase::SegyInfo info;
    for (int k = 0; k < 5; ++k)
        info.m_points.append(QPointF(400 - 100 * k, 0)); // 400, 300, ..., 0
    info.m_max_z = 0;
    info.m_min_z = -100;
    GeoSegyImage image(info);
    QRectF pixels(0, 0, 5, 100);
    ASSERT_TRUE(image.crop(QRectF(QPointF(50, 0), QPointF(250, 100)), section, pixels));
    // Against the section the first position with x <= 250 is 200 (index 2)
    // and the last with x >= 50 is 100 (index 3).
    EXPECT_EQ(pixels.left(), 2);
    EXPECT_EQ(pixels.width(), 2);
    ASSERT_EQ(image.segYInfo().m_points.size(), 2);
    EXPECT_NEAR(image.segYInfo().m_points[0].x(), 250, kTol);
    EXPECT_NEAR(image.segYInfo().m_points[1].x(), 150, kTol);
}

TEST(GeoSegyImageTest, SectionTransformStretchesIntoTheRectangle)
{
    auto section = sectionAlongX();
    GeoSegyImage image(QPointF(100, 0), QPointF(300, 0), 10.0f, -20.0f);
    ASSERT_TRUE(image.sectionTransform(QRectF(QPointF(0, -50), QPointF(400, 50)), section));
    EXPECT_NEAR(image.point(0).x(), 0, kTol);
    EXPECT_NEAR(image.point(1).x(), 400, kTol);
    EXPECT_EQ(image.top(), 50.0);
    EXPECT_EQ(image.base(), -50.0);
}

TEST(GeoSegyImageTest, DefaultPositionLineSpreadsColumnsEvenly)
{
    auto section = sectionAlongX();
    GeoSegyImage image(QPointF(0, 0), QPointF(90, 0), 0.0f, -1.0f);
    ASSERT_TRUE(image.createDefaultPositionLine(10, section));
    ASSERT_EQ(image.segYInfo().m_points.size(), 10);
    EXPECT_NEAR(image.segYInfo().m_points[9].x(), 90, 1e-9);
    EXPECT_NEAR(image.segYInfo().m_points[4].x(), 40, 1e-9);
    EXPECT_FALSE(image.createDefaultPositionLine(10, section)) << "10 positions exceed 10 / 2";
}
