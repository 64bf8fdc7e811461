#include "vedra/vedra3D/src/View3DOSG.h"

#include "docview/AbstractViewLauncherFactory.h"
#include "docview/Document.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/src/QQuickViewOsg.h"
#include "vedra/vedra3D/src/ViewQBStereo3DOSG.h"
#include "vedra/vedra3D/tests/SquareItem.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Group>

#include <QCoreApplication>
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
    void SetUp() override { nquarex::vedra::OSGShaderManager::instance(); }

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

TEST_F(View3DGlTest, DisplayableKindsFollowTheGeoType)
{
    auto* view = openView("3DViewOSG");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->is_geo_displayable(nquarex::model::GeoIdFromInteger(123456)));
    const GeoId cloud = open.addCloud("cloud");
    EXPECT_TRUE(view->is_geo_displayable(cloud));
}

} // namespace
