#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "utilities/Colormap.h"
#include "vedra/render/shapes/src/OSGPolyLineShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/osgIntersection.h"

#include <osg/LineStipple>
#include <osg/LineWidth>

#include <gtest/gtest.h>

namespace {

using namespace nquarex;
using model::AttributeName;
using model::Point3;
using model::geo::geo_shapes::GeoPolylineCollection;
using vedra::render::OSGPolyLineShapeViewItem;

std::shared_ptr<GeoPolylineCollection> linesOf(std::initializer_list<int> sizes)
{
    auto lines = std::make_shared<GeoPolylineCollection>();
    int n = 0, polyline = 0;
    for (int size : sizes) {
        for (int i = 0; i < size; ++i, ++n)
            lines->addVertexEnd(Point3<double>(n, n % 3, 0), polyline);
        ++polyline;
    }
    return lines;
}

class PolyLineShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;

    std::shared_ptr<OSGPolyLineShapeViewItem> rendered(const model::GeoId& id)
    {
        auto item = std::dynamic_pointer_cast<OSGPolyLineShapeViewItem>(scene.item(id));
        EXPECT_TRUE(item);
        scene.render(item);
        return item;
    }
    osg::Geometry* edgesOf(const std::shared_ptr<OSGPolyLineShapeViewItem>& item)
    {
        auto* edges = shape_test::geometryNamed(item->m_p_body.get(), "polyline_edges_geometry");
        return edges ? edges : shape_test::geometryNamed(item->m_p_selection.get(), "polyline_edges_geometry");
    }
};

TEST_F(PolyLineShapeViewItemTest, EachPolylineIsOneStripAndClosedGeosLoop)
{
    const auto id = scene.add(linesOf({4, 2, 5}), "lines");
    auto item = rendered(id);
    EXPECT_EQ(item->m_root_group_index, 2);
    auto* edges = edgesOf(item);
    ASSERT_TRUE(edges);
    ASSERT_EQ(edges->getNumPrimitiveSets(), 3u);
    const int first[] = {0, 4, 6}, count[] = {4, 2, 5};
    for (unsigned i = 0; i < 3; ++i) {
        auto* set = dynamic_cast<osg::DrawArrays*>(edges->getPrimitiveSet(i));
        ASSERT_TRUE(set);
        EXPECT_EQ(set->getMode(), GLenum(GL_LINE_STRIP));
        EXPECT_EQ(set->getFirst(), first[i]);
        EXPECT_EQ(set->getCount(), count[i]);
    }
    EXPECT_FALSE(shape_test::geometryNamed(item->m_p_body.get(), "polyline_points_geometry"));

    scene.geo(id)->attributes()->set_object_attribute(AttributeName::CLOSED, true);
    scene.render(item);
    edges = edgesOf(item);
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->getPrimitiveSet(2)->getMode(), GLenum(GL_LINE_LOOP));
}

TEST_F(PolyLineShapeViewItemTest, SinglePolylineIsOneSetOverAllVertices)
{
    auto item = rendered(scene.add(linesOf({6}), "one"));
    auto* edges = edgesOf(item);
    ASSERT_EQ(edges->getNumPrimitiveSets(), 1u);
    EXPECT_EQ(dynamic_cast<osg::DrawArrays*>(edges->getPrimitiveSet(0))->getCount(), 6);
}

struct StyleCase
{
    int style;
    unsigned short pattern;
};

class PolyLineStyleTest : public PolyLineShapeViewItemTest, public ::testing::WithParamInterface<StyleCase>
{
};

TEST_P(PolyLineStyleTest, LineStyleGivesItsStipple)
{
    const auto id = scene.add(linesOf({3}), "styled");
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::LINE_STYLE, GetParam().style);
    auto item = rendered(id);
    auto* stipple = dynamic_cast<osg::LineStipple*>(
        edgesOf(item)->getStateSet()->getAttribute(osg::StateAttribute::LINESTIPPLE));
    ASSERT_TRUE(stipple);
    EXPECT_EQ(stipple->getPattern(), GetParam().pattern);
    EXPECT_EQ(stipple->getFactor(), 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, PolyLineStyleTest,
    ::testing::Values(StyleCase{1, 0xFFFF}, StyleCase{2, 0x0F0F}, StyleCase{3, 0xAAAA}, StyleCase{4, 0x0F0A},
        StyleCase{5, 0x0FAA}, StyleCase{7, 0xFFFF}));

TEST_F(PolyLineShapeViewItemTest, LineWidthIsAtLeastOneAndTheAttributeWins)
{
    const auto id = scene.add(linesOf({3}), "w");
    auto item = std::dynamic_pointer_cast<OSGPolyLineShapeViewItem>(scene.item(id));
    item->m_line_width = 0.5f;
    scene.render(item);
    auto widthOf = [&] {
        return dynamic_cast<osg::LineWidth*>(edgesOf(item)->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH))
            ->getWidth();
    };
    EXPECT_FLOAT_EQ(widthOf(), 1.0f);
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::LINE_WIDTH, 3.0f);
    scene.render(item);
    EXPECT_FLOAT_EQ(widthOf(), 3.0f);
}

