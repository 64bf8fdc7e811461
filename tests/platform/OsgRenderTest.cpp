#include <osg/Geode>
#include <osg/Geometry>
#include <osg/GraphicsContext>
#include <osg/Image>
#include <osgViewer/Viewer>

#include <gtest/gtest.h>

namespace {

// A red rectangle over the middle of a width x height view, in pixel units.
osg::ref_ptr<osg::Geode> makeRedRectangle(int width, int height)
{
    osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
    corners->push_back(osg::Vec3(width * 0.25f, height * 0.25f, 0.0f));
    corners->push_back(osg::Vec3(width * 0.75f, height * 0.25f, 0.0f));
    corners->push_back(osg::Vec3(width * 0.75f, height * 0.75f, 0.0f));
    corners->push_back(osg::Vec3(width * 0.25f, height * 0.75f, 0.0f));
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
    colours->push_back(osg::Vec4(1.0f, 0.0f, 0.0f, 1.0f));

    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(corners);
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry);
    geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return geode;
}

} // namespace

TEST(OpenSceneGraph, RendersAFrameIntoAPbufferAndReadsItBack)
{
    const int width = 64, height = 48;
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    // The traits find the X server only when told to read DISPLAY.
    traits->readDISPLAY();
    traits->setUndefinedScreenDetailsToDefaultScreen();
    traits->x = 0;
    traits->y = 0;
    traits->width = width;
    traits->height = height;
    traits->red = traits->green = traits->blue = traits->alpha = 8;
    traits->depth = 24;
    traits->pbuffer = true;
    traits->doubleBuffer = false;
    osg::ref_ptr<osg::GraphicsContext> context = osg::GraphicsContext::createGraphicsContext(traits);
    ASSERT_TRUE(context.valid()) << "no OpenGL pbuffer on display '" << traits->displayName() << "'";

    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE);

    osgViewer::Viewer viewer;
    viewer.setThreadingModel(osgViewer::Viewer::SingleThreaded);
    osg::Camera* camera = viewer.getCamera();
    camera->setGraphicsContext(context);
    camera->setViewport(0, 0, width, height);
    camera->setDrawBuffer(GL_FRONT);
    camera->setReadBuffer(GL_FRONT);
    camera->setClearColor(osg::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    camera->setProjectionMatrixAsOrtho2D(0.0, width, 0.0, height);
    camera->setViewMatrix(osg::Matrix::identity());
    camera->attach(osg::Camera::COLOR_BUFFER, image.get());
    viewer.setSceneData(makeRedRectangle(width, height));

    viewer.realize();
    ASSERT_TRUE(viewer.isRealized());
    viewer.frame();

    auto pixel = [&](int x, int y) {
        const unsigned char* p = image->data(x, y);
        return osg::Vec3ub(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(width / 2, height / 2), osg::Vec3ub(255, 0, 0)) << "the rectangle is missing";
    EXPECT_EQ(pixel(2, 2), osg::Vec3ub(0, 0, 255)) << "the background was not cleared";
    EXPECT_EQ(pixel(width - 3, height - 3), osg::Vec3ub(0, 0, 255));
}
