#include "vedra/src/OSGRKXViewer.h"

#include "docview/Document.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/render/src/RenderUtilities.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/src/OSGTextureManager.h"
#include "housekeeping/ApplicationManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/src/QQuickViewOsg.h"
#include "model/tasks/OSGEarthManager.h"
#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/MapNode.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LightSource>
#include <osgViewer/View>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QPixmap>
#include <QSignalSpy>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using nquarex::vedra::OSGRKXViewer;
using nquarex::vedra::OSGRKXViewerManager;

// A red square filling the middle of the unit square, as the view's root.
osg::ref_ptr<osg::Group> redScene()
{
    osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
    for (auto [x, y] : {std::pair{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}})
        corners->push_back(osg::Vec3(x, y, 0));
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
    colours->push_back(osg::Vec4(1, 0, 0, 1));
    osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
    square->setVertexArray(corners);
    square->setColorArray(colours, osg::Array::BIND_OVERALL);
    square->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(square);
    geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<osg::Group> layer = new osg::Group;
    layer->setName("root");
    root->addChild(geode);
    root->addChild(layer);
    return root;
}

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nquarex::vedra::OSGShaderManager::instance();
        view = new render_test::KindView(&open.document(), "3DViewOSG");
        open.document().add_view(view);
        view->resize(160, 120);
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        viewer = new OSGRKXViewer(view, nullptr, format);
        viewer->resize(160, 120);
    }
    void TearDown() override
    {
        delete viewer;
        open.document().remove_view(view->id());
        delete view;
    }

    render_test::OpenModel open;
    render_test::KindView* view = nullptr;
    OSGRKXViewer* viewer = nullptr;
};

TEST_F(ViewerTest, ViewerIsRegisteredAndFoundByItsView)
{
    auto& manager = OSGRKXViewerManager::instance();
    ASSERT_NE(manager.viewer(), nullptr);
    EXPECT_EQ(manager.getFirstWidget(), viewer);
    EXPECT_EQ(manager.getViewerForView(view->id(), open.id()), viewer);
    EXPECT_EQ(manager.getViewerForView(view->id(), nquarex::housekeeping::DocumentId::build(987654)), nullptr);
    EXPECT_EQ(viewer->osgView()->getSceneData(), viewer->osgActualRoot());
    EXPECT_NE(viewer->getCamera(), nullptr);
    EXPECT_NE(viewer->getDisplaySettings(), nullptr);
    manager.addView(nullptr);
    EXPECT_EQ(manager.viewerList().size(), 1u);
}

TEST_F(ViewerTest, LastViewerTakesTheSharedCachesWithIt)
{
    auto& shaders = nquarex::vedra::OSGShaderManager::instance();
    ASSERT_NE(nquarex::vedra::render::createContourShader(), nullptr);

    // A second viewer going leaves the caches alone.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    auto* second = new OSGRKXViewer(view, nullptr, format);
    EXPECT_EQ(OSGRKXViewerManager::instance().viewerList().size(), 2u);
    // It shares the first viewer's context.
    EXPECT_EQ(second->graphicsWindow()->getTraits()->sharedContext.get(), viewer->graphicsWindow());
    delete second;
    EXPECT_NE(shaders.getProgram("contours shader"), nullptr);

    delete viewer;
    viewer = nullptr;
    EXPECT_EQ(shaders.getProgram("contours shader"), nullptr);
    EXPECT_EQ(OSGRKXViewerManager::instance().getFirstWidget(), nullptr);
    // The composite viewer stays for the next viewer.
    EXPECT_NE(OSGRKXViewerManager::instance().viewer(), nullptr);
}

