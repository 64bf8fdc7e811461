// Input, draw modes, picking, lighting and overlays of a viewer that is never
// shown: the scene is traversed on the CPU, so no OpenGL is needed.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/Document.h"
#include "housekeeping/AbstractQuickHelpEntry.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/QmlButtonController.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "model/tasks/OSGEarthManager.h"
#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/MapNode.h"
#include "vedra/src/LightSettings.h"
#include "vedra/src/OSGPoster.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/src/QQuickViewOsg.h"

#include <osg/ClipPlane>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Light>
#include <osg/LightSource>
#include <osg/PositionAttitudeTransform>
#include <osgGA/EventQueue>
#include <osgViewer/GraphicsWindow>
#include <osgGA/GUIEventAdapter>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using nquarex::housekeeping::ApplicationManager;
using nquarex::housekeeping::MouseMode;
using nquarex::vedra::LightSettings;
using nquarex::vedra::OSGRKXViewer;
using nquarex::vedra::PickDetail;
using nquarex::vedra::render::OSGGeoViewItem;
using nquarex::vedra::render::osgViewItemGroup;

// A render item that only names its geo.
struct SquareItem : OSGGeoViewItem
{
    SquareItem* clone() const override { return new SquareItem(*this); }
    const std::string type() const override { return "Surface"; }

protected:
    void render_shape() override {}
};

// A pickable unit square around (0, 0) at height z under a render-item group.
osg::ref_ptr<osg::Node> pickableSquare(OSGGeoViewItem* item, float z)
{
    osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
    for (auto [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        corners->push_back(osg::Vec3(x, y, z));
    osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
    square->setVertexArray(corners);
    square->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(square);
    osg::ref_ptr<osgViewItemGroup> group = new osgViewItemGroup(item);
    group->setNodeMask(0x1000F);
    group->addChild(geode);
    return group;
}

class ViewerInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new render_test::KindView(&open.document(), "3DViewOSG");
        open.document().add_view(view);
        view->resize(160, 120);
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        viewer = new OSGRKXViewer(view, nullptr, format);
        viewer->resize(160, 120);
        // A hidden widget gets its resize event only when shown.
        QResizeEvent resize(QSize(160, 120), QSize());
        QCoreApplication::sendEvent(viewer, &resize);
    }
    void TearDown() override
    {
        delete viewer;
        open.document().remove_view(view->id());
        delete view;
        ApplicationManager::instance().setMouseMode(MouseMode(0));
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, viewer->mapToGlobal(at), button, held, modifiers);
        QCoreApplication::sendEvent(viewer, &event);
    }
    // Two squares stacked under the middle of the view, A above B, and a
    // camera looking down at them.
    void stackSquares()
    {
        idA = open.addCloud("A");
        idB = open.addCloud("B");
        itemA->m_geodocid.m_geo_id = idA;
        itemA->m_geodocid.m_document_id = open.id();
        itemB->m_geodocid.m_geo_id = idB;
        itemB->m_geodocid.m_document_id = open.id();
        osg::ref_ptr<osg::Group> root = new osg::Group;
        root->addChild(pickableSquare(itemA.get(), 1.0f));
        root->addChild(pickableSquare(itemB.get(), 0.0f));
        viewer->setRoot(root);
        auto* m = viewer->getCameraManipulator();
        m->setCenter(osg::Vec3d(0, 0, 0));
        m->setRotation(osg::Quat());
        m->setDistance(20.0);
        m->updateCamera(*viewer->getCamera());
    }

    render_test::OpenModel open;
    render_test::KindView* view = nullptr;
    OSGRKXViewer* viewer = nullptr;
    std::shared_ptr<SquareItem> itemA = std::make_shared<SquareItem>();
    std::shared_ptr<SquareItem> itemB = std::make_shared<SquareItem>();
    nquarex::model::GeoId idA, idB;
};

struct PresetCase
{
    int preset;
    bool mapMode;
    OSGRKXViewer::ButtonMode left, middle, right;
};

// Exposes the protected button mapping.
struct ButtonProbe : OSGRKXViewer
{
    static OSGRKXViewer::ButtonMode of(const OSGRKXViewer& viewer, Qt::MouseButton button)
    {
        return (viewer.*(&ButtonProbe::button))(button);
    }
};

