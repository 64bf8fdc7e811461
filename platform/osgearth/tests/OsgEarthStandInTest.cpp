#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/Map.h"
#include "platform/osgearth/XmlDocument.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace osgEarth;

namespace {

// A small north-up GeoTIFF written by GDAL itself.
std::string writeRaster(const QString& folder, int epsg, double x0, double y0, double pixel)
{
    GDALAllRegister();
    const std::string path = (folder + "/r.tif").toStdString();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.c_str(), 10, 20, 1, GDT_Byte, nullptr);
    double gt[6] = {x0, pixel, 0, y0, 0, -pixel};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(epsg);
    ds->SetSpatialRef(&srs);
    GDALClose(ds);
    return path;
}

std::string xml(const Config& config)
{
    std::ostringstream out;
    XmlDocument(config).store(out);
    return out.str();
}

} // namespace

TEST(OsgEarthStandInTest, ConfigurationTextOfAGdalImageLayer)
{
    Drivers::GDALOptions gdal;
    gdal.url("/data/a&b.tif");
    osg::ref_ptr<ImageLayer> layer = new ImageLayer("Relief", gdal);
    const std::string text = xml(layer->getImageLayerOptions().getConfig());
    EXPECT_NE(text.find("<image>"), std::string::npos) << text;
    EXPECT_NE(text.find("<name>Relief</name>"), std::string::npos) << text;
    EXPECT_NE(text.find("<driver>gdal</driver>"), std::string::npos) << text;
    EXPECT_NE(text.find("<url>/data/a&amp;b.tif</url>"), std::string::npos) << text;
    EXPECT_EQ(xml(Config()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

    // The GDAL settings survive a trip through plain tile-source options.
    Drivers::GDALOptions back(*layer->getInitialOptions().driver());
    EXPECT_EQ(back.url(), "/data/a&b.tif");
    EXPECT_EQ(back.tileSize(), 256);
}

TEST(OsgEarthStandInTest, ProfilesComeFromTheOptionsOrTheRaster)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Drivers::GDALOptions gdal;
    gdal.url(writeRaster(folder.path(), 32631, 500000, 6000000, 30));
    osg::ref_ptr<ElevationLayer> projected = new ElevationLayer("Heights", gdal);
    const Profile* profile = projected->getProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->getSRS()->getUnits(), Units::METERS);
    EXPECT_DOUBLE_EQ(profile->getExtent().xMin(), 500000);
    EXPECT_DOUBLE_EQ(profile->getExtent().xMax(), 500300);
    EXPECT_DOUBLE_EQ(profile->getExtent().yMin(), 5999400);
    EXPECT_DOUBLE_EQ(profile->getExtent().yMax(), 6000000);

    ProfileOptions geographic;
    geographic.srsString("EPSG:4326");
    geographic.bounds(Bounds(1, 2, 3, 4));
    gdal.profile(geographic);
    osg::ref_ptr<ImageLayer> overridden = new ImageLayer("Image", gdal);
    ASSERT_TRUE(overridden->getProfile());
    EXPECT_EQ(overridden->getProfile()->getSRS()->getUnits(), Units::DEGREES);
    EXPECT_DOUBLE_EQ(overridden->getProfile()->getExtent().yMax(), 4);

    Drivers::GDALOptions missing;
    missing.url((folder.path() + "/none.tif").toStdString());
    osg::ref_ptr<ImageLayer> unreadable = new ImageLayer("None", missing);
    EXPECT_FALSE(unreadable->getProfile());
}

TEST(OsgEarthStandInTest, LayerStacksAddOnceAndMoveWithinBounds)
{
    osg::ref_ptr<Map> map = new Map();
    osg::ref_ptr<ImageLayer> a = new ImageLayer("a", Drivers::GDALOptions());
    osg::ref_ptr<ImageLayer> b = new ImageLayer("b", Drivers::GDALOptions());
    osg::ref_ptr<ImageLayer> c = new ImageLayer("c", Drivers::GDALOptions());
    map->addImageLayer(a.get());
    map->addImageLayer(b.get());
    map->addImageLayer(c.get());
    map->addImageLayer(a.get());
    EXPECT_EQ(map->getNumImageLayers(), 3u);
    EXPECT_EQ(map->getNumElevationLayers(), 0u);
    map->moveImageLayer(c.get(), 0);
    EXPECT_EQ(map->getIndexOfImageLayer(c.get()), 0);
    EXPECT_EQ(map->getIndexOfImageLayer(a.get()), 1);
    map->moveImageLayer(c.get(), 99);
    EXPECT_EQ(map->getIndexOfImageLayer(c.get()), 2);
    map->removeImageLayer(b.get());
    EXPECT_EQ(map->getNumImageLayers(), 2u);
    EXPECT_EQ(map->getIndexOfImageLayer(b.get()), -1);
    EXPECT_FALSE(map->getProfile());
}
