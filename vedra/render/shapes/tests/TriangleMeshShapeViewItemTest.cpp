#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/shapes/src/OSGTriangleMeshShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/osgIntersection.h"

#include <osg/PolygonOffset>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using namespace nquarex;
using model::AttributeName;
using model::Point3;
using model::geo::geo_shapes::GeoTriangleMesh;
using vedra::render::OSGTriangleMeshShapeViewItem;

// A unit square of two triangles, corners 0 (0,0), 1 (1,0), 2 (1,1), 3 (0,1).
std::shared_ptr<GeoTriangleMesh> square(double z = 0.0)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto k0 = mesh->addVertex(Point3<double>(0, 0, z));
    const auto k1 = mesh->addVertex(Point3<double>(1, 0, z));
    const auto k2 = mesh->addVertex(Point3<double>(1, 1, z));
    const auto k3 = mesh->addVertex(Point3<double>(0, 1, z));
    mesh->addTriangle(k0, k1, k2);
    mesh->addTriangle(k3, k0, k2);
    return mesh;
}

class TriangleMeshShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
    model::GeoId id;

    void SetUp() override
    {
        id = scene.add(square(), "horizon");
        scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(200, 100, 50));
    }

    std::shared_ptr<OSGTriangleMeshShapeViewItem> item()
    {
        return std::dynamic_pointer_cast<OSGTriangleMeshShapeViewItem>(scene.item(id));
    }
};

