#pragma once

#include "docview/AbstractViewItem.h"
#include "docview/ViewId.h"
#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QPointF>
#include <QWidget>

#include <bitset>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QCursor;
class QDragEnterEvent;
class QDropEvent;
class QImage;
class QInputEvent;
class QMenu;
class QPrinter;

namespace nquarex::model {
class AbstractGeoShape;
class Geo;
class Model;
class SelectionModeMessage;
} // namespace nquarex::model

namespace nquarex::docview {

namespace gui {
class PageSetupOptions;
}

class CameraBookmark;
class Document;
class DocumentContextInformation;

// The kind of a view's vertical axis.
enum ZType : int {
    DEPTH = 0,
    ELEVATION = 1,
    TIME = 2
};

// The base of every view widget: 3D, map, section, web-map and field-image
// views derive from it. A view shows the model of one document, which numbers
// it and keeps it in its view map while it is bound (Document::add_view). The
// base keeps what all views share (identity, number and caption, the stored
// box settings, overlay widgets, the axis lock, the close check, activation,
// dropped model files and the part-selection cursors); everything else is a
// virtual operation of the concrete view. GUI thread only.
class AbstractView : public QWidget
{
    Q_OBJECT

public:
    // The kind of a view, derived from its type key; camera bookmarks keep
    // these numbers.
    enum ViewType : int {
        VIEW_UNKNOWN = 0,
        VIEW_3D = 1,
        VIEW_MAP = 2,
        VIEW_SECTION = 3,
        VIEW_WEB_MAP = 4,
        VIEW_FIELD_IMAGE = 5
    };

    // Stored settings of the view's box or of its survey box. The extent
    // values are kept in the order the setters receive them.
    struct BoundingBox {
        bool set = false;
        double extent[6] = {0, 0, 0, 0, 0, 0};
        double spacing[3] = {0, 0, 0};
        bool visible = true;
        // Bit 0: labels shown; bit 1: grid shown.
        std::bitset<4> style {3};
        bool directions = false;
    };

    AbstractView(const AbstractView&) = delete;
    AbstractView& operator=(const AbstractView&) = delete;
    // A bound view announces itself closed and leaves its document.
    ~AbstractView() override;

    // The bound document, or null.
    Document* document() const { return m_document; }
    // Binds the view (numbering and captioning it) or, with null, unbinds it.
    void document(Document* doc);
    // The bound document's model; a failed check without a document.
    model::Model& model();
    const model::Model& model() const;
    const model::Point3<double>& model_offset() const;

    const ViewId& id() const { return m_id; }
    std::uint64_t document_view_num() const { return m_view_num; }
    void document_view_num(std::uint64_t number) { m_view_num = number; }
    const std::string& caption() const { return m_caption; }
    // Stores the caption and shows it as the window title.
    void caption(const std::string& text);
    const std::string& property_name() const { return m_property_name; }
    void property_name(const std::string& name) { m_property_name = name; }
    ViewType viewType() const;

    const BoundingBox& bounding_box() const { return m_bounding_box; }
    bool bounding_box_set() const { return m_bounding_box.set; }
    const BoundingBox& survey_bounding_box() const { return m_survey_bounding_box; }
    bool survey_bounding_box_set() const { return m_survey_bounding_box.set; }
    // Extent and spacings only; visibility, style and directions stay.
    void survey_bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz);

    bool axisLocked() const { return m_axis_locked; }
    bool isClosing() const { return m_closing; }
    const model::GeoId& snapshot_id() const { return m_snapshot_id; }
    void set_snapshot_id(const model::GeoId& id) { m_snapshot_id = id; }

    // Builds the view's contents and subscribes it to selection-mode changes.
    void initialise_view();
    // Whether Alt is held: for mouse events the application's Alt modifier.
    static bool isAltPressed(QInputEvent* event);

