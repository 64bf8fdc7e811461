#pragma once

#include <osg/NodeVisitor>

// Passes an opacity to the textured, blended geometry and the texts of a
// subtree: the transparency of a render item reaches the parts whose colour
// the item's blend colour cannot fade. Geometry named "BlendColor..." gets a
// blend colour of a quarter of the opacity instead.
class texturedGeometryOpacityVisitor : public osg::NodeVisitor
{
public:
    explicit texturedGeometryOpacityVisitor(float opacity);

    void apply(osg::Geode& geode) override;

private:
    float m_opacity;
};
