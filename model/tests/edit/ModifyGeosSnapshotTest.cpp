#include "model/utilities/ModifyGeosCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Selection.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::model::geo::geo_shapes::GeoTriangleMesh;

// Undoing an edit that added triangles drops the face picks of the mesh,
// whose keys may name triangles that no longer exist; undoing one that
// removed triangles keeps them.
TEST(ModifyGeosSnapshotTest, UndoOfAGrownMeshClearsItsFacePicks)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto mesh = std::make_shared<GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(1, 0, 0));
    const auto c = mesh->addVertex(Point3<double>(0, 1, 0));
    const auto d = mesh->addVertex(Point3<double>(1, 1, 0));
    const auto first = mesh->addTriangle(a, b, c);
    auto geo = std::make_shared<Geo>(mesh, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(model.insert(geo).second);
    ASSERT_TRUE(geo->isMeshSurface());
    Selection& selection = *model.selection();

    auto grow = std::make_shared<ModifyGeosCommand>(model, geo->id(), true, false, false, "Edit", false);
    const auto added = std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape())->addTriangle(b, d, c);
    nquarex::housekeeping::CommandManager::instance().insert(grow);
    selection.select(geo->id(), Selection::PART_FACE, added);
    document.undo();
    EXPECT_FALSE(selection.selected(geo->id(), Selection::PART_FACE));
    EXPECT_EQ(std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape())->numberMeshTriangles(), 1u);

    document.redo();
    auto shrink = std::make_shared<ModifyGeosCommand>(model, geo->id(), true, false, false, "Edit", false);
    std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape())->removeTriangle(added);
    nquarex::housekeeping::CommandManager::instance().insert(shrink);
    selection.select(geo->id(), Selection::PART_FACE, first);
    document.undo();
    EXPECT_TRUE(selection.selected(geo->id(), Selection::PART_FACE, first));
}
