#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"
#include "utilities/Colormap.h"
#include "vedra/render/shapes/src/OSGVertexCloudShapeViewItem.h"
#include "vedra/render/shapes/src/OSGDipGeometry.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <osg/Image>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace nquarex;
using model::Point3;
using model::geo::geo_shapes::GeoVertexCloud;
using vedra::render::OSGVertexCloudShapeViewItem;
using vedra::render::OSGVertexShapeViewItem;

// Opens the item's caches to the test.
struct Probe : OSGVertexCloudShapeViewItem
{
    using OSGVertexCloudShapeViewItem::render_shape;
};

template<class A>
osg::ref_ptr<A> arrayOf(std::initializer_list<typename A::ElementDataType> values)
{
    osg::ref_ptr<A> array = new A;
    for (const auto& v : values)
        array->push_back(v);
    return array;
}

std::shared_ptr<GeoVertexCloud> cloudOf(std::initializer_list<Point3<double>> points)
{
    auto shape = std::make_shared<GeoVertexCloud>();
    for (const auto& p : points)
        shape->addVertex(p);
    return shape;
}

class VertexShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;

    std::shared_ptr<OSGVertexShapeViewItem> itemOf(const model::GeoId& id)
    {
        return std::dynamic_pointer_cast<OSGVertexShapeViewItem>(scene.item(id));
    }
};

TEST_F(VertexShapeViewItemTest, CoordinatesAreRelativeToTheModelOffset)
{
    const auto id = scene.add(cloudOf({{1, 2, 3}, {11, 22, 33}}), "cloud");
    // The model aligns its offset with the box's corner in plan.
    ASSERT_EQ(scene.model().getOffset(), Point3<double>(1, 2, 0));
    auto item = itemOf(id);
    ASSERT_TRUE(item);
    item->cache_coord3();
    ASSERT_TRUE(item->m_p_coord3_array.valid());
    ASSERT_EQ(item->m_p_coord3_array->size(), 2u);
    EXPECT_EQ((*item->m_p_coord3_array)[0], osg::Vec3f(0, 0, 3));
    EXPECT_EQ((*item->m_p_coord3_array)[1], osg::Vec3f(10, 20, 33));
}

TEST_F(VertexShapeViewItemTest, NonFiniteVertexDropsTheCoordinates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto id = scene.add(cloudOf({{0, 0, 0}, {1, 1, 1}, {2, 2, nan}}), "bad");
    auto item = itemOf(id);
    item->cache_coord3();
    EXPECT_FALSE(item->m_p_coord3_array.valid());
    // The render pass draws nothing without coordinates.
    scene.render(item);
    EXPECT_TRUE(shape_test::geometries(item->m_p_body.get()).empty());
}

