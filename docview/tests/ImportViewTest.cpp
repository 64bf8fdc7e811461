#include "docview/Document.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/tests/GuiTestSupport.h"

#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

using namespace nquarex;
using nquarex::docview::Document;

namespace {

class ImportViewTest : public ::testing::Test
{
protected:
    void SetUp() override { dvgui_test::startApplication(); }
    void TearDown() override { dvgui_test::closeAllDocuments(); }
};

} // namespace

TEST_F(ImportViewTest, AnImportIntoADocumentWithoutViewsOpensOneOfTheDefaultKind)
{
    auto& manager = housekeeping::DocumentManager::instance();
    auto& document = dynamic_cast<Document&>(manager.create_document());
    ASSERT_TRUE(document.gui_map().empty());
    document.recordContext();
    auto& mdl = static_cast<model::Model&>(document.model());
    auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    shape->addVertex(model::Point3<double>(0, 0, 0));
    shape->addVertex(model::Point3<double>(5, 0, 0));
    mdl.insert(std::make_shared<model::Geo>(shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry())));

    document.buildModelAfterImport(-1);
    dvgui_test::settle();
    ASSERT_EQ(document.gui_map().size(), 1u);
    const std::string key = dvgui_test::presentation()->default_view_key();
    EXPECT_EQ(document.gui_map().begin()->second->view_type(), key);

    // A second import keeps the one view.
    document.recordContext();
    document.buildModelAfterImport(-1);
    EXPECT_EQ(document.gui_map().size(), 1u);
}
