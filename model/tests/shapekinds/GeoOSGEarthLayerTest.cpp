#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/tasks/OSGEarthManager.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/InertDocument.h"
#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/Map.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "utilities/TConcreteFactory.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using nquarex::model::mdl_utilities::OSGEarthManager;

namespace {

using nquarex::housekeeping::DocumentManager;

// A document that holds a model of its own, as the product's documents do,
// so that the layers can walk the other map layers of their model.
class LayerTestDocument : public model_test::InertDocument
{
public:
    LayerTestDocument() { m_model = std::make_shared<attr_test::TestModel>(); }
};

// Opens a document of that kind and closes it again.
class LayerDocument
{
public:
    LayerDocument()
    {
        static const bool registered = [] {
            new nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory,
                LayerTestDocument>("LayerTestDocument", true);
            nquarex::housekeeping::ControllerManager::instance().init();
            return true;
        }();
        (void)registered;
        m_id = DocumentManager::instance().create_document().id();
    }
    ~LayerDocument()
    {
        DocumentManager::instance().destroy_document(
            m_id, true, true, false, nquarex::housekeeping::DocumentId::null());
    }
    LayerDocument(const LayerDocument&) = delete;
    LayerDocument& operator=(const LayerDocument&) = delete;
    nquarex::housekeeping::DocumentId id() const { return m_id; }
    Model& model() const { return Model::instance(m_id); }

private:
    nquarex::housekeeping::DocumentId m_id;
};

// A 10 by 20 pixel north-up GeoTIFF written by GDAL, 30 units a pixel.
std::string writeRaster(const QString& path, int epsg, double x0, double y0, double pixel)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.toUtf8().constData(), 10, 20, 1, GDT_Byte, nullptr);
    double gt[6] = {x0, pixel, 0, y0, 0, -pixel};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(epsg);
    ds->SetSpatialRef(&srs);
    GDALClose(ds);
    return path.toStdString();
}

std::string wktOf(int epsg)
{
    OGRSpatialReference srs;
    srs.importFromEPSG(epsg);
    char* text = nullptr;
    srs.exportToWkt(&text);
    std::string wkt = text ? text : "";
    CPLFree(text);
    return wkt;
}

osgEarth::ImageLayer* imageLayer(const std::string& name, const std::string& url)
{
    osgEarth::Drivers::GDALOptions gdal;
    gdal.url(url);
    return new osgEarth::ImageLayer(name, gdal);
}

osgEarth::ElevationLayer* elevationLayer(const std::string& name, const std::string& url)
{
    osgEarth::Drivers::GDALOptions gdal;
    gdal.url(url);
    return new osgEarth::ElevationLayer(name, gdal);
}

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class GeoOSGEarthLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        utm = writeRaster(folder.filePath("utm.tif"), 32631, 500000, 6000000, 30);
        lonLat = writeRaster(folder.filePath("geo.tif"), 4326, 2, 50, 0.01);
    }
    void TearDown() override { OSGEarthManager::instance().clearAllMaps(); }

    // A map-layer geo of the document's model.
    std::shared_ptr<GeoOSGEarthLayer> addLayerGeo(osgEarth::TerrainLayer* layer, int index)
    {
        auto shape = std::make_shared<GeoOSGEarthLayer>();
        if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer))
            shape->setImageLayer(image, index);
        else
            shape->setElevationLayer(static_cast<osgEarth::ElevationLayer*>(layer), index);
        shape->setDocId(document.id());
        auto geo = std::make_shared<Geo>(
            shape, std::make_shared<AttributeHandler>(&document.model().attribute_registry()));
        document.model().insert(geo);
        return shape;
    }

    QTemporaryDir folder;
    std::string utm;
    std::string lonLat;
    LayerDocument document;
};

} // namespace

