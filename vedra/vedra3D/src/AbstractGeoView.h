#pragma once

#include "docview/AbstractViewItem.h"
#include "docview/GeoDocId.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/GeoId.h"
#include "vedra/render/src/AbstractRenderManager.h"
#include "vedra/vedra3D/src/PickableView.h"

#include <QColor>
#include <QMap>
#include <QSet>
#include <QRecursiveMutex>
#include <QString>

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nquarex::model {
class Geo;
}
namespace nquarex::utilities {
class Colormap;
}
namespace nquarex::docview::gui {
class ViewMessage;
}
namespace nquarex::vedra::render {
class RenderMessage;
}

namespace nquarex::vedra::vedra3d {

class QGraphicsRkxStratigraphyDiagram;

// The base of every view that shows the geos of a document: the 3D views,
// the map, section and web-map views. It keeps one render item per shown
// geo, hands items to the view's render manager with the reason they must
// be drawn again, and, while rendering is deferred (the document is busy),
// only marks them until render_defered hands every marked item over in one
// batch. It also decides per view which geos are shown and keeps that choice
// in the geos' display attributes.
//
// GUI thread only. m_mutex (recursive) guards the item map and the items'
// pending reasons against the render thread; operations that hold it call
// virtual operations of the view, which may take it again.
class AbstractGeoView : public PickableView
{
    Q_OBJECT

public:
    // The geo kinds that one keystroke shows, hides or toggles at once.
    enum GeoTypeShortcuts : int {
        POLYLINES = 0,
        POLYGONS = 1,
        IMAGES = 2,
        TRACE_LINES_AND_POSTS = 3,
        TRACE_LINES = 4,
        VERTEX_CLOUDS = 5,
        LABELS = 6,
        WELLS = 7,
        PINS = 8,
        POSTS = 9,
        MESH_SURFACES = 10,
        VOLUMES = 11
    };

    using ViewItemMap = std::map<model::GeoId, std::shared_ptr<render::GeoViewItem>>;
    using Properties = std::map<std::string, boost::any>;

    AbstractGeoView(const AbstractGeoView&) = delete;
    AbstractGeoView& operator=(const AbstractGeoView&) = delete;
    // Releases every item and marks the view closing. The render manager
    // belongs to the concrete view, which must stop and delete it.
    ~AbstractGeoView() override;

    // AbstractView
    void update(const model::GeoId& id, docview::AbstractViewItem::UpdateReason reason) override;
    using docview::AbstractView::update;
    std::uint64_t items_in_view() const override { return m_view_items.size(); }
    // The item with its packed appearance code refreshed; null when none.
    std::shared_ptr<docview::AbstractViewItem> get_view_item(const model::GeoId& id) override;
    std::shared_ptr<docview::AbstractViewItem> get_view_item(std::uint64_t index) override;
    // A free item of the render manager for the shape, not entered in the
    // view; null without render manager.
    std::shared_ptr<docview::AbstractViewItem> create_view_item(std::shared_ptr<model::AbstractGeoShape> shape) override;
    // The base logs a failed check and answers false.
    bool show(std::shared_ptr<docview::AbstractViewItem> item, bool visible) override;
    void update_view_item(std::shared_ptr<docview::AbstractViewItem> item, bool lockAxis) override;
    void remove_view_item(std::shared_ptr<docview::AbstractViewItem>) override {}
    // Replaces the geo's item by a copy of the prototype (saved views).
    void set_view_item(const model::GeoId& id, const docview::AbstractViewItem* prototype) override;
    bool is_visible(const model::GeoId& id) const override;
    bool is_visible_set(const model::GeoId& id) const override;
    void render_all() override;
    // The view must have a render manager.
    bool renderManagerIdle() const override;
    docview::ZType zType() override { return docview::ELEVATION; }
    // The caller frees the buffer with delete[].
    unsigned char* pointSymbolBitmap(const int& symbol, int& width, int& height) override;

    // Geos named by the start parameters (geo ids and geo-set ids); other
    // elements are ignored. Accumulates over calls.
    virtual void processParameters(const std::vector<boost::any>& args);
    virtual bool show(const std::set<model::GeoId>& geos, bool visible);
    virtual bool show(const model::GeoId& geo, bool visible);
    // Applies a stored appearance to the geo's item; concrete views override
    // the first form.
    virtual void render_style(const model::GeoId& geo, bool visible, float transparency, unsigned display,
        const std::string& image_name, int image_id, const Properties& properties);
    virtual void render_style(const model::GeoId& geo, bool visible, float transparency, unsigned display,
        int image_id, const Properties& properties);
    virtual void render_style(const model::GeoId& geo, bool visible, float transparency, unsigned display,
        const std::string& image_name, const Properties& properties);
    // Which geos get items at all; none in the base.
    virtual bool is_geo_displayable(const model::GeoId& id);
    virtual bool selected_objects_visible() const;
    // The union of the boxes of the shown geos; the empty box when none.
    virtual model::BoundingBox<double> visible_bounding_box() const;
    virtual void displayColormapLegend(std::shared_ptr<utilities::Colormap> colormap, int attribute,
        QString title, std::shared_ptr<render::GeoViewItem> item) = 0;
    virtual void clearColormapLegend() = 0;

