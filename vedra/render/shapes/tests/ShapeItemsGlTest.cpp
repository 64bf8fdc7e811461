// Items drawn by OpenGL (Mesa under Xvfb): each must change the pixels of an
// otherwise empty view.
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"
#include "vedra/render/shapes/src/OSGDipGeometry.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"
#include "vedra/src/OSGShaderManager.h"

#include <osg/GraphicsContext>
#include <osg/Image>
#include <osgViewer/Viewer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nquarex;
using model::AttributeName;
using model::Point3;
namespace shapes = model::geo::geo_shapes;

constexpr int kSize = 64;

class ShapeItemsGlTest : public ::testing::Test
{
protected:
    shape_test::Scene scene;
    osg::ref_ptr<osg::GraphicsContext> context;
    osg::ref_ptr<osg::Image> image;
    osgViewer::Viewer viewer;

    void SetUp() override
    {
        vedra::OSGShaderManager::instance().clearProgramMap();
        vedra::OSGShaderManager::instance().clearShaderMap();
        osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
        traits->readDISPLAY();
        traits->setUndefinedScreenDetailsToDefaultScreen();
        traits->width = traits->height = kSize;
        traits->red = traits->green = traits->blue = traits->alpha = 8;
        traits->depth = 24;
        traits->pbuffer = true;
        traits->doubleBuffer = false;
        context = osg::GraphicsContext::createGraphicsContext(traits);
        ASSERT_TRUE(context.valid()) << "no OpenGL pbuffer on display '" << traits->displayName() << "'";
        image = new osg::Image;
        image->allocateImage(kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE);
        viewer.setThreadingModel(osgViewer::Viewer::SingleThreaded);
        osg::Camera* camera = viewer.getCamera();
        camera->setGraphicsContext(context);
        camera->setViewport(0, 0, kSize, kSize);
        camera->setDrawBuffer(GL_FRONT);
        camera->setReadBuffer(GL_FRONT);
        camera->setClearColor(osg::Vec4(0, 0, 0, 1));
        camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
        camera->attach(osg::Camera::COLOR_BUFFER, image.get());
    }

    // Draws node seen from above over its bound; the number of pixels that
    // are not the black background.
    int litPixels(osg::Node* node)
    {
        osg::ref_ptr<osg::Group> root = new osg::Group;
        if (node)
            root->addChild(node);
        osg::BoundingSphere bound = node ? node->getBound() : osg::BoundingSphere(osg::Vec3(), 1.0f);
        if (!bound.valid() || bound.radius() <= 0.0f)
            bound = osg::BoundingSphere(bound.valid() ? bound.center() : osg::Vec3(), 1.0f);
        const float r = bound.radius() * 1.2f;
        osg::Camera* camera = viewer.getCamera();
        camera->setProjectionMatrixAsOrtho(-r, r, -r, r, -4 * r, 4 * r);
        camera->setViewMatrixAsLookAt(bound.center() + osg::Vec3(0, 0, 2 * r), bound.center(), osg::Vec3(0, 1, 0));
        root->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        viewer.setSceneData(root.get());
        viewer.frame();
        viewer.frame();
        int lit = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const unsigned char* p = image->data(x, y);
                if (p[0] > 16 || p[1] > 16 || p[2] > 16)
                    ++lit;
            }
        return lit;
    }

    int litPixelsOf(std::shared_ptr<model::AbstractGeoShape> shape)
    {
        const auto id = scene.add(std::move(shape), "drawn");
        scene.geo(id)->attributes()->set_object_attribute(AttributeName::COLOUR, QColor(255, 200, 0));
        auto item = scene.item(id);
        EXPECT_TRUE(item);
        if (!item)
            return 0;
        scene.render(item);
        return litPixels(item->m_p_body.get());
    }
};

TEST_F(ShapeItemsGlTest, EmptySceneStaysBlack)
{
    EXPECT_EQ(litPixels(nullptr), 0);
}