TEST_F(ViewerInputTest, MouseButtonsFollowThePreset)
{
    using V = OSGRKXViewer;
    const PresetCase cases[] = {
        {0, false, V::PAN_BUTTON, V::ZOOM_BUTTON, V::ROTATE_BUTTON},
        {1, false, V::ROTATE_BUTTON, V::PAN_BUTTON, V::ZOOM_BUTTON},
        {2, false, V::ROTATE_BUTTON, V::PAN_BUTTON, V::ZOOM_BUTTON},
        {3, false, V::ROTATE_BUTTON, V::ZOOM_BUTTON, V::PAN_BUTTON},
        {4, false, V::ROTATE_BUTTON, V::PAN_BUTTON, V::ZOOM_BUTTON},
    };
    for (const PresetCase& c : cases) {
        ApplicationManager::instance().setMouseMode(MouseMode(c.preset));
        EXPECT_EQ(ButtonProbe::of(*viewer, Qt::LeftButton), c.left) << "preset " << c.preset;
        EXPECT_EQ(ButtonProbe::of(*viewer, Qt::MiddleButton), c.middle) << "preset " << c.preset;
        EXPECT_EQ(ButtonProbe::of(*viewer, Qt::RightButton), c.right) << "preset " << c.preset;
        EXPECT_EQ(ButtonProbe::of(*viewer, Qt::BackButton), V::NO_BUTTON);
    }
}

TEST_F(ViewerInputTest, KeysAndModifiersReachTheSceneGraphInItsCodes)
{
    using K = osgGA::GUIEventAdapter;
    EXPECT_EQ(OSGRKXViewer::osgKey(Qt::Key_F5, QString()), K::KEY_F5);
    EXPECT_EQ(OSGRKXViewer::osgKey(Qt::Key_Enter, QString()), K::KEY_KP_Enter);
    EXPECT_EQ(OSGRKXViewer::osgKey(Qt::Key_Minus, QStringLiteral("-")), '-');
    EXPECT_EQ(OSGRKXViewer::osgKey(Qt::Key_A, QStringLiteral("a")), 'a');
    EXPECT_EQ(OSGRKXViewer::osgKey(Qt::Key_A, QString()), 0);
    EXPECT_EQ(OSGRKXViewer::osgModifierMask(Qt::ShiftModifier), 3);
    EXPECT_EQ(OSGRKXViewer::osgModifierMask(Qt::ControlModifier | Qt::AltModifier), 12 | 48);
    EXPECT_EQ(OSGRKXViewer::osgModifierMask(Qt::MetaModifier | Qt::KeypadModifier), 0);
}

TEST_F(ViewerInputTest, DrawModesRefuseToInterruptEachOther)
{
    EXPECT_TRUE(viewer->start_rect_draw_mode());
    EXPECT_FALSE(viewer->start_loop_draw_mode());
    EXPECT_FALSE(viewer->start_orientated_rect_draw_mode());
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_RECT);
    viewer->reset_draw_mode();
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);

    // Seek mode gives way to a rectangle only.
    viewer->seekbuttonClicked(true);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_SEEK);
    EXPECT_FALSE(viewer->start_loop_draw_mode());
    EXPECT_TRUE(viewer->start_rect_draw_mode());
    viewer->seekbuttonClicked(false);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);
}

TEST_F(ViewerInputTest, ZoomRectangleDrawnInSeekModeZoomsAndEndsIdle)
{
    auto* m = viewer->getCameraManipulator();
    m->setDistance(100.0);
    QSignalSpy rects(viewer, &OSGRKXViewer::zoom_rect_signal);
    viewer->seekbuttonClicked(true);
    rects.clear();
    mouse(QEvent::MouseButtonPress, QPoint(40, 30), Qt::LeftButton, Qt::AltModifier);
    mouse(QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_RECT);
    ASSERT_NE(viewer->drawGeometry(), nullptr);
    mouse(QEvent::MouseMove, QPoint(119, 89), Qt::LeftButton, Qt::AltModifier);
    mouse(QEvent::MouseButtonRelease, QPoint(119, 89), Qt::LeftButton, Qt::AltModifier);

    ASSERT_EQ(rects.count(), 1);
    // HUD pixels, y upwards: 120 - 89 = 31 to 120 - 30 = 90.
    EXPECT_EQ(rects.at(0).at(0).toRect(), QRect(QPoint(40, 31), QPoint(119, 90)));
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);
    EXPECT_EQ(viewer->drawGeometry(), nullptr);
    // A rectangle of half the view halves the distance.
    EXPECT_NEAR(m->getDistance(), 50.0, 1e-3);
}