    // Items for the geos of the model; nothing is rendered yet.
    virtual void init_view_reps();
    // Hands every marked item over in one batch (the first time: all).
    virtual void render_defered();
    virtual void handle_geo_added(const docview::GeoDocId& geo);
    virtual void handle_geo_deleted(const docview::GeoDocId& geo);
    virtual void handle_geo_replaced(const docview::GeoDocId& old_geo, const docview::GeoDocId& replacement);
    virtual void handle_geo_changed(const docview::GeoDocId& geo);
    virtual void handle_geo_attribute_changed(const docview::GeoDocId& geo);
    virtual void handle_geo_texture_added(const docview::GeoDocId& geo, const std::string& name, bool keep_colormaps);
    virtual void handle_geo_invalidated(const docview::GeoDocId& geo, docview::AbstractViewItem::UpdateReason reason);

    void connectToDisplayUnitManager();
    // The id number of the first horizontal image of that name; -1 when none.
    int image_id(const std::string& name) const;
    // The overlay name of an image id: the special overlays by their texts,
    // a horizontal image by its name, anything else empty.
    std::string image_name(int id) const;

    // Visibility snapshots of one view.
    void resetVisibility(QMap<model::GeoId, bool>& visibility);
    void updateAllDisplayAttributes(QMap<model::GeoId, bool>& visibility);
    void updateAllDisplayAttributes();
    static bool isGeoValidForSpecificShortcut(std::shared_ptr<const model::Geo> geo, GeoTypeShortcuts mode);

    bool renderDeferred() const { return m_render_deferred; }
    bool viewAllPending() const { return m_view_all_pending; }
    const std::set<model::GeoId>& parameterGeos() const { return m_parameter_geos; }
    render::AbstractRenderManager* renderManager() const { return m_render_manager; }

public slots:
    void select_all() override;
    void select_invert() override;
    virtual void show_all();
    virtual void hide_all();
    virtual void showOrHideAllSpecificGeos(bool setToVisible, GeoTypeShortcuts mode);
    virtual void toggleAllSpecificGeos(GeoTypeShortcuts mode);
    virtual void show_selected();
    virtual void hide_selected();
    virtual void toggle_selected();
    virtual void hide_non_selected();
    virtual void hide_wells_with_no_surveys();
    virtual void schedule_redraw() {}
    virtual void items_rendered(const nquarex::vedra::render::GeoViewItemContainer&) {}
    virtual void handle_message(docview::gui::ViewMessage& message);
    void onUpdateHorizonNameFromStratigraphy(QString horizon, int pattern, QColor colour);
    void handle_message(vedra::render::RenderMessage& message);

private slots:
    void displayUnitChanged();

protected:
    AbstractGeoView(docview::Document* document, QWidget* parent);

    virtual void showHideToggleSelected(bool show, bool toggle);
    void dispatch_view_visibility_change_message(const model::GeoId& geo, bool visible);
    void contourSettingsChange();
    // The diagram is told whether the selection may take a horizon.
    void setStratigraphyDiagramSelectable();

    // The per-vertex visibility of a vertex cloud: every vertex to all, then
    // the given keys shown.
    static void setVertexVisibility(model::Geo& geo, bool all, const QSet<quint64>& shown);

    // The geo of the view's model; null when the model does not hold it.
    std::shared_ptr<model::Geo> model_geo(const model::GeoId& id) const;
    std::shared_ptr<render::GeoViewItem> item_of(const model::GeoId& id) const;
    // Sets the item's pending reason and adds it to the batch unless
    // rendering is deferred.
    void mark(const std::shared_ptr<render::GeoViewItem>& item, docview::AbstractViewItem::UpdateReason reason,
        render::GeoViewItemContainer& batch);
    // The shared pass of the visibility operations: rule(item) answers the
    // new visibility or -1 for no change.
    template<class Rule>
    void visibility_pass(Rule rule);

    ViewItemMap m_view_items;
    mutable QRecursiveMutex m_mutex;
    // Owned by the concrete view.
    render::AbstractRenderManager* m_render_manager = nullptr;
    bool m_render_deferred = true;
    bool m_view_all_pending = false;
    bool m_first_render_done = false;
    std::set<model::GeoId> m_parameter_geos;
    // Made by the concrete view; not owned here.
    QGraphicsRkxStratigraphyDiagram* m_stratigraphy_diagram = nullptr;

private:
    // Packs bits 0, 1, 3, 8 and 9 of the appearance mask into the item's
    // display mode as saved views store it.
    static void pack_appearance(render::GeoViewItem& item);
};

} // namespace nquarex::vedra::vedra3d
