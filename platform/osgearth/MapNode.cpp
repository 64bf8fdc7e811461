#include "platform/osgearth/MapNode.h"

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Texture2D>

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>

namespace osgEarth {

namespace {

struct Dataset {
    explicit Dataset(const std::string& path)
    {
        if (path.empty())
            return;
        GDALAllRegister();
        handle = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
        if (handle && handle->GetGeoTransform(transform) != CE_None)
            std::fill(std::begin(transform), std::end(transform), 0.0);
    }
    ~Dataset()
    {
        if (handle)
            GDALClose(handle);
    }
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    GDALDataset* handle = nullptr;
    double transform[6] = {0, 1, 0, 0, 0, 1};
};

// The raster as RGBA bytes, rows bottom-up as textures want them, shrunk to
// at most maxEdge pixels along an edge. Null when it cannot be read.
osg::Image* readImage(const std::string& path, int maxEdge)
{
    Dataset dataset(path);
    if (!dataset.handle || dataset.handle->GetRasterCount() < 1)
        return nullptr;
    const int width = dataset.handle->GetRasterXSize();
    const int height = dataset.handle->GetRasterYSize();
    const double shrink = std::max(1.0, std::max(width, height) / static_cast<double>(maxEdge));
    const int w = std::max(1, static_cast<int>(width / shrink));
    const int h = std::max(1, static_cast<int>(height / shrink));
    const int bands = dataset.handle->GetRasterCount();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 255);
    // Grey for one band, RGB for three, RGBA for four and more.
    const int used = bands >= 4 ? 4 : (bands >= 3 ? 3 : 1);
    for (int band = 0; band < used; ++band) {
        std::vector<unsigned char> plane(static_cast<std::size_t>(w) * h);
        if (dataset.handle->GetRasterBand(band + 1)->RasterIO(
                GF_Read, 0, 0, width, height, plane.data(), w, h, GDT_Byte, 0, 0)
            != CE_None)
            return nullptr;
        for (int row = 0; row < h; ++row) {
            unsigned char* target = pixels.data() + static_cast<std::size_t>(h - 1 - row) * w * 4;
            const unsigned char* source = plane.data() + static_cast<std::size_t>(row) * w;
            for (int x = 0; x < w; ++x) {
                if (used == 1) {
                    target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = source[x];
                } else {
                    target[x * 4 + band] = source[x];
                }
            }
        }
    }
    auto* image = new osg::Image;
    image->allocateImage(w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
    std::copy(pixels.begin(), pixels.end(), image->data());
    return image;
}

} // namespace

// The heights of one elevation layer, shrunk to a grid of at most 512
// samples along an edge.
struct MapNode::HeightGrid {
    double transform[6] = {0, 1, 0, 0, 0, 1};
    int width = 0;
    int height = 0;
    std::vector<float> values;
    bool hasNoData = false;
    double noData = 0.0;