TEST_F(TriangleMeshShapeViewItemTest, FacesAreDrawnByDefaultInTheGeoColour)
{
    auto mesh = item();
    ASSERT_TRUE(mesh);
    scene.render(mesh);
    auto* faces = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry");
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->getVertexArray()->getNumElements(), 4u);
    ASSERT_EQ(faces->getNumPrimitiveSets(), 1u);
    EXPECT_EQ(faces->getPrimitiveSet(0)->getNumIndices(), 6u);
    auto* colours = dynamic_cast<osg::Vec4Array*>(faces->getColorArray());
    ASSERT_TRUE(colours);
    EXPECT_NEAR(colours->front().r(), 200 / 255.0f, 1e-6);
    EXPECT_TRUE(faces->getNormalArray());
    // No edges, points or boundaries by default.
    EXPECT_FALSE(shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_edges_geometry"));
    EXPECT_FALSE(shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_points_geometry"));
}

TEST_F(TriangleMeshShapeViewItemTest, TriangleSharingTheLastCornerIsRotatedToTheFront)
{
    auto mesh = item();
    mesh->cache_coord3();
    mesh->cache_faces();
    ASSERT_TRUE(mesh->m_p_faces.valid());
    auto* faces = dynamic_cast<osg::DrawElementsUInt*>(mesh->m_p_faces.get());
    ASSERT_TRUE(faces);
    // (0, 1, 2) then (3, 0, 2): the second ends with 2, the corner written
    // last, and is emitted as (2, 3, 0).
    EXPECT_EQ(std::vector<GLuint>(faces->begin(), faces->end()), (std::vector<GLuint>{0, 1, 2, 2, 3, 0}));
}

TEST_F(TriangleMeshShapeViewItemTest, BoundaryIsOneLoopOverTheOutline)
{
    auto mesh = item();
    mesh->cache_coord3();
    mesh->cache_edges();
    ASSERT_EQ(mesh->m_boundaries.size(), 1u);
    EXPECT_EQ(mesh->m_boundaries[0]->getMode(), GLenum(GL_LINE_LOOP));
    const std::set<GLuint> corners(mesh->m_boundaries[0]->begin(), mesh->m_boundaries[0]->end());
    EXPECT_EQ(corners, (std::set<GLuint>{0, 1, 2, 3}));
}

TEST_F(TriangleMeshShapeViewItemTest, EdgesOverFacesAreFadedWhiteAndEdgesAloneKeepTheColour)
{
    auto mesh = item();
    mesh->setAppearanceMask(vedra::g_faces_mask | vedra::g_edges_mask);
    scene.render(mesh);
    auto* faded = shape_test::geometryNamed(mesh->m_p_body.get(), "BlendColor");
    ASSERT_TRUE(faded);
    EXPECT_EQ(dynamic_cast<osg::Vec4Array*>(faded->getColorArray())->front(), osg::Vec4f(1, 1, 1, 1));
    EXPECT_EQ(faded->getStateSet()->getBinNumber(), 11);

    mesh->setAppearanceMask(vedra::g_edges_mask);
    scene.render(mesh);
    auto* edges = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_edges_geometry");
    ASSERT_TRUE(edges);
    EXPECT_NEAR(dynamic_cast<osg::Vec4Array*>(edges->getColorArray())->front().g(), 100 / 255.0f, 1e-6);
    EXPECT_FALSE(shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry"));
}

TEST_F(TriangleMeshShapeViewItemTest, MaskOutsideTheRestrictionDrawsFaces)
{
    auto mesh = item();
    mesh->setAppearanceRestrictionMask(vedra::g_points_mask);
    mesh->setAppearanceMask(vedra::g_edges_mask);
    scene.render(mesh);
    EXPECT_TRUE(shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry"));
    EXPECT_FALSE(shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_edges_geometry"));
}

TEST_F(TriangleMeshShapeViewItemTest, PointsAndEdgesOnAGreySurfaceTakeTheContrastColour)
{
    scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(128, 128, 128));
    auto mesh = item();
    mesh->setAppearanceMask(vedra::g_points_mask | vedra::g_edges_mask);
    scene.render(mesh);
    auto* points = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_points_geometry");
    ASSERT_TRUE(points);
    // 128/255 scaled back gives 128; 128 XOR 0x85 = 5.
    const osg::Vec4f colour = dynamic_cast<osg::Vec4Array*>(points->getColorArray())->front();
    EXPECT_NEAR(colour.r(), 128 / 255.0f, 1e-6);
    EXPECT_NEAR(colour.g(), 5 / 255.0f, 1e-6);
    EXPECT_EQ(colour.a(), 0.0f);
}

TEST_F(TriangleMeshShapeViewItemTest, FaceColourAttributeColoursEachFace)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape());
    const auto first = shape->beginTriangles()->first;
    geo->attributes()->set_attribute(model::AttributeHandler::FACE_ATTACHMENT, first, AttributeName::COLOUR, QColor(255, 0, 0));
    auto mesh = item();
    scene.render(mesh);
    ASSERT_TRUE(mesh->m_p_face_color_array.valid());
    ASSERT_EQ(mesh->m_p_face_color_array->size(), 2u);
    EXPECT_EQ((*mesh->m_p_face_color_array)[0], osg::Vec4f(1, 0, 0, 1));
    // The other face has no colour: grey.
    EXPECT_NEAR((*mesh->m_p_face_color_array)[1].r(), QColor(Qt::gray).redF(), 1e-6);
    auto* faces = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry");
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->getColorArray()->getBinding(), osg::Array::BIND_PER_VERTEX);
    EXPECT_EQ(faces->getVertexArray()->getNumElements(), 6u);
}

TEST_F(TriangleMeshShapeViewItemTest, SelectedFacesAreHighlighted)
{
    auto geo = scene.geo(id);
    auto shape = std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape());
    const auto first = shape->beginTriangles()->first;
    scene.model().selection()->select(id, model::Selection::PART_FACE, first);
    auto mesh = item();
    ASSERT_TRUE(mesh->selected_part(model::Selection::PART_FACE));
    scene.render(mesh, docview::AbstractViewItem::UPDATE_SELECTION);
    auto* outline = shape_test::geometryNamed(mesh->m_p_selection.get(), "triMesh_selected_face_edges_geometry");
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->getPrimitiveSet(0)->getNumIndices(), 3u);
    EXPECT_EQ(outline->getVertexArray(), mesh->m_p_coord3_array.get());
}

