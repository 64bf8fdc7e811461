#include "docview/DocumentViewController.h"

#include "docview/Document.h"
#include "docview/tests/DocViewTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/AbstractModel.h"
#include "model/inc/Model.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "utilities/TConcreteFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace nquarex;
using namespace nquarex::docview;

namespace {

class DocumentViewControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The program makes its controllers once at start.
        static const bool made = [] {
            housekeeping::ControllerManager::instance().init();
            return true;
        }();
        (void)made;
    }
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
    void TearDown() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    static DocumentViewController& controller()
    {
        auto made = housekeeping::ControllerManager::instance().controller("DocumentViewController");
        return dynamic_cast<DocumentViewController&>(*made);
    }
    static Document& newDocument()
    {
        return dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }
};

} // namespace

TEST_F(DocumentViewControllerTest, TheLibraryRegistersItsControllerButNotAsTheDefault)
{
    const auto products = housekeeping::AbstractControllerFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "DocumentViewController"), products.end());
    EXPECT_NE(dynamic_cast<DocumentViewController*>(
                  housekeeping::AbstractControllerFactory::create("DocumentViewController").get()),
        nullptr);
    // A second library with the same key fails while it loads.
    std::string error;
    try {
        utilities::TConcreteFactory<housekeeping::AbstractControllerFactory, DocumentViewController> second(
            "DocumentViewController");
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    EXPECT_EQ(error.rfind("Two products with name 'DocumentViewController'", 0), 0u) << error;
}

TEST_F(DocumentViewControllerTest, EachDocumentHasItsOwnViewPropertyStartingAtElevation)
{
    DocumentViewController& dvc = controller();
    Document& first = newDocument();
    ASSERT_TRUE(dvc.state_exists());
    EXPECT_EQ(dvc.view_property(), "elevation");
    EXPECT_EQ(static_cast<const housekeeping::AbstractModel*>(&dvc.model()), &first.model());
    dvc.view_property("depth");
    EXPECT_EQ(dvc.view_property(), "depth");

    Document& second = newDocument();
    EXPECT_EQ(dvc.view_property(), "elevation");
    EXPECT_EQ(static_cast<const housekeeping::AbstractModel*>(&dvc.model()), &second.model());

    // A document message leaves the state alone.
    housekeeping::Message::dispatch(housekeeping::DocumentMessage::instance());
    EXPECT_EQ(dvc.view_property(), "elevation");
    (void)first;
}

TEST_F(DocumentViewControllerTest, WithoutItsDocumentTheStateReadsEmpty)
{
    DocumentViewController& dvc = controller();
    Document& document = newDocument();
    ASSERT_TRUE(dvc.state_exists());
    const housekeeping::DocumentId id = document.id();
    housekeeping::DocumentManager::instance().destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    EXPECT_FALSE(dvc.state_exists());
    EXPECT_EQ(dvc.view_property(), "");
    dvc.view_property("ignored");
    EXPECT_EQ(dvc.view_property(), "");
}

TEST_F(DocumentViewControllerTest, ExitingStopsAtTheFirstDocumentThatRefuses)
{
    EXPECT_TRUE(controller().exit_application());

    // Outside the viewer program the user is asked about unsaved changes.
    rkBase::rkProductInfo::init("Quarex");
    Document& first = newDocument();
    Document& second = newDocument();
    first.modified(true);
    second.modified(true);
    dv_test::BoxAnswerer cancel(QMessageBox::Cancel);
    EXPECT_FALSE(controller().exit_application());
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_EQ(housekeeping::DocumentManager::instance().current_documents().size(), 2u);
}
