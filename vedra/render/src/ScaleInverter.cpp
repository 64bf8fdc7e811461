#include "vedra/render/src/ScaleInverter.h"

#include "vedra/render/src/OSGFlags.h"
#include "vedra/render/src/RenderUtilities.h"

#include <osg/ComputeBoundsVisitor>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/Point>
#include <osgText/Text>
#include <osgUtil/CullVisitor>

namespace nquarex::vedra::render {

namespace {

osg::Vec3d sceneScaleOf(osg::Node* node, osg::observer_ptr<osg::PositionAttitudeTransform>& transform, bool& lookedUp)
{
    if (!lookedUp) {
        transform = getZExagParentNode(node);
        lookedUp = transform.valid();
    }
    osg::ref_ptr<osg::PositionAttitudeTransform> found;
    if (transform.lock(found))
        return found->getScale();
    return osg::Vec3d(1.0, 1.0, 1.0);
}

osg::Vec3d inverted(const osg::Vec3d& scale)
{
    return osg::Vec3d(scale.x() != 0.0 ? 1.0 / scale.x() : 1.0, scale.y() != 0.0 ? 1.0 / scale.y() : 1.0,
        scale.z() != 0.0 ? 1.0 / scale.z() : 1.0);
}

// Cull traversals, and plain visitors that do not walk the drawn scene.
bool updatesOn(const osg::Node& node, const osg::NodeVisitor& nv)
{
    if (!nv.validNodeMask(node))
        return false;
    if (nv.getVisitorType() == osg::NodeVisitor::CULL_VISITOR)
        return true;
    return nv.getVisitorType() == osg::NodeVisitor::NODE_VISITOR && (nv.getTraversalMask() & DRAWN) == 0;
}

} // namespace

ScaleInverter::ScaleInverter(const ScaleInverter& other, const osg::CopyOp& copyop)
    : osg::PositionAttitudeTransform(other, copyop)
    , m_zexag_transform(other.m_zexag_transform)
    , m_looked_up(other.m_looked_up)
{
}

osg::Vec3d ScaleInverter::getSceneScale()
{
    return sceneScaleOf(this, m_zexag_transform, m_looked_up);
}

osg::Vec3d ScaleInverter::getInvertedScale()
{
    return inverted(getSceneScale());
}

void ScaleInverter::accept(osg::NodeVisitor& nv)
{
    if (updatesOn(*this, nv)) {
        const osg::Vec3d scale = getInvertedScale();
        const osg::Vec3d single(static_cast<float>(scale.x()), static_cast<float>(scale.y()),
            static_cast<float>(scale.z()));
        if (getScale() != single)
            setScale(single);
    }
    osg::PositionAttitudeTransform::accept(nv);
}

RotatedScaleInverter::RotatedScaleInverter(const RotatedScaleInverter& other, const osg::CopyOp& copyop)
    : osg::MatrixTransform(other, copyop)
    , m_zexag_transform(other.m_zexag_transform)
    , m_looked_up(other.m_looked_up)
{
}

osg::Vec3d RotatedScaleInverter::getSceneScale()
{
    return sceneScaleOf(this, m_zexag_transform, m_looked_up);
}

osg::Vec3d RotatedScaleInverter::getInvertedScale()
{
    return inverted(getSceneScale());
}

void RotatedScaleInverter::accept(osg::NodeVisitor& nv)
{
    if (updatesOn(*this, nv) && dynamic_cast<osg::CullStack*>(&nv)) {
        osg::Matrixd ancestors = osg::computeLocalToWorld(nv.getNodePath(), true);
        ancestors.setTrans(0.0, 0.0, 0.0);
        const osg::Vec3d scale = getInvertedScale();
        const osg::Matrixd inverse = osg::Matrixd::scale(static_cast<float>(scale.x()),
            static_cast<float>(scale.y()), static_cast<float>(scale.z()));
        setMatrix(osg::Matrixd::inverse(ancestors) * inverse * ancestors);
    }
    osg::MatrixTransform::accept(nv);
}

renderImageScaleVisitor::renderImageScaleVisitor(float factor)
    : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN)
    , m_factor(factor)
{
}

void renderImageScaleVisitor::apply(osg::Geode& geode)
{
    for (unsigned i = 0; i < geode.getNumDrawables(); ++i) {
        osg::Drawable* drawable = geode.getDrawable(i);
        if (auto* text = dynamic_cast<osgText::Text*>(drawable)) {
            text->setCharacterSize(text->getCharacterHeight() * m_factor);
            continue;
        }
        auto* geometry = drawable ? drawable->asGeometry() : nullptr;
        osg::StateSet* state = geometry ? geometry->getStateSet() : nullptr;
        if (!state)
            continue;
        if (auto* width = dynamic_cast<osg::LineWidth*>(state->getAttribute(osg::StateAttribute::LINEWIDTH)))
            state->setAttributeAndModes(new osg::LineWidth(width->getWidth() * m_factor), osg::StateAttribute::ON);
        if (auto* point = dynamic_cast<osg::Point*>(state->getAttribute(osg::StateAttribute::POINT)))
            state->setAttributeAndModes(new osg::Point(point->getSize() * m_factor), osg::StateAttribute::ON);
    }
    traverse(geode);
}

void renderImageScaleVisitor::apply(osg::Node& node)
{
    traverse(node);
}

} // namespace nquarex::vedra::render
