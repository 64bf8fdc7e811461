#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>

#include <QOffscreenSurface>
#include <QOpenGLFramebufferObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using nquarex::vedra::OSGRKXWindowingSystem;
using nquarex::vedra::QQuickOsgCompositeViewer;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

osg::ref_ptr<osg::Geode> redSquareInTheMiddle()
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
    return geode;
}

// A Qt OpenGL context made current on an offscreen surface, as Qt Quick's
// render pass has one current, with an embedded OSG window drawing into it.
class CompositeViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        ASSERT_TRUE(context.create()) << "no OpenGL context";
        ASSERT_TRUE(context.makeCurrent(&surface));
        // The picture goes into a framebuffer object of the view's size, as
        // Qt Quick renders into a target of the window's size.
        target = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight,
            QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(target->bind());
        window = new osgViewer::GraphicsWindowEmbedded(0, 0, kWidth, kHeight);
        window->setDefaultFboId(target->handle());

        viewer = new QQuickOsgCompositeViewer;
        viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
        viewer->setRunFrameScheme(osgViewer::ViewerBase::ON_DEMAND);
        viewer->setKeyEventSetsDone(0);
    }
    void TearDown() override
    {
        viewer = nullptr;
        target.reset();
        context.doneCurrent();
    }

    osg::ref_ptr<osgViewer::View> makeView(osgViewer::GraphicsWindow* target)
    {
        osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
        osg::Camera* camera = view->getCamera();
        camera->setGraphicsContext(target);
        camera->setViewport(0, 0, kWidth, kHeight);
        camera->setClearColor(osg::Vec4(0, 0, 1, 1));
        camera->setDrawBuffer(GL_COLOR_ATTACHMENT0);
        camera->setReadBuffer(GL_COLOR_ATTACHMENT0);
        camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
        camera->setProjectionMatrixAsOrtho2D(0, 1, 0, 1);
        camera->setViewMatrix(osg::Matrix::identity());
        view->setSceneData(redSquareInTheMiddle());
        return view;
    }

    std::array<unsigned char, 4> pixel(int x, int y)
    {
        target->bind();
        std::array<unsigned char, 4> rgba{};
        context.functions()->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> window;
    osg::ref_ptr<QQuickOsgCompositeViewer> viewer;
};

TEST_F(CompositeViewerTest, FrameDrawsTheWindowsViewsIntoTheCurrentContext)
{
    auto view = makeView(window.get());
    viewer->safeAddView(view.get());
    viewer->processEvents();
    viewer->frame(window.get(), USE_REFERENCE_TIME);
    context.functions()->glFinish();
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(1, 1), (std::array<unsigned char, 4>{0, 0, 255, 255}));
    EXPECT_EQ(viewer->currentWindow(), nullptr);
    EXPECT_FALSE(viewer->getRequestRedraw());
}

TEST_F(CompositeViewerTest, EachViewCountsItsOwnFrames)
{
    viewer->safeAddView(nullptr);
    EXPECT_EQ(viewer->getNumViews(), 0u);

    auto first = makeView(window.get());
    viewer->safeAddView(first.get());
    viewer->processEvents();
    for (int i = 0; i < 3; ++i)
        viewer->frame(window.get(), USE_REFERENCE_TIME);
    EXPECT_GE(first->getFrameStamp()->getFrameNumber(), 3u);

    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> other = new osgViewer::GraphicsWindowEmbedded(0, 0, kWidth, kHeight);
    auto second = makeView(other.get());
    viewer->safeAddView(second.get());
    EXPECT_EQ(second->getFrameStamp()->getFrameNumber(), 0u);
    // Drawing the first window leaves the second view's count alone.
    viewer->frame(window.get(), USE_REFERENCE_TIME);
    EXPECT_EQ(second->getFrameStamp()->getFrameNumber(), 0u);

    viewer->safeRemoveView(second.get());
    EXPECT_EQ(viewer->getNumViews(), 1u);
}

TEST_F(CompositeViewerTest, InvalidWindowDrawsNothing)
{
    auto view = makeView(window.get());
    viewer->safeAddView(view.get());
    viewer->processEvents();
    const auto before = view->getFrameStamp()->getFrameNumber();
    viewer->frame(nullptr, USE_REFERENCE_TIME);
    EXPECT_EQ(viewer->currentWindow(), nullptr);
    EXPECT_EQ(view->getFrameStamp()->getFrameNumber(), before);
}

TEST(WindowingSystemTest, HandsOutTheLastRegisteredWindow)
{
    auto& system = OSGRKXWindowingSystem::instance();
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    EXPECT_EQ(system.createGraphicsContext(traits.get()), nullptr);
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> first = new osgViewer::GraphicsWindowEmbedded(0, 0, 8, 8);
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> last = new osgViewer::GraphicsWindowEmbedded(0, 0, 8, 8);
    system.setWindow(first.get());
    system.setWindow(last.get());
    traits->pbuffer = true;
    EXPECT_EQ(osg::GraphicsContext::createGraphicsContext(traits.get()), last.get());
    EXPECT_EQ(system.getNumScreens(osg::GraphicsContext::ScreenIdentifier()), 0u);
    system.setWindow(nullptr);
}

} // namespace