TEST_F(ViewerInputTest, InvalidZoomRectangleChangesNothing)
{
    auto* m = viewer->getCameraManipulator();
    m->setDistance(100.0);
    const osg::Vec3d centre = m->getCenter();
    viewer->zoom(QRect());
    viewer->zoom(QRect(QPoint(50, 10), QPoint(10, 50)));
    EXPECT_DOUBLE_EQ(m->getDistance(), 100.0);
    EXPECT_EQ(m->getCenter(), centre);
}

TEST_F(ViewerInputTest, OrientedRectangleReachesTheMouseFromItsFirstSide)
{
    ASSERT_TRUE(viewer->start_orientated_rect_draw_mode());
    mouse(QEvent::MouseButtonPress, QPoint(10, 110));
    mouse(QEvent::MouseButtonRelease, QPoint(10, 110));
    mouse(QEvent::MouseButtonPress, QPoint(50, 110));
    mouse(QEvent::MouseButtonRelease, QPoint(50, 110));
    mouse(QEvent::MouseButtonPress, QPoint(30, 60));
    auto* vertices = dynamic_cast<osg::Vec3Array*>(viewer->drawGeometry()->getVertexArray());
    ASSERT_NE(vertices, nullptr);
    ASSERT_EQ(vertices->size(), 4u);
    // A = (10, 10), B = (50, 10) in HUD pixels; the far side passes y = 60.
    EXPECT_NEAR((*vertices)[2].x(), 50.0f, 1e-4);
    EXPECT_NEAR((*vertices)[2].y(), 60.0f, 1e-4);
    EXPECT_NEAR((*vertices)[3].x(), 10.0f, 1e-4);
    EXPECT_NEAR((*vertices)[3].y(), 60.0f, 1e-4);
    // The third release ends the mode.
    mouse(QEvent::MouseButtonRelease, QPoint(30, 60));
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);
}

TEST_F(ViewerInputTest, ShiftDragStartsALassoThatGrowsWithTheMouse)
{
    mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_LEFT_PRESSED);
    mouse(QEvent::MouseMove, QPoint(20, 10), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_LOOP);
    mouse(QEvent::MouseMove, QPoint(20, 30), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_NE(viewer->drawGeometry(), nullptr);
    EXPECT_EQ(viewer->drawGeometry()->getVertexArray()->getNumElements(), 3u);
    mouse(QEvent::MouseButtonRelease, QPoint(20, 30), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);

    // Without Shift the drag navigates.
    mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    mouse(QEvent::MouseMove, QPoint(20, 10), Qt::LeftButton);
    EXPECT_EQ(viewer->drawMode(), OSGRKXViewer::MODE_NONE);
    mouse(QEvent::MouseButtonRelease, QPoint(20, 10));
}

TEST_F(ViewerInputTest, RepeatedPicksStepThroughOverlappingObjects)
{
    stackSquares();
    PickDetail detail;
    std::vector<nquarex::model::GeoId> answers;
    for (int click = 0; click < 3; ++click) {
        // Each mouse event may step once.
        mouse(QEvent::MouseMove, QPoint(80, 57), Qt::NoButton);
        ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, false));
        answers.push_back(detail.geoId);
    }
    EXPECT_EQ(answers, (std::vector<nquarex::model::GeoId>{idA, idB, idA}));
    EXPECT_EQ(viewer->pickCandidateCount(), 2u);

    // Within one mouse event the answer stays.
    mouse(QEvent::MouseMove, QPoint(80, 57), Qt::NoButton);
    ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, false));
    ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, false));
    EXPECT_EQ(detail.geoId, idB);

    // Forced, or moved beyond 5 pixels, the nearest answers again.
    ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, true));
    EXPECT_EQ(detail.geoId, idA);
    mouse(QEvent::MouseMove, QPoint(86, 57), Qt::NoButton);
    ASSERT_TRUE(viewer->pick(86, 57, 0, detail, false, false));
    EXPECT_EQ(detail.geoId, idA);
}

