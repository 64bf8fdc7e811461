// The camera manipulator's maths on a viewer that is never shown: no OpenGL.
#include "vedra/src/OSGRKManipulator.h"

#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/src/OSGRKXViewer.h"

#include <osgGA/EventQueue>
#include <osgViewer/View>

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using nquarex::housekeeping::ApplicationManager;
using nquarex::vedra::OSGRKManipulator;
using nquarex::vedra::OSGRKXViewer;

// Exposes the throw state the base keeps to itself.
struct ThrowableManipulator : OSGRKManipulator
{
    using OSGRKManipulator::OSGRKManipulator;
    void setThrown(bool on) { _thrown = on; }
};

class ManipulatorTest : public ::testing::Test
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
        m = viewer->getCameraManipulator();
        m->setCenter(osg::Vec3d(0, 0, 0));
        m->setRotation(osg::Quat());
        m->setDistance(100.0);
    }
    void TearDown() override
    {
        delete viewer;
        open.document().remove_view(view->id());
        delete view;
        QSettings().remove(QStringLiteral("autoSpinSettings"));
        ApplicationManager::instance().setMouseMode(nquarex::housekeeping::MouseMode(0));
    }
    // A box of half diagonal radius around the origin.
    void setModelRadius(float radius)
    {
        viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-radius, 0, 0, radius, 0, 0));
    }
    // What a frame does to the camera.
    void frame() { m->updateCamera(*viewer->getCamera()); }
    bool send(osgGA::GUIEventAdapter::EventType type, osgGA::GUIEventAdapter::ScrollingMotion motion
        = osgGA::GUIEventAdapter::SCROLL_NONE)
    {
        osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
        event->setEventType(type);
        event->setScrollingMotion(motion);
        event->setTime(1.0);
        return m->handle(*event, *viewer->osgView());
    }

    render_test::OpenModel open;
    render_test::KindView* view = nullptr;
    OSGRKXViewer* viewer = nullptr;
    OSGRKManipulator* m = nullptr;
};

struct MinimumCase
{
    float radius;
    double minimum;
};

class MinimumDistanceTest : public ManipulatorTest, public ::testing::WithParamInterface<MinimumCase>
{
};

TEST_P(MinimumDistanceTest, FollowsTheModelRadiusUpToItsCap)
{
    setModelRadius(GetParam().radius);
    EXPECT_NEAR(m->absoluteMinimumDistance(), GetParam().minimum, 1e-4);
    // No distance below it, whoever asks.
    m->setDistance(0.0);
    EXPECT_NEAR(m->getDistance(), GetParam().minimum, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Radii, MinimumDistanceTest,
    ::testing::Values(MinimumCase{10.0f, 1.5}, MinimumCase{5000.0f, 375.0}, MinimumCase{0.5f, 0.15}));

TEST_F(ManipulatorTest, WithoutBoundsOrSceneTheSphereIsInvalid)
{
    EXPECT_LT(m->getModelBoundingSphere().radius(), 0.0f);
    EXPECT_NEAR(m->absoluteMinimumDistance(), 0.15, 1e-9);
    // Nothing to fit: no flight starts and the pose stays.
    m->viewAll(0.35f);
    EXPECT_EQ(m->animationPath(), nullptr);
    EXPECT_NEAR(m->getDistance(), 100.0, 1e-9);
}

TEST_F(ManipulatorTest, ExaggerationStretchesTheModelBox)
{
    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(0, 0, -2, 1, 1, 3));
    viewer->setZExaggeration(2.0);
    const osg::BoundingBoxd box = m->getModelBoundingBox();
    EXPECT_DOUBLE_EQ(box.zMin(), -4.0);
    EXPECT_DOUBLE_EQ(box.zMax(), 6.0);
}

TEST_F(ManipulatorTest, ViewAllFitsTheModelAlongTheViewDirection)
{
    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-10, -10, -10, 10, 10, 10));
    m->setCenter(osg::Vec3d(500, 0, 0));
    frame();
    m->viewAll(0.35f);
    ASSERT_NE(m->animationPath(), nullptr);
    EXPECT_FALSE(m->isAnimationComplete());

    const double radius = std::sqrt(300.0);
    const double fitted = radius / std::tan(osg::DegreesToRadians(15.0));
    m->finishAnimation();
    EXPECT_TRUE(m->isAnimationComplete());
    // Single-precision eyes along the way.
    EXPECT_NEAR((m->getCenter() - osg::Vec3d(0, 0, 0)).length(), 0.0, 1e-3);
    EXPECT_NEAR(m->getDistance(), fitted, 1e-3);
    // Still looking down, as before.
    EXPECT_NEAR(m->getEyePos().z(), fitted, 1e-3);
    frame();
    osg::Vec3d eye, centre, up;
    viewer->getCamera()->getViewMatrixAsLookAt(eye, centre, up, 1.0);
    EXPECT_NEAR(eye.z(), fitted, 1e-3);
}

