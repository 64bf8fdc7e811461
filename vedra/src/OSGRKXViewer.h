#pragma once

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/QuickHelpSection.h"
#include "model/inc/GeoId.h"
#include "vedra/src/OSGRKManipulator.h"
#include "vedra/src/PickDetail.h"

#include <osg/BoundingBox>
#include <osg/BoundingSphere>
#include <osg/Matrixd>
#include <osg/Quat>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSurfaceFormat>
#include <QElapsedTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QImage;
class QInputEvent;

namespace osg {
class Camera;
class ClipPlane;
class DisplaySettings;
class Geode;
class Geometry;
class Group;
class Light;
class LightSource;
class Node;
class PositionAttitudeTransform;
class Uniform;
} // namespace osg
namespace osgViewer {
class GraphicsWindow;
class GraphicsWindowEmbedded;
class View;
} // namespace osgViewer
namespace osgEarth {
class MapNode;
class PhongLightingEffect;
} // namespace osgEarth
namespace nquarex::docview {
class AbstractView;
}
namespace nquarex::housekeeping {
class AbstractQuickHelpEntry;
}

namespace nquarex::vedra {

class AxisCrossTransform;
class QQuickViewOsg;
struct LightSettings;
struct osgIntersection;

// The widget through which a 3D view shows its scene. It hosts a Qt Quick
// window (drawn on demand through the composite viewer shared by all
// viewers), owns one OSG view with its master camera, camera manipulator and
// embedded graphics window, and builds the fixed top of the scene graph (the
// root light source, the axis-cross and HUD cameras, the light marker) into
// which the view plugs its own root with setRoot. It turns Qt input into
// camera motion and hands it to the active tool first, runs the outline draw
// modes and the seek mode, picks, and lights the scene.
//
// Registered with the viewer manager from construction to destruction. GUI
// thread only; scene and camera changes hold the frame lock because frames
// are drawn on Qt Quick's render thread.
class OSGRKXViewer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject* showTBController READ showTBController WRITE setShowTBController NOTIFY
            showTBControllerChanged)