TEST_F(ViewerTest, ProjectionsFollowTheViewAndTheMode)
{
    osg::Camera* camera = viewer->getCamera();
    float multiplier = 0.0f;
    EXPECT_TRUE(viewer->isUsingPerspectiveCamera());
    ASSERT_TRUE(camera->getStateSet()->getUniform("u_z_bias_multiplier")->get(multiplier));
    EXPECT_FLOAT_EQ(multiplier, 0.01f);
    double fovy = 0, aspect = 0, zNear = 0, zFar = 0;
    ASSERT_TRUE(camera->getProjectionMatrixAsPerspective(fovy, aspect, zNear, zFar));
    EXPECT_NEAR(fovy, 30.0, 1e-6);
    EXPECT_NEAR(aspect, 160.0 / 120.0, 1e-6);
    EXPECT_NEAR(zNear, 2.0, 1e-6);

    // Orthographic: the half height at distance d is d tan 15 degrees.
    viewer->getCameraManipulator()->setDistance(100.0);
    viewer->perspective_camera(false);
    double left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(camera->getProjectionMatrixAsOrtho(left, right, bottom, top, zNear, zFar));
    EXPECT_NEAR(top, 100.0 * std::tan(osg::DegreesToRadians(15.0)), 1e-6);
    EXPECT_NEAR(right, top * 160.0 / 120.0, 1e-6);
    ASSERT_TRUE(camera->getStateSet()->getUniform("u_z_bias_multiplier")->get(multiplier));
    EXPECT_FLOAT_EQ(multiplier, 0.001f);

    // A view without height keeps an aspect ratio of one.
    view->resize(160, 0);
    viewer->perspective_camera(true);
    ASSERT_TRUE(camera->getProjectionMatrixAsPerspective(fovy, aspect, zNear, zFar));
    EXPECT_NEAR(aspect, 1.0, 1e-6);
}

TEST_F(ViewerTest, RootGoesFirstIntoTheSceneAndCanBeReplaced)
{
    osg::ref_ptr<osg::Group> root = redScene();
    viewer->setRoot(root);
    EXPECT_EQ(viewer->osgActualRoot()->getChild(0), root.get());
    EXPECT_EQ(root->getStateSet()->getBinNumber(), 3);
    // The earth-map holder hangs under the root's group named "root".
    EXPECT_EQ(root->getChild(1)->asGroup()->getNumChildren(), 1u);

    viewer->setRoot(nullptr);
    EXPECT_EQ(viewer->osgRoot(), nullptr);
    EXPECT_FALSE(viewer->osgActualRoot()->containsNode(root.get()));
    EXPECT_EQ(root->getChild(1)->asGroup()->getNumChildren(), 0u);
}

TEST_F(ViewerTest, ShownViewerDrawsItsSceneOnDemand)
{
    viewer->setRoot(redScene());
    view->QWidget::show();
    viewer->scheduleRedraw();
    auto* render = viewer->quickView()->findChild<nquarex::vedra::GLRender*>();
    ASSERT_NE(render, nullptr);
    ASSERT_TRUE(waitUntil([&] { return render->framesDrawn() > 0; })) << "no frame was drawn";

    // The camera looks straight down at the square's middle.
    auto* manipulator = viewer->getCameraManipulator();
    manipulator->setCenter(osg::Vec3d(0.5, 0.5, 0.0));
    manipulator->setRotation(osg::Quat());
    manipulator->setDistance(5.0);
    const int before = render->framesDrawn();
    viewer->scheduleRedraw();
    ASSERT_TRUE(waitUntil([&] { return render->framesDrawn() > before; })) << "the redraw drew nothing";

    // The first frame recorded what the driver offers.
    const auto& app = nquarex::housekeeping::ApplicationManager::const_instance();
    EXPECT_TRUE(app.glTest());
    EXPECT_GE(nquarex::vedra::OSGTextureManager::const_instance().getMaxTextureSize(), 1024);
    EXPECT_GE(nquarex::vedra::OSGTextureManager::const_instance().numTextureUnits(), 2);

    const QImage picture = viewer->quickView()->grabWindow();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));

    // Nothing asked for: the ticks draw nothing more (the grab drew one).
    const int drawn = render->framesDrawn();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_LE(render->framesDrawn(), drawn + 1);
}

