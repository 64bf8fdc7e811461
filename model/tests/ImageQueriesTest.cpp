// The model's questions about its vertical and SEG-Y images.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoSegyImage.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include "base/core/rkSurveyCoordinates.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

// An image geo as the seismic image entity presents itself: a vertical
// SEG-Y image over a GeoSegyImage shape.
class ImageGeo : public Geo
{
public:
    using Geo::Geo;
    bool isVerticalImage() const override { return true; }
    bool isSegyImage() const override { return true; }
    bool isVerticalOrSegyImage() const override { return true; }
};

class ImageQueries : public ::testing::Test
{
protected:
    // A curtain standing on the trace first-last (map x, y), z from base to top.
    std::shared_ptr<Geo> image(QPointF first, QPointF last, float top = 100, float base = 0)
    {
        auto shape = std::make_shared<GeoSegyImage>(first, last, top, base);
        auto geo = std::make_shared<ImageGeo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }

    std::vector<GeoId> inLine(const BoundingBox<double>& box, bool ignoreZ = false) const
    {
        return model.in_line_with_objects(box, Geo::eTypeVerticalOrSegyImage, ignoreZ);
    }

    Model model;
};

TEST_F(ImageQueries, InLineImagesSpanTheBoxAlongTheirTrace)
{
    // Trace from x = 0 to x = 100 along y = 0.
    const auto geo = image(QPointF(0, 0), QPointF(100, 0));
    ASSERT_EQ(geo->geoType(), Geo::eTypeVerticalOrSegyImage);
    ASSERT_EQ(geo->typedShape<GeoSegyImage>()->positionLine()->numberVertices(), 2u);
    const std::vector<GeoId> hit { geo->id() };

    struct Case
    {
        const char* what;
        P min, max;
        bool reported;
    };
    const Case cases[] = {
        { "beside the trace, within its span", { 40, 50, 10 }, { 60, 70, 20 }, true },
        { "wholly before the start", { -50, 0, 10 }, { -10, 5, 20 }, false },
        { "wholly beyond the end", { 110, 0, 10 }, { 150, 5, 20 }, false },
        { "straddling the start, mostly before it", { -90, 0, 10 }, { 1, 5, 20 }, true },
        { "straddling the end", { 99, 0, 10 }, { 300, 5, 20 }, true },
        { "covering the whole span", { -10, 0, 10 }, { 110, 5, 20 }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(inLine(BoundingBox<double>(c.min, c.max)), c.reported ? hit : std::vector<GeoId>()) << c.what;
}

TEST_F(ImageQueries, InLineChecksDepthUnlessIgnoredAndOnlyAnswersTheImageType)
{
    const auto geo = image(QPointF(0, 0), QPointF(100, 0), 100, 0);
    const BoundingBox<double> below(P(40, 0, -500), P(60, 5, -200));
    EXPECT_TRUE(inLine(below).empty());
    EXPECT_EQ(inLine(below, true), std::vector<GeoId> { geo->id() });
    EXPECT_TRUE(model.in_line_with_objects(below, Geo::eTypePolyLine, true).empty());
}

TEST_F(ImageQueries, ImagesOnDogLegTracesAreNeverInLine)
{
    auto info = rkBase::SegyInfo();
    info.m_points = { QPointF(0, 0), QPointF(50, 20), QPointF(100, 0) };
    info.m_max_z = 100;
    info.m_min_z = 0;
    auto shape = std::make_shared<GeoSegyImage>(info);
    shape->createPositionLine();
    auto geo = std::make_shared<ImageGeo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(model.insert(geo).second);
    ASSERT_NE(shape->positionLine()->numberVertices(), 2u);
    EXPECT_TRUE(inLine(BoundingBox<double>(P(40, 0, 10), P(60, 5, 20)), true).empty());
}

TEST_F(ImageQueries, BottomCornersOnOneSideReportsTheFirstCornersSide)
{
    const Plane3D plane(P(1, 0, 0), P(10, 0, 0));
    double side = 0;
    EXPECT_TRUE(bottomCornersOnOneSide(BoundingBox<double>(P(0, 0, 0), P(5, 5, 5)), plane, side));
    EXPECT_EQ(side, -1.0);
    EXPECT_FALSE(bottomCornersOnOneSide(BoundingBox<double>(P(5, 0, 0), P(15, 5, 5)), plane, side));
    // A corner on the plane counts as the positive side.
    EXPECT_TRUE(bottomCornersOnOneSide(BoundingBox<double>(P(10, 0, 0), P(15, 5, 5)), plane, side));
    EXPECT_EQ(side, 1.0);
}

TEST_F(ImageQueries, LotsOf2DSeismicCountsImagesAndSamples)
{
    EXPECT_FALSE(model.contains_lots_of_2DSeismic());
    // Ten images of 25,000,000 samples each: exactly the limit, not over it.
    std::vector<std::shared_ptr<Geo>> images;
    for (int i = 0; i < 10; ++i) {
        images.push_back(image(QPointF(0, i), QPointF(100, i)));
        auto& info = images.back()->typedShape<GeoSegyImage>()->segYInfo();
        info.m_points.resize(1000);
        info.m_samples_per_trace = 25000;
    }
    EXPECT_FALSE(model.contains_lots_of_2DSeismic());
    // One more sample tips the sum.
    images.front()->typedShape<GeoSegyImage>()->segYInfo().m_samples_per_trace = 25001;
    EXPECT_TRUE(model.contains_lots_of_2DSeismic());
    images.front()->typedShape<GeoSegyImage>()->segYInfo().m_samples_per_trace = 25000;
    // An eleventh image, however small.
    image(QPointF(0, 20), QPointF(1, 20));
    EXPECT_TRUE(model.contains_lots_of_2DSeismic());
}

TEST_F(ImageQueries, OneHugeImageIsLots)
{
    auto geo = image(QPointF(0, 0), QPointF(100, 0));
    auto& info = geo->typedShape<GeoSegyImage>()->segYInfo();
    info.m_points.resize(250000);
    info.m_samples_per_trace = 1000;
    EXPECT_FALSE(model.contains_lots_of_2DSeismic());
    info.m_samples_per_trace = 1001;
    EXPECT_TRUE(model.contains_lots_of_2DSeismic());
}

TEST_F(ImageQueries, ARotatedSurveyRangeCoversTheImageTraces)
{
    // A survey turned 45 degrees, 10 m between lines, inline 1000 and
    // crossline 2000 at (500000, 6000000).
    const double a = 45.0 * 3.14159265358979323846 / 180.0;
    const auto world = [&](double i, double j) {
        return QPointF(500000 + std::cos(a) * i * 10 - std::sin(a) * j * 10,
            6000000 + std::sin(a) * i * 10 + std::cos(a) * j * 10);
    };
    rkSurveyCoordinates set;
    set.SetOne(1000, 2000, world(0, 0).x(), world(0, 0).y());
    set.SetTwo(1000, 2100, world(0, 100).x(), world(0, 100).y());
    set.SetThree(1100, 2000, world(100, 0).x(), world(100, 0).y());
    ASSERT_TRUE(set.CalculateTransMatrices());

    // The only data: an image whose trace runs along crossline 2050 from
    // inline 1010 to 1090.
    image(world(10, 50), world(90, 50));
    double minI = 0, minJ = 0, maxI = 0, maxJ = 0;
    ASSERT_TRUE(model.calculateOptimalSurveyMinMax(set, minI, minJ, maxI, maxJ));
    // Survey conversions pass through single precision at these coordinates.
    EXPECT_NEAR(minI, 1010, 1e-3);
    EXPECT_NEAR(maxI, 1090, 1e-3);
    EXPECT_NEAR(minJ, 2050, 1e-3);
    EXPECT_NEAR(maxJ, 2050, 1e-3);
}

} // namespace