TEST_F(ViewerInputTest, PicksBeyondTheClipPlaneAreSkipped)
{
    stackSquares();
    // Keeps z <= 0.5: the upper square is cut away.
    osg::ref_ptr<osg::ClipPlane> plane = new osg::ClipPlane(0, 0.0, 0.0, -1.0, 0.5);
    viewer->setClipPlane(plane.get());
    PickDetail detail;
    ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, true));
    EXPECT_EQ(detail.geoId, idB);
    // On the plane itself a point stays.
    plane->setClipPlane(0.0, 0.0, -1.0, 1.0);
    ASSERT_TRUE(viewer->pick(80, 57, 0, detail, false, true));
    EXPECT_EQ(detail.geoId, idA);
    viewer->setClipPlane(nullptr);
}

TEST_F(ViewerInputTest, PickingNothingKeepsTheCallersRecord)
{
    stackSquares();
    PickDetail detail;
    detail.geoId = nquarex::model::GeoId::build(77);
    EXPECT_FALSE(viewer->pick(2, 2, 0, detail, false, true));
    EXPECT_EQ(detail.geoId, nquarex::model::GeoId::build(77));
    EXPECT_TRUE(viewer->get_geo_from_path({}).isNull());
}

TEST_F(ViewerInputTest, LightingFollowsItsSettings)
{
    auto* root = dynamic_cast<osg::LightSource*>(viewer->osgActualRoot());
    ASSERT_NE(root, nullptr);
    // Head light only: no scene light and no marker, even when asked for.
    LightSettings settings;
    settings.indicator_visible = true;
    viewer->setLightSettings(&settings);
    EXPECT_EQ(root->getLight(), nullptr);
    EXPECT_FALSE(root->containsNode(viewer->lightIndicator()));

    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-10, 0, 0, 10, 0, 0));
    QSignalSpy changed(viewer, &OSGRKXViewer::lighting_changed_signal);
    settings.mode = 1;
    settings.azimuth = 90.0;
    settings.dip = 0.0;
    viewer->setLightSettings(&settings);
    EXPECT_EQ(root->getLight(), viewer->sceneLight());
    const osg::Vec4 position = viewer->sceneLight()->getPosition();
    EXPECT_NEAR(position.x(), 10.0f, 1e-4);
    EXPECT_NEAR(position.y(), 0.0f, 1e-4);
    EXPECT_NEAR(position.w(), 0.0f, 1e-6);
    EXPECT_TRUE(root->containsNode(viewer->lightIndicator()));
    EXPECT_NEAR(viewer->lightIndicator()->getScale().x(), 10.0 * 0.0625, 1e-6);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

    // The viewer keeps its own copy.
    settings.mode = 0;
    EXPECT_EQ(viewer->lightSettings()->mode, 1);

    // Ctrl+L turns the light by 10 degrees, with Alt the other way.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    viewer->lightSettings()->azimuth = 5.0;
    QCoreApplication::sendEvent(viewer, &press);
    EXPECT_NEAR(viewer->lightSettings()->azimuth, 355.0, 1e-9);
}

TEST_F(ViewerInputTest, QuickHelpShowsOnlyForTheActiveView)
{
    ASSERT_EQ(viewer->keyHelp().size(), 14);
    EXPECT_EQ(viewer->mouseModeHelp().size(), 5u);
    for (auto* entry : viewer->keyHelp())
        EXPECT_FALSE(entry->visible());
    viewer->handleActivated(true);
    for (auto* entry : viewer->keyHelp())
        EXPECT_TRUE(entry->visible());
    viewer->handleActivated(false);
    for (auto* entry : viewer->keyHelp())
        EXPECT_FALSE(entry->visible());
    for (const auto& [preset, entries] : viewer->mouseModeHelp())
        for (auto* entry : entries)
            EXPECT_FALSE(entry->visible());
}

