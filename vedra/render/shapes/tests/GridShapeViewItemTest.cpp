#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoVertexShapeGridMapStorage.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/shapes/src/OSGGridShapeViewItem.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <osg/LineWidth>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace nquarex;
using model::Point3;
using model::geo::geo_shapes::GeoGrid;
using vedra::render::OSGGridShapeViewItem;

std::shared_ptr<GeoGrid> grid(int ni, int nj, std::initializer_list<std::pair<int, int>> missing = {})
{
    auto g = std::make_shared<GeoGrid>(Point3<double>(0, 0, 0), 10.0, 10.0, ni, nj, 0.0);
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) {
            bool skip = false;
            for (const auto& m : missing)
                skip = skip || (m.first == i && m.second == j);
            if (!skip)
                g->addVertex(i, j, double(i + j));
        }
    return g;
}

class GridShapeViewItemTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;

    std::shared_ptr<OSGGridShapeViewItem> rendered(std::shared_ptr<GeoGrid> g, model::GeoId* out = nullptr)
    {
        const auto id = scene.add(g, "grid");
        if (out)
            *out = id;
        auto item = std::dynamic_pointer_cast<OSGGridShapeViewItem>(scene.item(id));
        EXPECT_TRUE(item);
        scene.render(item);
        return item;
    }
};

TEST_F(GridShapeViewItemTest, CompleteCellsBecomeQuadsWithSharedNormals)
{
    auto item = rendered(grid(3, 2));
    ASSERT_TRUE(item->m_p_faces.valid());
    auto* quads = dynamic_cast<osg::DrawElementsUInt*>(item->m_p_faces.get());
    ASSERT_TRUE(quads);
    EXPECT_EQ(quads->getMode(), GLenum(GL_QUADS));
    EXPECT_EQ(std::vector<GLuint>(quads->begin(), quads->end()), (std::vector<GLuint>{0, 1, 4, 3, 1, 2, 5, 4}));
    auto* normals = dynamic_cast<osg::Vec3Array*>(item->m_p_smooth_normals.get());
    ASSERT_TRUE(normals);
    EXPECT_NEAR((*normals)[1].length(), 1.0f, 1e-5);
    auto* faces = shape_test::geometryNamed(item->m_p_body.get(), "face_shape_triangle_faces_geometry");
    ASSERT_TRUE(faces);
    EXPECT_EQ(item->type(), "Face");
}

TEST_F(GridShapeViewItemTest, NullNodeDropsTheCellsAroundIt)
{
    // 3 x 3 nodes with the centre missing: all four cells touch it.
    auto item = rendered(grid(3, 3, {{1, 1}}));
    EXPECT_EQ(item->m_p_faces->getNumIndices(), 0u);
    auto* normals = dynamic_cast<osg::Vec3Array*>(item->m_p_smooth_normals.get());
    ASSERT_TRUE(normals);
    for (const auto& n : *normals)
        EXPECT_EQ(n.length2(), 0.0f);
    // A corner node missing drops only its own cell.
    auto corner = rendered(grid(3, 3, {{0, 0}}));
    EXPECT_EQ(corner->m_p_faces->getNumIndices(), 12u);
}

TEST_F(GridShapeViewItemTest, BoundaryEdgesFormOneLineSet)
{
    auto item = rendered(grid(3, 2));
    ASSERT_EQ(item->m_boundaries.size(), 1u);
    EXPECT_EQ(item->m_boundaries[0]->getMode(), GLenum(GL_LINES));
    // The outline of a 2 x 1 cell grid has six edges.
    EXPECT_EQ(item->m_boundaries[0]->size(), 12u);
}

TEST_F(GridShapeViewItemTest, SelectedCellsAreHighlightedInTheItemColour)
{
    auto& app = housekeeping::ApplicationManager::instance();
    const bool highlight = app.useHighlightColourForSelection();
    app.setUseHighlightColourForSelection(false);
    model::GeoId id;
    auto g = grid(3, 2);
    auto item = rendered(g, &id);
    scene.model().selection()->select(id, model::Selection::PART_FACE, 0);
    scene.model().selection()->select(id, model::Selection::PART_FACE, 99);
    scene.geo(id)->attributes()->set_object_attribute(model::AttributeName::COLOUR, QColor(255, 0, 0));
    item = std::dynamic_pointer_cast<OSGGridShapeViewItem>(scene.item(id));
    scene.render(item, docview::AbstractViewItem::UPDATE_SELECTION);
    app.setUseHighlightColourForSelection(highlight);
    auto* faces = shape_test::geometryNamed(item->m_p_selection.get(), "selection_p_sel_faces_geommetry");
    auto* edges = shape_test::geometryNamed(item->m_p_selection.get(), "selection_p_sel_edges_geommetry");
    ASSERT_TRUE(faces && edges);
    EXPECT_EQ(dynamic_cast<osg::Vec4Array*>(faces->getColorArray())->front(), osg::Vec4f(1, 0, 0, 0.6f));
    EXPECT_EQ(dynamic_cast<osg::Vec4Array*>(edges->getColorArray())->front(), osg::Vec4f(1, 0, 0, 1));
    auto* quads = dynamic_cast<osg::DrawElementsUInt*>(faces->getPrimitiveSet(0));
    ASSERT_TRUE(quads);
    // Two selected keys, one of them no cell: four entries stay zero.
    ASSERT_EQ(quads->size(), 8u);
    EXPECT_EQ(std::vector<GLuint>(quads->begin(), quads->begin() + 4), (std::vector<GLuint>{0, 1, 4, 3}));
    EXPECT_EQ(std::vector<GLuint>(quads->begin() + 4, quads->end()), (std::vector<GLuint>{0, 0, 0, 0}));
    auto* width = dynamic_cast<osg::LineWidth*>(edges->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH));
    EXPECT_FLOAT_EQ(width->getWidth(), 4.0f);
}

TEST_F(GridShapeViewItemTest, NonFiniteNodeDropsTheCoordinates)
{
    auto g = grid(2, 2);
    g->z(1, 1, std::numeric_limits<double>::infinity());
    auto item = rendered(g);
    EXPECT_FALSE(item->m_p_coord3_array.valid());
}

} // namespace
