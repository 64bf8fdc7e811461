#include "model/tasks/OSGEarthManager.h"

#include "base/core/TrkDestructor.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "platform/osgearth/Map.h"
#include "platform/osgearth/MapNode.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QDir>
#include <QMutexLocker>

#include <ogr_spatialref.h>

#include <algorithm>

namespace nquarex::model::mdl_utilities {

namespace {

// The heights between which map layers are taken to lie, in metres: the
// shore of the Dead Sea and the top of Everest.
constexpr double kLowestGround = -418.0;
constexpr double kHighestGround = 8848.0;

// The folder below which a new map of the document keeps its tile cache.
std::string cacheFolder(const housekeeping::DocumentId& id, const std::string* folder)
{
    if (folder && !folder->empty())
        return *folder + "osgearth_cache/";
    auto& document = housekeeping::DocumentManager::instance().document_from_id(id);
    if (const auto source = document.datasource()) {
        const QString path = utilities::url_to_filesystem(source->url());
        if (!path.isEmpty() && QDir(path).exists())
            return path.toStdString() + "osgearth_cache/";
    }
    const auto work = document.work_dir();
    return (work ? utilities::url_to_filesystem(work->url()).toStdString() : std::string())
        + "osgearth_cache/";
}

bool metric(const osgEarth::Profile* profile)
{
    return profile && profile->getSRS() && profile->getSRS()->getUnits() == osgEarth::Units::METERS;
}

} // namespace

OSGEarthManager::OSGEarthManager()
{
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
}

OSGEarthManager::~OSGEarthManager()
{
    QMutexLocker guard(&m_lock);
    m_map_nodes.clear();
    m_maps.clear();
}

std::unique_ptr<OSGEarthManager>& OSGEarthManager::get_instance()
{
    return rkBase::singletonHolder<OSGEarthManager>([] { return new OSGEarthManager(); });
}

void OSGEarthManager::destroy_instance()
{
    get_instance().reset();
}

OSGEarthManager& OSGEarthManager::instance()
{
    return *get_instance();
}

const OSGEarthManager& OSGEarthManager::const_instance()
{
    return *get_instance();
}

osgEarth::Map* OSGEarthManager::getMap(
    const housekeeping::DocumentId& id, bool create, const std::string* folder)
{
    QMutexLocker guard(&m_lock);
    if (id == housekeeping::DocumentId::null())
        return nullptr;
    const auto found = m_maps.find(id);
    if (found != m_maps.end() && found->second.valid())
        return found->second.get();
    if (!create || !housekeeping::DocumentManager::const_instance().document_exists(id))
        return nullptr;

    osgEarth::MapOptions options;
    options.coordSysType(osgEarth::MapOptions::CSTYPE_PROJECTED);
    options.cachePath(cacheFolder(id, folder));
    osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map(options);
    m_maps[id] = map;
    return map.get();
}

void OSGEarthManager::setMap(const housekeeping::DocumentId& id, osgEarth::Map* map)
{
    m_maps[id] = map;
}

void OSGEarthManager::clearAllMaps()
{
    QMutexLocker guard(&m_lock);
    m_map_nodes.clear();
    m_maps.clear();
}

void OSGEarthManager::setMapNode(const housekeeping::DocumentId& id, std::uint64_t viewId, osgEarth::MapNode* node)
{
    QMutexLocker guard(&m_lock);
    if (m_maps.find(id) == m_maps.end())
        return;
    if (node)
        m_map_nodes[id][viewId] = node;
    else if (auto found = m_map_nodes.find(id); found != m_map_nodes.end())
        found->second.erase(viewId);
}

osgEarth::MapNode* OSGEarthManager::getMapNode(const housekeeping::DocumentId& id, std::uint64_t viewId) const
{
    QMutexLocker guard(&m_lock);
    const auto document = m_map_nodes.find(id);
    if (document == m_map_nodes.end())
        return nullptr;
    const auto view = document->second.find(viewId);
    return view == document->second.end() ? nullptr : view->second.get();
}

void OSGEarthManager::handle_message(housekeeping::DocumentMessage& message)
{
    if (message.doc_change_type() == housekeeping::DocumentMessage::Closing) {
        m_map_nodes.erase(message.id());
        m_maps.erase(message.id());
    }
}

void OSGEarthManager::adjustMapBounds(const housekeeping::DocumentId& id, osgEarth::TerrainLayer* layer)
{
    QMutexLocker guard(&m_lock);
    osgEarth::Map* map = getMap(id, true, nullptr);
    if (!map || !metric(map->getProfile()))
        return;

    BoundingBox<double> box;
    osgEarth::ImageLayerVector images;
    osgEarth::ElevationLayerVector elevations;
    map->getImageLayers(images);
    map->getElevationLayers(elevations);
    for (const auto& image : images) {
        if (image->getName() == "osgEarth::DebugLayer")
            continue;
        const BoundingBox<double> bounds = getLayerBounds(id, image.get());
        if (bounds.valid())
            box.expandBy(bounds);
    }
    for (const auto& elevation : elevations) {
        const BoundingBox<double> bounds = getLayerBounds(id, elevation.get());
        if (bounds.valid())
            box.expandBy(bounds);
    }
    if (layer && metric(layer->getProfile())) {
        const BoundingBox<double> bounds = getLayerBounds(id, layer);
        const bool inside = bounds.min.x() >= box.min.x() && bounds.min.y() >= box.min.y()
            && bounds.max.x() <= box.max.x() && bounds.max.y() <= box.max.y();
        if (!inside && bounds.valid()) {
            box.min.setX(std::min(box.min.x(), bounds.min.x()));
            box.min.setY(std::min(box.min.y(), bounds.min.y()));
            box.max.setX(std::max(box.max.x(), bounds.max.x()));
            box.max.setY(std::max(box.max.y(), bounds.max.y()));
        }
    }

    // Without any valid layer bounds the map keeps its extent rather than
    // take the empty box's inverted one.
    osgEarth::ProfileOptions profile = map->getProfile()->toProfileOptions();
    if (box.valid())
        profile.bounds(osgEarth::Bounds(box.min.x(), box.min.y(), box.max.x(), box.max.y()));
    osgEarth::MapOptions options = map->getMapOptions();
    options.profile(profile);
    osg::ref_ptr<osgEarth::Map> widened = new osgEarth::Map(options);
    for (const auto& image : images)
        widened->addImageLayer(image.get());
    for (const auto& elevation : elevations)
        widened->addElevationLayer(elevation.get());
    setMap(id, widened.get());

    auto* message = housekeeping::DocumentMessage::instance();
    message->id(id);
    message->doc_change_type(housekeeping::DocumentMessage::MapBoundsChanged);
    housekeeping::Message::dispatch(message);
}

BoundingBox<double> OSGEarthManager::getLayerBounds(
    const housekeeping::DocumentId& id, osgEarth::TerrainLayer* layer)
{
    BoundingBox<double> box;
    const osgEarth::Profile* mapProfile = nullptr;
    if (id != housekeeping::DocumentId::null())
        if (osgEarth::Map* map = getMap(id, true, nullptr))
            mapProfile = map->getProfile();
    const osgEarth::Profile* profile = layer ? layer->getProfile() : nullptr;
    if (!profile)
        return box;

    const osgEarth::Bounds& extent = profile->getExtent().bounds();
    if (mapProfile && !mapProfile->isEquivalentTo(profile)) {
        const rkBase::RKCoordinateSystem from(profile->getSRS()->getWKT());
        const rkBase::RKCoordinateSystem to(mapProfile->getSRS()->getWKT());
        if (!(from == to)) {
            std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)> transform(
                from.create_transform(to), &OGRCoordinateTransformation::DestroyCT);
            double x[4] = {extent.xMin, extent.xMin, extent.xMax, extent.xMax};
            double y[4] = {extent.yMin, extent.yMax, extent.yMin, extent.yMax};
            if (transform && transform->Transform(4, x, y)) {
                for (int i = 0; i < 4; ++i) {
                    box.expandBy(Point3<double>(x[i], y[i], kLowestGround));
                    box.expandBy(Point3<double>(x[i], y[i], kHighestGround));
                }
                return box;
            }
        }
    }
    box.expandBy(Point3<double>(extent.xMin, extent.yMin, kLowestGround));
    box.expandBy(Point3<double>(extent.xMax, extent.yMax, kHighestGround));
    return box;
}

} // namespace nquarex::model::mdl_utilities
