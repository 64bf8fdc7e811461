#pragma once

#include "model/inc/GeoId.h"
#include "vedra/vedra3D/src/PlainViewOSG.h"

#include <osg/ref_ptr>

#include <QPointF>

#include <array>
#include <map>
#include <memory>
#include <memory>
#include <vector>

class QCloseEvent;

namespace osg {
class ClipNode;
class ClipPlane;
class Group;
class MatrixTransform;
class Uniform;
} // namespace osg

namespace nquarex::housekeeping {
class DocumentMessage;
}
namespace nquarex::model {
class ModelMessage;
class SelectionMessage;
class SelectionPartMessage;
class SelectionSetMessage;
} // namespace nquarex::model
namespace nquarex::docview::gui {
class CoCursorMessage;
}
namespace nquarex::vedra::render {
struct OSGGeoViewItem;
}

namespace nquarex::vedra::vedra3d {

class BoundingBoxRendererOSG;

// The 3D view of a document, under the launcher key "3DViewOSG" (the
// default view): the document's model as a scene of render items, sorted
// into three layer groups below root() ("TEXTURED_LAYER", "DEFAULT_LAYER",
// "LINES_LAYER"). The view makes its render manager itself, follows the
// model, selection and document messages, and attaches the nodes of the
// rendered items on the GUI thread.
//
// GUI thread only. Two locks: the item mutex (every walk of the item map)
// and the composite viewer's frame lock (every change of the scene); with
// both, the item mutex comes first.
class View3DOSG : public PlainViewOSG
{
    Q_OBJECT

public:
    explicit View3DOSG(QWidget* parent = nullptr);
    ~View3DOSG() override;

    std::string view_type() override { return "3DView"; }
    void setZType(const docview::ZType& type) override;
    void setDefaultElevationDepthSetting() override;
    bool isElevationSet() const override { return m_elevation; }
    void set_caption() override;
    void setup_interactive_view() override;
    void update(const model::GeoId& id, docview::AbstractViewItem::UpdateReason reason) override;
    void update(bool force) override;
    using PlainViewOSG::update;
    bool is_geo_displayable(const model::GeoId& id) override;
    void remove_view_item(std::shared_ptr<docview::AbstractViewItem> item) override;
    void render_defered() override;
    void handle_geo_added(const docview::GeoDocId& geo) override;
    void handle_geo_changed(const docview::GeoDocId& geo) override;
    virtual void pre_node_delete(const docview::GeoDocId& geo);
    bool hideDipDataMarkers() override { return m_hide_dip_data_markers; }
    void z_exaggeration(float exaggeration) override;
    using PlainViewOSG::z_exaggeration;

    // Visibility: an item is shown while its node is in its layer group.
    bool show(std::shared_ptr<docview::AbstractViewItem> item, bool visible) override;
    bool show(const model::GeoId& geo, bool visible) override;
    bool show(const std::set<model::GeoId>& geos, bool visible) override;
    // Applies a saved appearance to the geo's item; nothing is queued.
    void render_style(const model::GeoId& geo, bool visible, float transparency, unsigned flags,
        const std::string& name, int texture, const Properties& properties) override;
    using AbstractGeoView::render_style;
    // Hands a geo's node to a tool (take) or takes it back; null without item.
    virtual osg::ref_ptr<osg::Group> highjack(const model::GeoId& geo, bool take);


    void displayColormapLegend(std::shared_ptr<utilities::Colormap> colormap, int attribute, QString title,
        std::shared_ptr<render::GeoViewItem> item) override;

    // The seven display settings that saved views keep; hidePoints is
    // neither read nor written.
    void getDisplaySettings(bool& hidePoints, bool& showBox, bool& showBoxGrid, bool& showSurveyBox,
        bool& showSurveyGrid, bool& perspective, bool& projectionLines) const;
    void setDisplaySettings(bool hidePoints, bool showBox, bool showBoxGrid, bool showSurveyBox,
        bool showSurveyGrid, bool perspective, bool projectionLines);
    bool getCameraBookmark(docview::CameraBookmark& bookmark) override;
    bool setCameraBookmark(const docview::CameraBookmark& bookmark) override;
    using docview::AbstractView::getCameraBookmark;

    // Boxes: the model's box and the box of its active survey.
    virtual bool set_bbox();
    virtual void set_survey_bbox();
    virtual void set_bbox_using_saved_settings();
    virtual void set_surveybox_using_saved_settings();
    virtual void render_bbox();
    virtual void render_survey_bbox();
    void boundingbox_style(BoundingBoxRendererOSG* renderer, int style);
    void surveybox_style(BoundingBoxRendererOSG* renderer, int style);
    // Keys B and G of the tools.
    void switchBoundingbox();
    void switchGridline();
    BoundingBoxRendererOSG* modelBoxRenderer() const { return m_bbox_renderer_osg.get(); }
    BoundingBoxRendererOSG* surveyBoxRenderer() const { return m_surveybox_renderer_osg.get(); }
    using docview::AbstractView::bounding_box;
    using docview::AbstractView::survey_bounding_box;

    // Clipping.
    osg::ref_ptr<osg::Group> clipping_root() const { return m_selected_clipping_group; }
    float clipPosition() const { return m_clip_position; }
    osg::ClipPlane* clipPlane() const { return m_clip_plane.get(); }
    bool clippingActive() const { return m_clipping_active; }

