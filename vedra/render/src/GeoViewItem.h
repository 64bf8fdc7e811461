#pragma once

#include "docview/AbstractViewItem.h"
#include "vedra/render/src/AppearanceMasks.h"

#include <QReadWriteLock>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace nquarex::model {
template<class T>
class Point3;
}
namespace nquarex::docview {
class AbstractView;
}

namespace nquarex::vedra::render {

// The render item of one geo (or one free shape) in one view, independent of
// the drawing technique: what it draws (the appearance masks), whether its
// geo and which of its parts are selected, its set-up from a geo or a bare
// shape, and the storage of its display settings as object attributes of the
// geo. The 3D item and the items of the 2D views derive from it.
//
// Threads: set-up and the display settings run on the GUI thread; a render
// manager renders the item on its own thread. m_lock guards the drawn
// content and is held for writing while the item renders and while its new
// content goes into the scene. The pending update reason is shared by both
// threads and must be read and written through updateReason() and
// setUpdateReason() (or the guarded helpers below), never through the base's
// member directly.
struct GeoViewItem : public docview::AbstractViewItem
{
    // The kinds of view whose display settings are stored per geo; the
    // numbers are those views give as their type.
    enum ViewType : int {
        VIEW_OTHER = 0,
        VIEW_3D = 1,
        VIEW_MAP = 2,
        VIEW_SECTION = 3,
    };

    GeoViewItem();
    // The copy starts unrendered, unselected and with a lock of its own.
    GeoViewItem(const GeoViewItem& other);
    GeoViewItem& operator=(const GeoViewItem& other);
    ~GeoViewItem() override;

    // Concrete items override it; reaching this one is a fault of the
    // caller, logged, with null as the answer.
    GeoViewItem* clone() const override;
    // Visible, fully opaque, drawn as its default, without colour maps and
    // without overlay.
    bool is_default() const override;
    // Switches to the active colour map only when the geo carries the
    // attribute the key names; false otherwise.
    bool setActiveColormapOverlay() override;
    void setPickable(bool) override {}

    // Set-up for a shape that is no geo of the model: takes the document and
    // view; the geo identifier stays. Either pointer may be empty.
    virtual void setup(const housekeeping::DocumentId& document, const docview::ViewId& view,
        std::shared_ptr<model::AbstractGeoShape> shape, std::shared_ptr<model::AttributeHandler> attributes);
    // Set-up for a geo of a document's model: takes the identifiers, the
    // geo's selection state and selected parts, its shape and its attributes.
    // Throws RenderException 9000 when the model holds no such geo.
    virtual void setup(const docview::GeoDocViewId& id);
    virtual void selected(bool selected) { m_selected = selected; }
    // Adds one index to the selected parts of that kind (2 vertices, 8 faces).
    virtual void selected_part(int part, quint64 index);
    // Called before the item is queued: a pending rebuild reason marks the
    // content for rebuilding.
    virtual void preRender();
    // Called by a 3D view just before it takes the item's root out of the scene.
    virtual void release() {}
    virtual bool isTextured() const;
    virtual void setAppearanceMask(const NodeAppearanceMask& mask) { m_appearance_mask = mask; }
    virtual void setAppearanceAutoMask(const NodeAppearanceMask& mask) { m_appearance_auto_mask = mask; }
    virtual void setAppearanceRestrictionMask(const NodeAppearanceMask& mask)
    {
        m_appearance_restriction_mask = mask;
    }

    const NodeAppearanceMask& appearanceMask() const { return m_appearance_mask; }
    const NodeAppearanceMask& appearanceRestrictionMask() const { return m_appearance_restriction_mask; }
    const NodeAppearanceMask& appearanceAutoMask() const { return m_appearance_auto_mask; }
    void setAppearanceMaskAuto() { setAppearanceMask(m_appearance_auto_mask); }
    void setContourMask(bool on) { m_appearance_mask.set(8, on); }

    bool selected() const { return m_selected; }
    bool selected_part() const;
    bool selected_part(int part) const;
    // Copies the kind's set into parts when the kind has an entry; false and
    // parts untouched otherwise.
    bool selected_part(int part, QSet<quint64>& parts) const;
    void set_selected_part(int part, const QSet<quint64>& parts) { m_selected_parts[part] = parts; }

    std::shared_ptr<model::AbstractGeoShape> getShape() const { return m_shape; }
    // The offset of the model that holds the geo; the 3D content is built
    // relative to it. Throws when the document or the geo is gone.
    const model::Point3<double>& model_offset() const;
    // "GeoId_<decimal geo id>".
    QString variableName() const;

    // The view of the item's view id in the item's document; null when the
    // document or the view is gone.
    docview::AbstractView* view() const;

    // The display settings as object attributes of the geo, for the item's
    // view. Nothing happens without attribute handler or view.
    void saveDisplayToAttributes();
    void setupDisplayFromAttributes();
    void setupContoursFromAttributes();

    // The same for a view of the given type.
    void saveDisplayToAttributes(ViewType view_type);
    // Takes transparency (any view), appearance flags (3D and section) and
    // visibility (section) back from the attributes; the contours bit always
    // comes back cleared.
    void setupDisplayFromAttributes(ViewType view_type);
    // Restores only the contours bit (3D and map views).
    void setupContoursFromAttributes(ViewType view_type);

    // The pending update reason under the item's small reason lock.
    UpdateReason updateReason() const;
    void setUpdateReason(UpdateReason reason);
    // Clears the reason only when it is still the given one, so that a
    // reason set by the GUI thread while the item rendered survives.
    void clearUpdateReasonIf(UpdateReason expected);

    bool m_needs_rebuild = true;
    bool m_never_rendered = true;
    // Root group of the 3D view: 0 textured, 1 default, 2 lines.
    std::int32_t m_root_group_index = 1;
    bool m_highjacked = false;
    bool m_display_unit_dependent = false;
    QReadWriteLock m_lock;

protected:
    NodeAppearanceMask m_appearance_mask{1u << 4};
    NodeAppearanceMask m_appearance_restriction_mask;
    NodeAppearanceMask m_appearance_auto_mask;
    bool m_selected = false;
    std::map<int, QSet<quint64>> m_selected_parts;

private:
    mutable std::mutex m_reason_lock;
};

using GeoViewItemPtr = std::shared_ptr<GeoViewItem>;

} // namespace nquarex::vedra::render