TEST_F(VertexShapeViewItemTest, MarkerOfAVertexOutsideTheCoordinatesIsRefused)
{
    const auto id = scene.add(cloudOf({{0, 0, 0}, {1, 1, 1}}), "two");
    auto item = itemOf(id);
    item->cache_coord3();
    // The marker arrays as a marker rebuild leaves them.
    item->m_p_markers_color = new osg::Vec4Array;
    item->m_p_markers_style = new osg::IntArray;
    item->m_p_markers_size = new osg::FloatArray;
    item->m_p_markers_pixelsize = new osg::FloatArray;
    item->m_p_markers_orientation_row0 = new osg::Vec3Array;
    item->m_p_markers_orientation_row1 = new osg::Vec3Array;
    item->m_p_markers_position = new osg::Vec3Array;
    item->cache_marker_geometry(24, 1, 11, QColor(Qt::red), 20.0f, 8.0f, osg::Matrixd(), "a", true);
    item->cache_marker_geometry(24, 5, 15, QColor(Qt::red), 30.0f, 8.0f, osg::Matrixd(), "b", true);
    // Every per-marker array keeps one entry: the second marker had no vertex.
    EXPECT_EQ(item->m_p_markers_style->size(), 1u);
    EXPECT_EQ(item->m_p_markers_position->size(), 1u);
    EXPECT_EQ(item->m_markers_label.size(), 1u);
    EXPECT_EQ(item->m_rendered_to_vertex, (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(item->m_markers_key.count(15), 0u);
    EXPECT_EQ((*item->m_p_markers_style)[0], 24 | OSGVertexShapeViewItem::MarkerOriented);
    EXPECT_FLOAT_EQ(item->m_marker_size, 20.0f);
}

TEST(VertexShapeViewItemStaticTest, ColourMapTextureSizeFollowsTheHardwareWithinLimits)
{
    EXPECT_EQ(OSGVertexShapeViewItem::colormapTextureSizeFor(4096), 2048u);
    EXPECT_EQ(OSGVertexShapeViewItem::colormapTextureSizeFor(1024), 1024u);
    EXPECT_EQ(OSGVertexShapeViewItem::colormapTextureSizeFor(2047), 2047u);
    EXPECT_EQ(OSGVertexShapeViewItem::colormapTextureSizeFor(0), 2048u);
    EXPECT_EQ(OSGVertexShapeViewItem::colormapTextureSizeFor(-5), 2048u);
    EXPECT_LE(OSGVertexShapeViewItem::colormapTextureSize(), 2048u);
}

TEST(VertexShapeViewItemStaticTest, BaseIndicesAreAllReal)
{
    OSGVertexCloudShapeViewItem item;
    EXPECT_EQ(std::string(item.OSGVertexShapeViewItem::type()), "Vertex");
    for (std::uint64_t i : {0ull, 5ull, 1ull << 40}) {
        EXPECT_FALSE(item.isVirtualIndex(i));
        EXPECT_EQ(item.convertVirtualToRealIndex(i), i);
        EXPECT_EQ(item.convertRealToVirtualIndex(i), i);
    }
}

TEST(VertexShapeViewItemStaticTest, DipOrientationTurnsAboutXThenZ)
{
    // A dip of -30 becomes 150: the turn by -150 degrees about x, then by
    // -90 degrees about z.
    const osg::Matrixd m = OSGVertexShapeViewItem::dipOrientation(true, -30.0f, true, 90.0f);
    const osg::Matrixd expected = osg::Matrixd::rotate(-150.0 * M_PI / 180.0, osg::Vec3d(1, 0, 0))
        * osg::Matrixd::rotate(-90.0 * M_PI / 180.0, osg::Vec3d(0, 0, 1));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m(r, c), expected(r, c), 1e-12);
    EXPECT_TRUE(OSGVertexShapeViewItem::dipOrientation(false, 0, false, 0).isIdentity());
}

TEST(VertexShapeViewItemStaticTest, ColourMapImageKeepsOverflowTexelsAtTheEnds)
{
    auto map = std::make_shared<utilities::Colormap>();
    map->set_min_value(0.0);
    map->set_max_value(1.0);
    map->minOverflowColor(QColor(1, 2, 3));
    map->maxOverflowColor(QColor(4, 5, 6));
    auto texture = OSGVertexShapeViewItem::generate_image(map);
    ASSERT_TRUE(texture.valid());
    const osg::Image* image = texture->getImage();
    const unsigned n = OSGVertexShapeViewItem::colormapTextureSize();
    ASSERT_EQ(unsigned(image->t()), n);
    EXPECT_EQ(image->s(), 1);
    EXPECT_EQ(image->data(0, 0)[0], 1);
    EXPECT_EQ(image->data(0, n - 1)[2], 6);
    // The last texel of the map proper shows min + (n - 3) / (n - 2) of the range.
    const QColor last = map->value_to_color((n - 3.0) / (n - 2.0));
    EXPECT_EQ(image->data(0, n - 2)[0], last.red());
    EXPECT_EQ(texture->getWrap(osg::Texture::WRAP_S), osg::Texture::CLAMP_TO_EDGE);
    EXPECT_FALSE(OSGVertexShapeViewItem::generate_image(nullptr).valid());
}

TEST_F(VertexShapeViewItemTest, ElevationColourMapGivesCoordinatesAndColours)
{
    const auto id = scene.add(cloudOf({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}), "z");
    auto item = itemOf(id);
    auto map = std::make_shared<utilities::Colormap>();
    map->set_min_value(0.0);
    map->set_max_value(10.0);
    const utilities::ColormapKey key(-1, 0, QStringLiteral("Elevation"));
    item->insert_colormap(key, map);
    item->active_colormap_key(key);
    ASSERT_TRUE(item->setActiveColormapOverlay());
    item->cache_coord3();
    item->cache_material();
    ASSERT_TRUE(item->m_p_colormap_coords.valid());
    EXPECT_FLOAT_EQ((*item->m_p_colormap_coords)[1].y(), 0.5f);
    ASSERT_TRUE(item->m_p_color_points_array.valid());
    EXPECT_EQ(item->m_p_color_points_array->size(), 3u);
    EXPECT_EQ((*item->m_p_color_array)[0], osg::Vec4f(1, 1, 1, 1));
}

TEST_F(VertexShapeViewItemTest, PropertyColourMapColoursVerticesAndHidesMissingValues)
{
    const auto id = scene.add(cloudOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), "porosity");
    auto geo = scene.geo(id);
    auto attributes = geo->attributes();
    const int property = attributes->create_property("Porosity", "Real", QColor(), "");
    ASSERT_GE(property, 0);
    auto shape = std::dynamic_pointer_cast<GeoVertexCloud>(geo->shape());
    ASSERT_TRUE(attributes->set_attribute(
        model::AttributeHandler::VERTEX_ATTACHMENT, shape->getVertexKeyFromIndex(0), property, 0.0f));
    ASSERT_TRUE(attributes->set_attribute(
        model::AttributeHandler::VERTEX_ATTACHMENT, shape->getVertexKeyFromIndex(1), property, 0.25f));
    auto item = itemOf(id);
    auto map = std::make_shared<utilities::Colormap>();
    map->set_min_value(0.0);
    map->set_max_value(1.0);
    map->setTransparentNullAttributes(true);
    map->attachment(utilities::Colormap::VertexTexture);
    const utilities::ColormapKey key(property, 0, QStringLiteral("Porosity"));
    item->insert_colormap(key, map);
    item->active_colormap_key(key);
    ASSERT_TRUE(item->setActiveColormapOverlay());
    item->cache_coord3();
    item->cache_material();
    ASSERT_TRUE(item->m_p_color_points_array.valid());
    EXPECT_EQ((*item->m_p_color_points_array)[2], osg::Vec4f(0, 0, 0, 0));
    EXPECT_TRUE(item->m_has_transparent_colors);
    ASSERT_TRUE(item->m_p_colormap_coords.valid());
    // Texel 0 is kept for "no value": the minimum moves off it, the missing
    // value sits on it.
    EXPECT_GT((*item->m_p_colormap_coords)[0].y(), 0.0f);
    EXPECT_LT((*item->m_p_colormap_coords)[0].y(), 2.0f / OSGVertexShapeViewItem::colormapTextureSize());
    EXPECT_FLOAT_EQ((*item->m_p_colormap_coords)[1].y(), 0.25f);
    EXPECT_EQ((*item->m_p_colormap_coords)[2].y(), 0.0f);
    EXPECT_EQ((*item->m_p_color_array)[0], osg::Vec4f(1, 1, 1, 1));
}