TEST_F(ManipulatorTest, ViewAllOfASphereCentresIt)
{
    frame();
    m->viewAll(osg::BoundingSphere(osg::Vec3(5, 6, 7), 2.0f), 0.0f);
    m->finishAnimation();
    EXPECT_NEAR((m->getCenter() - osg::Vec3d(5, 6, 7)).length(), 0.0, 1e-4);
    EXPECT_NEAR(m->getDistance(), 2.0 / std::tan(osg::DegreesToRadians(15.0)), 1e-4);
}

TEST_F(ManipulatorTest, TurnsAboutTheCentreKeepDistanceAndCentre)
{
    setModelRadius(10.0f);
    m->setCenter(osg::Vec3d(3, 4, 5));
    const osg::Vec3d before = m->getEyePos() - m->getCenter();
    viewer->rotate_east(30.0f, true);
    const osg::Vec3d after = m->getEyePos() - m->getCenter();
    EXPECT_NEAR((m->getCenter() - osg::Vec3d(3, 4, 5)).length(), 0.0, 1e-9);
    EXPECT_NEAR(after.length(), 100.0, 1e-9);
    EXPECT_NEAR(std::acos((before * after) / (before.length() * after.length())), osg::DegreesToRadians(30.0), 1e-6);
    // About the camera's up axis: the eye stays in the plane normal to it.
    EXPECT_NEAR(after.y(), 0.0, 1e-9);

    // Without auto-repeat the same turn is animated and lands there too.
    frame();
    viewer->rotate_west(30.0f, false);
    ASSERT_FALSE(m->isAnimationComplete());
    m->finishAnimation();
    EXPECT_NEAR((m->getEyePos() - m->getCenter() - before).length(), 0.0, 1e-3);
}

