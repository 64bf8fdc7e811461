#include "vedra/src/QQuickOsgCompositeViewer.h"

#include "vedra/src/SceneFrameLock.h"

#include <osg/Notify>
#include <osgDB/Registry>
#include <osgUtil/IncrementalCompileOperation>
#include <osgUtil/UpdateVisitor>
#include <osgViewer/Renderer>

#include <QMutexLocker>

#include <algorithm>

namespace nquarex::vedra {

namespace {

bool drawsInto(osgViewer::View& view, osg::GraphicsContext* window)
{
    if (view.getCamera() && view.getCamera()->getGraphicsContext() == window)
        return true;
    for (unsigned i = 0; i < view.getNumSlaves(); ++i) {
        const osg::Camera* camera = view.getSlave(i)._camera.get();
        if (camera && camera->getGraphicsContext() == window)
            return true;
    }
    return false;
}

} // namespace

QQuickOsgCompositeViewer::QQuickOsgCompositeViewer()
{
    // The base leaves its first-frame flag unset; the realisation of the
    // windows hangs on it.
    _firstFrame = true;
}

QQuickOsgCompositeViewer::~QQuickOsgCompositeViewer() = default;

QRecursiveMutex& QQuickOsgCompositeViewer::frameLock()
{
    return sceneFrameLock();
}

void QQuickOsgCompositeViewer::safeAddView(osgViewer::View* view)
{
    if (!view)
        return;
    QMutexLocker locker(&frameLock());
    addView(view);
    // Each view counts its own frames, so a new view starts at 0 whatever the
    // others have drawn.
    osg::ref_ptr<osg::FrameStamp> stamp = new osg::FrameStamp;
    stamp->setFrameNumber(0);
    stamp->setReferenceTime(0.0);
    stamp->setSimulationTime(0.0);
    view->setFrameStamp(stamp.get());
}

void QQuickOsgCompositeViewer::safeRemoveView(osgViewer::View* view)
{
    QMutexLocker locker(&frameLock());
    removeView(view);
}

void QQuickOsgCompositeViewer::processEvents()
{
    QMutexLocker locker(&frameLock());
    if (_firstFrame) {
        viewerInit();
        if (!isRealized())
            realize();
        _firstFrame = false;
    }
    advance(USE_REFERENCE_TIME);
    eventTraversal();
}

void QQuickOsgCompositeViewer::frame(osgViewer::GraphicsWindow* window, double)
{
    QMutexLocker locker(&frameLock());
    if (_done)
        return;
    m_current_window = window;
    if (window && window->getState())
        window->getState()->initializeExtensionProcs();
    if (window && window->valid()) {
        updateTraversal();
        renderingTraversals();
    }
    m_current_window = nullptr;
}

std::vector<osgViewer::View*> QQuickOsgCompositeViewer::currentViews()
{
    std::vector<osgViewer::View*> views;
    if (!m_current_window.valid())
        return views;
    for (auto& view : _views) {
        if (view.valid() && drawsInto(*view, m_current_window.get()))
            views.push_back(view.get());
    }
    return views;
}

osg::FrameStamp* QQuickOsgCompositeViewer::currentFrameStamp()
{
    const auto views = currentViews();
    if (!views.empty() && views.front()->getFrameStamp())
        return views.front()->getFrameStamp();
    return getFrameStamp();
}

void QQuickOsgCompositeViewer::advance(double simulationTime)
{
    if (_done)
        return;
    osg::FrameStamp* stamp = currentFrameStamp();
    const double previous = stamp->getReferenceTime();
    stamp->setFrameNumber(stamp->getFrameNumber() + 1);
    stamp->setReferenceTime(osg::Timer::instance()->delta_s(_startTick, osg::Timer::instance()->tick()));
    stamp->setSimulationTime(simulationTime == USE_REFERENCE_TIME ? stamp->getReferenceTime() : simulationTime);

    if (getViewerStats() && getViewerStats()->collectStats("frame_rate")) {
        const double duration = stamp->getReferenceTime() - previous;
        getViewerStats()->setAttribute(stamp->getFrameNumber(), "Frame duration", duration);
        if (duration != 0.0)
            getViewerStats()->setAttribute(stamp->getFrameNumber(), "Frame rate", 1.0 / duration);
        getViewerStats()->setAttribute(stamp->getFrameNumber(), "Reference time", stamp->getReferenceTime());
    }
}

void QQuickOsgCompositeViewer::updateTraversal()
{
    if (_done)
        return;
    advance(USE_REFERENCE_TIME);
    osg::FrameStamp* stamp = currentFrameStamp();
    const double begin = elapsedTime();

    _updateVisitor->reset();
    _updateVisitor->setFrameStamp(stamp);
    _updateVisitor->setTraversalNumber(stamp->getFrameNumber());

    Scenes scenes;
    getScenes(scenes);
    for (osgViewer::Scene* scene : scenes)
        scene->updateSceneGraph(*_updateVisitor);

    if (osgDB::Registry::instance()->getSharedStateManager())
        osgDB::Registry::instance()->getSharedStateManager()->prune();
    osgDB::Registry::instance()->updateTimeStampOfObjectsInCacheWithExternalReferences(*getFrameStamp());
    osgDB::Registry::instance()->removeExpiredObjectsInCache(*getFrameStamp());
    if (_incrementalCompileOperation.valid())
        _incrementalCompileOperation->mergeCompiledSubgraphs(getFrameStamp());
    if (_updateOperations.valid())
        _updateOperations->runOperations(this);

    for (osgViewer::View* view : currentViews()) {
        const osg::NodeVisitor::TraversalMode mode = _updateVisitor->getTraversalMode();
        _updateVisitor->setTraversalMode(osg::NodeVisitor::TRAVERSE_NONE);
        for (unsigned i = 0; i < view->getNumSlaves(); ++i) {
            osg::Camera* camera = view->getSlave(i)._camera.get();
            if (camera && camera->getUpdateCallback())
                camera->accept(*_updateVisitor);
        }
        if (view->getCamera() && view->getCamera()->getUpdateCallback())
            view->getCamera()->accept(*_updateVisitor);
        _updateVisitor->setTraversalMode(mode);
        for (unsigned i = 0; i < view->getNumSlaves(); ++i) {
            osg::View::Slave& slave = view->getSlave(i);
            if (slave._camera.valid() && !slave._useMastersSceneData)
                slave._camera->accept(*_updateVisitor);
        }
        if (osgGA::CameraManipulator* manipulator = view->getCameraManipulator()) {
            view->setFusionDistance(manipulator->getFusionDistanceMode(), manipulator->getFusionDistanceValue());
            manipulator->updateCamera(*view->getCamera());
        }
        view->updateSlaves();
    }

    if (getViewerStats() && getViewerStats()->collectStats("update")) {
        const double end = elapsedTime();
        getViewerStats()->setAttribute(stamp->getFrameNumber(), "Update traversal begin time", begin);
        getViewerStats()->setAttribute(stamp->getFrameNumber(), "Update traversal end time", end);
        getViewerStats()->setAttribute(stamp->getFrameNumber(), "Update traversal time taken", end - begin);
    }
}

void QQuickOsgCompositeViewer::renderingTraversals()
{
    Contexts contexts;
    getContexts(contexts);
    checkWindowStatus(contexts);
    if (_done)
        return;
    osg::FrameStamp* stamp = currentFrameStamp();

    Scenes scenes;
    getScenes(scenes);
    for (osgViewer::Scene* scene : scenes) {
        if (scene->getDatabasePager())
            scene->getDatabasePager()->signalBeginFrame(stamp);
        if (scene->getImagePager())
            scene->getImagePager()->signalBeginFrame(stamp);
        if (scene->getSceneData())
            scene->getSceneData()->getBound();
    }

    // Only the window of this render pass draws; its context is Qt Quick's,
    // current already, and is neither made current nor swapped here.
    if (m_current_window.valid() && m_current_window->valid() && !m_current_window->getGraphicsThread()) {
        if (!m_current_window->isCurrent())
            m_current_window->makeCurrent();
        m_current_window->runOperations();
    }

    for (osgViewer::Scene* scene : scenes) {
        if (scene->getDatabasePager())
            scene->getDatabasePager()->signalEndFrame();
        if (scene->getImagePager())
            scene->getImagePager()->signalEndFrame();
    }
    _requestRedraw = false;
}

OSGRKXWindowingSystem::OSGRKXWindowingSystem()
{
    _name = "OSGRKX";
    OSG_INFO << "OSGRKXWindowingSystemInterface()" << std::endl;
}

OSGRKXWindowingSystem& OSGRKXWindowingSystem::instance()
{
    static OSGRKXWindowingSystem* const system = [] {
        auto* made = new OSGRKXWindowingSystem;
        // First in the list, so that every request for a context reaches it.
        auto& interfaces = osg::GraphicsContext::getWindowingSystemInterfaces()->getInterfaces();
        interfaces.insert(interfaces.begin(), made);
        return made;
    }();
    return *system;
}

unsigned int OSGRKXWindowingSystem::getNumScreens(const osg::GraphicsContext::ScreenIdentifier&)
{
    OSG_WARN << "OSGRKXWindowingSystem: getNumScreens() not implemented yet." << std::endl;
    return 0;
}

void OSGRKXWindowingSystem::getScreenSettings(
    const osg::GraphicsContext::ScreenIdentifier&, osg::GraphicsContext::ScreenSettings&)
{
    OSG_WARN << "OSGRKXWindowingSystem: getScreenSettings() not implemented yet." << std::endl;
}

bool OSGRKXWindowingSystem::setScreenSettings(
    const osg::GraphicsContext::ScreenIdentifier&, const osg::GraphicsContext::ScreenSettings&)
{
    OSG_WARN << "OSGRKXWindowingSystem: setScreenSettings() not implemented yet." << std::endl;
    return false;
}

void OSGRKXWindowingSystem::enumerateScreenSettings(
    const osg::GraphicsContext::ScreenIdentifier&, osg::GraphicsContext::ScreenSettingsList&)
{
    OSG_WARN << "OSGRKXWindowingSystem: enumerateScreenSettings() not implemented yet." << std::endl;
}

} // namespace nquarex::vedra
