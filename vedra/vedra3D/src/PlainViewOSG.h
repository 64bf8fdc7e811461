#pragma once

#include "vedra/vedra3D/src/AbstractGeoView.h"

#include <osg/PositionAttitudeTransform>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <set>

namespace osg {
class Camera;
class Group;
class Uniform;
} // namespace osg

class QColormapWidget;

namespace rkBase {
class UnitManager;
}
class QPrinter;

namespace nquarex::vedra {
class OSGRKXViewer;
}

namespace nquarex::vedra::vedra3d {

// The base of every 3D view of a document: the view's widget form, the
// viewer widget that shows the scene, and the two top nodes of the scene:
// "rootPAT", which scales z by the vertical exaggeration, and below it the
// group "root" that holds everything the views draw. Subclasses put their
// content below root(). GUI thread only; scene changes hold the composite
// viewer's frame lock.
class PlainViewOSG : public AbstractGeoView
{
    Q_OBJECT

public:
    // The top node of the view's scene; it publishes the camera's view
    // matrix and its inverse as uniforms on every cull traversal, for the
    // shaders that work in eye space.
    class RootPat : public osg::PositionAttitudeTransform
    {
    public:
        RootPat() = default;
        void traverse(osg::NodeVisitor& visitor) override;

        osg::ref_ptr<osg::Camera> m_camera;

    protected:
        ~RootPat() override;
    };

    // The state of a picture of the view under way: what a clipboard copy
    // hid and unselected, the title, and the last picture.
    struct SnapshotRequest {
        QList<model::GeoId> objects_to_show;
        QList<model::GeoId> objects_to_select;
        PlainViewOSG* view = nullptr;
        bool objects_hidden = false;
        bool show_title = false;
        QString title;
        bool compose_title = false;
        QImage image;
        QPrinter* printer = nullptr;
    };

    PlainViewOSG(docview::Document* document, QWidget* parent);
    ~PlainViewOSG() override;

    virtual void setupRootNodeState();
    OSGRKXViewer* viewer() const { return m_p_viewer; }
    QWidget* viewport() override;
    osg::ref_ptr<osg::Group> root() const { return m_root; }
    osg::ref_ptr<RootPat> rootPat() const { return m_p_root_pat; }
    osg::Vec3d cameraPosition() const;
    // Places the camera at eye, turned about axis by angle (radians), with
    // its focus the distance in front of it. Cancels a pending fit.
    void setCamera(const osg::Vec3f& axis, float angle, const osg::Vec3f& eye, float distance);

    void z_exaggeration(float exaggeration) override;
    float z_exaggeration() const override { return static_cast<float>(m_z_exaggeration); }
    docview::ZType zType() override { return isElevationSet() ? docview::ELEVATION : docview::DEPTH; }
    std::string view_type() override { return {}; }

    // Picking: a point under the mouse, or the parts inside a drawn region.
    bool pick(int x, int y, int kind, PickDetail& detail) override;
    bool pickLiberal(int x, int y, int kind, PickDetail& detail);
    using PickableView::pickFaces;
    using PickableView::pickObjects;
    using PickableView::pickPoints;
    model::SelectionItemList pickFaces(const osg::Geometry* region, bool flag, int kind,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode) override;
    model::SelectionItemList pickObjects(const osg::Geometry* region, bool flag, int kind,
        const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode) override;
    model::SelectionItemList pickPoints(
        const osg::Geometry* region, bool flag, int kind, const std::set<model::GeoId>& geos) override;
    void invalidateCachedPickingData() override;

    // The colour legend of the attribute that colours the objects.
    void displayColormapLegend(std::shared_ptr<utilities::Colormap> colormap, int attribute, QString title,
        std::shared_ptr<render::GeoViewItem> item) override;
    void clearColormapLegend() override;
    bool showProjectionLines() override { return m_show_projection_lines; }
    QColormapWidget* horizontalColormap() const { return m_p_colormap_horizontal; }
    QColormapWidget* verticalColormap() const { return m_p_colormap_vertical; }
    QWidget* horizontalLegendArea() const { return m_p_colormap_horizontal_area; }
    QWidget* verticalLegendArea() const { return m_p_colormap_vertical_area; }
    QWidget* stratigraphyArea() const { return m_p_stratigraphy_area; }

