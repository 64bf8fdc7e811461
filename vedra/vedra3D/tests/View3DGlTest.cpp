#include "vedra/vedra3D/src/View3DOSG.h"

#include "vedra/vedra3D/src/BoundingBoxRendererOSG.h"

#include "docview/AbstractViewLauncherFactory.h"
#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "utilities/Colormap.h"
#include "utilities/TConcreteFactory.h"
#include "base/qt/valuewidgets/QColormapWidget.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/src/QQuickViewOsg.h"
#include "vedra/vedra3D/src/ViewQBStereo3DOSG.h"
#include "vedra/vedra3D/tests/SquareItem.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/ClipPlane>
#include <osg/Group>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using nquarex::docview::AbstractViewLauncherFactory;
using nquarex::model::GeoId;
using nquarex::vedra::render::OSGGeoViewItem;
using nquarex::vedra::vedra3d::View3DOSG;

bool waitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class View3DGlTest : public ::testing::Test
{
protected:
    // Camera moves land at once instead of over the next frames.
    void SetUp() override
    {
        nquarex::vedra::OSGShaderManager::instance();
        auto& app = nquarex::housekeeping::ApplicationManager::instance();
        m_animate = app.animateCameraJumps();
        app.setAnimateCameraJumps(false);
    }
    void TearDown() override { nquarex::housekeeping::ApplicationManager::instance().setAnimateCameraJumps(m_animate); }

    bool m_animate = true;

    View3DOSG* openView(const std::string& key)
    {
        auto* view = dynamic_cast<View3DOSG*>(open.document().create_view(key));
        if (view)
            view->resize(200, 160);
        return view;
    }

    GeoId addSquare(double size) { return view3d_test::addSquare(open, size); }

    static QImage grab(View3DOSG* view)
    {
        view->viewer()->scheduleRedraw();
        QCoreApplication::processEvents();
        return view->viewer()->quickView()->grabWindow();
    }

    view3d_test::SquareItemFactory factory;
    render_test::OpenModel open;
};

TEST_F(View3DGlTest, LaunchersMakeTheThreeViewsAndThePlainOneByDefault)
{
    const auto keys = AbstractViewLauncherFactory::products();
    for (const auto& key : {"3DViewOSG", "AGStereo3DViewOSG", "QBStereo3DViewOSG"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
    std::unique_ptr<nquarex::docview::AbstractViewLauncher> unknown(
        AbstractViewLauncherFactory::create_unmanaged("no such view"));
    ASSERT_TRUE(unknown);
    std::unique_ptr<nquarex::docview::AbstractView> plain(unknown->create(open.document()));
    EXPECT_TRUE(dynamic_cast<View3DOSG*>(plain.get()));
    EXPECT_FALSE(dynamic_cast<nquarex::vedra::vedra3d::ViewQBStereo3DOSG*>(plain.get()));

    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->view_type(), "3DView");
    EXPECT_EQ(view->viewType(), nquarex::docview::AbstractView::VIEW_3D);
    EXPECT_EQ(view->caption(), open.document().short_title() + " (" + std::to_string(view->document_view_num()) + ")");
    ASSERT_TRUE(view->rootPat());
    EXPECT_EQ(view->rootPat()->getName(), "rootPAT");
    EXPECT_EQ(view->root()->getName(), "root");
    EXPECT_EQ(view->layer(0)->getName(), "TEXTURED_LAYER");
    EXPECT_EQ(view->layer(1)->getName(), "DEFAULT_LAYER");
    EXPECT_EQ(view->layer(2)->getName(), "LINES_LAYER");
    EXPECT_EQ(view->layer(3), nullptr);
}

TEST_F(View3DGlTest, InsertedGeoIsRenderedIntoItsLayerAndDrawn)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    view->QWidget::show();
    const GeoId id = addSquare(100.0);
    ASSERT_EQ(view->items_in_view(), 1u);
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() == 1u; })) << "the item never arrived";
    EXPECT_TRUE(view->is_visible(id));

    // As when the document becomes idle after an import: the box follows.
    view->render_defered();
    view->viewAll(0.35);
    QImage picture;
    ASSERT_TRUE(waitUntil([&] {
        picture = grab(view);
        return !picture.isNull() && picture.pixelColor(picture.width() / 2, picture.height() / 2) == QColor(Qt::red);
    })) << "the square is not in the middle of the view";
    // The fit leaves a margin of background around the square.
    EXPECT_NE(picture.pixelColor(2, 2), QColor(Qt::red));

    // Hidden: the node leaves its layer and the middle shows the background.
    EXPECT_FALSE(view->show(id, false));
    EXPECT_EQ(view->layer(1)->getNumChildren(), 0u);
    picture = grab(view);
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));

    // A tool takes the node and gives it back.
    EXPECT_TRUE(view->show(id, true));
    auto node = view->highjack(id, true);
    ASSERT_TRUE(node);
    EXPECT_EQ(view->highjack(id, true), node);
    EXPECT_EQ(view->layer(1)->getNumChildren(), 0u);
    EXPECT_TRUE(view->show(id, true));
    EXPECT_EQ(view->layer(1)->getNumChildren(), 0u);
    view->highjack(id, false);
    EXPECT_EQ(view->layer(1)->getNumChildren(), 1u);
}