TEST_F(GeoOSGEarthLayerTest, ALayerTakesItsSourceFromItsGdalOptions)
{
    GeoOSGEarthLayer none;
    EXPECT_EQ(none.layerType(), GeoOSGEarthLayer::LAYER_NONE);
    EXPECT_FALSE(none.terrainLayer());
    EXPECT_TRUE(none.isValid());
    double z = 0;
    EXPECT_FALSE(none.averageZ(z));

    GeoOSGEarthLayer layer;
    layer.setImageLayer(imageLayer("Image", utm), 3);
    EXPECT_EQ(layer.layerType(), GeoOSGEarthLayer::LAYER_IMAGE);
    EXPECT_EQ(layer.index(), 3);
    EXPECT_EQ(layer.getImageSource(), utm);
    EXPECT_EQ(layer.terrainLayer(), layer.imageLayer());

    layer.setElevationLayer(elevationLayer("Heights", lonLat), 1);
    EXPECT_EQ(layer.layerType(), GeoOSGEarthLayer::LAYER_ELEVATION);
    EXPECT_FALSE(layer.imageLayer());
    EXPECT_EQ(layer.getImageSource(), lonLat);

    layer.setURIReferrer("ref");
    layer.setDocId(document.id());
    layer.addRenderedInstance(5);
    std::unique_ptr<AbstractGeoShape> copy(layer.clone());
    auto* clone = dynamic_cast<GeoOSGEarthLayer*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->layerType(), GeoOSGEarthLayer::LAYER_ELEVATION);
    EXPECT_EQ(clone->index(), 1);
    EXPECT_EQ(clone->getURIReferrer(), "ref");
    EXPECT_EQ(clone->getImageSource(), lonLat);
    ASSERT_TRUE(clone->elevationLayer());
    EXPECT_NE(clone->elevationLayer(), layer.elevationLayer());
    EXPECT_EQ(clone->elevationLayer()->getName(), "Heights");
    EXPECT_TRUE(clone->renderedInstances().empty());
    EXPECT_EQ(clone->docId(), nquarex::housekeeping::DocumentId::null());
    layer.removeRenderedInstance(5);
}

TEST_F(GeoOSGEarthLayerTest, ConfigurationText)
{
    EXPECT_EQ(GeoOSGEarthLayer().getConfigXmlString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    GeoOSGEarthLayer image;
    image.setImageLayer(imageLayer("Relief", utm), 0);
    image.setImageSource("/elsewhere/relief.tif");
    const std::string text = image.getConfigXmlString();
    EXPECT_EQ(text.find("<image>"), text.find('\n') + 1) << text;
    EXPECT_EQ(count(text, "<driver>gdal</driver>"), 1) << text;
    EXPECT_EQ(count(text, "default_tile_size"), 0) << text;
    EXPECT_EQ(count(text, "<url>/elsewhere/relief.tif</url>"), 1) << text;
    EXPECT_EQ(count(text, "<profile>"), 1) << text;
    EXPECT_EQ(count(text, "<name>Relief</name>"), 1) << text;

    GeoOSGEarthLayer elevation;
    elevation.setElevationLayer(elevationLayer("Heights", utm), 0);
    const std::string heights = elevation.getConfigXmlString();
    EXPECT_NE(heights.find("<elevation>"), std::string::npos) << heights;
    EXPECT_EQ(count(heights, "<profile>"), 0) << heights;
    EXPECT_EQ(count(heights, "<driver>gdal</driver>"), 1) << heights;
}

TEST_F(GeoOSGEarthLayerTest, TheLayerIsInTheMapWhileAnInstanceIsRendered)
{
    auto layer = addLayerGeo(imageLayer("Image", utm), 0);
    OSGEarthManager& manager = OSGEarthManager::instance();
    layer->addRenderedInstance(1);
    osgEarth::Map* map = manager.getMap(document.id(), false, nullptr);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getNumImageLayers(), 1u);
    layer->addRenderedInstance(2);
    layer->removeRenderedInstance(99);
    map = manager.getMap(document.id(), false, nullptr);
    EXPECT_EQ(map->getNumImageLayers(), 1u);
    layer->removeRenderedInstance(1);
    EXPECT_EQ(manager.getMap(document.id(), false, nullptr)->getNumImageLayers(), 1u);
    layer->removeRenderedInstance(2);
    EXPECT_EQ(manager.getMap(document.id(), false, nullptr)->getNumImageLayers(), 0u);
    layer->removeRenderedInstance(2);
}

TEST_F(GeoOSGEarthLayerTest, MovingToTheBackRenumbersLayersOfTheSameType)
{
    auto a = addLayerGeo(imageLayer("a", utm), 0);
    auto b = addLayerGeo(imageLayer("b", utm), 1);
    auto c = addLayerGeo(imageLayer("c", utm), 2);
    auto heights = addLayerGeo(elevationLayer("h", utm), 0);
    for (auto* layer : {a.get(), b.get(), c.get(), heights.get()})
        layer->addRenderedInstance(1);

    c->moveToBack();
    EXPECT_EQ(c->index(), 0);
    EXPECT_EQ(a->index(), 1);
    EXPECT_EQ(b->index(), 2);
    EXPECT_EQ(heights->index(), 0);
    osgEarth::Map* map = OSGEarthManager::instance().getMap(document.id(), false, nullptr);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getIndexOfImageLayer(c->imageLayer()), 0);

    a->moveToFront();
    EXPECT_EQ(a->index(), 2);
    EXPECT_EQ(b->index(), 1);
    EXPECT_EQ(c->index(), 0);
    EXPECT_EQ(map->getIndexOfImageLayer(a->imageLayer()), 2);
}

