#include "vedra/vedra3D/src/DBViewReader.h"
#include "vedra/vedra3D/src/DBViewWriter.h"

#include "docview/CameraBookmark.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBWriterContext.h"
#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Model.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/vedra3D/src/View3DOSG.h"
#include "vedra/vedra3D/tests/SquareItem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using nquarex::docview::CameraBookmark;
using nquarex::docview::Document;
using nquarex::housekeeping::DocumentManager;
using nquarex::model::GeoId;
using nquarex::vedra::render::OSGGeoViewItemFactory;
using nquarex::vedra::vedra3d::View3DOSG;

class CloudItemFactory : public nquarex::utilities::TConcreteFactory<OSGGeoViewItemFactory, view3d_test::SquareItem>
{
public:
    explicit CloudItemFactory(const std::string& key)
        : TConcreteFactory(key)
    {
    }
};

// Point clouds need a render item to have view items at all: the renderer
// library's when it is loaded, else a square of the tests.
std::unique_ptr<CloudItemFactory> cloudItemsIfMissing()
{
    const std::string key
        = nquarex::model::AbstractGeoShape::keyOf(typeid(nquarex::model::geo::geo_shapes::GeoVertexCloud));
    const auto known = OSGGeoViewItemFactory::products();
    if (std::find(known.begin(), known.end(), key) != known.end())
        return nullptr;
    return std::make_unique<CloudItemFactory>(key);
}

View3DOSG* only3DView(const Document& document)
{
    if (document.gui_map().size() != 1)
        return nullptr;
    return dynamic_cast<View3DOSG*>(document.gui_map().begin()->second);
}

// Everything in the order the project saver drives the writer.
// A damaged view record goes in first when asked: the reader must skip it.
bool save(nquarex::model::Model& model, const QString& folder, QString& report, bool damaged = false)
{
    nquarex::vedra::vedra3d::DBViewWriter writer(model, folder, nullptr);
    const bool ok = writer.configure(false) && writer.saveDocumentSettings() && writer.saveAllGeos()
        && writer.saveSets() && writer.saveGuideLineSets() && writer.saveCubes() && writer.saveViews()
        && (!damaged || writer.context().m_db->writeValue("view|00000", std::string("\x12\x05broken")))
        && writer.saveConnections();
    report = writer.context().summary() + writer.failMessage();
    if (!ok) {
        writer.rollBack();
        return false;
    }
    return writer.finalize(false);
}

bool open(nquarex::model::Model& model, const QString& folder, QString& report)
{
    nquarex::vedra::vedra3d::DBViewReader reader(model, folder, 2, 0, false);
    const bool ok = reader.configure(false) && reader.loadDocumentSettings(nullptr) && reader.loadGeos()
        && reader.loadSets() && reader.loadConnections() && reader.loadViews() && reader.finalize(true, nullptr);
    report = reader.context().summary();
    return ok;
}