TEST_F(ViewerInputTest, ActiveViewShowsTheMouseHelpOfThePreset)
{
    nquarex::housekeeping::DocumentManager::instance().current_document(open.id());
    open.document().active_view(view);
    viewer->handleActivated(true);
    const auto shown = [&](int preset) {
        for (const auto& [mode, entries] : viewer->mouseModeHelp())
            for (auto* entry : entries)
                if (entry->visible() != (mode == preset))
                    return false;
        return true;
    };
    EXPECT_TRUE(shown(0));
    ApplicationManager::instance().setMouseMode(MouseMode(3));
    EXPECT_TRUE(shown(3));
    // Each preset lists the wheel, then the left and right buttons.
    EXPECT_EQ(viewer->mouseModeHelp().at(MouseMode(3)).size(), 3);
}

TEST_F(ViewerInputTest, KeysReachTheSceneGraphQueueButRepeatedReleasesDoNot)
{
    osgGA::EventQueue* queue = viewer->graphicsWindow()->getEventQueue();
    osgGA::EventQueue::Events events;
    queue->takeEvents(events);
    events.clear();

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier);
    QCoreApplication::sendEvent(viewer, &press);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F5, Qt::ShiftModifier, QString(), true);
    QCoreApplication::sendEvent(viewer, &repeated);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::ShiftModifier);
    QCoreApplication::sendEvent(viewer, &release);
    queue->takeEvents(events);

    std::vector<std::pair<int, int>> keys;
    for (const auto& event : events) {
        const osgGA::GUIEventAdapter* adapter = event->asGUIEventAdapter();
        if (adapter && (adapter->getEventType() == osgGA::GUIEventAdapter::KEYDOWN
                || adapter->getEventType() == osgGA::GUIEventAdapter::KEYUP)) {
            keys.emplace_back(adapter->getEventType(), adapter->getKey());
            EXPECT_EQ(adapter->getModKeyMask(), 3u);
        }
    }
    const std::vector<std::pair<int, int>> expected{
        {osgGA::GUIEventAdapter::KEYDOWN, osgGA::GUIEventAdapter::KEY_F5},
        {osgGA::GUIEventAdapter::KEYUP, osgGA::GUIEventAdapter::KEY_F5}};
    EXPECT_EQ(keys, expected);
}

// Mouse drags and the wheel reach the camera through the scene graph's event
// traversal, as the window's redraw tick drives it.
TEST_F(ViewerInputTest, DragsAndWheelMoveTheCamera)
{
    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-10, -10, -10, 10, 10, 10));
    auto* m = viewer->getCameraManipulator();
    m->setCenter(osg::Vec3d());
    m->setRotation(osg::Quat());
    m->setDistance(100.0);
    auto* composite = nquarex::vedra::OSGRKXViewerManager::instance().viewer();
    ASSERT_NE(composite, nullptr);
    const auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from, button);
        for (int step = 1; step <= 4; ++step)
            mouse(QEvent::MouseMove, from + (to - from) * step / 4, button);
        mouse(QEvent::MouseButtonRelease, to, button);
        composite->processEvents();
    };

    // The first preset rotates with the right button about the centre...
    drag(Qt::RightButton, QPoint(60, 60), QPoint(100, 60));
    EXPECT_NE(m->getRotation(), osg::Quat());
    EXPECT_NEAR(m->getCenter().length(), 0.0, 1e-9);
    EXPECT_NEAR(m->getDistance(), 100.0, 1e-9);

    // ...pans with the left one...
    m->finishAnimation();
    m->setRotation(osg::Quat());
    drag(Qt::LeftButton, QPoint(60, 60), QPoint(100, 60));
    EXPECT_GT(m->getCenter().length(), 0.1);
    EXPECT_NEAR(m->getCenter().z(), 0.0, 1e-6);

    // ...and zooms with the wheel.
    m->finishAnimation();
    const double before = m->getDistance();
    QWheelEvent wheel(QPointF(80, 60), viewer->mapToGlobal(QPoint(80, 60)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer, &wheel);
    composite->processEvents();
    EXPECT_NEAR(m->getDistance(), before * 0.9, 1e-3);
}

