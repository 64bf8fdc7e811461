#include "vedra/render/src/RenderUtilities.h"
#include "vedra/src/OSGShaderManager.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/GraphicsContext>
#include <osg/Image>
#include <osg/Program>
#include <osg/Uniform>
#include <osgViewer/Viewer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace nquarex::vedra::render;

constexpr int kSize = 32;

// A single-threaded viewer drawing into a pbuffer of Mesa's software driver.
class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Programs remember the contexts they were compiled for; each test
        // draws in a context of its own, as the product empties the caches
        // when its last viewer and context go.
        nquarex::vedra::OSGShaderManager::instance().clearProgramMap();
        nquarex::vedra::OSGShaderManager::instance().clearShaderMap();
        osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
        // The traits find the X server only when told to read DISPLAY.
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
        camera->setProjectionMatrixAsOrtho(-1, 1, -1, 1, -1, 1);
        camera->setViewMatrix(osg::Matrix::identity());
        camera->attach(osg::Camera::COLOR_BUFFER, image.get());
    }

    // Draws a red square over the whole view with the program and returns
    // whether the program linked in the driver.
    bool drawWith(osg::Program* program, const std::function<void(osg::StateSet&)>& uniforms = {})
    {
        osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
        for (auto [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            corners->push_back(osg::Vec3(x, y, 0));
        osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
        colours->push_back(osg::Vec4(1, 0, 0, 1));
        osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
        normals->push_back(osg::Vec3(0, 0, 1));
        osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
        square->setVertexArray(corners);
        square->setColorArray(colours, osg::Array::BIND_OVERALL);
        square->setNormalArray(normals, osg::Array::BIND_OVERALL);
        square->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(square);
        osg::StateSet* state = geode->getOrCreateStateSet();
        state->setAttributeAndModes(program, osg::StateAttribute::ON);
        // Nothing clipped: every eye-space point is on the plane's kept side.
        state->addUniform(new osg::Uniform("u_clip_plane", osg::Vec4(0, 0, 0, 1)));
        state->addUniform(new osg::Uniform("u_z_bias", 0.0f));
        state->addUniform(new osg::Uniform("u_z_bias_multiplier", 1.0f));
        if (uniforms)
            uniforms(*state);
        viewer.setSceneData(geode);
        if (!viewer.isRealized())
            viewer.realize();
        viewer.frame();
        osg::Program::PerContextProgram* linked = program->getPCP(*context->getState());
        return linked && linked->isLinked();
    }

    osg::Vec3ub centre() const
    {
        const unsigned char* p = image->data(kSize / 2, kSize / 2);
        return osg::Vec3ub(p[0], p[1], p[2]);
    }

    osg::ref_ptr<osg::GraphicsContext> context;
    osg::ref_ptr<osg::Image> image;
    osgViewer::Viewer viewer;
};

TEST_F(ProgramFixture, EveryStandardProgramLinks)
{
    const std::pair<const char*, osg::Program* (*)()> builders[] = {
        {"basic unlit", createBasicUnlitShader},
        {"clamped colour map", createColourMapClampedShader},
        {"contour", createContourShader},
        {"diffuse", createDiffuseVertexLitShader},
        {"phong", createPhongVertexLitShader},
        {"projected texture", createProjectedTexturedShader},
        {"text", createTextShader},
        {"textured contour", createTexturedContourShader},
        {"well tick", createWellTickShader},
    };
    for (const auto& [name, build] : builders)
        EXPECT_TRUE(drawWith(build())) << name;
}

// The pairings the geometry renderers build from the catalogue link too.
TEST_F(ProgramFixture, CataloguePairingsLink)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"basicWellTickUnlit.vert", "basicWellTickUnlit.frag"},
        {"PolygonPattern.vert", "PolygonPattern.frag"},
        {"seismic2d.vert", "seismic2dlq.frag"},
        {"seismicVolume.vert", "seismicVolume.frag"},
        {"seismic2d.vert", "seismic2d.frag"},
        {"vertexInstancedUnlit.vert", "basicUnlit.frag"},
        {"sphereImpostorInstanced.vert", "sphereImpostorPhong.frag"},
        {"sphereImpostorInstancedPixelSize.vert", "sphereImpostorPhong.frag"},
        {"vertexInstanced.vert", "dipMarker.frag"},
        {"vertexInstancedPixelSize.vert", "nondipMarker.frag"},
        {"vertexInstancedUnlitPixelSize.vert", "basicUnlit.frag"},
    };
    auto& shaders = nquarex::vedra::OSGShaderManager::instance();
    for (const auto& [vertex, fragment] : pairs) {
        const std::string prefix = ":/shaders/Resources/";
        osg::Program* program = shaders.createVertAndFragShaderProgram(
            prefix + vertex, prefix + fragment, std::string(vertex) + "+" + fragment);
        ASSERT_EQ(program->getNumShaders(), 2u) << vertex;
        // Samplers of different kinds may not share a texture unit.
        EXPECT_TRUE(drawWith(program, [](osg::StateSet& state) {
            state.addUniform(new osg::Uniform("CubeTexture", 0));
            state.addUniform(new osg::Uniform("tfTexture", 1));
            int unit = 2;
            for (const char* name : {"markerPos", "markerSizes", "markerColours", "markerFlags", "markerOrient0",
                     "markerOrient1", "markerOrient2"})
                state.addUniform(new osg::Uniform(name, unit++));
        })) << vertex << " + " << fragment;
    }
}

TEST_F(ProgramFixture, UnlitProgramDrawsTheVertexColourAndHonoursTheClipPlane)
{
    ASSERT_TRUE(drawWith(createBasicUnlitShader()));
    EXPECT_EQ(centre(), osg::Vec3ub(255, 0, 0));
    // A plane that keeps nothing: every fragment is discarded.
    ASSERT_TRUE(drawWith(createBasicUnlitShader(),
        [](osg::StateSet& state) { state.getUniform("u_clip_plane")->set(osg::Vec4(0, 0, 0, -1)); }));
    EXPECT_EQ(centre(), osg::Vec3ub(0, 0, 0));
}

TEST_F(ProgramFixture, TriangleMeshProgramWithGeometryStageLinks)
{
    auto& shaders = nquarex::vedra::OSGShaderManager::instance();
    osg::ref_ptr<osg::Program> program = createGeometryShaderProgram("trimesh",
        shaders.getVertexShader(":/shaders/Resources/basic.vert"),
        shaders.getGeometryShader(":/shaders/Resources/trimesh.geom"),
        shaders.getFragmentShader(":/shaders/Resources/basic.frag"), 3, GL_TRIANGLES, GL_TRIANGLE_STRIP);
    EXPECT_EQ(program->getNumShaders(), 3u);
    EXPECT_TRUE(drawWith(program.get()));
}

} // namespace