TEST_F(PolyLineShapeViewItemTest, PointsOverEdgesTakeTheContrastColour)
{
    const auto id = scene.add(linesOf({3}), "red");
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(255, 0, 0));
    auto item = std::dynamic_pointer_cast<OSGPolyLineShapeViewItem>(scene.item(id));
    item->setAppearanceMask(vedra::g_points_mask | vedra::g_edges_mask);
    scene.render(item);
    auto* points = shape_test::geometryNamed(item->m_p_body.get(), "polyline_points_geometry");
    ASSERT_TRUE(points);
    const osg::Vec4f colour = dynamic_cast<osg::Vec4Array*>(points->getColorArray())->front();
    EXPECT_EQ(colour, osg::Vec4f(0, 122 / 255.0f, 133 / 255.0f, 0));
}

TEST_F(PolyLineShapeViewItemTest, ColourMappedLineUsesTheClampProgramOnlyForAClampedRange)
{
    const auto id = scene.add(linesOf({4}), "mapped");
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoPolylineCollection>(geo->shape());
    const int property = geo->attributes()->create_property("Gamma", "Real", QColor(), "");
    for (std::uint64_t i = 0; i < 4; ++i)
        geo->attributes()->set_attribute(
            model::AttributeHandler::VERTEX_ATTACHMENT, shape->getVertexKeyFromIndex(i), property, float(i));
    auto& app = housekeeping::ApplicationManager::instance();
    const bool shaders = app.useShaderRendering();
    app.setUseShaderRendering(true);
    auto item = std::dynamic_pointer_cast<OSGPolyLineShapeViewItem>(scene.item(id));
    auto map = std::make_shared<utilities::Colormap>();
    map->set_min_value(0.0);
    map->set_max_value(3.0);
    map->attachment(utilities::Colormap::VertexTexture);
    const utilities::ColormapKey key(property, 0, QStringLiteral("Gamma"));
    item->insert_colormap(key, map);
    item->active_colormap_key(key);
    item->setActiveColormapOverlay();
    scene.render(item);
    auto programOf = [&] {
        return edgesOf(item)->getStateSet()->getAttribute(osg::StateAttribute::PROGRAM);
    };
    ASSERT_TRUE(edgesOf(item)->getTexCoordArray(0));
    EXPECT_EQ(dynamic_cast<osg::Vec4Array*>(edgesOf(item)->getColorArray())->front(), osg::Vec4f(1, 1, 1, 1));
    EXPECT_FALSE(programOf());
    item->m_colormap_clamp_min = 0.25f;
    scene.render(item, docview::AbstractViewItem::UPDATE_ATTRIBUTES);
    app.setUseShaderRendering(shaders);
    EXPECT_TRUE(programOf());
    EXPECT_TRUE(edgesOf(item)->getStateSet()->getUniform("colourMapClampMin"));
}

TEST_F(PolyLineShapeViewItemTest, SelectedMulticolouredLineGetsAnOutline)
{
    const auto id = scene.add(linesOf({3, 3}), "coloured");
    auto& app = housekeeping::ApplicationManager::instance();
    const bool highlight = app.useHighlightColourForSelection();
    app.setUseHighlightColourForSelection(true);
    scene.model().selection()->select(id);
    auto item = std::dynamic_pointer_cast<OSGPolyLineShapeViewItem>(scene.item(id));
    item->m_colour_list = {QColor(255, 0, 0), QColor(0, 0, 255)};
    scene.render(item);
    app.setUseHighlightColourForSelection(highlight);
    int copies = 0;
    for (auto* node : {item->m_p_body.get(), item->m_p_selection.get()})
        for (auto* g : shape_test::geometries(node))
            if (g->getName() == "polyline_edges_geometry")
                ++copies;
    // The line with its own colours, and the wider outline behind it.
    EXPECT_EQ(copies, 2);
    auto* line = edgesOf(item);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getColorArray()->getBinding(), osg::Array::BIND_PER_VERTEX);
}

TEST_F(PolyLineShapeViewItemTest, PickedVertexIsReportedOnItsPolyline)
{
    const auto id = scene.add(linesOf({5, 6}), "pick");
    auto item = rendered(id);
    auto* edges = edgesOf(item);
    ASSERT_TRUE(edges);
    // A hit on the strip segment between vertices 7 and 8, nearer to 7.
    osgUtil::LineSegmentIntersector::Intersection raw;
    raw.drawable = edges;
    raw.primitiveIndex = 6;
    raw.localIntersectionPoint = (*item->m_p_coord3_array)[7] * 0.9f + (*item->m_p_coord3_array)[8] * 0.1f;
    vedra::osgIntersection hit(raw, 1.0);
    vedra::PickDetail detail;
    ASSERT_TRUE(item->get_pickdetails(hit, detail));
    EXPECT_EQ(detail.polylineIndex, 1u);
    EXPECT_EQ(detail.vertexKey, 2u);
    EXPECT_EQ(detail.secondVertexKey, 3u);
}

TEST_F(PolyLineShapeViewItemTest, VertexAttributeHitWithoutMarkersIsRefused)
{
    auto item = rendered(scene.add(linesOf({3}), "m"));
    osg::ref_ptr<osg::Geometry> marker = new osg::Geometry;
    marker->setName("_VERTEX_ATTRIBUTE[3]");
    osgUtil::LineSegmentIntersector::Intersection raw;
    raw.drawable = marker;
    vedra::osgIntersection hit(raw, 1.0);
    vedra::PickDetail detail;
    EXPECT_FALSE(item->get_pickdetails(hit, detail));
    item->m_rendered_to_vertex = {7, 9, 11, 15};
    // Index 15 is beyond the three vertices: the record takes no position.
    EXPECT_TRUE(item->get_pickdetails(hit, detail));
    EXPECT_EQ(detail.vertexKey, 15u);
    EXPECT_TRUE(detail.vertexPicked);
}

} // namespace
