#pragma once

#include <osg/Group>

namespace nquarex::vedra::render {

struct OSGGeoViewItem;

// The group under which a 3D render item hangs its content. It points back
// to the item (not owned; the item clears the pointer when it goes), so a
// node path found by picking leads to the render item and its geo. Copying
// is not supported: a copy is an empty group without item.
class osgViewItemGroup : public osg::Group
{
public:
    explicit osgViewItemGroup(OSGGeoViewItem* item = nullptr);
    osgViewItemGroup(const osgViewItemGroup& other, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY);

    osg::Object* cloneType() const override { return new osgViewItemGroup(); }
    osg::Object* clone(const osg::CopyOp& copyop) const override { return new osgViewItemGroup(*this, copyop); }
    bool isSameKindAs(const osg::Object* obj) const override
    {
        return dynamic_cast<const osgViewItemGroup*>(obj) != nullptr;
    }
    const char* libraryName() const override { return "nquarex::vedra::render"; }
    const char* className() const override { return "osgViewItemGroup"; }
    void accept(osg::NodeVisitor& nv) override;

    OSGGeoViewItem* item() const { return m_item; }
    // Called by the item when it is destroyed.
    void setItem(OSGGeoViewItem* item) { m_item = item; }

    // The innermost render item on a node path, found from its end; null
    // when none (or a group whose item has gone).
    static OSGGeoViewItem* itemOnPath(const osg::NodePath& path);

protected:
    ~osgViewItemGroup() override;

private:
    OSGGeoViewItem* m_item;
};

// A group whose children are left out of traversals of drawn nodes (active
// children with the drawn bit in the mask) but seen by the pick traversals.
class OSGCollisionGroup : public osg::Group
{
public:
    OSGCollisionGroup() = default;
    OSGCollisionGroup(const OSGCollisionGroup& other, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY)
        : osg::Group(other, copyop)
    {
    }

    osg::Object* cloneType() const override { return new OSGCollisionGroup(); }
    osg::Object* clone(const osg::CopyOp& copyop) const override { return new OSGCollisionGroup(*this, copyop); }
    bool isSameKindAs(const osg::Object* obj) const override
    {
        return dynamic_cast<const OSGCollisionGroup*>(obj) != nullptr;
    }
    const char* libraryName() const override { return "render"; }
    const char* className() const override { return "OSGCollisionGroup"; }
    void accept(osg::NodeVisitor& nv) override;
    void traverse(osg::NodeVisitor& nv) override;

protected:
    ~OSGCollisionGroup() override = default;
};

} // namespace nquarex::vedra::render