TEST_F(ShapeItemsGlTest, TriangleMeshFacesCoverTheView)
{
    auto mesh = std::make_shared<shapes::GeoTriangleMesh>();
    const auto a = mesh->addVertex(Point3<double>(0, 0, 0));
    const auto b = mesh->addVertex(Point3<double>(10, 0, 0));
    const auto c = mesh->addVertex(Point3<double>(10, 10, 0));
    const auto d = mesh->addVertex(Point3<double>(0, 10, 0));
    mesh->addTriangle(a, b, c);
    mesh->addTriangle(a, c, d);
    EXPECT_GT(litPixelsOf(mesh), kSize * kSize / 4);
}

TEST_F(ShapeItemsGlTest, PolylineAndPointsAreDrawn)
{
    auto lines = std::make_shared<shapes::GeoPolylineCollection>();
    for (int i = 0; i < 5; ++i)
        lines->addVertexEnd(Point3<double>(i * 10.0, (i % 2) * 10.0, 0), 0);
    EXPECT_GT(litPixelsOf(lines), kSize / 2);

    auto cloud = std::make_shared<shapes::GeoVertexCloud>();
    for (int i = 0; i < 4; ++i)
        cloud->addVertex(Point3<double>(i * 10.0, i * 5.0, 0));
    EXPECT_GT(litPixelsOf(cloud), 4);
}

TEST_F(ShapeItemsGlTest, GridCellsAreDrawn)
{
    auto grid = std::make_shared<shapes::GeoGrid>(Point3<double>(0, 0, 0), 10.0, 10.0, 4, 4, 0.0);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            grid->addVertex(i, j, 0.0);
    EXPECT_GT(litPixelsOf(grid), kSize * kSize / 4);
}

TEST_F(ShapeItemsGlTest, InstancedMarkersAreDrawnByTheirShaders)
{
    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
    osg::ref_ptr<osg::IntArray> flags = new osg::IntArray;
    osg::ref_ptr<osg::FloatArray> sizes = new osg::FloatArray;
    osg::ref_ptr<osg::Vec3Array> row0 = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> row1 = new osg::Vec3Array;
    for (int i = 0; i < 3; ++i) {
        positions->push_back(osg::Vec3(i * 10.0f, 0, 0));
        colours->push_back(osg::Vec4(0, 1, 0, 1));
        flags->push_back(27); // cubes
        sizes->push_back(4.0f);
        row0->push_back(osg::Vec3(1, 0, 0));
        row1->push_back(osg::Vec3(0, 1, 0));
    }
    model::BoundingBox<double> box;
    box.expandBy(Point3<double>(0, 0, 0));
    box.expandBy(Point3<double>(20, 0, 0));
    osg::ref_ptr<vedra::render::DipMarkerGeode> geode = new vedra::render::DipMarkerGeode(nullptr);
    vedra::render::RenderInstancedMarkersOSG(positions, colours, flags, sizes, row0, row1, 4.0f, box,
        Point3<double>(0, 0, 0), geode, osg::Vec4(1, 1, 1, 1), 2.0f, true);
    ASSERT_EQ(geode->getNumDrawables(), 1u);
    osg::StateSet* state = geode->getOrCreateStateSet();
    state->addUniform(new osg::Uniform("u_zExaggeration", 1.0f));
    state->addUniform(new osg::Uniform("u_clip_plane", osg::Vec4f(0, 0, 0, 1)));
    EXPECT_GT(litPixels(geode.get()), 4);
}

TEST_F(ShapeItemsGlTest, MarkerGeodeHandsTheModelMatrixToItsShaders)
{
    osg::ref_ptr<vedra::render::DipMarkerGeode> geode = new vedra::render::DipMarkerGeode(viewer.getCamera());
    osg::ref_ptr<osg::Geometry> mesh = vedra::render::BuildDipMarkerMeshOSG(vedra::render::MeshCube, 9, 0);
    geode->addDrawable(mesh);
    litPixels(geode.get());
    // The model matrix of a geode straight under the scene root is the identity.
    auto* uniform = geode->getStateSet() ? geode->getStateSet()->getUniform("osg_modelMatrix") : nullptr;
    ASSERT_TRUE(uniform);
    osg::Matrixf model;
    uniform->get(model);
    EXPECT_TRUE(model.isIdentity() || (model.getTrans().length() < 1e-3f));
}

} // namespace