public:
    // Input modes.
    enum Mode : int {
        MODE_NONE = 0,
        MODE_RECT = 1,
        MODE_ORIENTATED_RECT = 2,
        MODE_LOOP = 3,
        MODE_LEFT_PRESSED = 4,
        MODE_SEEK = 5,
    };
    // The OSG button numbers that select the manipulator's pan, zoom and
    // rotate handlers.
    enum ButtonMode : int {
        NO_BUTTON = 0,
        PAN_BUTTON = 1,
        ZOOM_BUTTON = 2,
        ROTATE_BUTTON = 3,
    };

    // The Qt parent is view; parent is not used. format is the surface
    // format of the Qt Quick window.
    OSGRKXViewer(docview::AbstractView* view, QWidget* parent, QSurfaceFormat& format);
    ~OSGRKXViewer() override;

    osg::Node* osgRoot() const;
    osg::Group* osgActualRoot() const;
    osgViewer::View* osgView() const;
    osgViewer::GraphicsWindowEmbedded* graphicsWindow() const;
    QQuickViewOsg* quickView() const { return m_quick_view; }
    docview::AbstractView* view() const { return m_view; }
    osg::Camera* getCamera() const;
    OSGRKManipulator* getCameraManipulator() const { return m_manipulator; }
    osg::DisplaySettings* getDisplaySettings() const;
    QSize minimumSizeHint() const override { return QSize(50, 50); }

    // Installs the view's scene root at the top of the scene, drawn in bin 3;
    // null removes the previous root.
    void setRoot(osg::ref_ptr<osg::Node> root);
    // Asks for a frame; cheap, any number of times.
    void scheduleRedraw();
    // Takes the background colour and the axis cross again and repaints.
    virtual void update();
    // Reports the new size in device pixels to the graphics window.
    virtual void resizeGL(int width, int height);
    virtual bool image_to_file(const QString&) { return false; }
    // Starts a snapshot of the scene at scale times the window size, framed
    // by the bottom and right legends (either may be null). The view gets
    // the picture through updatePrintPreview and imageReady.
    virtual void requestImage(float scale, QPixmap bottom, QPixmap right);

    // The button over the picture that brings hidden tool bars back. The
    // controller must be a QmlButtonController; the viewer owns it.
    QObject* showTBController() const { return m_show_tb_controller.get(); }
    void setShowTBController(QObject* controller);
    void addOverlayWidget(QWidget* widget);
    void removeOverlayWidget(QWidget* widget);
    void showOverlayWidget(QWidget* widget, bool show);
    bool isOverlayWidgetShown(QWidget* widget) const;
    void moveOverlayWidget(QWidget* widget, QPoint position);
    void resizeOverlayWidget(QWidget* widget, QSize size);

    // Whether the axis cross is shown.
    bool feedback_visibility() const { return m_feedback_visible; }
    void feedback_visibility(bool on);
    // The view was activated or deactivated: shows or hides the quick help.
    void handleActivated(bool active);

    // Records what the graphics driver offers (versions, shader stages,
    // texture limits) in the application manager, the texture manager and
    // the log. Needs a current OpenGL context; window null stands for the
    // current context of another OpenGL view. Marks the test done once a
    // version was found.
    static void _openGLTest(osgViewer::GraphicsWindow* window);

    // Model bounds relative to the model offset, invalid until the view sets
    // them; the manipulator fits and limits the camera by them.
    const osg::BoundingBoxImpl<osg::Vec3f>& getModelBounds() const { return m_model_bounds; }
    void setModelBounds(const osg::BoundingBoxImpl<osg::Vec3f>& bounds) { m_model_bounds = bounds; }
    // x min, y min, z min, x max, y max, z max.
    void setModelBounds(const float bounds[6]);
    // The model offset of the view's document.
    osg::Vec3d modelOffset() const;
    double getZExaggeration() const { return m_z_exaggeration; }
    void setZExaggeration(double exaggeration);
    // Kept for picking only; not owned; null clears it.
    void setClipPlane(osg::ClipPlane* plane) { m_clip_plane = plane; }
    osg::ClipPlane* clipPlane() const { return m_clip_plane; }

    // Draw modes. A start is refused (false) while another outline runs.
    bool start_rect_draw_mode();
    bool start_loop_draw_mode();
    bool start_orientated_rect_draw_mode();
    // Makes the next rectangle a zoom rectangle (a setter).
    void isRectZooming(bool on) { m_rect_zooming = on; }
    bool rectZooming() const { return m_rect_zooming; }
    Mode drawMode() const { return m_draw_mode; }
    // Leaves any draw mode and tells the presentation that it ended.
    void reset_draw_mode();
    // The outline being drawn, in HUD pixels (origin lower left); null
    // outside the draw modes.
    osg::Geometry* drawGeometry() const { return m_draw_geometry.get(); }

    // Picking. (x, y) in widget pixels, origin top left. objectType is a
    // code of the selection's object-type filter; 0 and 17 admit all.
    // Repeated picks at one place step through the overlapping candidates.
    bool pick(int x, int y, int objectType, PickDetail& detail, bool liberal, bool forceClosest);
    void invalidateCachedPickingData();
    bool get_pickdetails(const osgIntersection& hit, PickDetail& detail);
    void getPickDetailsAndDist(const osgIntersection& hit, PickDetail& detail, double& distance);
    bool isPickPointNotClipped(PickDetail& detail);
    bool isPickedDipDataType(int objectType, PickDetail& detail);
    model::GeoId get_geo_from_path(std::vector<osg::Node*> path);
    // The number of candidates of the last computed pick.
    std::size_t pickCandidateCount() const { return m_picked_cache.size(); }

    // Lighting. The viewer keeps its own settings; setLightSettings copies
    // the given ones (null re-applies the current ones).
    const std::shared_ptr<LightSettings>& lightSettings() const { return m_light_settings; }
    void setLightSettings(const LightSettings* settings);
    // Places the scene light and the light marker.
    void updateLighting();
    osg::Light* sceneLight() const { return m_scene_light.get(); }
    osg::PositionAttitudeTransform* lightIndicator() const { return m_light_indicator.get(); }

    osg::Camera* axisCrossCamera() const { return m_axis_cross_camera.get(); }
    osg::Camera* hudCamera() const { return m_hud_camera.get(); }

    // Called by the manipulator when a path animation ends or is stopped.
    void notifyAnimationEnd();
    bool isHomeSet() const { return m_home_set; }
    // The scale of the last requested snapshot.
    float snapshotScale() const { return m_snapshot_scale; }
    bool isMapMode() const { return m_map_mode; }
    // Map mode: an orthographic view straight down with north up, in which
    // the view cannot be tilted; off returns to the perspective camera.
    void setMapMode(bool on);

    // The spinning globe of the axis-cross corner, drawn while map tiles
    // load. The caller hangs it in the scene.
    osg::Node* createOsgEarthActivityIndicator();
    osg::PositionAttitudeTransform* activityIndicator() const { return m_activity_indicator.get(); }
    // Earth map: the requests of the map-layer render items.
    void requestUpdateEarthMap();
    // Only stores the flag; updateEarthMapVisibility applies it.
    void setEarthMapVisibility(bool visible) { m_earth_map_visible = visible; }
    // Shows the map node when the flag says so; without an elevation layer
    // among the view's map layers the flag follows the image layers.
    void updateEarthMapVisibility();
    osgEarth::MapNode* mapNode() const;
    osg::PositionAttitudeTransform* earthMapHolder() const { return m_earth_map_transform.get(); }
    bool earthMapVisibility() const { return m_earth_map_visible; }
    float earthMapTransparency() const { return m_earth_map_transparency; }
    // 0 opaque .. 1 invisible.
    void updateEarthMapTransparency(float transparency);
    osg::Uniform* terrainOpacity() const { return m_terrain_opacity.get(); }

    // Quick-help entries with the viewer as parent, attached and invisible.
    housekeeping::AbstractQuickHelpEntry* createQuickHelpKeySequenceEntry(
        const QKeySequence& keys, const QString& text, const housekeeping::QuickHelpSection& section);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseButtonEntry(
        Qt::MouseButton button, const QString& text, const housekeeping::QuickHelpSection& section);
    housekeeping::AbstractQuickHelpEntry* createQuickHelpMouseWheelEntry(
        housekeeping::MouseWheelDelta delta, const QString& text, const housekeeping::QuickHelpSection& section);
    const QList<housekeeping::AbstractQuickHelpEntry*>& keyHelp() const { return m_key_help; }
    const std::map<housekeeping::MouseMode, QList<housekeeping::AbstractQuickHelpEntry*>>& mouseModeHelp() const
    {
        return m_mouse_mode_help;
    }

    // The modifier mask of OSG events for Qt modifiers.
    static int osgModifierMask(Qt::KeyboardModifiers modifiers);
    // The OSG key symbol of a Qt key; other keys as the first Latin-1 byte
    // of text (0 for none).
    static int osgKey(int qtKey, const QString& text);

