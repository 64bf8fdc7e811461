#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"

#include "base/qt/images/GDALImageUtilities.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoOSGEarthLayerVisitor.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayerVisitor.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "model/inc/NullDeleter.h"
#include "model/tasks/OSGEarthManager.h"
#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/Map.h"
#include "platform/osgearth/XmlDocument.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QDir>
#include <QMutexLocker>
#include <QRectF>
#include <QTemporaryFile>

#include <gdal_priv.h>

#include <exception>
#include <sstream>

namespace nquarex::model::geo::geo_shapes {

using mdl_utilities::OSGEarthManager;

namespace {

// The heights between which map layers are taken to lie, in metres.
constexpr double kLowestGround = -418.0;
constexpr double kHighestGround = 8848.0;
// The largest side of a reprojected raster in pixels, and the tile size of
// the layer that reads it.
constexpr int kLargestWarpSide = 16384;
constexpr int kWarpedTileSize = 180;

// The GDAL options of a layer's runtime options; none without a driver.
bool gdalOptions(const osgEarth::TerrainLayer* layer, osgEarth::Drivers::GDALOptions& out)
{
    if (!layer || !layer->getTerrainLayerRuntimeOptions().driver())
        return false;
    out = osgEarth::Drivers::GDALOptions(*layer->getTerrainLayerRuntimeOptions().driver());
    return true;
}

// The layer's profile; a layer whose source fails while it is asked counts
// as having none.
const osgEarth::Profile* profileOf(const osgEarth::TerrainLayer* layer)
{
    if (!layer)
        return nullptr;
    try {
        return layer->getProfile();
    } catch (const std::exception& error) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            error.what(), __PRETTY_FUNCTION__, __FILE__, __LINE__);
        return nullptr;
    }
}

} // namespace

GeoOSGEarthLayer::GeoOSGEarthLayer() = default;

GeoOSGEarthLayer::GeoOSGEarthLayer(const GeoOSGEarthLayer& other)
    : AbstractGeoShape(other)
    , m_index(other.m_index)
    , m_layerType(other.m_layerType)
    , m_uriReferrer(other.m_uriReferrer)
    , m_imageSource(other.m_imageSource)
{
    if (other.m_imageLayer)
        m_imageLayer = new osgEarth::ImageLayer(other.m_imageLayer->getImageLayerOptions());
    if (other.m_elevationLayer)
        m_elevationLayer = new osgEarth::ElevationLayer(other.m_elevationLayer->getElevationLayerOptions());
}

GeoOSGEarthLayer::~GeoOSGEarthLayer() = default;

AbstractGeoShape* GeoOSGEarthLayer::clone() const
{
    return new GeoOSGEarthLayer(*this);
}

bool GeoOSGEarthLayer::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* layerVisitor = dynamic_cast<ConstGeoOSGEarthLayerVisitor*>(&visitor))
        return layerVisitor->visit(
            std::shared_ptr<const GeoOSGEarthLayer>(this, NullDeleter()), std::move(geo));
    return AbstractGeoShape::accept(visitor, std::move(geo));
}

bool GeoOSGEarthLayer::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* layerVisitor = dynamic_cast<GeoOSGEarthLayerVisitor*>(&visitor))
        return layerVisitor->visit(std::shared_ptr<GeoOSGEarthLayer>(this, NullDeleter()), std::move(geo));
    return AbstractGeoShape::accept(visitor, std::move(geo));
}

Point3<double> GeoOSGEarthLayer::centroid()
{
    return getBoundingBox().center();
}

bool GeoOSGEarthLayer::averageZ(double&) const
{
    return false;
}

osgEarth::TerrainLayer* GeoOSGEarthLayer::terrainLayer() const
{
    if (m_imageLayer)
        return m_imageLayer.get();
    return m_elevationLayer.get();
}

void GeoOSGEarthLayer::setImageLayer(osgEarth::ImageLayer* layer, int index)
{
    m_imageLayer = layer;
    m_elevationLayer = nullptr;
    m_index = index;
    m_layerType = LAYER_IMAGE;
    layerSetupCommon();
}

