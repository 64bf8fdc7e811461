#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"
#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <osg/Point>

#include <gtest/gtest.h>

namespace {

using namespace nquarex;
using model::AttributeName;
using model::Point3;
using model::geo::geo_shapes::GeoVertexCloud;
using vedra::render::OSGVertexCloudShapeViewItem;

// Opens the item's protected box for the test.
struct BoundsProbe : OSGVertexCloudShapeViewItem
{
    using OSGVertexCloudShapeViewItem::selectionBounds;
};

class VertexCloudShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
    model::GeoId id;

    void SetUp() override
    {
        auto shape = std::make_shared<GeoVertexCloud>();
        for (int i = 0; i < 4; ++i)
            shape->addVertex(Point3<double>(i, i, i));
        id = scene.add(shape, "cloud");
        scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(0, 255, 0));
    }

    std::shared_ptr<OSGVertexCloudShapeViewItem> rendered()
    {
        auto item = std::dynamic_pointer_cast<OSGVertexCloudShapeViewItem>(scene.item(id));
        EXPECT_TRUE(item);
        scene.render(item);
        return item;
    }

    float pointSizeOf(osg::Geometry* g) const
    {
        auto* point = dynamic_cast<osg::Point*>(g->getStateSet()->getAttribute(osg::StateAttribute::POINT));
        return point ? point->getSize() : -1.0f;
    }
};

TEST_F(VertexCloudShapeViewItemTest, PlainCloudIsDrawnAsPointsInItsColour)
{
    auto item = rendered();
    EXPECT_EQ(item->m_root_group_index, 2);
    EXPECT_TRUE(item->m_display_unit_dependent);
    auto* g = shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getVertexArray()->getNumElements(), 4u);
    auto* colours = dynamic_cast<osg::Vec4Array*>(g->getColorArray());
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->front(), osg::Vec4f(0, 1, 0, 1));
    EXPECT_EQ(g->getColorArray()->getBinding(), osg::Array::BIND_OVERALL);
    // The default point size 2 is raised to 5.
    EXPECT_FLOAT_EQ(pointSizeOf(g), 5.0f);
}

TEST_F(VertexCloudShapeViewItemTest, ColourChangeIsPickedUpOnTheNextRender)
{
    auto item = rendered();
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(0, 0, 255));
    scene.render(item, docview::AbstractViewItem::UPDATE_ATTRIBUTES);
    auto* g = shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry");
    ASSERT_TRUE(g);
    EXPECT_EQ(dynamic_cast<osg::Vec4Array*>(g->getColorArray())->front(), osg::Vec4f(0, 0, 1, 1));
}

TEST_F(VertexCloudShapeViewItemTest, VisibilityAttributeFiltersPoints)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoVertexCloud>(geo->shape());
    auto attributes = geo->attributes();
    const auto k0 = shape->getVertexKeyFromIndex(0), k2 = shape->getVertexKeyFromIndex(2),
               k3 = shape->getVertexKeyFromIndex(3);
    attributes->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, k0, AttributeName::VISIBILITY, true);
    attributes->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, k2, AttributeName::VISIBILITY, true);
    attributes->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, k3, AttributeName::VISIBILITY, false);
    auto item = rendered();
    auto* g = shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry");
    ASSERT_TRUE(g);
    // Vertex 1 has no value and vertex 3 is false: neither is drawn.
    auto* points = dynamic_cast<osg::Vec3Array*>(g->getVertexArray());
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ((*points)[1], (*item->m_p_coord3_array)[2]);
    EXPECT_EQ(item->m_vertex_to_rendered, (std::vector<std::uint64_t>{0, 2}));
}

TEST_F(VertexCloudShapeViewItemTest, AllHiddenGivesAnEmptyBody)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoVertexCloud>(geo->shape());
    for (std::uint64_t i = 0; i < 4; ++i)
        geo->attributes()->set_attribute(
            model::AttributeHandler::VERTEX_ATTACHMENT, shape->getVertexKeyFromIndex(i), AttributeName::VISIBILITY, false);
    auto item = rendered();
    ASSERT_TRUE(item->m_p_body.valid());
    EXPECT_EQ(item->m_p_body->asGroup()->getNumChildren(), 0u);
}

struct SizeCase
{
    int setting;
    float attribute;
    float expected;
};

class CloudPointSizeTest : public VertexCloudShapeViewItemTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(CloudPointSizeTest, SizeSettingChoosesTheSize)
{
    const auto& c = GetParam();
    auto attributes = scene.geo(id)->attributes();
    attributes->set_object_attribute(AttributeName::SIZE_SETTING, c.setting);
    attributes->set_object_attribute(AttributeName::POINT_SIZE, c.attribute);
    if (c.setting == 1)
        attributes->set_object_attribute(AttributeName::SIZE_FROM_ATTRIBUTE, false);
    auto item = rendered();
    auto* g = shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry");
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(pointSizeOf(g), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, CloudPointSizeTest,
    ::testing::Values(SizeCase{2, 3.0f, 3.0f}, SizeCase{0, 3.0f, 5.0f}, SizeCase{1, 3.0f, 3.0f}));

TEST_F(VertexCloudShapeViewItemTest, SelectionBoxGrowsByTheLargestMarker)
{
    auto shape = std::make_shared<GeoVertexCloud>();
    shape->addVertex(Point3<double>(0, 0, 0));
    shape->addVertex(Point3<double>(10, 10, 10));
    BoundsProbe probe;
    probe.setup(scene.document(), docview::ViewIdFromInteger(2), shape, nullptr);
    probe.m_p_markers_size = new osg::FloatArray;
    probe.m_p_markers_size->push_back(1.0f);
    probe.m_p_markers_size->push_back(2.5f);
    const auto box = probe.selectionBounds();
    const auto& offset = scene.model().getOffset();
    EXPECT_DOUBLE_EQ(box.xMin(), -offset.x() - 2.5);
    EXPECT_DOUBLE_EQ(box.zMax(), 10.0 - offset.z() + 2.5);
    // A single point still gives a box.
    auto one = std::make_shared<GeoVertexCloud>();
    one->addVertex(Point3<double>(1, 1, 1));
    BoundsProbe single;
    single.setup(scene.document(), docview::ViewIdFromInteger(2), one, nullptr);
    EXPECT_TRUE(single.selectionBounds().valid());
}

} // namespace