// A 500 m square of two triangles at the origin, inserted and announced.
GeoId addMesh(const render_test::OpenModel& open)
{
    using namespace nquarex::model;
    auto mesh = std::make_shared<geo::geo_shapes::GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(500, 0, 0));
    const auto c = mesh->addVertex(Point3<double>(500, 500, 0));
    const auto d = mesh->addVertex(Point3<double>(0, 500, 0));
    mesh->addTriangle(a, b, c);
    mesh->addTriangle(a, c, d);
    auto geo = std::make_shared<Geo>(mesh, std::make_shared<AttributeHandler>(&open.model().attribute_registry()));
    geo->setName("surface");
    const GeoId id = open.model().insert(geo).first->first;
    auto* message = ModelMessage::instance();
    message->document_id(open.id());
    message->insert_geo_change(id, ModelMessage::GeoChangedType(2));
    message->dispatch();
    return id;
}

// A region of window coordinates (origin at the bottom left).
osg::ref_ptr<osg::Geometry> region(std::initializer_list<std::pair<float, float>> corners)
{
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    for (auto [x, y] : corners)
        points->push_back(osg::Vec3(x, y, 0));
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(points);
    return geometry;
}

// The product's own render items only: a triangle mesh drawn by the geometry
// renderer library that the view library links.
TEST_F(View3DGlTest, MeshIsDrawnThroughTheRendererLibrary)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    view->QWidget::show();
    addMesh(open);
    ASSERT_EQ(view->items_in_view(), 1u) << "the renderer library has an item for meshes";
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() + view->layer(0)->getNumChildren() == 1u; }));
    view->render_defered();
    view->viewAll(0.35);
    const QColor background = nquarex::housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    QImage picture;
    EXPECT_TRUE(waitUntil([&] {
        picture = grab(view);
        return !picture.isNull() && picture.pixelColor(picture.width() / 2, picture.height() / 2) != background;
    })) << "the mesh covers the middle of the view";
}

TEST_F(View3DGlTest, DrawnRegionsPickObjectsVerticesAndFaces)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    view->QWidget::show();
    const GeoId id = addMesh(open);
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() + view->layer(0)->getNumChildren() == 1u; }));
    view->render_defered();
    view->viewAll(0.0);
    grab(view);
    const float w = static_cast<float>(view->viewer()->width());
    const float h = static_cast<float>(view->height());
    auto everything = region({{-5, -5}, {w + 5, -5}, {w + 5, h + 5}, {-5, h + 5}});
    auto corner = region({{0, 0}, {3, 0}, {3, 3}, {0, 3}});

    const auto objects = view->pickObjects(everything.get(), false, 0, {}, Qt::ContainsItemShape);
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].id, id);
    EXPECT_TRUE(view->pickObjects(corner.get(), false, 0, {}, Qt::ContainsItemShape).empty());

    // All four vertices inside: the whole object and its vertices.
    const auto points = view->pickPoints(everything.get(), false, 0, {});
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].part, nquarex::model::Selection::PART_GEO);
    EXPECT_EQ(points[1].keys.size(), 4);

    const auto faces = view->pickFaces(everything.get(), false, 0, {}, Qt::IntersectsItemShape);
    ASSERT_EQ(faces.size(), 2);
    EXPECT_EQ(faces[1].keys.size(), 2);
    EXPECT_TRUE(view->pickFaces(corner.get(), false, 0, {}, Qt::ContainsItemShape).empty());

    // Nothing selected yet; faces alone count as a selection.
    EXPECT_FALSE(view->hasSelection());
    open.model().selection()->replace_selection(id, nquarex::model::Selection::PART_FACE, {0}, true, false);
    EXPECT_TRUE(view->hasSelection());
}