signals:
    void zoom_rect_signal(const QRect& rect);
    void seek_mode(bool on);
    void update_earth_map_signal();
    void lighting_changed_signal(int mode);
    void animationHasBeenStopped();
    void cameraUpdated(osg::Vec3d focusPoint, osg::Quat orientation, double distance);
    void cameraUpdatedByManipulator();
    void showTBControllerChanged(QObject* controller);

public slots:
    void onCameraUpdatedByManipulator();
    void stop_animating();
    void set_camera(const osg::Vec3f& axis, float angle, const osg::Vec3f& eye, float distance);
    void rotate_north(float angle = 30.0f, bool isAutoRepeat = false);
    void rotate_east(float angle = 30.0f, bool isAutoRepeat = false);
    void rotate_south(float angle = 30.0f, bool isAutoRepeat = false);
    void rotate_west(float angle = 30.0f, bool isAutoRepeat = false);
    void north();
    void east();
    void south();
    void west();
    void map_view();
    void spinUp();
    void spinDown();
    void spinLeft();
    void spinRight();
    void spin(OSGRKManipulator::SpinDirection direction);
    void viewAll(float time = 0.35f);
    void viewAll(const osg::BoundingSphere& sphere, float time = 0.35f);
    void zoom(const QRect& rect);
    void zoom_in();
    void zoom_out();
    void viewallbuttonClicked();
    void seekbuttonClicked(bool on);
    void zoomselectedbuttonClicked();
    void toggle_fullscreen();
    // Perspective: vertical field of view m_fov, near 2, far 20000, depth
    // bias multiplier 0.01.
    void setStandardPerspectiveCamera();
    // Orthographic with the height the perspective shows at the viewing
    // distance; depth bias multiplier 0.001.
    void setStandardOrthoCamera();
    void setStandardProjectionForCurrentMode();
    void perspective_camera(bool on);
    bool isUsingPerspectiveCamera() const { return m_use_perspective; }
    double perspectiveFOV() const { return m_fov; }
    void lightingModeChanged(int mode);
    // Takes ownership of the picture and composes it with the legends.
    void viewSnapshotTaken(QImage* image);
    void onShowTBClicked();
    void onIgnoreMousePress();
    void onResetIgnoreMousePress();

protected slots:
    void updateEarthMap();
    // Lays the picture out again when the main window moved to a screen of
    // another pixel ratio.
    void onMainWindowMoved();
    void onMouseButtonsPreferencesChanged(const housekeeping::MouseMode& preset);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    virtual void setSeekMode(bool on);

    ButtonMode button(Qt::MouseButton qtButton) const;
    void setKeyboardModifiers(QInputEvent* e);
    bool start_loop_draw_mode(const std::string& name, Mode mode, bool rectZooming);
    void addOsgEarthIntersections(const osgIntersection& hit, double distance);