TEST_F(ManipulatorTest, TrackballDragRotatesAboutTheCentre)
{
    m->rotateTrackball(0.2f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(m->getCenter().length(), 0.0, 1e-12);
    EXPECT_NEAR((m->getEyePos() - m->getCenter()).length(), 100.0, 1e-9);
    EXPECT_GT(std::fabs(m->getEyePos().x()), 1.0);
}

TEST_F(ManipulatorTest, PanMovesTheCentreAlongTheCameraAxes)
{
    m->panModel(1.0f, 2.0f, 0.0f);
    EXPECT_NEAR((m->getCenter() - osg::Vec3d(1, 2, 0)).length(), 0.0, 1e-9);

    // Turned a quarter about z, the camera's right axis is world +y.
    m->setCenter(osg::Vec3d());
    m->setRotation(osg::Quat(osg::PI_2, osg::Vec3d(0, 0, 1)));
    m->panModel(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR((m->getCenter() - osg::Vec3d(0, 1, 0)).length(), 0.0, 1e-9);
}

TEST_F(ManipulatorTest, ThrownPanStopsBeforeTheModelLeavesTheView)
{
    viewer->setModelBounds(osg::BoundingBoxImpl<osg::Vec3f>(-1, -1, -1, 1, 1, 1));
    osg::ref_ptr<ThrowableManipulator> thrown = new ThrowableManipulator(viewer);
    thrown->setCenter(osg::Vec3d());
    thrown->setDistance(10.0);

    // A centre inside the model is always fine.
    thrown->setThrown(true);
    thrown->panModel(0.5f, 0.0f, 0.0f);
    EXPECT_NEAR(thrown->getCenter().x(), 0.5, 1e-6);
    EXPECT_TRUE(thrown->isThrown());

    // Still in view, though outside.
    thrown->panModel(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(thrown->getCenter().x(), 1.5, 1e-6);
    EXPECT_TRUE(thrown->isThrown());

    // Far away the model would be out of the frustum: the throw ends there.
    thrown->panModel(1000.0f, 0.0f, 0.0f);
    EXPECT_NEAR(thrown->getCenter().x(), 1.5, 1e-6);
    EXPECT_FALSE(thrown->isThrown());
}

// Zoom steps are single-precision factors: distances agree to 1e-5.
TEST_F(ManipulatorTest, WheelStepsTheDistanceByTenPercent)
{
    setModelRadius(10.0f);
    EXPECT_TRUE(send(osgGA::GUIEventAdapter::SCROLL, osgGA::GUIEventAdapter::SCROLL_DOWN));
    EXPECT_NEAR(m->getDistance(), 90.0, 1e-5);
    EXPECT_TRUE(send(osgGA::GUIEventAdapter::SCROLL, osgGA::GUIEventAdapter::SCROLL_UP));
    EXPECT_NEAR(m->getDistance(), 99.0, 1e-5);
    EXPECT_FALSE(send(osgGA::GUIEventAdapter::SCROLL, osgGA::GUIEventAdapter::SCROLL_LEFT));

    // The fourth preset zooms the other way round.
    ApplicationManager::instance().setMouseMode(nquarex::housekeeping::MouseMode(4));
    m->setDistance(100.0);
    send(osgGA::GUIEventAdapter::SCROLL, osgGA::GUIEventAdapter::SCROLL_DOWN);
    EXPECT_NEAR(m->getDistance(), 110.0, 1e-5);
}

TEST_F(ManipulatorTest, ZoomBelowTheMinimumMovesOnOrStops)
{
    setModelRadius(10.0f); // minimum 1.5
    m->setDistance(1.6);
    m->zoomModel(-0.5f, true);
    EXPECT_NEAR(m->getDistance(), 1.6, 1e-9);
    EXPECT_NEAR(m->getCenter().z(), -0.8, 1e-6);

    m->setCenter(osg::Vec3d());
    m->zoomModel(-0.5f, false);
    EXPECT_NEAR(m->getDistance(), 1.5, 1e-9);
    EXPECT_NEAR(m->getCenter().length(), 0.0, 1e-12);

    // The viewer's zoom steps go through the same limit.
    m->setDistance(100.0);
    viewer->zoom_in();
    EXPECT_NEAR(m->getDistance(), 85.0, 1e-5);
    viewer->zoom_out();
    EXPECT_NEAR(m->getDistance(), 97.75, 1e-5);
}

TEST_F(ManipulatorTest, BrokenPoseNeverReachesTheCamera)
{
    frame();
    const osg::Matrixd before = viewer->getCamera()->getViewMatrix();
    m->setCenter(osg::Vec3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    QSignalSpy updated(viewer, &OSGRKXViewer::cameraUpdatedByManipulator);
    frame();
    EXPECT_EQ(viewer->getCamera()->getViewMatrix(), before);
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(ManipulatorTest, OrthographicExtentFollowsEveryZoom)
{
    viewer->perspective_camera(false);
    frame();
    double left, right, bottom, top, zNear, zFar;
    ASSERT_TRUE(viewer->getCamera()->getProjectionMatrixAsOrtho(left, right, bottom, top, zNear, zFar));
    EXPECT_NEAR(top, 100.0 * std::tan(osg::DegreesToRadians(15.0)), 1e-6);
    m->zoom(-0.5);
    frame();
    ASSERT_TRUE(viewer->getCamera()->getProjectionMatrixAsOrtho(left, right, bottom, top, zNear, zFar));
    EXPECT_NEAR(top, 50.0 * std::tan(osg::DegreesToRadians(15.0)), 1e-6);
}

struct SpinCase
{
    int speed;
    double period;
};

class SpinTest : public ManipulatorTest, public ::testing::WithParamInterface<SpinCase>
{
};

TEST_P(SpinTest, LoopsInThreeTurnsOfATwoThirdsPi)
{
    QSettings().setValue(QStringLiteral("autoSpinSettings/autoSpinSpeed"), GetParam().speed);
    frame();
    m->spin(OSGRKManipulator::SPIN_Z_POSITIVE);
    const osg::AnimationPath* path = m->animationPath();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->getLoopMode(), osg::AnimationPath::LOOP);
    EXPECT_NEAR(path->getPeriod(), GetParam().period, 1e-5);
    ASSERT_EQ(path->getTimeControlPointMap().size(), 4u);
    const osg::Quat third = std::next(path->getTimeControlPointMap().begin())->second.getRotation();
    double angle = 0;
    osg::Vec3d axis;
    (osg::Quat().inverse() * third).getRotate(angle, axis);
    EXPECT_NEAR(angle, 2.0 * osg::PI / 3.0, 1e-5);
    EXPECT_NEAR(axis.z(), 1.0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpinTest, ::testing::Values(SpinCase{1, 23.5}, SpinCase{10, 1.0}));

TEST_F(ManipulatorTest, SpinRunsUntilAMouseReleaseThatIsNotIgnored)
{
    QSignalSpy stopped(viewer, &OSGRKXViewer::animationHasBeenStopped);
    frame();
    m->spin(OSGRKManipulator::SPIN_UP);
    m->handleFrame(10.0);
    m->handleFrame(12.0);
    EXPECT_FALSE(m->isAnimationComplete());

    m->onIgnoreMousePress();
    send(osgGA::GUIEventAdapter::RELEASE);
    EXPECT_FALSE(m->isAnimationComplete());
    EXPECT_FALSE(m->ignoresMousePress());

    const osg::Quat turned = m->getRotation();
    send(osgGA::GUIEventAdapter::RELEASE);
    EXPECT_TRUE(m->isAnimationComplete());
    EXPECT_GE(stopped.count(), 1);
    // The spin stops where it was.
    EXPECT_EQ(m->getRotation(), turned);
}

TEST_F(ManipulatorTest, FlightsLandOnTheirTargetWhenCut)
{
    frame();
    // Flying to where the camera already is starts nothing.
    const osg::Matrixd current = viewer->getCamera()->getInverseViewMatrix();
    m->smooth_to_target(osg::Vec3f(current.getTrans()), current.getRotate(), 0.35f);
    EXPECT_EQ(m->animationPath(), nullptr);

    const osg::Quat turned(osg::PI_2, osg::Vec3d(1, 0, 0));
    m->smooth_to_target(osg::Vec3f(10, 20, 30), turned, 0.35f);
    ASSERT_FALSE(m->isAnimationComplete());
    m->handleFrame(5.0);
    m->handleFrame(5.1);
    EXPECT_FALSE(m->isAnimationComplete());
    // A new flight first completes the old one.
    m->smooth_to_target(osg::Vec3f(10, 20, 30), turned, 0.35f);
    EXPECT_NEAR((m->getEyePos() - osg::Vec3d(10, 20, 30)).length(), 0.0, 1e-4);

    m->finishAnimation();
    EXPECT_TRUE(m->isAnimationComplete());
    EXPECT_NEAR((m->getEyePos() - osg::Vec3d(10, 20, 30)).length(), 0.0, 1e-4);
    EXPECT_NEAR(std::fabs((m->getRotation().inverse() * turned).w()), 1.0, 1e-6);
}

TEST_F(ManipulatorTest, AFlightStoppedBeforeItsFirstFrameStillLands)
{
    frame();
    m->smooth_to_target(osg::Vec3f(1, 2, 300), osg::Quat(), 2.0f);
    m->finishAnimation();
    EXPECT_TRUE(m->isAnimationComplete());
    EXPECT_NEAR((m->getEyePos() - osg::Vec3d(1, 2, 300)).length(), 0.0, 1e-4);
}

TEST_F(ManipulatorTest, JumpsPlaceTheCameraAtOnceWithoutAnimation)
{
    ApplicationManager::instance().setAnimateCameraJumps(false);
    frame();
    m->smooth_to_target(osg::Vec3f(0, 0, 50), osg::Quat(), 0.35f);
    ApplicationManager::instance().setAnimateCameraJumps(true);
    EXPECT_TRUE(m->isAnimationComplete());
    EXPECT_NEAR((m->getEyePos() - osg::Vec3d(0, 0, 50)).length(), 0.0, 1e-4);
}

TEST_F(ManipulatorTest, SeekHalvesTheDistanceToThePoint)
{
    setModelRadius(1.0f);
    m->setDistance(10.0);
    frame();
    m->smooth_to_point(osg::Vec3f(0, 0, 0), 0.35f);
    m->finishAnimation();
    EXPECT_NEAR(m->getDistance(), 5.0, 1e-4);
    EXPECT_NEAR(m->getCenter().length(), 0.0, 1e-4);

    // Never nearer than the minimum distance.
    setModelRadius(100.0f); // minimum 15
    m->setDistance(10.0);
    frame();
    m->smooth_to_point(osg::Vec3f(0, 0, 0), 0.35f);
    m->finishAnimation();
    EXPECT_NEAR(m->getDistance(), 15.0, 1e-4);
}

TEST_F(ManipulatorTest, TrackballSizeIsClamped)
{
    m->setTrackballSize(0.01);
    EXPECT_DOUBLE_EQ(m->getTrackballSize(), 0.1);
    m->setTrackballSize(3.0);
    EXPECT_DOUBLE_EQ(m->getTrackballSize(), 1.0);
    m->setTrackballSize(0.5);
    EXPECT_DOUBLE_EQ(m->getTrackballSize(), 0.5);
}

TEST_F(ManipulatorTest, CameraUpdatesReportTheFocusInModelCoordinates)
{
    QSignalSpy updated(viewer, &OSGRKXViewer::cameraUpdated);
    m->setCenter(osg::Vec3d(1, 2, 3));
    frame();
    // Delivered queued on the GUI thread in the product; direct here.
    ASSERT_EQ(updated.count(), 1);
    const auto focus = updated.at(0).at(0).value<osg::Vec3d>();
    EXPECT_NEAR((focus - (osg::Vec3d(1, 2, 3) + viewer->modelOffset())).length(), 0.0, 1e-9);
}

} // namespace