    // Pictures arrive asynchronously through imageReady.
    bool imageSnapshotScaleable() override { return true; }
    QImage* image(float) override { return nullptr; }
    void requestImage(float scale) override;
    void updatePrintPreview(const QImage& image) override;
    bool print(QPrinter* printer, docview::gui::PageSetupOptions& options) override;
    void copyToClipBoard(docview::gui::PageSetupOptions& options) override;
    const SnapshotRequest& snapshotRequest() const { return m_snapshot_request; }
    bool copyPending() const { return m_copy_pending; }
    // Fits the camera to the selected objects and parts.
    void examineSelection() override;
    bool hasSelection() override;

public slots:
    bool start_rect_draw_mode() override;
    // The rectangle serves as a zoom rectangle when zoom is set.
    virtual bool start_rect_draw_mode(bool zoom);
    bool start_orientated_rect_draw_mode() override;
    bool start_loop_draw_mode() override;
    void reset_draw_mode() override;
    void copy_to_clipboard() override;
    void onFinishSavingImage(const QImage& image);
    void onDisplayStratigraphyDiagram(bool bShow);
    void onStratigraphySizeUpdated();
    void onShowProjectionLinesToggle(bool show);
    void onColormapHorizontal(bool show);
    void onColormapVertical(bool show);
    void onColormapUnit(Qt::Orientation qOrientation);
    void modifyScreenshotBeforePrint(bool clearPrinter);
    void modifyScreenshotBeforePrint() { modifyScreenshotBeforePrint(true); }

protected slots:
    // Switches the viewer's draw mode from the document's actions.
    void handle_message(model::SelectionModeMessage& message) override;

protected:
    void init_view() override;
    OSGRKXViewer* create_viewer(QWidget* parent);
    void activated() override;
    void deactivated() override;
    // Applies the view background to the form's panels.
    virtual void update();
    // The same, and every item drawn again with the current preferences.
    void update(bool force) override;
    using AbstractGeoView::update;

    void init_colormap(QWidget* container, QColormapWidget* bar, Qt::Orientation orientation);
    void setColormap(std::shared_ptr<utilities::Colormap> colormap, QColormapWidget* bar, const QString& title,
        int attribute, std::shared_ptr<rkBase::UnitManager> units, Qt::Orientation orientation);
    bool legendShowsColormap() const;


    QWidget* m_p_form_frame = nullptr;
    QWidget* m_p_drawing_area = nullptr;
    QWidget* m_p_colormap_horizontal_area = nullptr;
    QWidget* m_p_colormap_vertical_area = nullptr;
    QWidget* m_p_stratigraphy_area = nullptr;
    osg::ref_ptr<RootPat> m_p_root_pat;
    osg::ref_ptr<osg::Uniform> m_p_z_exaggeration_uniform;
    osg::ref_ptr<osg::Group> m_root;
    OSGRKXViewer* m_p_viewer = nullptr;
    double m_z_exaggeration = 1.0;
    QColormapWidget* m_p_colormap_horizontal = nullptr;
    QColormapWidget* m_p_colormap_vertical = nullptr;
    std::shared_ptr<utilities::Colormap> m_current_colormap;
    bool m_show_strat_column = true;
    bool m_show_vertical_cm = false;
    bool m_show_horizontal_cm = true;
    bool m_show_vertical_legend = false;
    bool m_show_projection_lines = false;
    bool m_stereo = false;
    SnapshotRequest m_snapshot_request;
    bool m_copy_pending = false;

private:
    void build_form();
    // Hides what is not selected and starts the picture for the clipboard.
    void start_copy(bool compose_title);
};

} // namespace nquarex::vedra::vedra3d
