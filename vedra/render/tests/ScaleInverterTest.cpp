#include "vedra/render/src/ScaleInverter.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/LineWidth>
#include <osgText/Text>

#include <gtest/gtest.h>

namespace {

using nquarex::vedra::render::ScaleInverter;
using nquarex::vedra::render::renderImageScaleVisitor;

// root -> layer -> exaggeration (z x 3) -> inverter, as the 3D views build it.
struct ExaggeratedScene
{
    ExaggeratedScene()
    {
        root->addChild(layer);
        layer->addChild(exaggeration);
        exaggeration->setScale(osg::Vec3d(1, 1, 3));
        exaggeration->addChild(inverter);
    }
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<osg::Group> layer = new osg::Group;
    osg::ref_ptr<osg::PositionAttitudeTransform> exaggeration = new osg::PositionAttitudeTransform;
    osg::ref_ptr<ScaleInverter> inverter = new ScaleInverter;
};

void visit(osg::Node& node, unsigned mask)
{
    osg::NodeVisitor visitor(osg::NodeVisitor::TRAVERSE_ALL_CHILDREN);
    visitor.setTraversalMask(mask);
    node.accept(visitor);
}

TEST(ScaleInverterTest, CancelsTheExaggerationOnTraversalsOutsideTheDrawnScene)
{
    ExaggeratedScene scene;
    visit(*scene.root, 0x10000);
    EXPECT_EQ(scene.inverter->getScale(), osg::Vec3d(1, 1, 1));
    visit(*scene.root, 0x1);
    EXPECT_EQ(scene.inverter->getScale(), osg::Vec3d(1, 1, static_cast<float>(1.0 / 3.0)));

    scene.exaggeration->setScale(osg::Vec3d(1, 0, 2));
    EXPECT_EQ(scene.inverter->getInvertedScale(), osg::Vec3d(1, 1, 0.5));
}

TEST(ScaleInverterTest, WithoutExaggerationTheScaleStaysOne)
{
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<ScaleInverter> inverter = new ScaleInverter;
    root->addChild(inverter);
    visit(*root, 0x1);
    EXPECT_EQ(inverter->getSceneScale(), osg::Vec3d(1, 1, 1));
    EXPECT_EQ(inverter->getScale(), osg::Vec3d(1, 1, 1));
}

TEST(ScaleInverterTest, InverterDoesNotKeepItsSceneAlive)
{
    osg::observer_ptr<osg::Group> root;
    {
        ExaggeratedScene scene;
        root = scene.root;
        visit(*scene.root, 0x1);
    }
    EXPECT_FALSE(root.valid());
}

TEST(ImageScaleVisitorTest, DoublesLineWidthsAndTextHeights)
{
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    osg::ref_ptr<osg::Geometry> line = new osg::Geometry;
    line->getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(1.5f));
    osg::ref_ptr<osgText::Text> text = new osgText::Text;
    text->setCharacterSize(10.0f);
    geode->addDrawable(line);
    geode->addDrawable(text);
    renderImageScaleVisitor twice(2.0f);
    geode->accept(twice);
    auto* width = dynamic_cast<osg::LineWidth*>(line->getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH));
    ASSERT_NE(width, nullptr);
    EXPECT_FLOAT_EQ(width->getWidth(), 3.0f);
    EXPECT_FLOAT_EQ(text->getCharacterHeight(), 20.0f);
}

} // namespace
