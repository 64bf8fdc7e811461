#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoVertexCloud;
using geo::geo_shapes::GeoVertexShape;

// The map form of a line mirrors y (the second coordinate grows down the
// screen) and keeps keys and elevations; edits in the map come back into the
// main shape under the same keys.
TEST(GeoShapeForms, TheMapFormOfALineIsDerivedAndWrittenBack)
{
    Model model;
    auto line = std::make_shared<GeoPolylineCollection>();
    const std::uint64_t a = line->addVertexEnd(Point3<double>(10.0, 20.0, -5.0));
    const std::uint64_t b = line->addVertexEnd(Point3<double>(11.0, 22.0, -6.0));
    Geo geo(line, std::make_shared<AttributeHandler>(&model.attribute_registry()));

    geo.updateShape3DFromMap();
    EXPECT_FALSE(geo.shapeMap());

    ASSERT_TRUE(geo.updateShape2D(true));
    auto map = std::dynamic_pointer_cast<GeoPolylineCollection>(geo.shapeMap());
    ASSERT_TRUE(map);
    ASSERT_EQ(map->numberVertices(), 2u);
    EXPECT_EQ(map->getVertexByKey(b).x(), 11.0);
    EXPECT_EQ(map->getVertexByKey(b).y(), -22.0);
    EXPECT_EQ(map->getVertexByKey(b).z(), -6.0);

    map->addVertex(a, Point3<double>(15.0, -30.0, -5.0));
    geo.updateShape3DFromMap();
    EXPECT_EQ(line->getVertexByKey(a).x(), 15.0);
    EXPECT_EQ(line->getVertexByKey(a).y(), 30.0);
    EXPECT_EQ(line->getVertexByKey(b).z(), -6.0);
}

TEST(GeoShapeForms, APointCloudGetsAMapFormAndNoSectionFormWithoutASection)
{
    Model model;
    auto cloud = std::make_shared<GeoVertexCloud>();
    const std::uint64_t a = cloud->addVertex(Point3<double>(3.0, 4.0, 5.0));
    Geo geo(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(geo.updateShape2D(true));
    auto map = std::dynamic_pointer_cast<GeoVertexShape>(geo.shapeMap());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getVertexByKey(a).y(), -4.0);

    EXPECT_FALSE(geo.section());
    geo.updateShape2D(false);
    geo.updateShape3DFromSection();
    EXPECT_EQ(cloud->getVertexByKey(a).z(), 5.0);
}