void GeoOSGEarthLayer::setElevationLayer(osgEarth::ElevationLayer* layer, int index)
{
    m_imageLayer = nullptr;
    m_elevationLayer = layer;
    m_index = index;
    m_layerType = LAYER_ELEVATION;
    layerSetupCommon();
}

void GeoOSGEarthLayer::layerSetupCommon()
{
    osgEarth::Drivers::GDALOptions gdal;
    if (gdalOptions(terrainLayer(), gdal) && !gdal.url().empty())
        m_imageSource = gdal.url();
}

// --- The shared map ----------------------------------------------------------

void GeoOSGEarthLayer::addRenderedInstance(quint64 id)
{
    OSGEarthManager& manager = OSGEarthManager::instance();
    QMutexLocker guard(manager.getRenderLock());
    const bool first = m_renderedInstances.empty();
    m_renderedInstances.insert(id);
    if (!first)
        return;
    manager.adjustMapBounds(m_document, terrainLayer());
    if (osgEarth::Map* map = manager.getMap(m_document, false, nullptr)) {
        if (m_elevationLayer)
            map->addElevationLayer(m_elevationLayer.get());
        else if (m_imageLayer)
            map->addImageLayer(m_imageLayer.get());
    }
}

void GeoOSGEarthLayer::removeRenderedInstance(quint64 id)
{
    OSGEarthManager& manager = OSGEarthManager::instance();
    QMutexLocker guard(manager.getRenderLock());
    if (m_renderedInstances.empty())
        return;
    m_renderedInstances.erase(id);
    if (!m_renderedInstances.empty())
        return;
    if (osgEarth::Map* map = manager.getMap(m_document, false, nullptr)) {
        if (m_elevationLayer)
            map->removeElevationLayer(m_elevationLayer.get());
        else if (m_imageLayer)
            map->removeImageLayer(m_imageLayer.get());
    }
    manager.adjustMapBounds(m_document, nullptr);
}

void GeoOSGEarthLayer::moveToBack()
{
    OSGEarthManager& manager = OSGEarthManager::instance();
    QMutexLocker guard(manager.getRenderLock());
    osgEarth::Map* map = manager.getMap(m_document, false, nullptr);
    if (!map)
        return;
    for (const auto& entry : Model::instance(m_document)) {
        const std::shared_ptr<Geo>& geo = entry.second;
        if (!geo || !geo->isOSGEarthLayer())
            continue;
        auto layer = std::dynamic_pointer_cast<GeoOSGEarthLayer>(geo->shape());
        if (layer && layer->m_layerType == m_layerType && layer->m_index < m_index)
            ++layer->m_index;
    }
    m_index = 0;
    if (m_layerType == LAYER_ELEVATION)
        map->moveElevationLayer(m_elevationLayer.get(), 0);
    else
        map->moveImageLayer(m_imageLayer.get(), 0);
}

void GeoOSGEarthLayer::moveToFront()
{
    OSGEarthManager& manager = OSGEarthManager::instance();
    QMutexLocker guard(manager.getRenderLock());
    osgEarth::Map* map = manager.getMap(m_document, false, nullptr);
    if (!map)
        return;
    for (const auto& entry : Model::instance(m_document)) {
        const std::shared_ptr<Geo>& geo = entry.second;
        if (!geo || !geo->isOSGEarthLayer())
            continue;
        auto layer = std::dynamic_pointer_cast<GeoOSGEarthLayer>(geo->shape());
        if (layer && layer->m_layerType == m_layerType && layer->m_index > m_index)
            --layer->m_index;
    }
    if (m_layerType == LAYER_ELEVATION) {
        m_index = int(map->getNumElevationLayers()) - 1;
        map->moveElevationLayer(m_elevationLayer.get(), unsigned(std::max(m_index, 0)));
    } else {
        m_index = int(map->getNumImageLayers()) - 1;
        map->moveImageLayer(m_imageLayer.get(), unsigned(std::max(m_index, 0)));
    }
}

// --- Configuration text ------------------------------------------------------

