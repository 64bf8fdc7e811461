// The registrations the library makes while it loads, seen through the
// render-item registry alone (no test registers anything of its own).
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using nquarex::model::AbstractGeoShape;
using nquarex::vedra::render::OSGGeoViewItemFactory;
namespace shapes = nquarex::model::geo::geo_shapes;

struct Registration
{
    std::string key;
    std::string type;
};

class ShapeItemFactoriesTest : public ::testing::TestWithParam<Registration>
{
};

TEST_P(ShapeItemFactoriesTest, ShapeKeyGivesItsItem)
{
    const auto& r = GetParam();
    auto item = OSGGeoViewItemFactory::create(r.key);
    ASSERT_TRUE(item) << r.key;
    EXPECT_EQ(item->type(), r.type);
    std::unique_ptr<nquarex::vedra::render::OSGGeoViewItem> unmanaged(OSGGeoViewItemFactory::create_unmanaged(r.key));
    ASSERT_TRUE(unmanaged);
    EXPECT_EQ(unmanaged->type(), r.type);
}

INSTANTIATE_TEST_SUITE_P(Registrations, ShapeItemFactoriesTest,
    ::testing::Values(Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoVertexCloud)), "VertexCloud"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoPointReferencedImage)), "VertexCloud"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoTriangleMesh)), "MeshSurface"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoPolylineCollection)), "Polyline"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoPolygon)), "Polygon"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoWell)), "Well"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoLabel)), "Label"},
        Registration{AbstractGeoShape::keyOf(typeid(shapes::GeoGrid)), "Face"}));

TEST(ShapeItemFactoryKeysTest, KeysAreTheShapesOwnAndUnknownKindsFail)
{
    // The key the shape object reports is the one registered.
    shapes::GeoVertexCloud cloud;
    EXPECT_EQ(cloud.key(), AbstractGeoShape::keyOf(typeid(shapes::GeoVertexCloud)));
    EXPECT_NE(cloud.key().find("nquarex::model::geo::geo_shapes::GeoVertexCloud"), std::string::npos);
    // No default product: a kind this library does not draw is an error.
    EXPECT_THROW(OSGGeoViewItemFactory::create("class nquarex::model::geo::geo_shapes::NoSuchShape"),
        std::runtime_error);
}

} // namespace
