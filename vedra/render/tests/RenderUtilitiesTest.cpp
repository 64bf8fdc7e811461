#include "vedra/render/src/RenderUtilities.h"

#include "utilities/Colormap.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <osg/Geometry>
#include <osg/PositionAttitudeTransform>
#include <osg/Program>
#include <osg/TransferFunction>
#include <osg/Uniform>

#include <gtest/gtest.h>

#include <future>

namespace {

using namespace nquarex::vedra::render;

TEST(RenderUtilitiesTest, StandardProgramIsSharedAcrossThreads)
{
    auto a = std::async(std::launch::async, [] { return createContourShader(); });
    auto b = std::async(std::launch::async, [] { return createContourShader(); });
    osg::Program* program = a.get();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(b.get(), program);
    EXPECT_EQ(program->getName(), "contours shader");
    EXPECT_EQ(program->getNumShaders(), 2u);
}

TEST(RenderUtilitiesTest, FaceNormalsFollowTheWindingOrder)
{
    osg::ref_ptr<osg::Vec3Array> square = new osg::Vec3Array;
    square->push_back(osg::Vec3(0, 0, 0));
    square->push_back(osg::Vec3(1, 0, 0));
    square->push_back(osg::Vec3(1, 1, 0));
    square->push_back(osg::Vec3(0, 1, 0));
    const int forward[] = {0, 1, 2, 3};
    const int backward[] = {3, 2, 1, 0};
    EXPECT_EQ(CalculateFlatFaceNormal(*square, forward, 4), osg::Vec3f(0, 0, 1));
    EXPECT_EQ(CalculateFlatFaceNormal(*square, backward, 4), osg::Vec3f(0, 0, -1));
    EXPECT_EQ(CalculateFlatFaceNormal(*square, forward, 0), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(CalculateTriangleFaceNormal(osg::Vec3f(0, 0, 0), osg::Vec3f(1, 0, 0), osg::Vec3f(0, 1, 0)),
        osg::Vec3f(0, 0, 1));
    EXPECT_EQ(CalculateTriangleFaceNormal(osg::Vec3f(0, 0, 0), osg::Vec3f(1, 1, 1), osg::Vec3f(2, 2, 2)),
        osg::Vec3f(0, 0, 0));
}

TEST(RenderUtilitiesTest, TransferFunctionPlacesStopsInTheRequestedRange)
{
    auto colormap = std::make_shared<nquarex::utilities::Colormap>();
    colormap->insert(0.0, QColor(Qt::red));
    colormap->insert(1.0, QColor(Qt::blue));
    osg::ref_ptr<osg::TransferFunction1D> wide = transferFuncFromColourmap(colormap, -10.0, 10.0, 0.5f);
    const auto& stops = wide->getColorMap();
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_FLOAT_EQ(stops.begin()->first, 0.0f);
    EXPECT_EQ(stops.begin()->second, osg::Vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(stops.count(0.5f), 1u);
    EXPECT_EQ(stops.count(0.55f), 1u);
    EXPECT_EQ(stops.rbegin()->second, osg::Vec4(0, 0, 1, 0.5f));

    // Equal bounds take the map's own range.
    osg::ref_ptr<osg::TransferFunction1D> own = transferFuncFromColourmap(colormap, 5.0, 5.0, 1.0f);
    EXPECT_EQ(own->getColorMap().size(), 2u);
    EXPECT_FLOAT_EQ(own->getColorMap().rbegin()->first, 1.0f);

    osg::ref_ptr<osg::TransferFunction1D> grey = transferFuncFromColourmap(nullptr, 0.0, 1.0, 1.0f);
    EXPECT_EQ(grey->getColorMap().begin()->second, osg::Vec4(0, 0, 0, 1));
    EXPECT_EQ(grey->getColorMap().rbegin()->second, osg::Vec4(1, 1, 1, 1));
}

TEST(RenderUtilitiesTest, ExaggerationTransformIsTheThirdNodeOfAPath)
{
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<osg::Group> layer = new osg::Group;
    osg::ref_ptr<osg::PositionAttitudeTransform> exaggeration = new osg::PositionAttitudeTransform;
    osg::ref_ptr<osg::Node> leaf = new osg::Node;
    root->addChild(layer);
    EXPECT_EQ(getZExagParentNode(layer.get()), nullptr);
    layer->addChild(exaggeration);
    exaggeration->addChild(leaf);
    EXPECT_EQ(getZExagParentNode(leaf.get()), exaggeration.get());
    EXPECT_EQ(getZExagParentNode(exaggeration.get()), exaggeration.get());
    EXPECT_EQ(getZExagParentNode(root.get()), nullptr);
}

struct SizedItem : OSGGeoViewItem
{
    SizedItem* clone() const override { return new SizedItem(*this); }
    const std::string type() const override { return "Face"; }

protected:
    void render_shape() override {}
};

TEST(RenderUtilitiesTest, ZBiasScalesWithTheItemsSize)
{
    render_test::OpenModel open;
    // A cloud of three points spanning 2 x 4 x 2.
    SizedItem item;
    item.setup(nquarex::docview::GeoDocViewId(open.addCloud("sized"), open.id(), nquarex::docview::ViewIdFromInteger(1)));
    osg::ref_ptr<osg::Node> node = new osg::Node;
    item.setupShaderZBias(node.get(), false, true, 1.0);
    float bias = 0.0f;
    ASSERT_TRUE(node->getStateSet()->getUniform("u_z_bias")->get(bias));
    // Half the diagonal of 2 x 4 x 2 is sqrt(6); single precision.
    EXPECT_NEAR(bias, std::sqrt(6.0) / 1000.0, 1e-7);
    EXPECT_EQ(node->getStateSet()->getAttribute(osg::StateAttribute::PROGRAM), createDiffuseVertexLitShader());
}

} // namespace
