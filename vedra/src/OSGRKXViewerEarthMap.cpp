// The earth map under the model, its activity globe, and the map mode.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "model/tasks/OSGEarthManager.h"
#include "vedra/src/MarkerSphere.h"
#include "vedra/src/OSGTextureManager.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/PositionAttitudeTransform>
#include <osg/Texture2D>
#include <osgDB/DatabasePager>
#include <osgViewer/View>

#include <QMutexLocker>

namespace nquarex::vedra {

namespace {

constexpr double kPi = 3.141592653589793;

// Turns the globe one degree per drawn frame while the view's pager loads
// tiles; without loading the globe is not drawn.
class SpinnyBallCullCallback : public osg::NodeCallback
{
public:
    explicit SpinnyBallCullCallback(osgViewer::View* view)
        : _view(view)
    {
    }

    void operator()(osg::Node* node, osg::NodeVisitor* nv) override
    {
        osgDB::DatabasePager* pager = _view.valid() ? _view->getDatabasePager() : nullptr;
        if (!pager || !pager->getRequestsInProgress())
            return;
        _angle = static_cast<float>(_angle + kPi / 180.0);
        if (_angle > 2.0 * kPi)
            _angle = 0.0f;
        if (auto* transform = dynamic_cast<osg::PositionAttitudeTransform*>(node)) {
            transform->setAttitude(osg::Quat(kPi / 2.0, osg::Vec3d(-1, 0, 0), _angle, osg::Vec3d(0, 1, 0), 0.0,
                osg::Vec3d(0, 0, 1)));
            transform->dirtyBound();
        }
        traverse(node, nv);
    }

private:
    float _angle = 0.0f;
    osg::ref_ptr<osgViewer::View> _view;
};

} // namespace

osg::Node* OSGRKXViewer::createOsgEarthActivityIndicator()
{
    osg::ref_ptr<osg::Geometry> sphere = createMarkerSphere(24, 1.0f);
    setOverallColour(sphere, osg::Vec4(1, 1, 1, 1));
    if (osg::Texture2D* texture
        = OSGTextureManager::instance().getResourceTexture(":/nq_vis/textures/Resources/worldtexture.png"))
        sphere->getOrCreateStateSet()->setTextureAttributeAndModes(0, texture, osg::StateAttribute::ON);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(sphere.get());
    m_activity_indicator = new osg::PositionAttitudeTransform;
    m_activity_indicator->setScale(osg::Vec3d(0.4f, 0.4f, 0.4f));
    m_activity_indicator->setPosition(osg::Vec3d(0.75f, 0.45f, 0.0f));
    m_activity_indicator->setCullCallback(new SpinnyBallCullCallback(m_osg_view.get()));
    m_activity_indicator->addChild(geode.get());
    return m_activity_indicator.get();
}

void OSGRKXViewer::requestUpdateEarthMap()
{
    emit update_earth_map_signal();
}

void OSGRKXViewer::updateEarthMap()
{
    QMutexLocker frame(&sceneFrameLock());
    auto& earth = model::mdl_utilities::OSGEarthManager::instance();
    QMutexLocker render(earth.getRenderLock());
    if (!m_view || !m_view->document() || !m_earth_map_transform.valid())
        return;
    if (!earth.getMap(m_view->document()->id(), false, nullptr))
        return;
    // The map lies in the model's frame: the scene is drawn about the offset.
    const auto& offset = m_view->model_offset();
    m_earth_map_transform->setPosition(osg::Vec3d(-static_cast<float>(offset.x()), -static_cast<float>(offset.y()),
        -static_cast<float>(offset.z())));
    m_osg_view->requestRedraw();
}

void OSGRKXViewer::updateEarthMapTransparency(float transparency)
{
    m_earth_map_transparency = transparency;
    m_terrain_opacity->set(1.0f - transparency);
    if (m_map_node.valid())
        m_map_node->getOrCreateStateSet()->setRenderingHint(
            transparency > 0.0f ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN);
}

void OSGRKXViewer::setMapMode(bool on)
{
    resetOSGEventQueue();
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->finishAnimation();
    if (on) {
        m_use_perspective = false;
        setStandardOrthoCamera();
        invalidateCachedPickingData();
        m_osg_view->requestRedraw();
        // Straight down, north up.
        m_manipulator->setTransformation(osg::Vec3d(0, 0, 0), osg::Vec3d(0, 0, -1), osg::Vec3d(0, 1, 0));
        m_manipulator->updateCamera(*m_camera);
    } else {
        m_use_perspective = true;
        setStandardPerspectiveCamera();
        invalidateCachedPickingData();
        m_osg_view->requestRedraw();
    }
    m_manipulator->viewAll(0.0f);
    m_map_mode = on;
}

void OSGRKXViewer::map_view()
{
    if (!m_camera.valid())
        return;
    QMutexLocker locker(&sceneFrameLock());
    m_manipulator->smooth_axis_to_target(osg::Vec3f(0, 0, -1), osg::Quat(), 0.35f);
    scheduleRedraw();
}

} // namespace nquarex::vedra