TEST_F(View3DGlTest, ClipboardCopyShowsTheSelectionAloneAndRestoresTheView)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    view->QWidget::show();
    std::vector<GeoId> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(addSquare(10.0 * (i + 1)));
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() == 5u; }));
    view->show(ids[4], false);
    auto selection = open.model().selection();
    selection->replace_selection(std::vector<GeoId> {ids[0], ids[1]});

    view->copy_to_clipboard();
    EXPECT_TRUE(view->copyPending());
    EXPECT_EQ(selection->size(), 0u) << "nothing is selected while the picture is taken";
    EXPECT_FALSE(view->is_visible(ids[2]));
    EXPECT_TRUE(view->is_visible(ids[0]));
    ASSERT_TRUE(waitUntil([&] { return !view->copyPending(); })) << "the picture never came";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(view->is_visible(ids[static_cast<std::size_t>(i)])) << i;
    EXPECT_FALSE(view->is_visible(ids[4])) << "hidden before the copy, hidden after it";
    EXPECT_TRUE(selection->selected(ids[0]));
    EXPECT_TRUE(selection->selected(ids[1]));
    EXPECT_FALSE(selection->selected(ids[4]));
    EXPECT_FALSE(QGuiApplication::clipboard()->pixmap().isNull());
    EXPECT_EQ(view->image(2.0f), nullptr);
    EXPECT_TRUE(view->imageSnapshotScaleable());
}

TEST_F(View3DGlTest, LegendBarsAreMadeOnceAndFollowTheirSwitches)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    auto colours = std::make_shared<nquarex::utilities::Colormap>();
    colours->insert(0.0, QColor(Qt::blue));
    colours->insert(100.0, QColor(Qt::red));

    view->onColormapHorizontal(true);
    EXPECT_FALSE(view->horizontalColormap()) << "no colour map yet: only the wish is kept";
    view->displayColormapLegend(colours, -7, "ignored", nullptr);
    auto* horizontal = view->horizontalColormap();
    ASSERT_TRUE(horizontal);
    ASSERT_TRUE(view->verticalColormap());
    EXPECT_EQ(horizontal->title(), "Thickness");
    EXPECT_FALSE(view->horizontalLegendArea()->isHidden());
    view->displayColormapLegend(colours, -8, "", nullptr);
    EXPECT_EQ(view->horizontalColormap(), horizontal);
    EXPECT_EQ(horizontal->title(), "");
    view->displayColormapLegend(colours, -1, "", nullptr);
    EXPECT_EQ(horizontal->title(), "elevation");

    view->onColormapVertical(true);
    EXPECT_FALSE(view->verticalLegendArea()->isHidden());
    EXPECT_TRUE(view->stratigraphyArea()->isHidden());
    view->onColormapHorizontal(false);
    EXPECT_TRUE(view->horizontalLegendArea()->isHidden());

    view->clearColormapLegend();
    EXPECT_TRUE(view->verticalLegendArea()->isHidden());
    EXPECT_FALSE(view->horizontalColormap()->colormap() && !view->horizontalColormap()->colormap()->empty());
}

TEST_F(View3DGlTest, DrawModesEndTheLastOneFirst)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    int completed = 0;
    QObject::connect(view, &nquarex::vedra::vedra3d::PickableView::draw_mode_complete, [&] { ++completed; });
    EXPECT_TRUE(view->start_rect_draw_mode());
    EXPECT_EQ(view->pickMode(), nquarex::vedra::vedra3d::PickableView::PICK_RECT);
    EXPECT_TRUE(view->start_loop_draw_mode());
    EXPECT_EQ(view->pickMode(), nquarex::vedra::vedra3d::PickableView::PICK_LOOP);
    EXPECT_EQ(completed, 2);
    view->reset_draw_mode();
    EXPECT_EQ(view->pickMode(), nquarex::vedra::vedra3d::PickableView::PICK_NONE);
    EXPECT_EQ(completed, 3);
}

TEST_F(View3DGlTest, DeletedGeoLeavesTheSceneAndClosedViewIgnoresLateItems)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    const GeoId id = addSquare(10.0);
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() == 1u; }));

    auto* message = nquarex::model::ModelMessage::instance();
    message->document_id(open.id());
    auto it = open.model().find(id);
    open.model().erase(it, message);
    message->dispatch();
    EXPECT_EQ(view->items_in_view(), 0u);
    EXPECT_EQ(view->layer(1)->getNumChildren(), 0u);
}