TEST_F(ViewerInputTest, HiddenFeedbackTakesTheAxisCrossAway)
{
    view->resize(300, 300);
    viewer->resize(300, 300);
    QResizeEvent resize(QSize(300, 300), QSize());
    QCoreApplication::sendEvent(viewer, &resize);
    ASSERT_NE(viewer->axisCrossCamera(), nullptr);
    EXPECT_TRUE(viewer->osgActualRoot()->containsNode(viewer->axisCrossCamera()));
    viewer->feedback_visibility(false);
    EXPECT_FALSE(viewer->osgActualRoot()->containsNode(viewer->axisCrossCamera()));
    // Resizes and updates leave it away while hidden.
    QCoreApplication::sendEvent(viewer, &resize);
    viewer->update();
    EXPECT_FALSE(viewer->osgActualRoot()->containsNode(viewer->axisCrossCamera()));
    viewer->feedback_visibility(true);
    EXPECT_TRUE(viewer->osgActualRoot()->containsNode(viewer->axisCrossCamera()));
}

TEST(PosterTest, APosterBeyondItsSizeLimitIsNotMade)
{
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->width = 20000;
    traits->height = 100;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> window = new osgViewer::GraphicsWindowEmbedded(traits.get());
    osg::ref_ptr<osg::Camera> camera = new osg::Camera;
    camera->setGraphicsContext(window.get());
    QTemporaryDir folder;
    osg::ref_ptr<nquarex::vedra::OSGPoster> poster = new nquarex::vedra::OSGPoster;
    poster->setFileName(folder.path() + "/poster.png");
    // 40000 pixels do not fit the poster's 16-bit size.
    poster->setPosterSizeRatio(2.0);
    poster->setTakeScreenshotNextFrame(true);
    osg::RenderInfo info;
    info.pushCamera(camera.get());
    (*poster)(info);
    EXPECT_FALSE(poster->getTakeScreenshotNextFrame());
    EXPECT_FALSE(QFile::exists(folder.path() + "/poster.png"));

    // Tiles of the default 1024 pixels over a 4000 x 2400 poster.
    EXPECT_EQ(nquarex::vedra::OSGPoster::tileCounts(4000, 2400, 1024), std::make_pair(4, 3));
}

struct AxisCrossCase
{
    int width, height;
    bool built;
    int edge;
};

TEST_F(ViewerInputTest, AxisCrossSquareScalesWithTheWindow)
{
    const AxisCrossCase cases[] = {
        {300, 400, true, 75},
        {80, 80, true, 50},
        {1000, 800, true, 120},
        {79, 200, false, 0},
    };
    for (const AxisCrossCase& c : cases) {
        osg::ref_ptr<osg::Camera> before = viewer->axisCrossCamera();
        view->resize(c.width, c.height);
        viewer->resize(c.width, c.height);
        QResizeEvent resize(QSize(c.width, c.height), QSize());
        QCoreApplication::sendEvent(viewer, &resize);
        osg::Camera* camera = viewer->axisCrossCamera();
        if (!c.built) {
            EXPECT_EQ(camera, before.get()) << c.width << " x " << c.height;
            continue;
        }
        ASSERT_NE(camera, nullptr);
        const osg::Viewport* port = camera->getViewport();
        EXPECT_EQ(static_cast<int>(port->width()), c.edge) << c.width << " x " << c.height;
        EXPECT_EQ(static_cast<int>(port->x()), c.width - c.edge - 5);
        EXPECT_EQ(static_cast<int>(port->y()), 5);
        EXPECT_TRUE(viewer->osgActualRoot()->containsNode(camera));
    }
}

