#include "housekeeping/ApplicationManager.h"
#include "model/geo/Label.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/shapes/src/OSGLabelShapeViewItem.h"
#include "vedra/render/shapes/src/OSGPolygonShapeViewItem.h"
#include "vedra/render/shapes/src/OSGWellShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <osg/PolygonOffset>
#include <osg/TriangleFunctor>
#include <osgText/Text>

#include <gtest/gtest.h>

namespace {

using namespace nquarex;
using model::AttributeName;
using model::Point3;
using model::geo::geo_shapes::GeoPolygon;
using model::geo::geo_shapes::GeoWell;
using vedra::render::OSGLabelShapeViewItem;
using vedra::render::OSGPolygonShapeViewItem;
using vedra::render::OSGWellShapeViewItem;

struct AreaSum
{
    double total = 0.0;
    void operator()(const osg::Vec3& a, const osg::Vec3& b, const osg::Vec3& c, bool = false)
    {
        total += 0.5 * ((b - a) ^ (c - a)).length();
    }
};

std::shared_ptr<GeoPolygon> rings(std::initializer_list<std::vector<Point3<double>>> list)
{
    auto polygon = std::make_shared<GeoPolygon>();
    int ring = 0;
    for (const auto& points : list) {
        for (const auto& p : points)
            polygon->addVertexEnd(p, ring);
        ++ring;
    }
    return polygon;
}

class PolygonShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;

    std::shared_ptr<OSGPolygonShapeViewItem> itemOf(const model::GeoId& id)
    {
        return std::dynamic_pointer_cast<OSGPolygonShapeViewItem>(scene.item(id));
    }
};

TEST_F(PolygonShapeViewItemTest, RingsBecomeClosedOutlinesAndFilledFaces)
{
    const auto id = scene.add(rings({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{2, 2, 0}, {4, 2, 0}, {3, 4, 0}}}),
        "two rings");
    auto item = itemOf(id);
    scene.render(item);
    ASSERT_EQ(item->m_outline_primitives.size(), 2u);
    const auto& first = *item->m_outline_primitives[0];
    EXPECT_EQ(std::vector<GLuint>(first.begin(), first.end()), (std::vector<GLuint>{0, 1, 2, 3, 0}));
    const auto& second = *item->m_outline_primitives[1];
    EXPECT_EQ(std::vector<GLuint>(second.begin(), second.end()), (std::vector<GLuint>{4, 5, 6, 4}));
    // Faces by default, and the inner ring is filled as well: the
    // tessellation covers 2 + 1 triangles.
    auto* faces = shape_test::geometryNamed(item->m_p_body.get(), "polygon_faces_geometry");
    ASSERT_TRUE(faces);
    osg::TriangleFunctor<AreaSum> area;
    faces->accept(area);
    // 100 for the square plus 2 for the inner triangle: no hole is cut.
    EXPECT_NEAR(area.total, 102.0, 1e-6);
    auto* offset = dynamic_cast<osg::PolygonOffset*>(faces->getStateSet()->getAttribute(osg::StateAttribute::POLYGONOFFSET));
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->getFactor(), 0.0f);
}

TEST_F(PolygonShapeViewItemTest, EmptyMaskShowsFacesAndEdges)
{
    const auto id = scene.add(rings({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}), "tri");
    auto item = itemOf(id);
    item->setAppearanceMask(vedra::NodeAppearanceMask());
    scene.render(item);
    EXPECT_TRUE(shape_test::geometryNamed(item->m_p_body.get(), "polygon_edges_geo"));
    auto* faces = shape_test::geometryNamed(item->m_p_body.get(), "polygon_faces_geometry");
    ASSERT_TRUE(faces);
    auto* offset = dynamic_cast<osg::PolygonOffset*>(faces->getStateSet()->getAttribute(osg::StateAttribute::POLYGONOFFSET));
    EXPECT_EQ(offset->getFactor(), 0.5f);
}

TEST_F(PolygonShapeViewItemTest, PatternDisplayDecidesThePatternFlag)
{
    const auto id = scene.add(rings({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}), "pattern");
    auto item = itemOf(id);
    item->m_render_immediately = false;
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::PATTERN_DISPLAY, 3);
    item->preRender();
    EXPECT_TRUE(item->m_pattern);
    EXPECT_TRUE(item->m_render_immediately);
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::PATTERN_DISPLAY, 7);
    item->m_needs_rebuild = true;
    item->preRender();
    EXPECT_FALSE(item->m_pattern);
}