    virtual void setup_interactive_view() { }
    virtual void buildContextMenu(const DocumentContextInformation&, QMenu&) { }
    virtual std::string guideLineSetName() const { return "_GuideLines"; }
    // Refuses while the document is busy; the last view asks the document.
    virtual bool canClose() const;
    // The widget on which the view shows its cursor.
    virtual QWidget* viewport() = 0;
    virtual void set_caption() { }
    virtual void update(const model::GeoId& id, AbstractViewItem::UpdateReason reason) = 0;
    // Captions the view "<short title> (<number>)".
    virtual void update(bool force);
    // Brings the view's window (or MDI sub-window) forward with the focus.
    virtual void activated();
    virtual void deactivated() { }
    virtual bool isValid() const { return m_document != nullptr; }
    virtual bool isThisSectionView(const model::GeoId&) const { return false; }
    virtual void updateTimeDepth() { }
    virtual std::uint64_t items_in_view() const = 0;
    virtual std::shared_ptr<AbstractViewItem> get_view_item(const model::GeoId& id) = 0;
    virtual std::shared_ptr<AbstractViewItem> get_view_item(std::uint64_t index) = 0;
    virtual std::shared_ptr<AbstractViewItem> create_view_item(std::shared_ptr<model::AbstractGeoShape> shape) = 0;
    virtual bool show(std::shared_ptr<AbstractViewItem> item, bool visible) = 0;
    virtual void update_view_item(std::shared_ptr<AbstractViewItem> item, bool lockAxis) = 0;
    virtual void remove_view_item(std::shared_ptr<AbstractViewItem> item) = 0;
    virtual void remove_single_view_item(std::shared_ptr<AbstractViewItem> item);
    virtual void finish_remove_single_view_item() { }
    virtual void set_view_item(const model::GeoId& id, const AbstractViewItem* item) = 0;
    virtual void updateDoglegPolygonDisplaySettings(const std::set<model::GeoId>&) { }
    virtual bool is_visible(const model::GeoId&) const { return false; }
    virtual bool is_visible_set(const model::GeoId&) const { return false; }
    virtual void render_all() { }
    virtual bool renderManagerIdle() const { return true; }
    virtual bool hideDipDataMarkers() { return true; }
    virtual bool print(QPrinter* printer, gui::PageSetupOptions& options) = 0;
    virtual void copyToClipBoard(gui::PageSetupOptions&) { }
    virtual void save_to_emf(gui::PageSetupOptions&, const QString&) { }
    virtual QImage* image(float scale) = 0;
    virtual void requestImage(float) { }
    virtual bool imageSnapshotScaleable() = 0;
    // Hands the dropped file URLs to the import framework.
    virtual void dropped(std::vector<std::string>& urls);
    virtual void setCursorInView(const QCursor& cursor);
    virtual void examineSelection() { }
    virtual bool hasSelection() { return false; }
    virtual void initSeekMode() { }
    virtual void setTextureObject(int, int) { }
    virtual void unSetTextureObject(int, int) { }
    virtual model::GeoId imageOverlayingObject(const model::GeoId&) const { return model::GeoId(); }
    virtual std::set<model::GeoId> surfacesOverlayedByImage(const model::GeoId&) const { return {}; }
    // The geo's shape that fits the view kind; null for other kinds.
    virtual std::shared_ptr<model::AbstractGeoShape> shape(std::shared_ptr<model::Geo> geo);
    // Carries an edit of the map or section shape back to the 3D shape.
    virtual void updateShape(std::shared_ptr<model::Geo> geo);
    // Overlay widgets lie over the view; the widgets must not be null.
    virtual void addOverlayWidget(QWidget* widget);
    // Takes the widget off the view without deleting it.
    virtual void removeOverlayWidget(QWidget* widget);
    virtual void moveOverlayWidget(QWidget* widget, QPoint point);
    virtual void resizeOverlayWidget(QWidget* widget, QSize size);
    virtual void showOverlayWidget(QWidget* widget, bool show);
    virtual bool isOverlayWidgetShown(QWidget* widget);
    virtual bool multipleSectionsInView() { return false; }
    // Six extent values, then the grid spacings along x, y and z.
    virtual void bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz);
    virtual void bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz, bool visible, std::uint64_t style, bool directions);
    virtual void survey_bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz, bool visible, std::uint64_t style, bool directions);
    virtual void lockAxis() { m_axis_locked = true; }
    virtual void unlockAxis() { m_axis_locked = false; }
    // The view's type key, as its launcher is registered.
    virtual std::string view_type() = 0;
    virtual void setZType(const ZType& type) = 0;
    virtual ZType zType() = 0;
    // "elevation", "depth", or "time" for any other kind.
    virtual std::string z_type() const;
    virtual void setDefaultElevationDepthSetting() { }
    virtual bool isElevationSet() const { return true; }
    virtual void z_exaggeration(float exaggeration) = 0;
    virtual float z_exaggeration() const = 0;
    virtual bool is_section_view() const { return m_section_view; }
    virtual void set_section_view(bool on) { m_section_view = on; }
    virtual unsigned char* pointSymbolBitmap(const int& symbol, int& width, int& height) = 0;
    virtual bool can_view_sidebar_frame() const { return true; }
    virtual bool showProjectionLines() { return false; }
    virtual void showQuarexNavigatorWidget(bool) { }
    virtual bool getCameraBookmark(CameraBookmark&, QPointF, double) { return false; }
    virtual bool getCameraBookmark(CameraBookmark&) { return false; }
    virtual bool setCameraBookmark(const CameraBookmark&) { return false; }
    virtual void addRectangleNavigator(const CameraBookmark&) { }
    virtual void removeRectangleNavigator(std::uint64_t) { }
    virtual void cleanToolbarUi() { }
    virtual bool navigatorIsVisible() { return false; }
    virtual void updateNavigator(bool) { }
    virtual void updatePrintPreview(const QImage&) { }

public slots:
    virtual void select_all() = 0;
    virtual void select_invert() = 0;
    virtual void copy_to_clipboard() = 0;

signals:
    void viewedMapAreaUpdated(QRectF area);
    void imageReady(const QImage& image);

protected slots:
    // Follows part selection with the vertex, face or cell cursor.
    virtual void handle_message(model::SelectionModeMessage& message);

protected:
    AbstractView(Document* document, QWidget* parent);

    // Builds the view's contents; called by initialise_view.
    virtual void init_view() = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    bool boundingbox_visibility() const { return m_bounding_box.visible; }
    bool surveybox_visibility() const { return m_survey_bounding_box.visible; }
    void update_bounding_box_settings(bool grid, bool labels, bool directions, bool visible);
    void update_bounding_box_visiblity(bool visible);
    void update_bounding_box_grid_spacing(double dx, double dy, double dz);
    void update_survey_bounding_box_settings(bool grid, bool labels, bool directions, bool visible);
    void update_survey_bounding_box_visiblity(bool visible);
    void update_survey_bounding_box_grid_spacing(double dx, double dy, double dz);

private:
    // Leaves the bound document: announces the view closed and takes it out
    // of the document's map.
    void leave_document();

    bool m_closing = false;
    model::GeoId m_snapshot_id;
    Document* m_document = nullptr;
    std::string m_property_name {"elevation"};
    std::string m_caption;
    std::string m_spare_text;
    ViewId m_id;
    std::uint64_t m_view_num = 0;
    BoundingBox m_bounding_box;
    BoundingBox m_survey_bounding_box;
    bool m_section_view = false;
    bool m_axis_locked = false;
};

} // namespace nquarex::docview
