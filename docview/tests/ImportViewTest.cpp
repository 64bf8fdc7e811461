#include "docview/Document.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "docview/gui/tests/GuiTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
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

TEST_F(ImportViewTest, InTheProgramACoordinateSystemChangeRunsWithTheMainWindowsProgress)
{
    const rkBase::RKCoordinateSystem utm31("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    const rkBase::RKCoordinateSystem utm32("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs");
    auto& manager = housekeeping::DocumentManager::instance();
    auto& document = dynamic_cast<Document&>(manager.create_document());
    document.set_coordinate_system(utm31, false);
    auto& mdl = static_cast<model::Model&>(document.model());
    auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    shape->addVertex(model::Point3<double>(500000, 5600000, 0));
    shape->addVertex(model::Point3<double>(500010, 5600000, 0));
    mdl.insert(std::make_shared<model::Geo>(shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry())));

    EXPECT_TRUE(document.set_coordinate_system(utm32, true));
    EXPECT_LT(shape->getVertexByIndex(0).x(), 200000.0);
    // The main window's progress is over and closing is allowed again.
    ASSERT_NE(dvgui_test::mainWindow(), nullptr);
    EXPECT_TRUE(dvgui_test::mainWindow()->allow_close());
    EXPECT_FALSE(manager.document_busy(document.id()));
}
