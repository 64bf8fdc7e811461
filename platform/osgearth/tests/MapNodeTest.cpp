#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/MPTerrainEngineOptions.h"
#include "platform/osgearth/Map.h"
#include "platform/osgearth/MapNode.h"
#include "platform/osgearth/PhongLightingEffect.h"
#include "platform/osgearth/VirtualProgram.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <osg/Geometry>
#include <osg/Texture2D>
#include <osgUtil/UpdateVisitor>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace osgEarth;

namespace {

// A north-up GeoTIFF of 8 x 4 pixels over (1000, 2000) .. (1080, 2040),
// written by GDAL itself: three bytes of colour, or one float of height.
std::string writeRaster(const QString& path, bool heights)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.toStdString().c_str(), 8, 4, heights ? 1 : 3,
        heights ? GDT_Float32 : GDT_Byte, nullptr);
    double gt[6] = {1000, 10, 0, 2040, 0, -10};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(32631);
    ds->SetSpatialRef(&srs);
    if (heights) {
        std::vector<float> values(32, 100.0f);
        EXPECT_EQ(ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 8, 4, values.data(), 8, 4, GDT_Float32, 0, 0),
            CE_None);
    } else {
        const unsigned char rgb[3] = {255, 0, 0};
        for (int band = 0; band < 3; ++band) {
            std::vector<unsigned char> values(32, rgb[band]);
            EXPECT_EQ(
                ds->GetRasterBand(band + 1)->RasterIO(GF_Write, 0, 0, 8, 4, values.data(), 8, 4, GDT_Byte, 0, 0),
                CE_None);
        }
    }
    GDALClose(ds);
    return path.toStdString();
}

template<class Layer>
Layer* gdalLayer(const std::string& name, const std::string& path)
{
    Drivers::GDALOptions gdal;
    gdal.url(path);
    return new Layer(name, gdal);
}

osg::Geometry* surfaceOf(const MapNode& node, unsigned i)
{
    return node.getTerrainEngine()->getChild(i)->asGeode()->getDrawable(0)->asGeometry();
}

TEST(MapNodeTest, DrapesTheImageLayerOverTheElevation)
{
    QTemporaryDir folder;
    osg::ref_ptr<Map> map = new Map;
    osg::ref_ptr<ImageLayer> image = gdalLayer<ImageLayer>("red", writeRaster(folder.path() + "/red.tif", false));
    map->addImageLayer(image.get());
    map->addElevationLayer(
        gdalLayer<ElevationLayer>("dem", writeRaster(folder.path() + "/dem.tif", true)));

    Drivers::MPTerrainEngine::MPTerrainEngineOptions terrain;
    terrain.rangeMode("PIXEL_SIZE_ON_SCREEN");
    terrain.tilePixelSize(32);
    terrain.enableLighting(true);
    osg::ref_ptr<MapNode> node = new MapNode(map.get(), MapNodeOptions(terrain));
    EXPECT_EQ(node->getMap(), map.get());
    EXPECT_EQ(node->getMapNodeOptions().getTerrainOptions().value("tile_pixel_size"), "32");
    ASSERT_EQ(node->getTerrainEngine()->getNumChildren(), 1u);

    double height = 0.0;
    EXPECT_TRUE(node->getTerrainHeight(1040, 2020, height));
    EXPECT_DOUBLE_EQ(height, 100.0);
    EXPECT_FALSE(node->getTerrainHeight(900, 2020, height));

    osg::Geometry* surface = surfaceOf(*node, 0);
    const auto* vertices = static_cast<const osg::Vec3Array*>(surface->getVertexArray());
    EXPECT_FLOAT_EQ(vertices->front().x(), 1000.0f);
    EXPECT_FLOAT_EQ(vertices->front().y(), 2000.0f);
    EXPECT_FLOAT_EQ(vertices->back().x(), 1080.0f);
    EXPECT_FLOAT_EQ(vertices->back().y(), 2040.0f);
    EXPECT_FLOAT_EQ((*vertices)[vertices->size() / 2].z(), 100.0f);

    // Draped with the raster's own colour.
    const auto* texture = dynamic_cast<const osg::Texture2D*>(
        node->getTerrainEngine()->getChild(0)->getStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
    ASSERT_NE(texture, nullptr);
    const osg::Image* picture = texture->getImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->s(), 8);
    EXPECT_EQ(picture->t(), 4);
    EXPECT_EQ(picture->getColor(3, 2), osg::Vec4(1, 0, 0, 1));

    // A hidden layer leaves the drawing at the next update.
    image->setVisible(false);
    osgUtil::UpdateVisitor update;
    node->accept(update);
    EXPECT_EQ(node->getTerrainEngine()->getChild(0)->getNodeMask(), 0u);
    image->setVisible(true);
    node->accept(update);
    EXPECT_NE(node->getTerrainEngine()->getChild(0)->getNodeMask(), 0u);
}

TEST(MapNodeTest, ElevationAloneIsDrawnPlainAndAnEmptyMapNotAtAll)
{
    QTemporaryDir folder;
    osg::ref_ptr<Map> map = new Map;
    map->addElevationLayer(
        gdalLayer<ElevationLayer>("dem", writeRaster(folder.path() + "/dem.tif", true)));
    osg::ref_ptr<MapNode> node = new MapNode(map.get());
    ASSERT_EQ(node->getTerrainEngine()->getNumChildren(), 1u);
    bool textured = true;
    node->getTerrainEngine()->getChild(0)->getStateSet()->getUniform("oe_layer_textured")->get(textured);
    EXPECT_FALSE(textured);

    osg::ref_ptr<MapNode> empty = new MapNode(new Map);
    EXPECT_EQ(empty->getTerrainEngine()->getNumChildren(), 0u);
    // A layer whose raster is missing is left out.
    osg::ref_ptr<Map> broken = new Map;
    broken->addImageLayer(gdalLayer<ImageLayer>("gone", (folder.path() + "/missing.tif").toStdString()));
    EXPECT_EQ(osg::ref_ptr<MapNode>(new MapNode(broken.get()))->getTerrainEngine()->getNumChildren(), 0u);
}

TEST(MapNodeTest, VirtualProgramCallsItsFunctionsInOrder)
{
    osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
    program->setFunction("second", "void second(inout vec4 color) { color.r = 1.0; }",
        ShaderComp::LOCATION_FRAGMENT_COLORING, 2.0f);
    program->setFunction("first", "void first(inout vec4 color) { color.g = 0.0; }",
        ShaderComp::LOCATION_FRAGMENT_COLORING, 1.0f);
    program->setFunction("clip", "void clip(inout vec4 vertex) { }", ShaderComp::LOCATION_VERTEX_VIEW, 1.0f);
    const std::string fragment = program->fragmentSource();
    ASSERT_NE(fragment.find("first(color);"), std::string::npos);
    EXPECT_LT(fragment.find("first(color);"), fragment.find("second(color);"));
    EXPECT_NE(program->vertexSource().find("clip(vertexView);"), std::string::npos);
    EXPECT_EQ(fragment.find("clip("), std::string::npos);
    EXPECT_EQ(program->getNumShaders(), 2u);

    // The lighting effect switches the program's lighting on where attached.
    osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
    osg::ref_ptr<PhongLightingEffect> lighting = new PhongLightingEffect;
    lighting->setCreateLightingUniform(false);
    lighting->attach(state.get());
    bool lit = false;
    ASSERT_NE(state->getUniform("oe_lighting"), nullptr);
    state->getUniform("oe_lighting")->get(lit);
    EXPECT_TRUE(lit);
}

} // namespace
