// The earth map under the model, its activity globe, and the map mode.
#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/tasks/OSGEarthManager.h"
#include "platform/osgearth/MPTerrainEngineOptions.h"
#include "platform/osgearth/MapNode.h"
#include "platform/osgearth/PhongLightingEffect.h"
#include "vedra/render/src/OSGGeoViewItem.h"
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

osgEarth::MapNode* OSGRKXViewer::mapNode() const
{
    return m_map_node.get();
}

void OSGRKXViewer::updateEarthMap()
{
    QMutexLocker frame(&sceneFrameLock());
    auto& earth = model::mdl_utilities::OSGEarthManager::instance();
    QMutexLocker render(earth.getRenderLock());
    if (!m_view || !m_view->document() || !m_earth_map_transform.valid())
        return;
    const housekeeping::DocumentId document = m_view->document()->id();
    osgEarth::Map* map = earth.getMap(document, false, nullptr);
    if (!map)
        return;
    // The map lies in the model's frame: the scene is drawn about the offset.
    const auto& offset = m_view->model_offset();
    m_earth_map_transform->setPosition(osg::Vec3d(-static_cast<float>(offset.x()), -static_cast<float>(offset.y()),
        -static_cast<float>(offset.z())));

    if (m_map_node.valid() && m_map_node->getMap() != map) {
        m_earth_map_transform->removeChild(m_map_node.get());
        m_map_node = nullptr;
        m_earth_lighting = nullptr;
    }
    if (!m_map_node.valid() && (map->getNumElevationLayers() > 0 || map->getNumImageLayers() > 0)
        && map->getProfile()) {
        osgEarth::Drivers::MPTerrainEngine::MPTerrainEngineOptions terrain{osgEarth::Config()};
        terrain.rangeMode("PIXEL_SIZE_ON_SCREEN");
        terrain.tilePixelSize(32);
        terrain.quickReleaseGLObjects(false);
        terrain.enableLighting(true);
        terrain.enableBlending(true);
        m_map_node = new osgEarth::MapNode(map, osgEarth::MapNodeOptions(terrain));
        m_map_node->setNodeMask(0x10001);
        earth.setMapNode(document, m_view->id().getId(), m_map_node.get());
        if (osgEarth::TerrainEngineNode* engine = m_map_node->getTerrainEngine())
            engine->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
        m_earth_lighting = new osgEarth::PhongLightingEffect;
        m_earth_lighting->setCreateLightingUniform(false);
        m_earth_lighting->attach(m_map_node->getOrCreateStateSet());
        updateEarthMapTransparency(m_earth_map_transparency);
    }
    updateEarthMapVisibility();
    m_osg_view->requestRedraw();
}

void OSGRKXViewer::updateEarthMapVisibility()
{
    auto& earth = model::mdl_utilities::OSGEarthManager::instance();
    QMutexLocker render(earth.getRenderLock());
    if (!m_view || !m_view->document() || !m_map_node.valid())
        return;
    osgEarth::Map* map = earth.getMap(m_view->document()->id(), false, nullptr);
    if (!map)
        return;
    bool elevationInView = false;
    for (std::uint64_t i = 0; i < m_view->items_in_view() && !elevationInView; ++i) {
        auto item = std::dynamic_pointer_cast<render::OSGGeoViewItem>(m_view->get_view_item(i));
        if (!item || item->type() != "OSGEarthLayer")
            continue;
        auto layer = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoOSGEarthLayer>(item->getShape());
        elevationInView = layer && layer->elevationLayer();
    }
    // With terrain heights in the view the layer items decide; otherwise the
    // map shows while any of its images does.
    if (!elevationInView) {
        osgEarth::ImageLayerVector images;
        map->getImageLayers(images);
        m_earth_map_visible = false;
        for (const auto& image : images)
            m_earth_map_visible = m_earth_map_visible || image->getVisible();
    }
    const bool shown = m_earth_map_transform->containsNode(m_map_node.get());
    if (m_earth_map_visible && !shown)
        m_earth_map_transform->addChild(m_map_node.get());
    else if (!m_earth_map_visible && shown)
        m_earth_map_transform->removeChild(m_map_node.get());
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
