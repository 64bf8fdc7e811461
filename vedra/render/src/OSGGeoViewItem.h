#pragma once

#include "vedra/render/src/GeoViewItem.h"
#include "vedra/render/src/OSGFlags.h"

#include <osg/BoundingBox>
#include <osg/Vec4f>
#include <osg/ref_ptr>

#include <QColor>

#include <memory>
#include <string>

namespace osg {
class Geometry;
class Node;
class PositionAttitudeTransform;
} // namespace osg

namespace nquarex::utilities {
class Colormap;
}

namespace nquarex::vedra {
struct PickDetail;
struct osgIntersection;
} // namespace nquarex::vedra

namespace nquarex::vedra::render {

class osgViewItemGroup;

// The render item of the 3D views and the base of every 3D geometry
// renderer. Its root group (named "GeoId_<id>") holds a node transform, and
// below it the current body and selection nodes. A render builds a pending
// body and selection away from the scene; postRender swaps them in on the
// GUI thread under the scene frame lock. Renderers implement render_shape.
//
// Threads: render and render_shape run on a render thread with m_lock held
// for writing by the render manager; postRender, preRender and setPickable
// run on the GUI thread. Lock order: postRender takes the frame lock, then
// the item lock with a 100 ms limit; preRender the item lock, then the frame
// lock; the limit keeps the two orders from blocking each other for good.
struct OSGGeoViewItem : public GeoViewItem
{
    OSGGeoViewItem();
    // Copies the pick mask and the no-fill flag; nodes and colour map start empty.
    OSGGeoViewItem(const OSGGeoViewItem& other);
    OSGGeoViewItem& operator=(const OSGGeoViewItem& other);
    ~OSGGeoViewItem() override;

    void setTempGeo(std::shared_ptr<model::Geo> geo) override;
    // Stored only; the drawing state changes at the next render.
    void setTransparency(float transparency) override { m_transparency = transparency; }
    void setPickable(bool pickable) override;
    void setup(const housekeeping::DocumentId& document, const docview::ViewId& view,
        std::shared_ptr<model::AbstractGeoShape> shape, std::shared_ptr<model::AttributeHandler> attributes) override;
    void setup(const docview::GeoDocViewId& id) override;
    void preRender() override;
    bool isTextured() const override { return false; }

    // Fills the record of a hit on this item: geo, type, drawable, scene and
    // model points and the active colour-map key. Vertex-based items add
    // their vertex and primitive. Always true here.
    virtual bool get_pickdetails(const osgIntersection& hit, PickDetail& detail);
    // The kind of item, such as "Vertex".
    virtual const std::string type() const = 0;
    // Builds the pending content; called with m_lock held for writing.
    virtual void render();
    // Puts the pending content into the scene (GUI thread). locked says
    // whether the caller holds m_lock already; without it the lock is tried
    // for 100 ms and nothing changes when it cannot be had.
    virtual void postRender(bool locked);

    // Pulls lines lying on faces in front of them by a bias scaled to the
    // item's size ("u_z_bias" = half the box diagonal / 1000 x factor) and
    // sets the fitting standard program on the node.
    void setupShaderZBias(osg::Node* node, bool textured, bool lit, double factor);
    void dirtyGeode();
    void dirtySelectionGeode();
    // The first node of the root's subtree with that name; a new unnamed
    // node that nothing else holds when none has it.
    osg::ref_ptr<osg::Node> findNamedNode(const std::string& name) const;
    OSGFlags applyIntersectionMask(unsigned mask) const { return OSGFlags(mask & m_intersection_mask); }
    void setIntersectionMask(OSGFlags mask) { m_intersection_mask = mask; }
    void setNoFillFlag() { m_no_fill = true; }

    // A colour equal to the view background becomes its complement.
    static QColor checkWithBackgroundColor(const QColor& colour);
    static osg::Vec4f checkWithBackgroundColor(const osg::Vec4f& colour);
    // The complement of colour when it equals other in all four components.
    static osg::Vec4f checkWithColor(const osg::Vec4f& colour, const osg::Vec4f& other);

    osg::ref_ptr<osgViewItemGroup> m_p_root;
    osg::ref_ptr<osg::Node> m_p_body;
    osg::ref_ptr<osg::Node> m_p_body_new;
    osg::ref_ptr<osg::Node> m_p_selection;
    osg::ref_ptr<osg::Node> m_p_selection_new;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_p_node_transform;
    bool m_render_selection = false;
    std::shared_ptr<utilities::Colormap> m_colormap;
    std::int32_t m_colormap_attribute = 0;
    OSGFlags m_intersection_mask = ALL_FLAGS;
    bool m_no_fill = false;

protected:
    // Builds m_p_body_new (and m_p_selection_new when m_render_selection is
    // set) from the shape, which is read-locked, and clears m_needs_rebuild
    // when it rebuilt.
    virtual void render_shape() = 0;
    // The shape's box relative to the model offset; invalid without shape.
    virtual osg::BoundingBoxd selectionBounds();
    // The selection box; renderers call it from render_shape.
    virtual void render_selection();
    // Blending and depth state of the pending body after the item's transparency.
    virtual void render_transparency();

    // Takes the active colour map when the overlay shows it; false otherwise.
    bool colormaped();
    // Blended, depth-sorted drawing for one geometry.
    void setupGeomTransparency(osg::Geometry* geometry);

private:
    void makeRoot();
    void nameRoot();
};

} // namespace nquarex::vedra::render
