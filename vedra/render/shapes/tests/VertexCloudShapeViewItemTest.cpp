#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Selection.h"
#include "model/utilities/DipDataProxy.h"
#include "vedra/render/shapes/src/OSGDipGeometry.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"
#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <osg/Point>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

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

TEST_F(VertexCloudShapeViewItemTest, VertexAddedSinceTheLastRebuildIsLeftOutNotReadPastTheArrays)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoVertexCloud>(geo->shape());
    auto attributes = geo->attributes();
    for (std::uint64_t i = 0; i < 4; ++i)
        attributes->set_attribute(
            model::AttributeHandler::VERTEX_ATTACHMENT, shape->getVertexKeyFromIndex(i), AttributeName::VISIBILITY, true);
    auto item = rendered();
    const auto key = shape->addVertex(Point3<double>(9, 9, 9));
    attributes->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, key, AttributeName::VISIBILITY, true);
    // A selection change renders from the cached arrays, which hold four.
    EXPECT_NO_THROW(scene.render(item, docview::AbstractViewItem::UPDATE_SELECTION));
    auto* g = shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getVertexArray()->getNumElements(), 4u);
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

namespace {

using namespace nquarex;

class DipCloudTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
    model::GeoId id;

    void SetUp() override
    {
        auto shape = std::make_shared<model::geo::geo_shapes::GeoVertexCloud>();
        for (int i = 0; i < 3; ++i)
            shape->addVertex(model::Point3<double>(i * 10.0, 0, 0));
        id = scene.add(shape, "dips");
        auto geo = scene.geo(id);
        auto attributes = geo->attributes();
        attributes->set_object_attribute(model::AttributeName::DATA_TYPE, model::DIP_DATA_TYPE);
        for (std::uint64_t i = 0; i < 3; ++i) {
            const auto key = shape->getVertexKeyFromIndex(i);
            ASSERT_TRUE(attributes->set_attribute(
                model::AttributeHandler::VERTEX_ATTACHMENT, key, model::AttributeName::DIP, 30.0f));
            ASSERT_TRUE(attributes->set_attribute(
                model::AttributeHandler::VERTEX_ATTACHMENT, key, model::AttributeName::AZIMUTH, 90.0f * float(i)));
            // A symbol style per measurement makes the cloud more than plain points.
            attributes->set_attribute(
                model::AttributeHandler::VERTEX_ATTACHMENT, key, model::AttributeName::DIP_DATA_SYMBOL_STYLE, 0);
        }
        geo->resetDipDataProxy();
        ASSERT_TRUE(geo->isDipDataVertexCloud());
        ASSERT_FALSE(geo->isPlainPointVertexCloud());
        ASSERT_TRUE(geo->dipDataProxy());
        ASSERT_EQ(geo->dipDataProxy()->numberOfItems(), 3u);
    }
};

