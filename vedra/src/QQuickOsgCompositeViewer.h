#pragma once

#include <osgViewer/CompositeViewer>
#include <osgViewer/GraphicsWindow>

#include <QRecursiveMutex>

#include <vector>

namespace nquarex::vedra {

// The one composite viewer that all 3D viewers of the process share. It is
// never run by a loop of its own: each viewer's Qt Quick host drives it in
// two halves, the event traversal of all views on the GUI thread
// (processEvents) and, inside the Qt Quick render pass of one window, the
// update traversal and the drawing of that window's views (frame).
//
// Threads: both halves, the adding and removing of views and every change of
// a live 3D scene, camera or view hold the frame lock, which is recursive.
class QQuickOsgCompositeViewer : public osgViewer::CompositeViewer
{
public:
    QQuickOsgCompositeViewer();

    // The frame lock; the same for every composite viewer of the process, so
    // that scene changes stay ordered when a viewer is replaced.
    QRecursiveMutex& frameLock();

    // Adds a view with a frame stamp of its own, starting at frame 0.
    void safeAddView(osgViewer::View* view);
    void safeRemoveView(osgViewer::View* view);
    // GUI thread: realisation on the first call, then advance and events.
    void processEvents();
    // Render pass of one window, its context current: update the scenes and
    // this window's views and draw them. simulationTime is not used.
    void frame(osgViewer::GraphicsWindow* window, double simulationTime);

    void advance(double simulationTime = USE_REFERENCE_TIME) override;
    void updateTraversal() override;
    void renderingTraversals() override;

    // The window being drawn; null outside frame().
    osgViewer::GraphicsWindow* currentWindow() const { return m_current_window.get(); }

protected:
    ~QQuickOsgCompositeViewer() override;

private:
    // The views whose cameras draw into the current window.
    std::vector<osgViewer::View*> currentViews();
    // The first current view's frame stamp, else the viewer's own.
    osg::FrameStamp* currentFrameStamp();

    osg::ref_ptr<osgViewer::GraphicsWindow> m_current_window;
};

// What the process offers OpenSceneGraph as its windowing system: asked for
// a graphics context it hands out the embedded window of the most recently
// made viewer, so that OpenSceneGraph never opens windows of its own.
class OSGRKXWindowingSystem : public osg::GraphicsContext::WindowingSystemInterface
{
public:
    // Made and put first among OpenSceneGraph's windowing systems on first
    // use; never destroyed.
    static OSGRKXWindowingSystem& instance();

    void setWindow(osgViewer::GraphicsWindow* window) { m_window = window; }

    unsigned int getNumScreens(const osg::GraphicsContext::ScreenIdentifier&) override;
    void getScreenSettings(const osg::GraphicsContext::ScreenIdentifier&, osg::GraphicsContext::ScreenSettings&) override;
    bool setScreenSettings(const osg::GraphicsContext::ScreenIdentifier&,
        const osg::GraphicsContext::ScreenSettings&) override;
    void enumerateScreenSettings(const osg::GraphicsContext::ScreenIdentifier&,
        osg::GraphicsContext::ScreenSettingsList&) override;
    void setDisplaySettings(osg::DisplaySettings*) override {}
    osg::DisplaySettings* getDisplaySettings() const override { return nullptr; }
    osg::GraphicsContext* createGraphicsContext(osg::GraphicsContext::Traits*) override { return m_window; }

private:
    OSGRKXWindowingSystem();
    ~OSGRKXWindowingSystem() override = default;

    // Not owned: the viewer that made it keeps it.
    osgViewer::GraphicsWindow* m_window = nullptr;
};

} // namespace nquarex::vedra
