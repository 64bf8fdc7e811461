#include "tools/EditController.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::tools;
using model::Selection;

namespace {

class EditControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        auto& controllers = housekeeping::ControllerManager::instance();
        if (!controllers.controller("EditController"))
            controllers.init();
        controller = EditController::instance();
        ASSERT_TRUE(controller);
    }
    void TearDown() override { tls_test::closeAllDocuments(); }

    docview::Document& documentWithClouds(int count)
    {
        docview::Document& document = tls_test::newDocument();
        auto& mdl = static_cast<model::Model&>(document.model());
        for (int i = 0; i < count; ++i) {
            auto shape = std::make_shared<model::geo::geo_shapes::GeoVertexCloud>();
            for (int k = 0; k < 3; ++k)
                shape->addVertex(model::Point3<double>(i, k, 0));
            auto geo = std::make_shared<model::Geo>(
                shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
            mdl.insert(geo);
            ids.push_back(geo->id());
        }
        return document;
    }
    static Selection& selectionOf(docview::Document& document)
    {
        return *static_cast<model::Model&>(document.model()).selection();
    }

    std::shared_ptr<EditController> controller;
    std::vector<model::GeoId> ids;
};

} // namespace

TEST_F(EditControllerTest, WithoutADocumentNothingHappensAndNothingIsSelected)
{
    controller->clear_selection();
    controller->select_all();
    controller->invert();
    controller->invert_in_active_view();
    EXPECT_TRUE(controller->selection_empty());
    EXPECT_TRUE(controller->clipboard_empty());
}

TEST_F(EditControllerTest, InvertingOneOfFiveSelectsTheOtherFour)
{
    docview::Document& document = documentWithClouds(5);
    Selection& selection = selectionOf(document);
    controller->invert();
    EXPECT_TRUE(selection.empty());

    selection.select(ids[2]);
    EXPECT_FALSE(controller->selection_empty());
    controller->invert();
    EXPECT_FALSE(selection.selected(ids[2]));
    for (int i : {0, 1, 3, 4})
        EXPECT_TRUE(selection.selected(ids[i])) << i;

    controller->clear_selection();
    EXPECT_TRUE(controller->selection_empty());
    controller->select_all();
    for (const auto& id : ids)
        EXPECT_TRUE(selection.selected(id));
}

TEST_F(EditControllerTest, InvertingVerticesSelectsTheOthersAndAFullItemLeavesTheSelection)
{
    docview::Document& document = documentWithClouds(1);
    Selection& selection = selectionOf(document);
    const auto geo = static_cast<model::Model&>(document.model()).findGeo(ids[0]);
    const auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(geo->shape());
    std::vector<std::uint64_t> keys;
    for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it)
        keys.push_back(it.currentKey());
    ASSERT_EQ(keys.size(), 3u);

    selection.select(ids[0], Selection::PART_VERTEX, keys[0]);
    controller->invert();
    EXPECT_FALSE(selection.selected(ids[0], Selection::PART_VERTEX, keys[0]));
    EXPECT_TRUE(selection.selected(ids[0], Selection::PART_VERTEX, keys[1]));
    EXPECT_TRUE(selection.selected(ids[0], Selection::PART_VERTEX, keys[2]));

    // Every vertex selected: the inverted item would be empty, so the
    // selection stays as it was.
    selection.select(ids[0], Selection::PART_VERTEX, keys[0]);
    controller->invert();
    for (const auto key : keys)
        EXPECT_TRUE(selection.selected(ids[0], Selection::PART_VERTEX, key));
}