TEST_F(TriangleMeshShapeViewItemTest, SelectedTemporaryItemPullsFacesAndEdgesForward)
{
    auto& app = housekeeping::ApplicationManager::instance();
    const bool shaders = app.useShaderRendering();
    app.setUseShaderRendering(false);
    // A shape that is no geo of the model, as the editing tools draw.
    auto temporary = std::dynamic_pointer_cast<OSGTriangleMeshShapeViewItem>(
        scene.manager().create_view_item(scene.document(), scene.view(), square()));
    ASSERT_TRUE(temporary);
    ASSERT_TRUE(temporary->isTempViewItem());
    temporary->selected(true);
    temporary->setAppearanceMask(vedra::g_faces_mask | vedra::g_edges_mask);
    temporary->m_render_immediately = true;
    scene.render(temporary);
    app.setUseShaderRendering(shaders);
    auto offsetOf = [&](const std::string& name) {
        auto* g = shape_test::geometryNamed(temporary->m_p_body.get(), name);
        return g ? dynamic_cast<osg::PolygonOffset*>(g->getStateSet()->getAttribute(osg::StateAttribute::POLYGONOFFSET))
                 : nullptr;
    };
    auto* faces = offsetOf("face_shape_triangle_faces_geometry");
    auto* edges = offsetOf("BlendColor");
    ASSERT_TRUE(faces && edges);
    EXPECT_FLOAT_EQ(faces->getFactor(), -0.5f);
    EXPECT_FLOAT_EQ(faces->getUnits(), -25.0f);
    EXPECT_FLOAT_EQ(edges->getFactor(), -0.75f);
    EXPECT_FLOAT_EQ(edges->getUnits(), -37.5f);
}

TEST_F(TriangleMeshShapeViewItemTest, MovedVertexIsPickedUpByARebuildOnly)
{
    auto mesh = item();
    scene.render(mesh);
    const osg::Vec3f before = (*mesh->m_p_coord3_array)[2];
    auto shape = std::dynamic_pointer_cast<GeoTriangleMesh>(scene.geo(id)->shape());
    shape->setVertexByIndex(2, Point3<double>(1, 1, 5));
    // A selection change keeps the cached coordinates.
    scene.render(mesh, docview::AbstractViewItem::UPDATE_SELECTION);
    EXPECT_EQ((*mesh->m_p_coord3_array)[2], before);
    // A changed geo is rendered with the rebuild reason.
    scene.render(mesh, docview::AbstractViewItem::UPDATE_REBUILD);
    // Relative to the model's offset at the time of the rebuild.
    EXPECT_FLOAT_EQ((*mesh->m_p_coord3_array)[2].z(), float(5.0 - scene.model().getOffset().z()));
    auto* faces = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry");
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->getVertexArray(), mesh->m_p_coord3_array.get());
}

TEST_F(TriangleMeshShapeViewItemTest, PickedTriangleGivesItsNearestCorner)
{
    auto mesh = item();
    scene.render(mesh);
    auto* faces = shape_test::geometryNamed(mesh->m_p_body.get(), "face_shape_triangle_faces_geometry");
    ASSERT_TRUE(faces);
    osgUtil::LineSegmentIntersector::Intersection raw;
    raw.drawable = faces;
    raw.primitiveIndex = 1;
    raw.localIntersectionPoint = (*mesh->m_p_coord3_array)[3] * 0.8f + (*mesh->m_p_coord3_array)[2] * 0.2f;
    vedra::osgIntersection hit(raw, 1.0);
    vedra::PickDetail detail;
    ASSERT_TRUE(mesh->get_pickdetails(hit, detail));
    // The second triangle is drawn as (2, 3, 0): its corners are vertices,
    // not places in the index list.
    EXPECT_EQ(detail.primitiveVertexIndices, (std::vector<std::uint64_t>{2, 3, 0}));
    EXPECT_EQ(detail.vertexKey, 3u);

    // A primitive beyond the faces lists no corner and reads nothing past
    // the arrays.
    raw.primitiveIndex = 40;
    vedra::osgIntersection far(raw, 1.0);
    vedra::PickDetail beyond;
    EXPECT_NO_THROW(mesh->get_pickdetails(far, beyond));
    EXPECT_TRUE(beyond.primitiveVertexIndices.empty());
}