struct PatternCase
{
    int display;
    int pattern;
    bool expectForeground;
    bool expectBlack;
};

class PatternDisplayTest : public VertexShapeViewItemTest, public ::testing::WithParamInterface<PatternCase>
{
};

TEST_P(PatternDisplayTest, OverallColourFollowsThePatternDisplay)
{
    const auto& c = GetParam();
    const auto id = scene.add(cloudOf({{0, 0, 0}}), "p");
    auto attributes = scene.geo(id)->attributes();
    attributes->set_object_attribute(model::AttributeName::COLOUR, QColor(255, 0, 0));
    attributes->set_object_attribute(model::AttributeName::BACKGROUND_COLOUR, QColor(0, 0, 255));
    attributes->set_object_attribute(model::AttributeName::PATTERN_DISPLAY, c.display);
    attributes->set_object_attribute(model::AttributeName::PATTERN, c.pattern);
    auto item = itemOf(id);
    item->cache_coord3();
    item->cache_material();
    const osg::Vec4f colour = (*item->m_p_color_array)[0];
    if (c.expectBlack)
        EXPECT_EQ(colour, osg::Vec4f(0, 0, 0, 1));
    else if (c.expectForeground)
        EXPECT_EQ(colour, osg::Vec4f(1, 0, 0, 1));
    else
        EXPECT_EQ(colour, osg::Vec4f(0, 0, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, PatternDisplayTest,
    ::testing::Values(PatternCase{0, 0, false, false}, PatternCase{1, 16, true, false}, PatternCase{1, 3, false, true},
        PatternCase{2, 0, true, false}, PatternCase{3, 0, false, false}, PatternCase{5, 3, false, true},
        PatternCase{6, 0, false, false}, PatternCase{7, 0, true, false}));

TEST_F(VertexShapeViewItemTest, ShownTextureMakesTheOverallColourWhite)
{
    const auto id = scene.add(cloudOf({{0, 0, 0}}), "t");
    scene.geo(id)->attributes()->set_object_attribute(model::AttributeName::COLOUR, QColor(255, 0, 0));
    auto item = itemOf(id);
    item->setImageOverlay(4, "image");
    item->cache_coord3();
    item->cache_material();
    EXPECT_EQ((*item->m_p_color_array)[0], osg::Vec4f(1, 1, 1, 1));
}

TEST(DipGeometryTest, StylesMapToTheirMeshesAndLists)
{
    using namespace vedra::render;
    EXPECT_EQ(dipMarkerMeshOfStyle(26), MeshSphereImpostor);
    EXPECT_EQ(dipMarkerMeshOfStyle(24), MeshDisc);
    EXPECT_EQ(dipMarkerMeshOfStyle(30), MeshLineZ);
    EXPECT_EQ(dipMarkerMeshOfStyle(41), -1);
    EXPECT_EQ(dipMarkerListOfStyleWord(26 | 0x10000), 3);
    EXPECT_EQ(dipMarkerListOfStyleWord(26), 15);
    EXPECT_FALSE(BuildShapeNodeGeometryOSG(24, osg::Vec3f()).valid());
    EXPECT_TRUE(BuildShapeNodeGeometryOSG(39, osg::Vec3f()).valid());
    for (int mesh = 0; mesh < MeshCount; ++mesh) {
        auto g = BuildDipMarkerMeshOSG(mesh, 30, 4);
        ASSERT_TRUE(g.valid());
        EXPECT_EQ(g->getName(), "geometry_markers");
        EXPECT_GT(g->getVertexArray()->getNumElements(), 1u);
        EXPECT_EQ(g->getPrimitiveSet(0)->getNumInstances(), 4);
    }
}

TEST(DipGeometryTest, InstancedMarkersAreBatchedPerList)
{
    using namespace vedra::render;
    auto positions = arrayOf<osg::Vec3Array>({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    auto colours = arrayOf<osg::Vec4Array>({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    osg::ref_ptr<osg::IntArray> flags = new osg::IntArray;
    flags->push_back(24 | 0x10000);
    flags->push_back(24);
    flags->push_back(24 | 0x10000 | 0x20000);
    auto sizes = arrayOf<osg::FloatArray>({5.0f, 5.0f, 5.0f});
    auto row0 = arrayOf<osg::Vec3Array>({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    auto row1 = arrayOf<osg::Vec3Array>({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    osg::ref_ptr<DipMarkerGeode> geode = new DipMarkerGeode(nullptr);
    model::BoundingBox<double> box;
    box.expandBy(Point3<double>(0, 0, 0));
    box.expandBy(Point3<double>(2, 2, 2));
    RenderInstancedMarkersOSG(positions, colours, flags, sizes, row0, row1, 5.0f, box, Point3<double>(0, 0, 0),
        geode, osg::Vec4f(1, 1, 1, 1), 2.0f, true);
    // Discs with dip lines (two markers) and discs without (one).
    ASSERT_EQ(geode->getNumDrawables(), 2u);
    EXPECT_EQ(geode->getDrawable(0)->asGeometry()->getPrimitiveSet(0)->getNumInstances(), 2);
    EXPECT_EQ(geode->getDrawable(1)->asGeometry()->getPrimitiveSet(0)->getNumInstances(), 1);
    EXPECT_TRUE(geode->getDrawable(0)->getStateSet()->getUniform("numMarkers"));
    // An empty box draws nothing.
    osg::ref_ptr<DipMarkerGeode> empty = new DipMarkerGeode(nullptr);
    RenderInstancedMarkersOSG(positions, colours, flags, sizes, row0, row1, 5.0f, model::BoundingBox<double>(),
        Point3<double>(0, 0, 0), empty, osg::Vec4f(1, 1, 1, 1), 2.0f, true);
    EXPECT_EQ(empty->getNumDrawables(), 0u);
}

} // namespace
