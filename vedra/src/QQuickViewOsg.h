#pragma once

#include <osg/ref_ptr>

#include <QQuickView>
#include <QSurfaceFormat>

#include <atomic>

class QImage;
class QTimer;

namespace osgViewer {
class GraphicsWindow;
}

namespace nquarex::vedra {

class GLRender;
class OSGPoster;
class OSGRKXViewer;

// The Qt Quick window of one 3D viewer. The OSG frame is drawn into its
// context just before Qt Quick draws the QML scene, so QML items lie on top.
// Input that no QML item takes goes on to the viewer widget; dropped model
// files go to the viewer's view.
class QQuickViewOsg : public QQuickView
{
    Q_OBJECT

public:
    QQuickViewOsg(OSGRKXViewer* viewer, QSurfaceFormat& format);
    ~QQuickViewOsg() override;

    void setContextProperty(const QString& name, QObject* value);
    void setContextProperty(const QString& name, const QVariant& value);
    void setMainQmlFile(const QString& path);
    void showExpanded() { show(); }
    OSGRKXViewer* viewer() const { return m_viewer; }
    // The next frame is also captured at scale times the window size; the
    // picture arrives with screenshotTaken.
    void requestScreenshot(double scale);

signals:
    void resized();
    // The receiver owns the image.
    void screenshotTaken(QImage* screenshot);
    void preRender();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    template<class Event>
    void forward(Event* e);

    GLRender* m_render;
    OSGRKXViewer* m_viewer;
};

// Drives the frames of one window: a 16 ms tick on the GUI thread processes
// the OSG events and asks Qt Quick for a frame only when one is needed; the
// frame itself is drawn in Qt Quick's render pass, under the frame lock.
class GLRender : public QObject
{
    Q_OBJECT

public:
    GLRender(QQuickViewOsg* window, osgViewer::GraphicsWindow* graphicsWindow);
    ~GLRender() override;

    osgViewer::GraphicsWindow* graphicsWindow() const;
    // Frames drawn so far by this window.
    int framesDrawn() const { return m_frames; }
    // Replaces a request still pending.
    void requestScreenshot(double scale);

public slots:
    // Render pass of the window, its context current.
    void render();
    // The redraw tick.
    void onRedraw();

private:
    void paint();
    void setupOSG();
    // Draws one frame through the armed poster and hands its picture on.
    void takeScreenshot();

    QQuickViewOsg* m_window;
    bool m_osg_ready = false;
    osg::ref_ptr<osgViewer::GraphicsWindow> m_graphics_window;
    osg::ref_ptr<OSGPoster> m_poster;
    QTimer* m_redraw_timer;
    // The pending request, written and read under the frame lock.
    QImage* m_screenshot = nullptr;
    double m_screenshot_scale = 1.0;
    // Counted on the render thread, read on the GUI thread.
    std::atomic<int> m_frames{0};
};

} // namespace nquarex::vedra