TEST_F(ViewerInputTest, ShowToolbarButtonFollowsTheOverlayRequests)
{
    auto* button = qobject_cast<nquarex::housekeeping::QmlButtonController*>(viewer->showTBController());
    ASSERT_NE(button, nullptr);
    QSignalSpy visible(button, &nquarex::housekeeping::QmlButtonController::visibleChanged);
    viewer->removeOverlayWidget(nullptr);
    viewer->removeOverlayWidget(nullptr);
    EXPECT_FALSE(viewer->isOverlayWidgetShown(nullptr));

    QWidget widget;
    widget.setGeometry(5, 6, 16, 16);
    viewer->addOverlayWidget(&widget);
    viewer->addOverlayWidget(&widget);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(button->geometry(), QRectF(5, 6, 16, 16));

    // Moving without a widget moves the drawn button only.
    viewer->moveOverlayWidget(nullptr, QPoint(10, 20));
    EXPECT_EQ(button->geometry(), QRectF(10, 20, 16, 16));
    EXPECT_EQ(widget.geometry(), QRect(5, 6, 16, 16));
    viewer->resizeOverlayWidget(&widget, QSize(30, 12));
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 30, 12));

    QSignalSpy replaced(viewer, &OSGRKXViewer::showTBControllerChanged);
    viewer->setShowTBController(viewer->showTBController());
    EXPECT_EQ(replaced.count(), 0);
}

TEST_F(ViewerInputTest, MapModeLooksStraightDownAndCannotBeTilted)
{
    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-10, -10, -1, 10, 10, 1));
    auto* m = viewer->getCameraManipulator();
    m->setRotation(osg::Quat(0.3, osg::Vec3d(1, 0, 0)));
    viewer->setMapMode(true);
    EXPECT_TRUE(viewer->isMapMode());
    EXPECT_FALSE(viewer->isUsingPerspectiveCamera());
    m->finishAnimation();
    const osg::Vec3d down = m->getRotation() * osg::Vec3d(0, 0, -1);
    EXPECT_NEAR(down.z(), -1.0, 1e-6);
    EXPECT_NEAR((m->getRotation() * osg::Vec3d(0, 1, 0)).y(), 1.0, 1e-6);

    // Compass views, turns and spins are refused; zoom is not.
    const osg::Quat rotation = m->getRotation();
    viewer->north();
    viewer->rotate_east(30.0f, true);
    viewer->spinUp();
    EXPECT_TRUE(m->isAnimationComplete());
    EXPECT_EQ(m->getRotation(), rotation);
    const double distance = m->getDistance();
    viewer->zoom_in();
    EXPECT_LT(m->getDistance(), distance);

    viewer->setMapMode(false);
    EXPECT_FALSE(viewer->isMapMode());
    EXPECT_TRUE(viewer->isUsingPerspectiveCamera());
}

TEST_F(ViewerInputTest, EarthMapTransparencyDrivesTheTerrainOpacity)
{
    viewer->updateEarthMapTransparency(0.25f);
    float opacity = 0.0f;
    ASSERT_TRUE(viewer->terrainOpacity()->get(opacity));
    EXPECT_FLOAT_EQ(opacity, 0.75f);
    EXPECT_FLOAT_EQ(viewer->earthMapTransparency(), 0.25f);
    viewer->updateEarthMapTransparency(0.0f);
    ASSERT_TRUE(viewer->terrainOpacity()->get(opacity));
    EXPECT_FLOAT_EQ(opacity, 1.0f);
}

TEST_F(ViewerInputTest, ActivityGlobeSitsBesideTheCompass)
{
    osg::PositionAttitudeTransform* globe = viewer->activityIndicator();
    ASSERT_NE(globe, nullptr);
    EXPECT_NEAR(globe->getScale().x(), 0.4, 1e-6);
    EXPECT_NEAR((globe->getPosition() - osg::Vec3d(0.75, 0.45, 0)).length(), 0.0, 1e-6);
    ASSERT_GT(globe->getNumParents(), 0u);
    // Under the light of the axis-cross camera.
    EXPECT_EQ(globe->getParent(0)->getParent(0), viewer->axisCrossCamera());
    // Textured with the world picture of the library's resources.
    const auto* geode = globe->getChild(0)->asGeode();
    ASSERT_NE(geode, nullptr);
    EXPECT_NE(geode->getDrawable(0)->getStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE), nullptr);
}