TEST_F(TriangleMeshShapeViewItemTest, NonFiniteVertexDrawsNothing)
{
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(1, 0, std::numeric_limits<double>::infinity()));
    const auto c = mesh->addVertex(Point3<double>(0, 1, 0));
    mesh->addTriangle(a, b, c);
    const auto bad = scene.add(mesh, "bad");
    auto item = std::dynamic_pointer_cast<OSGTriangleMeshShapeViewItem>(scene.item(bad));
    scene.render(item);
    EXPECT_FALSE(item->m_p_coord3_array.valid());
    EXPECT_FALSE(shape_test::geometryNamed(item->m_p_body.get(), "face_shape_triangle_faces_geometry"));
}

TEST(FaceShapeKdTreeTest, KdTreeOnlyAboveAThousandIndices)
{
    OSGTriangleMeshShapeViewItem item;
    item.m_p_coord3_array = new osg::Vec3Array;
    // More vertices than a leaf's triangles, or the tree is not worth building.
    for (int i = 0; i < 1600; ++i)
        item.m_p_coord3_array->push_back(osg::Vec3f(float(i % 40), float(i / 40), float((i * 13) % 7)));
    auto faces = [](unsigned count) {
        osg::ref_ptr<osg::DrawElementsUInt> set = new osg::DrawElementsUInt(GL_TRIANGLES);
        for (unsigned i = 0; set->size() < count; ++i)
            set->push_back((i * 37) % 1600);
        return set;
    };
    item.m_p_faces = faces(999);
    item.cache_kdtree();
    EXPECT_FALSE(item.m_p_kdtree.valid());
    item.m_p_faces = faces(1002);
    item.cache_kdtree();
    EXPECT_TRUE(item.m_p_kdtree.valid());
}

TEST(FaceShapeCurvatureSettingsTest, SettingsTravelInTheCustomProperties)
{
    OSGTriangleMeshShapeViewItem item;
    EXPECT_EQ(item.curvatureThreshold(), 0.0);
    EXPECT_EQ(item.curvature_mode(), 0);
    EXPECT_EQ(item.cylindricity_reference_axis(), Point3<double>(1, 0, 0));
    item.cylindricity_reference_axis(Point3<double>(0, 0, 1));
    EXPECT_EQ(item.cylindricity_reference_axis(), Point3<double>(0, 0, 1));
    item.curvatureThreshold(0.25);
    EXPECT_EQ(item.curvatureThreshold(), 0.25);

    model::geo::geo_shapes::BaseGrid grid(Point3<double>(1, 2, 3), 10, 20, 5, 6, 0.5);
    item.curvature_grid(grid);
    EXPECT_EQ(item.curvature_grid().getJSize(), 6);
    auto properties = item.get_custom_properties();
    properties.erase("curvature_grid_j_size");
    item.set_custom_properties(properties);
    EXPECT_EQ(item.curvature_grid().getJSize(), model::geo::geo_shapes::BaseGrid().getJSize());

    OSGTriangleMeshShapeViewItem other;
    auto onlyZ = other.get_custom_properties();
    onlyZ["cylindricity.z"] = boost::any(1.0);
    other.set_custom_properties(onlyZ);
    EXPECT_EQ(other.cylindricity_reference_axis(), Point3<double>(1, 0, 0));
}

} // namespace