    double pixelModelWidth() const { return 0.0; }
    double stereoFactor() const { return m_stereo_factor; }
    // The layer group of an index: 0 textured, 1 default, 2 lines.
    osg::Group* layer(int index) const;
    void setupRootNodeState() override;
    // Fits the camera to the scene, moving there in duration seconds.
    void viewAll(double duration);

public slots:
    void schedule_redraw() override;
    virtual bool close();
    void render_all() override;
    void items_rendered(const nquarex::vedra::render::GeoViewItemContainer& items) override;
    void show_all() override;
    void hide_all() override;
    void show_selected() override;
    void hide_selected() override;
    void toggle_selected() override;
    void hide_non_selected() override;
    void showOrHideAllSpecificGeos(bool setToVisible, GeoTypeShortcuts mode) override;
    void invisibility_change(bool invisible);
    void setHideDipDataMarkers(bool hide);
    void stereo_value(int value);
    // The stereo options and offsets only redraw; the geometry follows the
    // preferences and the slider.
    void stereo_option(int option);
    void stereo_anti_aliasing(bool on);
    void increase_stereo_offset();
    void default_stereo_offset();
    void decrease_stereo_offset();
    void zero_offset_minus();
    void zero_offset_default();
    void zero_offset_plus();
    void onAutoSpinDirectionChanged(int direction);
    void onAutoSpinSpeedChanged(int speed);
    void write_osg_to_ascii();
    void onZoomToSelectedObjectsActivated(bool on);
    void boundingbox_style(int style);
    void surveybox_style(int style);
    void boundingbox_toggle(bool on);
    void surveybox_toggle(bool on);
    void gridline_toggle(bool on);
    void slot_utm_grid_settings_changed();
    void slot_survey_grid_settings_changed();
    void slot_bounding_box_depth_setting_changed();
    void slot_active_survey_changed();
    void slot_show_utm_min_corner(bool min_active);
    void slot_show_survey_min_corner(bool min_active);
    void toggle_utm_corner_indicator(bool on);
    void toggle_survey_corner_indicator(bool on);
    void activateClippingPlane(bool on, bool selectedClipping = false);
    void activateInteractiveClippingPlane(QPointF xy_pos, double rot_angle, bool on, bool selectedClipping);
    void nearClipPlane(int percent);
    void interactiveClipPlane(const model::Point3<double>& point, double strikeAngle, double azimuthAngle);
    void switchToSelectiveClipping(bool selectiveClippingOn);
    void updateSelectedClippingGroup(osg::Group* node, bool addToGroup);
    void handle_message(model::SelectionMessage& message);
    void handle_message(model::SelectionPartMessage& message);
    void handle_message(housekeeping::DocumentMessage& message);
    void handle_message(docview::gui::CoCursorMessage& message);
    void handle_message(model::SelectionSetMessage& message);
    void handle_message(model::ModelMessage& message);
    void handle_message(docview::gui::ViewMessage& message) override;

protected:
    void init_view() override;
    virtual void init_view_viewer();
    void closeEvent(QCloseEvent* event) override;
    void showHideToggleSelected(bool show, bool toggle) override;
    // Sends the type-5 view message for the geos; empty lists only when
    // always is set.
    void report_visibility(const QList<model::GeoId>& geos, bool always);
    virtual void update_viewbar_from_selection() {}

    class OSGClippingUpdateCallback;

    // Builds the clip transform, node and plane under the chosen group.
    void attach_clipping(bool selectedClipping);
    void detach_clipping(bool selectedClipping);
    // (z0 - 1.2 r) + 2.4 r / 100 x percent over the scene's bounding sphere.
    float clip_position_for(int percent) const;

    std::unique_ptr<BoundingBoxRendererOSG> m_bbox_renderer_osg;
    bool m_bbox_dirty = false;
    bool m_bbox_build_labels = true;
    std::unique_ptr<BoundingBoxRendererOSG> m_surveybox_renderer_osg;
    bool m_surveybox_dirty = false;
    bool m_surveybox_build_labels = true;
    bool m_bbox_saved_settings_applied = false;
    bool m_surveybox_saved_settings_applied = false;
    // A widget of the main window's status bar; the window owns it.
    QWidget* m_p_coordinates_status = nullptr;
    std::map<int, int> m_texture_assignments;
    bool m_selective_clipping = false;
    bool m_clipping_active = false;
    bool m_interactive_clipping_active = false;
    float m_clip_position = 0.0f;
    osg::ref_ptr<osg::MatrixTransform> m_clip_transform;
    osg::ref_ptr<osg::ClipNode> m_clip_node;
    osg::ref_ptr<osg::ClipPlane> m_clip_plane;
    osg::ref_ptr<osg::Uniform> m_clip_uniform;
    osg::ref_ptr<osg::Uniform> m_selected_clip_uniform;
    osg::ref_ptr<osg::Group> m_selected_clipping_group;
    std::array<osg::ref_ptr<osg::Group>, 3> m_root_groups;
    std::map<model::GeoId, std::shared_ptr<render::OSGGeoViewItem>> m_section_plane_items;
    double m_stereo_factor = 1.0;
    bool m_hide_dip_data_markers = false;
    int m_near_clip_percent = 0;
    model::GeoId m_legend_geo;
    std::vector<model::GeoId> m_pending_sections;
    bool m_legend_refresh_pending = false;
    bool m_rendered = false;
    bool m_zoom_to_selection = false;
    bool m_closing = false;
    bool m_elevation = true;
    bool m_perspective = true;

private:
    // Whether the item's node may be attached: a geo item whose geo the
    // view and the model still hold, or a free item.
    bool still_shown(const render::OSGGeoViewItem& item) const;
};

} // namespace nquarex::vedra::vedra3d