TEST(LabelRotationTest, AnglesTurnAboutXThenYThenZ)
{
    // Tilt 90, dip 0, azimuth 90: no turn at all.
    const osg::Quat identity = OSGLabelShapeViewItem::labelRotation(90, 0, 90, false);
    EXPECT_NEAR(identity.w(), 1.0, 1e-12);
    // A left dip negates the dip and turns the azimuth by 180.
    const osg::Quat left = OSGLabelShapeViewItem::labelRotation(90, 20, 30, true);
    osg::Quat expected(0.0, osg::Vec3d(1, 0, 0));
    expected *= osg::Quat(osg::DegreesToRadians(-20.0), osg::Vec3d(0, 1, 0));
    expected *= osg::Quat(osg::DegreesToRadians(-120.0), osg::Vec3d(0, 0, 1));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(left[i], expected[i], 1e-12);
}

class LabelShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
    model::GeoId id;

    void SetUp() override
    {
        auto label = std::make_shared<model::geo::Label>(&scene.model().attribute_registry());
        label->position(Point3<double>(5, 6, 7));
        label->text("Top Reservoir");
        label->setHeight(25.0f);
        label->alignment(model::geo::Label::eBottomRight);
        label->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(255, 255, 0));
        id = scene.model().insert(label).first->first;
    }
    osgText::Text* textOf(osg::Node* node)
    {
        auto* geode = dynamic_cast<osg::Geode*>(shape_test::nodeNamed(node, "label_geode"));
        return geode && geode->getNumDrawables() ? dynamic_cast<osgText::Text*>(geode->getDrawable(0)) : nullptr;
    }
};

TEST_F(LabelShapeViewItemTest, TextSitsAtTheAnchorInTheGeoColour)
{
    auto item = std::dynamic_pointer_cast<OSGLabelShapeViewItem>(scene.item(id));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_root_group_index, 2);
    scene.render(item);
    auto* text = textOf(item->m_p_body.get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText().createUTF8EncodedString(), "Top Reservoir");
    EXPECT_EQ(text->getColor(), osg::Vec4f(1, 1, 0, 1));
    EXPECT_EQ(text->getPosition(), (*item->m_p_coord3_array)[0]);
    EXPECT_EQ(text->getAlignment(), osgText::TextBase::RIGHT_BOTTOM);
    // Metric size by default: the label's height in model units.
    EXPECT_FLOAT_EQ(text->getCharacterHeight(), 25.0f);
    EXPECT_EQ(text->getCharacterSizeMode(), osgText::TextBase::OBJECT_COORDS);
}

TEST_F(LabelShapeViewItemTest, PixelSizeCountsWithoutMetricLabels)
{
    auto& app = housekeeping::ApplicationManager::instance();
    const bool metric = app.useMetricLabelSize();
    app.setUseMetricLabelSize(false);
    scene.geo(id)->attributes()->set_object_attribute("Pixel Size", 20);
    auto item = std::dynamic_pointer_cast<OSGLabelShapeViewItem>(scene.item(id));
    scene.render(item);
    auto* text = textOf(item->m_p_body.get());
    app.setUseMetricLabelSize(metric);
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->getCharacterHeight(), 20.0f);
    EXPECT_EQ(text->getCharacterSizeMode(), osgText::TextBase::SCREEN_COORDS);
}

TEST_F(LabelShapeViewItemTest, SelectedLabelIsDrawnInTheSelectionGroup)
{
    auto& app = housekeeping::ApplicationManager::instance();
    const bool affects = app.transparencyAffectsHighlight();
    app.setTransparencyAffectsHighlight(false);
    scene.model().selection()->select(id);
    auto item = std::dynamic_pointer_cast<OSGLabelShapeViewItem>(scene.item(id));
    ASSERT_TRUE(item->selected());
    scene.render(item, docview::AbstractViewItem::UPDATE_SELECTION);
    app.setTransparencyAffectsHighlight(affects);
    EXPECT_FALSE(textOf(item->m_p_body.get()));
    EXPECT_TRUE(textOf(item->m_p_selection.get()));
}

class WellShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
};

TEST_F(WellShapeViewItemTest, TrackHeadAndExtensionAreDrawn)
{
    auto path = std::make_shared<GeoWell>();
    path->addVertexEnd(Point3<double>(100, 100, 0), 0);
    path->addVertexEnd(Point3<double>(100, 100, -50), 0);
    path->addVertexEnd(Point3<double>(100, 100, -100), 0);
    const auto id = scene.add(path, "well");
    scene.geo(id)->attributes()->create_property(AttributeName::TOTAL_MEASURED_DEPTH, QColor(), "");
    ASSERT_TRUE(scene.geo(id)->attributes()->set_object_attribute(AttributeName::TOTAL_MEASURED_DEPTH, 150.0f));
    float stored = 0.0f;
    ASSERT_TRUE(scene.geo(id)->attributes()->object_attribute(AttributeName::TOTAL_MEASURED_DEPTH, stored));
    ASSERT_NEAR(std::dynamic_pointer_cast<GeoWell>(scene.geo(id)->shape())->length(), 100.0, 1e-9);
    auto item = std::dynamic_pointer_cast<OSGWellShapeViewItem>(scene.item(id));
    ASSERT_TRUE(item);
    scene.render(item);
    EXPECT_TRUE(shape_test::geometryNamed(item->m_p_body.get(), "polyline_edges_geometry"));
    auto* extension = shape_test::geometryNamed(item->m_p_body.get(), "extendedWell_line_geometry");
    ASSERT_TRUE(extension);
    auto* ends = dynamic_cast<osg::Vec3Array*>(extension->getVertexArray());
    EXPECT_NEAR((*ends)[1].z() - (*ends)[0].z(), -50.0f, 1e-4);
    EXPECT_TRUE(shape_test::nodeNamed(item->m_p_body.get(), "well_head_geode"));
    EXPECT_GT(item->symbolScale(), 0.0f);
}

TEST_F(WellShapeViewItemTest, ExtensionOnlyBeyondThePath)
{
    auto path = std::make_shared<GeoWell>();
    path->addVertexEnd(Point3<double>(0, 0, 0), 0);
    path->addVertexEnd(Point3<double>(0, 0, -100), 0);
    const auto id = scene.add(path, "short");
    scene.geo(id)->attributes()->create_property(AttributeName::TOTAL_MEASURED_DEPTH, QColor(), "");
    ASSERT_TRUE(scene.geo(id)->attributes()->set_object_attribute(AttributeName::TOTAL_MEASURED_DEPTH, 100.0f));
    auto item = std::dynamic_pointer_cast<OSGWellShapeViewItem>(scene.item(id));
    scene.render(item);
    EXPECT_FALSE(shape_test::nodeNamed(item->m_p_body.get(), "well_extension_geode"));
}

TEST(WellIndexTest, VirtualMarkerVerticesShiftThePathNumbering)
{
    OSGWellShapeViewItem item;
    // Vertex 0, vertex 1, two markers, vertex 2.
    item.m_virtual_indices = {2, 3};
    EXPECT_TRUE(item.isVirtualIndex(2));
    EXPECT_FALSE(item.isVirtualIndex(4));
    EXPECT_EQ(item.convertRealToVirtualIndex(2), 4u);
    EXPECT_EQ(item.convertRealToVirtualIndex(1), 1u);
    EXPECT_EQ(item.convertVirtualToRealIndex(4), 2u);
    EXPECT_EQ(item.convertVirtualToRealIndex(3), 2u);
    item.m_virtual_indices.clear();
    EXPECT_EQ(item.convertRealToVirtualIndex(7), 7u);
    EXPECT_EQ(item.convertVirtualToRealIndex(7), 7u);
    // A copy keeps the widest log but none of the well's own state.
    item.m_max_log_width = 12.5;
    item.m_virtual_indices = {1};
    OSGWellShapeViewItem copy(item);
    EXPECT_EQ(copy.m_max_log_width, 12.5);
    EXPECT_TRUE(copy.m_virtual_indices.empty());
}

} // namespace