private:
    void init(QSurfaceFormat& format);
    void applyBackground();
    // Width over height of the view in device pixels; 1 for an empty view.
    double aspectRatio() const;
    void setBiasMultiplier(float multiplier);
    void buildQuickHelp();
    void buildLightIndicator();
    bool setupAxisCrossCamera();
    bool setupLoopSelectHUDCamera();
    osg::Geode* createAxisCrossGeometry();
    void build_loop_geom(QMouseEvent* e);
    void cancelZoomRect();
    void resetOSGEventQueue();
    // Ends the running camera animation (and the OSG side's held buttons).
    void endAnimation();
    void setPartMode(bool on);
    bool partMode() const;
    void compassView(const osg::Vec3f& direction, const osg::Quat& rotation);
    void rotateAbout(int rowIndex, float angle, bool isAutoRepeat);
    osg::Node* get_geo_root_from_path(const std::vector<osg::Node*>& path) const;
    bool isGeoInPickedList(model::GeoId id) const;
    void insertPickCandidate(double distance, const PickDetail& detail, double factor);

    std::shared_ptr<QObject> m_show_tb_controller;
    QWidget* m_quick_container = nullptr;
    docview::AbstractView* m_view;
    osg::ref_ptr<osg::Node> m_osg_root;
    osg::ref_ptr<osg::LightSource> m_actual_root;
    osg::BoundingBoxImpl<osg::Vec3f> m_model_bounds{1, 1, 1, -1, -1, -1};
    osg::ref_ptr<AxisCrossTransform> m_axis_cross_transform;
    osg::ref_ptr<osg::Geode> m_axis_cross_geode;
    osg::ref_ptr<osgViewer::View> m_osg_view;
    // Kept alive by the OSG view.
    OSGRKManipulator* m_manipulator = nullptr;
    osg::ref_ptr<osg::Camera> m_camera;
    osg::ref_ptr<osg::Camera> m_axis_cross_camera;
    osg::ref_ptr<osg::Camera> m_hud_camera;
    osg::ref_ptr<osg::Group> m_hud_group;
    osg::ClipPlane* m_clip_plane = nullptr;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_earth_map_transform;
    osg::ref_ptr<osgEarth::MapNode> m_map_node;
    osg::ref_ptr<osgEarth::PhongLightingEffect> m_earth_lighting;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_activity_indicator;
    float m_earth_map_transparency = 0.0f;
    bool m_earth_map_visible = true;
    osg::ref_ptr<osg::Uniform> m_terrain_opacity;
    osg::ref_ptr<osg::DisplaySettings> m_display_settings;
    // Invalid when the press was taken by a tool.
    QElapsedTimer m_press_time;
    QPoint m_press_pos;
    Mode m_draw_mode = MODE_NONE;
    double m_z_exaggeration = 1.0;
    std::shared_ptr<LightSettings> m_light_settings;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_light_indicator;
    osg::ref_ptr<osg::Geometry> m_light_indicator_sphere;
    osg::ref_ptr<osg::Light> m_scene_light;
    double m_pixel_ratio;
    bool m_feedback_visible = true;
    bool m_rect_zooming = false;
    int m_click_count = 0;
    osg::ref_ptr<osg::Geode> m_draw_geode;
    osg::ref_ptr<osg::Geometry> m_draw_geometry;
    bool m_use_perspective = true;
    double m_fov = 30.0;
    bool m_camera_busy = false;
    bool m_map_mode = false;
    bool m_home_set = false;
    QPixmap m_bottom_legend;
    QPixmap m_right_legend;
    float m_snapshot_scale = 1.0f;
    std::multimap<double, PickDetail> m_picked_cache;
    std::multimap<double, PickDetail>::iterator m_picked_cache_pos;
    int m_last_pick_x = 2147483647;
    int m_last_pick_y = 2147483647;
    osg::Matrixd m_pick_matrix;
    bool m_pick_cache_valid = false;
    bool m_ignore_mouse_press = false;
    QQuickViewOsg* m_quick_view = nullptr;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> m_graphics_window;
    std::map<housekeeping::MouseMode, QList<housekeeping::AbstractQuickHelpEntry*>> m_mouse_mode_help;
    QList<housekeeping::AbstractQuickHelpEntry*> m_key_help;
};

} // namespace nquarex::vedra

// The camera report carries OSG values through queued connections.
Q_DECLARE_METATYPE(osg::Vec3d)
Q_DECLARE_METATYPE(osg::Quat)
