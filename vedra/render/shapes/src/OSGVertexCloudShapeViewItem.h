#pragma once

#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

namespace nquarex::vedra::render {

// The 3D item of vertex clouds and point-referenced images: markers (dip
// symbols and the like) where the marker cache made them, OpenGL points
// otherwise, optionally filtered per vertex by the VISIBILITY attribute.
// Drawn in the view's lines layer and re-rendered when the display unit
// changes.
struct OSGVertexCloudShapeViewItem : public OSGVertexShapeViewItem
{
    OSGVertexCloudShapeViewItem();
    OSGVertexCloudShapeViewItem(const OSGVertexCloudShapeViewItem& other) = default;
    OSGVertexCloudShapeViewItem& operator=(const OSGVertexCloudShapeViewItem& other) = default;
    ~OSGVertexCloudShapeViewItem() override;

    OSGVertexCloudShapeViewItem* clone() const override { return new OSGVertexCloudShapeViewItem(*this); }
    const std::string type() const override { return "VertexCloud"; }

protected:
    void render_shape() override;
    // The shape's box relative to the model offset, grown by the largest marker.
    osg::BoundingBoxd selectionBounds() override;
    // The visible vertices and their colours; false (arrays empty) when the
    // geo has no usable VISIBILITY attribute.
    bool arrays_for_visiblity(osg::ref_ptr<osg::Vec3Array>& vertices, osg::ref_ptr<osg::Vec4Array>& colours);
};

} // namespace nquarex::vedra::render