TEST(SavedViewsGlTest, AReopenedProjectShowsTheSameViewCameraAndItems)
{
    nquarex::vedra::OSGShaderManager::instance();
    auto clouds = cloudItemsIfMissing();
    auto& app = nquarex::housekeeping::ApplicationManager::instance();
    const bool was_gui = app.isGuiApp();
    const bool animate = app.animateCameraJumps();
    app.setGuiApp(true);
    app.setAnimateCameraJumps(false);
    QTemporaryDir folder;
    const QString project = folder.filePath("views.quarexd") + "/";

    render_test::OpenModel first;
    const GeoId shown = first.addCloud("shown");
    const GeoId hidden = first.addCloud("hidden");
    auto* view = dynamic_cast<View3DOSG*>(first.document().create_view("3DViewOSG"));
    ASSERT_TRUE(view);
    view->resize(200, 160);
    view->render_all();
    ASSERT_EQ(view->items_in_view(), 2u);
    view->show(hidden, false);
    view->setDisplaySettings(false, false, true, true, false, true, false);
    view->setCamera(osg::Vec3f(1, 0, 0), 0.5f, osg::Vec3f(3, 4, 5), 250.0f);
    CameraBookmark camera;
    ASSERT_TRUE(view->getCameraBookmark(camera));
    view->get_view_item(shown)->set_custom_properties(
        {{"count", boost::any(3)}, {"ratio", boost::any(0.25)}, {"label", boost::any(std::string("fence"))},
            {"single", boost::any(1.5f)}, {"flag", boost::any(true)}});
    first.document().addCameraBookmark(CameraBookmark("map mark", nquarex::docview::AbstractView::VIEW_MAP, 1, 2, 3));
    first.document().addCameraBookmark(CameraBookmark("other", nquarex::docview::AbstractView::VIEW_WEB_MAP, 7, 8, 9));

    QString report;
    ASSERT_TRUE(save(first.model(), project, report, true)) << report.toStdString();
    // The project's store is released with its document.
    DocumentManager::instance().destroy_document(first.id(), true, true, false, nquarex::housekeeping::DocumentId::null());

    auto& second = dynamic_cast<Document&>(DocumentManager::instance().create_document());
    auto& model = nquarex::model::Model::instance(second.id());
    ASSERT_TRUE(open(model, project, report)) << report.toStdString();
    app.setGuiApp(was_gui);
    app.setAnimateCameraJumps(animate);

    auto* back = only3DView(second);
    ASSERT_TRUE(back) << "one 3D view is restored, the damaged record skipped";
    ASSERT_EQ(back->items_in_view(), 2u);
    GeoId back_shown, back_hidden;
    for (const auto& [id, geo] : model)
        (geo->name() == "shown" ? back_shown : back_hidden) = id;
    EXPECT_TRUE(back->is_visible(back_shown));
    EXPECT_FALSE(back->is_visible(back_hidden));

    bool hide = false, box = true, grid = false, survey = false, survey_grid = true, perspective = false,
         lines = true;
    back->getDisplaySettings(hide, box, grid, survey, survey_grid, perspective, lines);
    EXPECT_FALSE(box);
    EXPECT_TRUE(grid);
    EXPECT_TRUE(survey);
    EXPECT_FALSE(survey_grid);
    EXPECT_TRUE(perspective);
    EXPECT_FALSE(lines);

    // The camera looks from where it looked, at what it looked at.
    CameraBookmark again;
    ASSERT_TRUE(back->getCameraBookmark(again));
    EXPECT_NEAR(again.distance(), camera.distance(), 1e-3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(again.focus()[i], camera.focus()[i], 1e-3) << i;
    EXPECT_NEAR(std::abs(again.rotation().w()), std::abs(camera.rotation().w()), 1e-5);

    const auto properties = back->get_view_item(back_shown)->get_custom_properties();
    EXPECT_EQ(boost::any_cast<int>(properties.at("count")), 3);
    EXPECT_EQ(boost::any_cast<double>(properties.at("ratio")), 0.25);
    EXPECT_EQ(boost::any_cast<std::string>(properties.at("label")), "fence");
    EXPECT_EQ(properties.count("single"), 0u) << "floats are not stored";
    EXPECT_EQ(properties.count("flag"), 0u) << "booleans are not stored";

    ASSERT_EQ(second.cameraBookmarks().size(), 2u);
    EXPECT_EQ(second.cameraBookmarks()[0].name(), "map mark");
    EXPECT_EQ(second.cameraBookmarks()[0].viewType(), nquarex::docview::AbstractView::VIEW_MAP);
    EXPECT_EQ(second.cameraBookmarks()[0].focus()[1], 2.0);
    // A bookmark of another kind keeps its name only and comes back as a 3D one.
    EXPECT_EQ(second.cameraBookmarks()[1].viewType(), nquarex::docview::AbstractView::VIEW_3D);
    EXPECT_EQ(second.cameraBookmarks()[1].distance(), 0.0);
}

} // namespace