std::string GeoOSGEarthLayer::getConfigXmlString() const
{
    osgEarth::Config root;
    const auto describe = [this, &root](const char* key, auto options, const osgEarth::TerrainLayer& layer,
                              bool withProfile) {
        root.key(key);
        osgEarth::Drivers::GDALOptions gdal;
        if (options.driver())
            gdal = osgEarth::Drivers::GDALOptions(*options.driver());
        gdal.url(m_imageSource);
        if (withProfile)
            if (const osgEarth::Profile* profile = profileOf(&layer))
                gdal.profile(profile->toProfileOptions());
        options.driver(gdal);
        root.merge(options.getConfig());
        root.remove("driver");
        const auto& initialDriver = layer.getInitialOptions().driver();
        root.add("driver", initialDriver ? initialDriver->getDriver() : std::string());
        root.remove("default_tile_size");
    };
    if (m_imageLayer)
        describe("image", m_imageLayer->getImageLayerOptions(), *m_imageLayer, true);
    else if (m_elevationLayer)
        describe("elevation", m_elevationLayer->getElevationLayerOptions(), *m_elevationLayer, false);

    std::ostringstream text;
    osgEarth::XmlDocument(root).store(text);
    return text.str();
}

// --- Reprojection ------------------------------------------------------------

bool GeoOSGEarthLayer::transformCoordSystem(const rkBase::RKCoordinateSystem& from,
    const rkBase::RKCoordinateSystem& to, const Model&, rkBase::AbstractProgress* progress)
{
    if (m_document == housekeeping::DocumentId::null())
        return true;

    OSGEarthManager& manager = OSGEarthManager::instance();
    QMutexLocker guard(manager.getRenderLock());
    if (manager.getMap(m_document, false, nullptr))
        manager.setMap(m_document, nullptr);

    GDALDataset* dataset
        = GDALImageUtilities::try_get_gdal_dataset_readonly(QString::fromStdString(m_imageSource));
    if (dataset) {
        auto& document = housekeeping::DocumentManager::instance().document_from_id(m_document);
        const auto work = document.work_dir();
        const QString folder = work ? utilities::url_to_filesystem(work->url()) : QDir::tempPath();
        QTemporaryFile output(folder + QDir::separator() + "qt_temp.XXXXXX.tif");
        output.setAutoRemove(false);
        if (output.open()) {
            const QString outputName = output.fileName();
            output.close();
            const BoundingBox<double>& box = getBoundingBox();
            QRectF extent(box.min.x(), box.min.y(), box.max.x() - box.min.x(), box.max.y() - box.min.y());
            if (GDALImageUtilities::warp_dataset(dataset, outputName, from, to, extent, kLargestWarpSide,
                    progress, GRA_NearestNeighbour)) {
                osgEarth::Drivers::GDALOptions gdal;
                gdal.url(outputName.toStdString());
                gdal.tileSize(kWarpedTileSize);
                const std::string name = terrainLayer() ? terrainLayer()->getName() : std::string();
                if (m_imageLayer)
                    m_imageLayer = new osgEarth::ImageLayer(name, gdal);
                else
                    m_elevationLayer = new osgEarth::ElevationLayer(name, gdal);
                m_imageSource = outputName.toStdString();
            }
        }
        GDALClose(dataset);
    }
    m_renderedInstances.clear();
    boundingBoxInvalid();
    return true;
}

// --- Extent ------------------------------------------------------------------

BoundingBox<double> GeoOSGEarthLayer::updatedBoundingBox() const
{
    BoundingBox<double> box;
    const osgEarth::Profile* profile = profileOf(terrainLayer());
    const bool metric
        = profile && profile->getSRS() && profile->getSRS()->getUnits() == osgEarth::Units::METERS;
    OSGEarthManager& manager = OSGEarthManager::instance();
    if (m_document != housekeeping::DocumentId::null() && !metric) {
        QMutexLocker guard(manager.getRenderLock());
        osgEarth::Map* map = manager.getMap(m_document, true, nullptr);
        if (const osgEarth::Profile* mapProfile = map ? map->getProfile() : nullptr) {
            const osgEarth::Bounds& bounds = mapProfile->getExtent().bounds();
            box.expandBy(Point3<double>(bounds.xMin, bounds.yMin, kLowestGround));
            box.expandBy(Point3<double>(bounds.xMax, bounds.yMax, kHighestGround));
        }
        return box;
    }
    return manager.getLayerBounds(m_document, terrainLayer());
}

} // namespace nquarex::model::geo::geo_shapes
