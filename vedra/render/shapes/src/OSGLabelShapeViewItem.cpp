#include "vedra/render/shapes/src/OSGLabelShapeViewItem.h"

#include "vedra/render/shapes/src/OSGDefaultFont.h"

#include "housekeeping/ApplicationManager.h"
#include "model/geo/Label.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"

#include <osg/Geode>
#include <osg/Quat>
#include <osgText/Text>

#include <cmath>

namespace nquarex::vedra::render {

namespace {

constexpr double kDegree = M_PI / 180.0;

// The point of the text's box that sits at the anchor, by the label's
// alignment code; other codes keep the text's own.
bool anchorOf(int alignment, osgText::TextBase::AlignmentType& out)
{
    using T = osgText::TextBase;
    static const T::AlignmentType table[9] = {T::LEFT_TOP, T::LEFT_CENTER, T::LEFT_BOTTOM, T::CENTER_TOP,
        T::CENTER_CENTER, T::CENTER_BOTTOM, T::RIGHT_TOP, T::RIGHT_CENTER, T::RIGHT_BOTTOM};
    if (alignment < 0 || alignment > 8)
        return false;
    out = table[alignment];
    return true;
}

} // namespace

OSGLabelShapeViewItem::OSGLabelShapeViewItem()
{
    m_root_group_index = 2;
    m_display_unit_dependent = true;
}

OSGLabelShapeViewItem::~OSGLabelShapeViewItem() = default;

osg::Quat OSGLabelShapeViewItem::labelRotation(double tilt, double dip, double azimuth, bool left_dip)
{
    double a = azimuth;
    if (left_dip)
        a = azimuth < 180.0 ? azimuth + 180.0 : azimuth - 180.0;
    osg::Quat rotation(osg::DegreesToRadians(90.0 - tilt), osg::Vec3d(1, 0, 0));
    rotation *= osg::Quat((left_dip ? -dip : dip) * kDegree, osg::Vec3d(0, 1, 0));
    rotation *= osg::Quat((90.0 - a) * kDegree, osg::Vec3d(0, 0, 1));
    return rotation;
}

void OSGLabelShapeViewItem::render_selection()
{
    selectionGroup();
}

void OSGLabelShapeViewItem::render_shape()
{
    if (m_needs_rebuild) {
        m_needs_rebuild = false;
        cache_coord3();
        cache_material();
        cache_points();
        cache_vertex_attributes(false);
    } else {
        if (updateReason() == UPDATE_SELECTION)
            cache_vertex_attributes(false);
        if (updateReason() == UPDATE_REBUILD_COLORMAP_OVERLAY) {
            setActiveColormapOverlay();
            colormaped();
        }
        cache_material();
    }
    if (m_p_coord3_array.valid() && !m_p_coord3_array->empty()) {
        auto label = std::dynamic_pointer_cast<model::geo::Label>(currentGeo());
        if (!label || !label->isLabel())
            return;
        const auto& app = housekeeping::ApplicationManager::const_instance();
        osg::ref_ptr<osg::Group> group = new osg::Group;
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->setName("label_geode");
        osg::ref_ptr<osgText::Text> text = new osgText::Text;
        text->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        text->setText(label->text());
        if (auto* font = defaultOSGFont())
            text->setFont(font);
        text->setFontResolution(128, 128);
        text->setAutoRotateToScreen(false);

        osg::Vec4f colour = m_p_color_array.valid() && !m_p_color_array->empty() ? (*m_p_color_array)[0]
                                                                                  : toVec4(m_colour);
        if (m_selected)
            colour = highlightColour();
        text->setColor(checkWithBackgroundColor(colour));
        text->setPosition((*m_p_coord3_array)[0]);

        osgText::TextBase::AlignmentType alignment;
        switch (label->justification()) {
        case 0: text->setAlignment(osgText::TextBase::LEFT_TOP); break;
        case 1: text->setAlignment(osgText::TextBase::RIGHT_TOP); break;
        case 2: text->setAlignment(osgText::TextBase::CENTER_TOP); break;
        default: break;
        }
        // The anchor point of the box wins over the justification's.
        if (anchorOf(label->alignment(), alignment))
            text->setAlignment(alignment);
        text->setAxisAlignment(osgText::TextBase::USER_DEFINED_ROTATION);
        text->setRotation(labelRotation(label->tilt(), label->dip(), label->azimuth(), label->isLeftDip()));

        int pixels = 12;
        auto attributes = label->attributes();
        const bool pixelSized = !app.useMetricLabelSize() && attributes
            && attributes->object_attribute_defined(attributes->property_to_index("Pixel Size"));
        if (pixelSized) {
            if (!attributes->object_attribute("Pixel Size", pixels))
                pixels = 12;
            text->setCharacterSize(float(pixels));
            text->setCharacterSizeMode(osgText::TextBase::SCREEN_COORDS);
        } else {
            text->setCharacterSize(label->height());
            text->setCharacterSizeMode(osgText::TextBase::OBJECT_COORDS);
        }
        geode->addDrawable(text.get());
        geode->setNodeMask(applyIntersectionMask(0x10001));
        group->addChild(geode.get());

        m_p_body_new = new osg::Group;
        if (m_selected && !app.transparencyAffectsHighlight())
            selectionGroup()->addChild(group.get());
        else
            body()->addChild(group.get());
    }
    if (m_render_selection)
        render_selection();
}

} // namespace nquarex::vedra::render
