#include "vedra/render/src/osgViewItemGroup.h"

#include "housekeeping/ErrorProtocol.h"
#include "vedra/render/src/OSGFlags.h"

#include <osg/NodeVisitor>

#include <QtGlobal>

namespace nquarex::vedra::render {

namespace {

void acceptAsGroup(osg::Group& group, osg::NodeVisitor& nv)
{
    if (!nv.validNodeMask(group))
        return;
    nv.pushOntoNodePath(&group);
    nv.apply(group);
    nv.popFromNodePath();
}

} // namespace

osgViewItemGroup::osgViewItemGroup(OSGGeoViewItem* item)
    : m_item(item)
{
}

osgViewItemGroup::osgViewItemGroup(const osgViewItemGroup& other, const osg::CopyOp& copyop)
    : osg::Group()
    , m_item(nullptr)
{
    Q_UNUSED(other);
    Q_UNUSED(copyop);
    // Two groups pointing at one item would make picking ambiguous.
    housekeeping::ErrorProtocol::const_instance().log_assert(
        "0 == \"osgViewItemGroup COPY CONSTRUCTOR NOT IMPLEMENTED\"", Q_FUNC_INFO,
        "vedra/render/inc/RenderDefsOSG", 145);
}

osgViewItemGroup::~osgViewItemGroup() = default;

void osgViewItemGroup::accept(osg::NodeVisitor& nv)
{
    acceptAsGroup(*this, nv);
}

OSGGeoViewItem* osgViewItemGroup::itemOnPath(const osg::NodePath& path)
{
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (auto* group = dynamic_cast<osgViewItemGroup*>(*it))
            return group->item();
    }
    return nullptr;
}

void OSGCollisionGroup::accept(osg::NodeVisitor& nv)
{
    acceptAsGroup(*this, nv);
}

void OSGCollisionGroup::traverse(osg::NodeVisitor& nv)
{
    if (nv.getTraversalMode() != osg::NodeVisitor::TRAVERSE_ACTIVE_CHILDREN) {
        osg::Group::traverse(nv);
        return;
    }
    if (nv.getTraversalMask() & DRAWN)
        return;
    for (auto& child : _children)
        child->accept(nv);
}

} // namespace nquarex::vedra::render