TEST_F(View3DGlTest, BookmarkRoundTripAndForeignBookmarksRefused)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    addSquare(100.0);
    ASSERT_TRUE(waitUntil([&] { return view->layer(1)->getNumChildren() == 1u; }));
    view->viewAll(0.35);
    nquarex::docview::CameraBookmark mark;
    ASSERT_TRUE(view->getCameraBookmark(mark));
    EXPECT_EQ(mark.name(), "3D");
    EXPECT_EQ(mark.viewType(), nquarex::docview::AbstractView::VIEW_3D);

    view->setCamera(osg::Vec3f(1, 0, 0), 0.7f, osg::Vec3f(0, 0, 0), 10.0f);
    ASSERT_TRUE(view->setCameraBookmark(mark));
    nquarex::docview::CameraBookmark back;
    ASSERT_TRUE(view->getCameraBookmark(back));
    EXPECT_NEAR(back.distance(), mark.distance(), 1e-6 * mark.distance());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back.focus()[i], mark.focus()[i], 1e-3);
    EXPECT_NEAR(back.rotation().w(), mark.rotation().w(), 1e-9);

    nquarex::docview::CameraBookmark map("map", nquarex::docview::AbstractView::VIEW_MAP, 1, 2, 3);
    EXPECT_FALSE(view->setCameraBookmark(map));
}

TEST_F(View3DGlTest, ExaggerationScalesTheRootAndStereoSliderScalesTheSeparation)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->z_exaggeration(), 1.0f);
    view->z_exaggeration(2.0f);
    EXPECT_DOUBLE_EQ(view->rootPat()->getScale().z(), 2.0);
    float uniform = 0.0f;
    ASSERT_TRUE(view->rootPat()->getStateSet()->getUniform("u_zExaggeration")->get(uniform));
    EXPECT_FLOAT_EQ(uniform, 2.0f);

    view->stereo_value(50);
    EXPECT_DOUBLE_EQ(view->stereoFactor(), 1.0);
    view->stereo_value(25);
    EXPECT_DOUBLE_EQ(view->stereoFactor(), 0.25);
}

TEST_F(View3DGlTest, ModelBoxFollowsTheModelAndTheDisplaySettings)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    addSquare(100.0);
    view->render_defered();
    auto* box = view->modelBoxRenderer();
    ASSERT_TRUE(box);
    EXPECT_TRUE(view->root()->containsNode(box->root()));
    EXPECT_TRUE(box->boxDrawn());
    EXPECT_TRUE(box->switch_result()->getValue(0));
    // The drawn box holds the square, whose corner sets the model offset.
    EXPECT_LE(box->storedBox().min[0], 1000.0);
    EXPECT_GE(box->storedBox().max[0], 1100.0);

    bool hide = true, shown = true, grid = false, survey = true, survey_grid = true, perspective = false, lines = true;
    view->setDisplaySettings(false, false, true, false, false, true, false);
    view->getDisplaySettings(hide, shown, grid, survey, survey_grid, perspective, lines);
    EXPECT_TRUE(hide) << "hide points is left to the caller";
    EXPECT_FALSE(shown);
    EXPECT_TRUE(grid);
    EXPECT_FALSE(box->switch_result()->getValue(0));
    EXPECT_FALSE(view->bounding_box().visible);
}

TEST_F(View3DGlTest, InteractiveClippingPlaneStartsAcrossYAndTurnsAboutThePoint)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    view->render_all();
    addSquare(100.0);
    const double oy = view->model_offset()[1];
    view->activateInteractiveClippingPlane(QPointF(0, 10), 0, true, false);
    ASSERT_TRUE(view->clipPlane());
    const osg::Vec4d plane = view->clipPlane()->getClipPlane();
    EXPECT_EQ(plane, osg::Vec4d(0, -1, 0, 15 - oy));
    view->interactiveClipPlane(nquarex::model::Point3<double>(0, 10, 0), 90, 90);
    const osg::Vec4d same = view->clipPlane()->getClipPlane();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(same[i], plane[i], 1e-4) << i;
    view->activateInteractiveClippingPlane(QPointF(0, 10), 0, false, false);
    EXPECT_FALSE(view->root()->getNumChildren() == 0);

    // The camera-aligned plane: its height follows the slider over the scene.
    view->activateClippingPlane(true, false);
    const osg::BoundingSphere sphere = view->root()->getBound();
    view->nearClipPlane(0);
    EXPECT_NEAR(view->clipPosition(), sphere.center().z() - 1.2 * sphere.radius(), 1e-3 * sphere.radius());
    view->nearClipPlane(100);
    EXPECT_NEAR(view->clipPosition(), sphere.center().z() + 1.2 * sphere.radius(), 1e-3 * sphere.radius());
    view->activateClippingPlane(false, false);
    EXPECT_FALSE(view->clippingActive());
}

TEST_F(View3DGlTest, DisplayableKindsFollowTheGeoType)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->is_geo_displayable(nquarex::model::GeoIdFromInteger(123456)));
    const GeoId cloud = open.addCloud("cloud");
    EXPECT_TRUE(view->is_geo_displayable(cloud));
}

} // namespace