// An image layer over a stated extent; its raster need not exist.
osg::ref_ptr<osgEarth::ImageLayer> mapLayer(const std::string& name)
{
    osgEarth::Drivers::GDALOptions gdal;
    gdal.url("/nonexistent/" + name + ".tif");
    osgEarth::ProfileOptions profile;
    profile.srsString("EPSG:32631");
    profile.bounds(osgEarth::Bounds(500000, 6000000, 500300, 6000600));
    gdal.profile(profile);
    return new osgEarth::ImageLayer(name, gdal);
}

TEST_F(ViewerInputTest, DocumentMapIsShownWhileOneOfItsImagesIs)
{
    auto& earth = nquarex::model::mdl_utilities::OSGEarthManager::instance();
    viewer->requestUpdateEarthMap();
    EXPECT_EQ(viewer->mapNode(), nullptr);

    // A map without layers draws nothing.
    osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
    earth.setMap(open.id(), map.get());
    viewer->requestUpdateEarthMap();
    EXPECT_EQ(viewer->mapNode(), nullptr);

    osg::ref_ptr<osgEarth::ImageLayer> image = mapLayer("photo");
    map->addImageLayer(image.get());
    viewer->requestUpdateEarthMap();
    osgEarth::MapNode* node = viewer->mapNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getNodeMask(), 0x10001u);
    EXPECT_TRUE(viewer->earthMapHolder()->containsNode(node));
    EXPECT_EQ(earth.getMapNode(open.id(), view->id().getId()), node);

    // All images hidden: the map leaves the scene; shown again, it returns.
    image->setVisible(false);
    viewer->updateEarthMapVisibility();
    EXPECT_FALSE(viewer->earthMapHolder()->containsNode(node));
    EXPECT_FALSE(viewer->earthMapVisibility());
    image->setVisible(true);
    viewer->updateEarthMapVisibility();
    EXPECT_TRUE(viewer->earthMapHolder()->containsNode(node));

    viewer->updateEarthMapTransparency(0.25f);
    EXPECT_EQ(node->getStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);

    // A new map replaces the node, which is registered in its place.
    osg::ref_ptr<osgEarth::Map> other = new osgEarth::Map;
    other->addImageLayer(mapLayer("other").get());
    earth.setMap(open.id(), other.get());
    viewer->requestUpdateEarthMap();
    ASSERT_NE(viewer->mapNode(), nullptr);
    EXPECT_NE(viewer->mapNode(), node);
    EXPECT_EQ(viewer->mapNode()->getMap(), other.get());
    EXPECT_EQ(viewer->earthMapHolder()->getNumChildren(), 1u);
    EXPECT_EQ(earth.getMapNode(open.id(), view->id().getId()), viewer->mapNode());
    earth.setMap(open.id(), nullptr);
}

// A view that records the files dropped on it.
class DropView : public render_test::KindView
{
public:
    using KindView::KindView;
    void dropped(std::vector<std::string>& urls) override { drops.push_back(urls); }
    std::vector<std::vector<std::string>> drops;
};

TEST(ViewerDropTest, ModelFilesAreTakenAndFoldersLeftOut)
{
    render_test::OpenModel open;
    auto* view = new DropView(&open.document(), "3DViewOSG");
    open.document().add_view(view);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    auto* viewer = new OSGRKXViewer(view, nullptr, format);
    QTemporaryDir folder;
    const QString model = folder.path() + "/Model.RKX";
    QFile(model).open(QIODevice::WriteOnly);

    const auto enter = [&](const QString& name) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(name)});
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(viewer->quickView(), &event);
        return event.isAccepted();
    };
    // The suffix counts in any case; other files are not taken.
    EXPECT_TRUE(enter(model));
    EXPECT_FALSE(enter(folder.path() + "/notes.txt"));

    const auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer->quickView(), &event);
    };
    drop({QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(model)});
    ASSERT_EQ(view->drops.size(), 1u);
    ASSERT_EQ(view->drops[0].size(), 1u);
    EXPECT_NE(view->drops[0][0].find("Model.RKX"), std::string::npos);
    drop({QUrl::fromLocalFile(folder.path())});
    EXPECT_EQ(view->drops.size(), 1u);

    delete viewer;
    open.document().remove_view(view->id());
    delete view;
}

} // namespace
