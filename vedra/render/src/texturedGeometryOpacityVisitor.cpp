#include "vedra/render/src/texturedGeometryOpacityVisitor.h"

#include <osg/BlendColor>
#include <osg/Geode>
#include <osg/Geometry>
#include <osgText/Text>

texturedGeometryOpacityVisitor::texturedGeometryOpacityVisitor(float opacity)
    : osg::NodeVisitor(osg::NodeVisitor::TRAVERSE_ALL_CHILDREN)
    , m_opacity(opacity)
{
}

void texturedGeometryOpacityVisitor::apply(osg::Geode& geode)
{
    for (unsigned i = 0; i < geode.getNumDrawables(); ++i) {
        osg::Drawable* drawable = geode.getDrawable(i);
        if (auto* text = dynamic_cast<osgText::Text*>(drawable)) {
            osg::Vec4 colour = text->getColor();
            colour.a() = m_opacity;
            text->setColor(colour);
            continue;
        }
        auto* geometry = drawable ? drawable->asGeometry() : nullptr;
        if (!geometry || !geometry->getStateSet())
            continue;
        osg::StateSet* state = geometry->getStateSet();
        if (geometry->getName().rfind("BlendColor", 0) == 0) {
            state->setAttributeAndModes(new osg::BlendColor(osg::Vec4(1.0f, 1.0f, 1.0f, 0.25f * m_opacity)),
                osg::StateAttribute::ON);
            continue;
        }
        const bool blended = (state->getMode(GL_BLEND) & osg::StateAttribute::ON) != 0;
        if (state->getTextureAttributeList().empty() || !blended)
            continue;
        auto* colours = dynamic_cast<osg::Vec4Array*>(geometry->getColorArray());
        if (colours && !colours->empty()) {
            (*colours)[0].a() = m_opacity;
            colours->dirty();
        }
    }
}