TEST_F(GeoOSGEarthLayerTest, BoundsOfMetricAndGeographicLayers)
{
    GeoOSGEarthLayer projected;
    projected.setImageLayer(imageLayer("utm", utm), 0);
    const BoundingBox<double>& box = projected.getBoundingBox();
    EXPECT_DOUBLE_EQ(box.min.x(), 500000);
    EXPECT_DOUBLE_EQ(box.max.x(), 500300);
    EXPECT_DOUBLE_EQ(box.min.y(), 5999400);
    EXPECT_DOUBLE_EQ(box.max.y(), 6000000);
    EXPECT_EQ(box.min.z(), -418.0);
    EXPECT_EQ(box.max.z(), 8848.0);

    GeoOSGEarthLayer geographic;
    geographic.setImageLayer(imageLayer("geo", lonLat), 0);
    EXPECT_EQ(geographic.getBoundingBox().min.z(), -418.0);
    EXPECT_EQ(geographic.getBoundingBox().max.z(), 8848.0);
    EXPECT_DOUBLE_EQ(geographic.getBoundingBox().max.y(), 50.0);

    GeoOSGEarthLayer unreadable;
    unreadable.setImageLayer(imageLayer("none", folder.filePath("none.tif").toStdString()), 0);
    EXPECT_FALSE(unreadable.getBoundingBox().valid());
}

TEST_F(GeoOSGEarthLayerTest, ReprojectionWritesANewSourceAndForgetsTheInstances)
{
    const rkBase::RKCoordinateSystem from(wktOf(32631));
    const rkBase::RKCoordinateSystem to(wktOf(32632));

    GeoOSGEarthLayer detached;
    detached.setImageLayer(imageLayer("utm", utm), 0);
    EXPECT_TRUE(detached.transformCoordSystem(from, to, document.model(), nullptr));
    EXPECT_EQ(detached.getImageSource(), utm);

    auto missing = addLayerGeo(imageLayer("none", folder.filePath("none.tif").toStdString()), 0);
    missing->addRenderedInstance(4);
    EXPECT_TRUE(missing->transformCoordSystem(from, to, document.model(), nullptr));
    EXPECT_TRUE(missing->renderedInstances().empty());
    EXPECT_EQ(missing->getImageSource(), folder.filePath("none.tif").toStdString());

    auto layer = addLayerGeo(imageLayer("utm", utm), 0);
    layer->addRenderedInstance(7);
    ASSERT_TRUE(OSGEarthManager::instance().getMap(document.id(), false, nullptr));
    EXPECT_TRUE(layer->transformCoordSystem(from, to, document.model(), nullptr));
    EXPECT_TRUE(layer->renderedInstances().empty());
    EXPECT_FALSE(OSGEarthManager::instance().getMap(document.id(), false, nullptr));
    const QFileInfo warped(QString::fromStdString(layer->getImageSource()));
    EXPECT_TRUE(warped.exists());
    EXPECT_TRUE(warped.fileName().startsWith("qt_temp.")) << warped.fileName().toStdString();
    EXPECT_EQ(layer->imageLayer()->getName(), "utm");
    osgEarth::Drivers::GDALOptions gdal(*layer->imageLayer()->getInitialOptions().driver());
    EXPECT_EQ(gdal.url(), layer->getImageSource());
    EXPECT_EQ(gdal.tileSize(), 180);
    QFile::remove(warped.filePath());
}

TEST_F(GeoOSGEarthLayerTest, TheManagerKeepsOneMapPerOpenDocument)
{
    OSGEarthManager& manager = OSGEarthManager::instance();
    EXPECT_FALSE(manager.getMap(nquarex::housekeeping::DocumentId::null(), true, nullptr));
    EXPECT_FALSE(manager.getMap(document.id(), false, nullptr));
    const std::string folder = "/some/folder/";
    osgEarth::Map* map = manager.getMap(document.id(), true, &folder);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapOptions().cachePath(), "/some/folder/osgearth_cache/");
    EXPECT_EQ(map->getMapOptions().coordSysType(), osgEarth::MapOptions::CSTYPE_PROJECTED);
    EXPECT_EQ(manager.getMap(document.id(), true, nullptr), map);
    manager.setMap(document.id(), nullptr);
    EXPECT_FALSE(manager.getMap(document.id(), false, nullptr));

    nquarex::housekeeping::DocumentId closed;
    {
        LayerDocument other;
        closed = other.id();
        ASSERT_TRUE(manager.getMap(closed, true, nullptr));
    }
    // Closing the document drops its map; a closed document gets no new one.
    EXPECT_FALSE(manager.getMap(closed, false, nullptr));
    EXPECT_FALSE(manager.getMap(closed, true, nullptr));
}
