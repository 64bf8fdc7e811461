#pragma once

#include <osg/BoundingBox>
#include <osg/Vec3d>
#include <osg/ref_ptr>

#include <QSurfaceFormat>
#include <QWidget>

namespace osg {
class Camera;
class ClipPlane;
class DisplaySettings;
class Group;
class LightSource;
class Node;
class PositionAttitudeTransform;
} // namespace osg
namespace osgViewer {
class GraphicsWindow;
class GraphicsWindowEmbedded;
class View;
} // namespace osgViewer
namespace nquarex::docview {
class AbstractView;
}

namespace nquarex::vedra {

class QQuickViewOsg;

// The widget through which a 3D view shows its scene. It hosts a Qt Quick
// window (drawn on demand through the composite viewer shared by all
// viewers), owns one OSG view with its master camera and embedded graphics
// window, and builds the fixed top of the scene graph into which the view
// plugs its own root with setRoot. Registered with the viewer manager from
// construction to destruction. GUI thread only; scene changes hold the frame
// lock because frames may be drawn on Qt Quick's render thread.
class OSGRKXViewer : public QWidget
{
    Q_OBJECT

public:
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
    osg::DisplaySettings* getDisplaySettings() const;
    QSize minimumSizeHint() const override { return QSize(50, 50); }

    // Installs the view's scene root at the top of the scene, drawn in bin 3;
    // null removes the previous root.
    void setRoot(osg::ref_ptr<osg::Node> root);
    // Asks for a frame; cheap, any number of times.
    void scheduleRedraw();
    // Takes the background colour again and repaints.
    virtual void update();
    // Reports the new size in device pixels to the graphics window.
    virtual void resizeGL(int width, int height);
    virtual bool image_to_file(const QString&) { return false; }

    // Records what the graphics driver offers (versions, shader stages,
    // texture limits) in the application manager, the texture manager and
    // the log. Needs a current OpenGL context; window null stands for the
    // current context of another OpenGL view. Marks the test done once a
    // version was found.
    static void _openGLTest(osgViewer::GraphicsWindow* window);

    // Model bounds of the displayed model, invalid until the view sets them.
    const osg::BoundingBoxImpl<osg::Vec3f>& getModelBounds() const { return m_model_bounds; }
    void setModelBounds(const osg::BoundingBoxImpl<osg::Vec3f>& bounds) { m_model_bounds = bounds; }
    // The model offset of the view's document.
    osg::Vec3d modelOffset() const;
    double getZExaggeration() const { return m_z_exaggeration; }
    void setZExaggeration(double exaggeration) { m_z_exaggeration = exaggeration; }
    // Kept for picking only; not owned.
    void setClipPlane(osg::ClipPlane* plane) { m_clip_plane = plane; }
    osg::ClipPlane* clipPlane() const { return m_clip_plane; }

public slots:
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

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void init(QSurfaceFormat& format);
    void applyBackground();
    // Width over height of the view in device pixels; 1 for an empty view.
    double aspectRatio() const;
    void setBiasMultiplier(float multiplier);

    QWidget* m_quick_container = nullptr;
    docview::AbstractView* m_view;
    osg::ref_ptr<osg::Node> m_osg_root;
    osg::ref_ptr<osg::LightSource> m_actual_root;
    osg::ref_ptr<osgViewer::View> m_osg_view;
    osg::ref_ptr<osg::Camera> m_camera;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_earth_map_transform;
    osg::ref_ptr<osg::DisplaySettings> m_display_settings;
    osg::BoundingBoxImpl<osg::Vec3f> m_model_bounds{1, 1, 1, -1, -1, -1};
    osg::ClipPlane* m_clip_plane = nullptr;
    double m_z_exaggeration = 1.0;
    double m_pixel_ratio;
    bool m_use_perspective = true;
    double m_fov = 30.0;
    QQuickViewOsg* m_quick_view = nullptr;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> m_graphics_window;
};

} // namespace nquarex::vedra