    bool sample(double x, double y, double& z) const
    {
        const double det = transform[1] * transform[5] - transform[2] * transform[4];
        if (width <= 0 || height <= 0 || det == 0.0)
            return false;
        const double dx = x - transform[0];
        const double dy = y - transform[3];
        const double column = (transform[5] * dx - transform[2] * dy) / det;
        const double row = (-transform[4] * dx + transform[1] * dy) / det;
        if (column < 0.0 || row < 0.0 || column > width || row > height)
            return false;
        const int c = std::min(width - 1, static_cast<int>(column));
        const int r = std::min(height - 1, static_cast<int>(row));
        const float value = values[static_cast<std::size_t>(r) * width + c];
        if (hasNoData && value == static_cast<float>(noData))
            return false;
        z = value;
        return true;
    }
};

MapNode::MapNode(Map* map, const MapNodeOptions& options)
    : m_map(map)
    , m_options(options)
    , m_terrain(new TerrainEngineNode)
{
    setName("MapNode");
    addChild(m_terrain.get());
    // The update traversal follows the layers' visibility.
    setNumChildrenRequiringUpdateTraversal(getNumChildrenRequiringUpdateTraversal() + 1);
    build();
}

MapNode::~MapNode() = default;

bool MapNode::getTerrainHeight(double x, double y, double& height) const
{
    for (const HeightGrid& grid : m_heights)
        if (grid.sample(x, y, height))
            return true;
    return false;
}

void MapNode::build()
{
    if (!m_map.valid())
        return;
    ElevationLayerVector elevations;
    m_map->getElevationLayers(elevations);
    // The upper layer of the stack answers first.
    for (auto it = elevations.rbegin(); it != elevations.rend(); ++it) {
        Dataset dataset((*it)->rasterPath());
        if (!dataset.handle || dataset.handle->GetRasterCount() < 1)
            continue;
        HeightGrid grid;
        const int width = dataset.handle->GetRasterXSize();
        const int height = dataset.handle->GetRasterYSize();
        const double shrink = std::max(1.0, std::max(width, height) / 512.0);
        grid.width = std::max(1, static_cast<int>(width / shrink));
        grid.height = std::max(1, static_cast<int>(height / shrink));
        std::copy(std::begin(dataset.transform), std::end(dataset.transform), grid.transform);
        for (int i : {1, 2, 4, 5})
            grid.transform[i] *= static_cast<double>(i == 1 || i == 4 ? width : height)
                / (i == 1 || i == 4 ? grid.width : grid.height);
        grid.values.resize(static_cast<std::size_t>(grid.width) * grid.height);
        GDALRasterBand* band = dataset.handle->GetRasterBand(1);
        int hasNoData = 0;
        grid.noData = band->GetNoDataValue(&hasNoData);
        grid.hasNoData = hasNoData != 0;
        if (band->RasterIO(GF_Read, 0, 0, width, height, grid.values.data(), grid.width, grid.height, GDT_Float32,
                0, 0)
            == CE_None)
            m_heights.push_back(std::move(grid));
    }

    ImageLayerVector images;
    m_map->getImageLayers(images);
    int bin = 0;
    for (const auto& layer : images) {
        const Profile* profile = layer->getProfile();
        if (!profile || !profile->getExtent().isValid())
            continue;
        osg::ref_ptr<osg::Image> texture = readImage(layer->rasterPath(), maxTextureSize);
        osg::ref_ptr<osg::Geode> geode = buildSurface(profile->getExtent(), texture.get(), bin++);
        geode->setName(layer->getName());
        m_terrain->addChild(geode.get());
        m_surfaces.push_back({layer, geode});
    }
    if (m_surfaces.empty()) {
        for (const auto& layer : elevations) {
            const Profile* profile = layer->getProfile();
            if (!profile || !profile->getExtent().isValid())
                continue;
            osg::ref_ptr<osg::Geode> geode = buildSurface(profile->getExtent(), nullptr, bin++);
            geode->setName(layer->getName());
            m_terrain->addChild(geode.get());
            m_surfaces.push_back({layer, geode});
        }
    }
}

osg::ref_ptr<osg::Geode> MapNode::buildSurface(const GeoExtent& extent, osg::Image* texture, int bin) const
{
    const int n = gridCells;
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec2Array> coordinates = new osg::Vec2Array;
    std::vector<float> heights;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const double u = static_cast<double>(i) / n;
            const double v = static_cast<double>(j) / n;
            const double x = extent.xMin() + u * (extent.xMax() - extent.xMin());
            const double y = extent.yMin() + v * (extent.yMax() - extent.yMin());
            double z = 0.0;
            getTerrainHeight(x, y, z);
            vertices->push_back(osg::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
            coordinates->push_back(osg::Vec2(static_cast<float>(u), static_cast<float>(v)));
        }
    }
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(vertices->size());
    const auto at = [&](int i, int j) { return (*vertices)[static_cast<std::size_t>(j) * (n + 1) + i]; };
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const osg::Vec3 east = at(std::min(i + 1, n), j) - at(std::max(i - 1, 0), j);
            const osg::Vec3 north = at(i, std::min(j + 1, n)) - at(i, std::max(j - 1, 0));
            osg::Vec3 normal = east ^ north;
            if (normal.normalize() == 0.0f)
                normal.set(0, 0, 1);
            (*normals)[static_cast<std::size_t>(j) * (n + 1) + i] = normal;
        }
    }
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const unsigned a = static_cast<unsigned>(j * (n + 1) + i);
            const unsigned b = a + 1;
            const unsigned c = a + static_cast<unsigned>(n + 1);
            const unsigned d = c + 1;
            for (unsigned index : {a, b, d, a, d, c})
                triangles->push_back(index);
        }
    }
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(vertices.get());
    geometry->setNormalArray(normals.get(), osg::Array::BIND_PER_VERTEX);
    geometry->setTexCoordArray(0, coordinates.get());
    osg::ref_ptr<osg::Vec4Array> colour = new osg::Vec4Array;
    colour->push_back(osg::Vec4(1, 1, 1, 1));
    geometry->setColorArray(colour.get(), osg::Array::BIND_OVERALL);
    geometry->addPrimitiveSet(triangles.get());

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry.get());
    osg::StateSet* state = geode->getOrCreateStateSet();
    state->addUniform(new osg::Uniform("oe_layer_tex", 0));
    state->addUniform(new osg::Uniform("oe_layer_textured", texture != nullptr));
    if (texture) {
        osg::ref_ptr<osg::Texture2D> layerTexture = new osg::Texture2D(texture);
        layerTexture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
        layerTexture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
        layerTexture->setResizeNonPowerOfTwoHint(false);
        state->setTextureAttributeAndModes(0, layerTexture.get(), osg::StateAttribute::ON);
    }
    // Layers share one surface: each upper layer is drawn after the one below
    // on equal depths.
    state->setAttributeAndModes(new osg::Depth(osg::Depth::LEQUAL));
    state->setRenderBinDetails(bin, "RenderBin");
    if (m_options.getTerrainOptions().enableBlending()) {
        state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    }
    return geode;
}

void MapNode::traverse(osg::NodeVisitor& nv)
{
    if (nv.getVisitorType() == osg::NodeVisitor::UPDATE_VISITOR) {
        for (const Surface& surface : m_surfaces)
            surface.geode->setNodeMask(surface.layer->getVisible() ? ~0u : 0u);
    }
    osg::Group::traverse(nv);
}

} // namespace osgEarth