TEST_F(DipCloudTest, MeasurementsBecomeOrientedMarkers)
{
    auto item = std::dynamic_pointer_cast<vedra::render::OSGVertexCloudShapeViewItem>(scene.item(id));
    ASSERT_TRUE(item);
    scene.render(item);
    ASSERT_TRUE(item->m_p_markers_style.valid());
    ASSERT_EQ(item->m_p_markers_style->size(), 3u);
    for (int word : *item->m_p_markers_style)
        EXPECT_TRUE(word & vedra::render::OSGVertexShapeViewItem::MarkerOriented);
    EXPECT_EQ(item->m_rendered_to_vertex, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(item->m_vertex_to_rendered, (std::vector<std::uint64_t>{0, 1, 2}));
    // Row 1 of a dip of 30 about x: (0, cos 30, -sin 30).
    const osg::Vec3f row1 = (*item->m_p_markers_orientation_row1)[0];
    EXPECT_NEAR(row1.y(), std::cos(30.0 * M_PI / 180.0), 1e-5);
    EXPECT_NEAR(row1.z(), -std::sin(30.0 * M_PI / 180.0), 1e-5);
    // Drawn as markers, not as points: pickable symbol drawables, one per
    // measurement, drawn or culled as the instanced path decides.
    EXPECT_FALSE(shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry"));
    int named = 0;
    for (int i = 0; i < 3; ++i)
        if (shape_test::nodeNamed(item->m_p_body.get(), "_VERTEX_ATTRIBUTE[" + std::to_string(i) + "]"))
            ++named;
    EXPECT_EQ(named, 3);
}

// Switches the instanced marker drawing on for one test.
class InstancedMarkers
{
public:
    InstancedMarkers()
    {
        auto& app = housekeeping::ApplicationManager::instance();
        m_saved = {app.glslAvail(), app.shaderInstancingAvail(), app.fpTexturesAvail(), app.useShaderRendering()};
        app.setGlslAvail(true);
        app.setShaderInstancingAvail(true);
        app.setFpTexturesAvail(true);
        app.setUseShaderRendering(true);
    }
    ~InstancedMarkers()
    {
        auto& app = housekeeping::ApplicationManager::instance();
        app.setGlslAvail(m_saved[0]);
        app.setShaderInstancingAvail(m_saved[1]);
        app.setFpTexturesAvail(m_saved[2]);
        app.setUseShaderRendering(m_saved[3]);
    }

private:
    std::array<bool, 4> m_saved{};
};

TEST_F(DipCloudTest, InstancedMarkersKeepPickableGeometryThatIsNeverDrawn)
{
    InstancedMarkers instanced;
    auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(scene.geo(id)->shape());
    scene.model().selection()->select(id, model::Selection::PART_VERTEX, shape->getVertexKeyFromIndex(2));
    auto item = std::dynamic_pointer_cast<vedra::render::OSGVertexCloudShapeViewItem>(scene.item(id));
    scene.render(item);
    ASSERT_EQ(item->m_p_markers_style->size(), 3u);
    // Only the selected vertex's marker carries the selected bit.
    EXPECT_FALSE((*item->m_p_markers_style)[0] & vedra::render::OSGVertexShapeViewItem::MarkerSelected);
    EXPECT_TRUE((*item->m_p_markers_style)[2] & vedra::render::OSGVertexShapeViewItem::MarkerSelected);
    bool instancedGeode = false;
    for (unsigned i = 0; i < item->m_p_body->asGroup()->getNumChildren(); ++i)
        instancedGeode = instancedGeode
            || dynamic_cast<vedra::render::DipMarkerGeode*>(item->m_p_body->asGroup()->getChild(i)) != nullptr;
    EXPECT_TRUE(instancedGeode);
    auto* marker = dynamic_cast<osg::Drawable*>(shape_test::nodeNamed(item->m_p_body.get(), "_VERTEX_ATTRIBUTE[0]"));
    ASSERT_TRUE(marker);
    EXPECT_TRUE(dynamic_cast<vedra::render::OSGAlwaysCullDrawable*>(marker->getCullCallback()));
}

TEST_F(DipCloudTest, SizeSettingTwoDrawsPoints)
{
    scene.geo(id)->attributes()->set_object_attribute(model::AttributeName::SIZE_SETTING, 2);
    auto item = std::dynamic_pointer_cast<vedra::render::OSGVertexCloudShapeViewItem>(scene.item(id));
    scene.render(item);
    EXPECT_TRUE(shape_test::geometryNamed(item->m_p_body.get(), "vertex_cloud_points_geometry"));
}

TEST_F(DipCloudTest, InvisibleMeasurementHasNoMarker)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(geo->shape());
    auto proxy = geo->dipDataProxy();
    ASSERT_TRUE(proxy);
    proxy->setVisible(proxy->findByIndex(1), false);
    auto item = std::dynamic_pointer_cast<vedra::render::OSGVertexCloudShapeViewItem>(scene.item(id));
    scene.render(item);
    ASSERT_TRUE(item->m_p_markers_style.valid());
    EXPECT_EQ(item->m_p_markers_style->size(), 2u);
    EXPECT_EQ(item->m_vertex_to_rendered[1], vedra::render::OSGVertexShapeViewItem::NoRenderedMarker);
    EXPECT_EQ(item->m_rendered_to_vertex, (std::vector<std::uint64_t>{0, 2}));
}

} // namespace
