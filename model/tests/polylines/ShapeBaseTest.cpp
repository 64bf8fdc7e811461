#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoDFN.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/geo/geo_shapes/GeoSegyVolume.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/IntersectionType.h"
#include "model/geo/geo_shapes/SpringMeshProperties.h"
#include "model/geo/geo_shapes/VertexStorageType.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

TEST(GeoShapeTypeTest, DefaultTagIsUnknownAndAnswersNoQuery)
{
    const GeoShapeType type;
    EXPECT_EQ(type.getType(), -1);
    EXPECT_FALSE(GeoShapeType::isValidType(-1));
    EXPECT_FALSE(type.isVertex() || type.isVertexCloud() || type.isPolylineCollection() || type.isImage()
        || type.isGuideLine() || type.isLabel());
}

TEST(GeoShapeTypeTest, ValidTagsLeaveOutTheKindsNeverStoredByTag)
{
    for (int tag = -2; tag <= 24; ++tag) {
        const bool expected = (tag >= 0 && tag <= 9) || (tag >= 11 && tag <= 14) || (tag >= 20 && tag <= 22);
        EXPECT_EQ(GeoShapeType::isValidType(tag), expected) << tag;
    }
    // The images are 11 to 14; the slice (18) is not one.
    EXPECT_TRUE(GeoShapeType(11).isImage());
    EXPECT_TRUE(GeoShapeType(14).isImage());
    EXPECT_FALSE(GeoShapeType(18).isImage());
}

TEST(GeoShapeTypeTest, EachConcreteShapeReportsItsTag)
{
    const std::vector<std::pair<std::shared_ptr<GeoShape>, int>> cases = {
        {std::make_shared<GeoVertexCloud>(), 1},
        {std::make_shared<GeoPolylineCollection>(), 2},
        {std::make_shared<GeoPolygon>(), 3},
        {std::make_shared<GeoGrid>(), 4},
        {std::make_shared<GeoTriangleMesh>(), 5},
        {std::make_shared<GeoTetraVolume>(), 6},
        {std::make_shared<GeoWell>(), 7},
        {std::make_shared<GeoPin>(), 8},
        {std::make_shared<GeoPost>(), 9},
        {std::make_shared<GeoDFN>(), 10},
        {std::make_shared<ConstructionGrid2D>(), 16},
        {std::make_shared<GeoLabel>(), 19},
        {std::make_shared<GeoOSGEarthLayer>(), 20}, // a map layer never counts as a label
        {std::make_shared<GeoSegyVolume>(), 21},
    };
    for (const auto& [shape, tag] : cases)
        EXPECT_EQ(shape->shapeType().getType(), tag) << shape->key();
}

TEST(GeoShapeTypeTest, KindQueriesTestTheExactTagOnly)
{
    GeoPolygon polygon;
    GeoWell well;
    EXPECT_TRUE(polygon.isPolygon());
    EXPECT_FALSE(polygon.isPolylineCollection());
    EXPECT_TRUE(well.isWell());
    EXPECT_FALSE(well.isPolylineCollection());
}

TEST(GeoShapeTypeTest, GuideLineFlagSwitchesTheTagBothWays)
{
    GeoPolylineCollection line;
    EXPECT_TRUE(line.isPolylineCollection());
    line.setGuideLine(true);
    EXPECT_EQ(line.shapeType().getType(), GeoShapeType::GEOSHAPE_GUIDELINE);
    EXPECT_TRUE(line.shapeType().isGuideLine());
    EXPECT_FALSE(line.isPolylineCollection());
    line.setGuideLine(false);
    EXPECT_TRUE(line.isPolylineCollection());
}

TEST(ShapeKindTagsTest, StorageIntersectionAndSpringMeshTags)
{
    EXPECT_FALSE(VertexStorageType(VertexStorageType::DATABASE_BLOB_STORAGE).isValidStorageType());
    EXPECT_FALSE(VertexStorageType(VertexStorageType::DATABASE_XYZ_STORAGE).isValidStorageType());
    EXPECT_TRUE(VertexStorageType::isValidStorageType(6));
    EXPECT_TRUE(VertexStorageType::isValidStorageType(7));

    IntersectionType none;
    EXPECT_TRUE(none.isNone());
    EXPECT_TRUE(IntersectionType::isValid(15));
    EXPECT_FALSE(IntersectionType::isValid(16));

    // The constructor takes the built-from shape third.
    SpringMeshProperties a(4, 7, 1, 12, 16);
    SpringMeshProperties b(4, 7, 1, 12, 17);
    EXPECT_EQ(a.getOriginalShapeType(), 1);
    EXPECT_TRUE(a.isBuiltFromGeoGrid());
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_TRUE(a.isValidSpringMeshProperties());
    EXPECT_FALSE(SpringMeshProperties().isValidSpringMeshProperties());
    EXPECT_TRUE(SpringMeshProperties(5, 21, -1, 13, 0).isTemplateGeocellularSpringMesh());
}