TEST_F(ViewerTest, SnapshotIsTheSceneAtScaleWithItsLegends)
{
    viewer->setRoot(redScene());
    view->QWidget::show();
    auto* manipulator = viewer->getCameraManipulator();
    manipulator->setCenter(osg::Vec3d(0.5, 0.5, 0.0));
    manipulator->setRotation(osg::Quat());
    manipulator->setDistance(5.0);
    viewer->scheduleRedraw();
    auto* render = viewer->quickView()->findChild<nquarex::vedra::GLRender*>();
    ASSERT_NE(render, nullptr);
    ASSERT_TRUE(waitUntil([&] { return render->framesDrawn() > 1; })) << "no frame was drawn";

    QSignalSpy ready(view, &nquarex::docview::AbstractView::imageReady);
    QPixmap bottom(40, 30);
    bottom.fill(Qt::blue);
    viewer->requestImage(2.0f, bottom, QPixmap());
    ASSERT_TRUE(waitUntil([&] { return ready.count() > 0; })) << "no snapshot arrived";
    EXPECT_FLOAT_EQ(viewer->snapshotScale(), 2.0f);

    const QImage picture = ready.at(0).at(0).value<QImage>();
    const int w = viewer->graphicsWindow()->getTraits()->width * 2;
    const int h = viewer->graphicsWindow()->getTraits()->height * 2;
    ASSERT_EQ(picture.size(), QSize(w, h + 60));
    // The scene fills the top, the legend the bottom 60 rows over the width.
    EXPECT_EQ(picture.pixelColor(w / 2, h / 2), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(2, h + 30), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(w - 2, h + 30), QColor(Qt::blue));

    // A poster of more than one tile draws every tile: the background of the
    // second column matches that of the first.
    ready.clear();
    viewer->requestImage(8.0f, QPixmap(), QPixmap());
    ASSERT_TRUE(waitUntil([&] { return ready.count() > 0; })) << "no poster arrived";
    const QImage poster = ready.at(0).at(0).value<QImage>();
    ASSERT_EQ(poster.width(), w * 4);
    ASSERT_GT(poster.width(), 1024);
    EXPECT_EQ(poster.pixelColor(poster.width() / 2, poster.height() / 2), QColor(Qt::red));
    const QColor background = poster.pixelColor(10, 10);
    EXPECT_NE(background, QColor(Qt::black));
    EXPECT_EQ(poster.pixelColor(1100, 10), background);
    EXPECT_EQ(poster.pixelColor(1100, poster.height() - 10), background);
}

// A red north-up GeoTIFF over the unit square, written by GDAL itself.
std::string writeRedRaster(const QString& path)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.toStdString().c_str(), 4, 4, 3, GDT_Byte, nullptr);
    double gt[6] = {0, 0.25, 0, 1, 0, -0.25};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(32631);
    ds->SetSpatialRef(&srs);
    const unsigned char rgb[3] = {255, 0, 0};
    for (int band = 0; band < 3; ++band) {
        std::vector<unsigned char> values(16, rgb[band]);
        EXPECT_EQ(ds->GetRasterBand(band + 1)->RasterIO(GF_Write, 0, 0, 4, 4, values.data(), 4, 4, GDT_Byte, 0, 0),
            CE_None);
    }
    GDALClose(ds);
    return path.toStdString();
}

TEST_F(ViewerTest, EarthMapIsDrawnUnderTheModelAndFadesAway)
{
    QTemporaryDir folder;
    osgEarth::Drivers::GDALOptions gdal;
    gdal.url(writeRedRaster(folder.path() + "/red.tif"));
    osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
    map->addImageLayer(new osgEarth::ImageLayer("red", gdal));
    auto& earth = nquarex::model::mdl_utilities::OSGEarthManager::instance();
    earth.setMap(open.id(), map.get());

    // An empty model scene with its group named "root" for the map.
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<osg::Group> layer = new osg::Group;
    layer->setName("root");
    root->addChild(layer);
    viewer->setRoot(root);
    viewer->requestUpdateEarthMap();
    ASSERT_NE(viewer->mapNode(), nullptr);

    view->QWidget::show();
    auto* manipulator = viewer->getCameraManipulator();
    manipulator->setCenter(osg::Vec3d(0.5, 0.5, 0.0));
    manipulator->setRotation(osg::Quat());
    manipulator->setDistance(5.0);
    auto* render = viewer->quickView()->findChild<nquarex::vedra::GLRender*>();
    ASSERT_NE(render, nullptr);
    const auto centre = [&] {
        const int before = render->framesDrawn();
        viewer->scheduleRedraw();
        EXPECT_TRUE(waitUntil([&] { return render->framesDrawn() > before + 1; }));
        const QImage picture = viewer->quickView()->grabWindow();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    // Lit by the view's head light, so not quite full red.
    const QColor lit = centre();
    EXPECT_GT(lit.red(), 150);
    EXPECT_LT(lit.green(), 30);
    EXPECT_LT(lit.blue(), 30);

    // Fully transparent, the background shows through.
    const QColor background = nquarex::housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    viewer->updateEarthMapTransparency(1.0f);
    EXPECT_EQ(centre(), background);
    earth.setMap(open.id(), nullptr);
}

} // namespace
