#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/OSGTextureManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/src/QQuickViewOsg.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/DisplaySettings>
#include <osg/GLExtensions>
#include <osg/LightSource>
#include <osgGA/OrbitManipulator>
#include <osg/PositionAttitudeTransform>
#include <osgDB/DatabasePager>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>
#include <osgViewer/ViewerEventHandlers>

#include <QKeyEvent>
#include <QMutexLocker>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#ifndef GL_MAX_TEXTURE_IMAGE_UNITS
#define GL_MAX_TEXTURE_IMAGE_UNITS 0x8872
#endif
#ifndef GL_MAX_TEXTURE_UNITS
#define GL_MAX_TEXTURE_UNITS 0x84E2
#endif

namespace nquarex::vedra {

OSGRKXViewer::OSGRKXViewer(docview::AbstractView* view, QWidget*, QSurfaceFormat& format)
    : QWidget(view)
    , m_view(view)
    , m_pixel_ratio(devicePixelRatioF())
{
    init(format);
}

OSGRKXViewer::~OSGRKXViewer()
{
    OSGRKXViewerManager::instance().removeView(this);
    if (m_graphics_window.valid() && m_graphics_window->getEventQueue())
        m_graphics_window->getEventQueue()->closeWindow(m_graphics_window->getEventQueue()->getTime());
    if (m_osg_view.valid() && m_osg_view->getDatabasePager())
        m_osg_view->getDatabasePager()->cancel();
}

void OSGRKXViewer::init(QSurfaceFormat& format)
{
    // One set of OpenGL objects for all viewers: later windows share the
    // first viewer's context.
    osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
    traits->x = 0;
    traits->y = 0;
    traits->width = width();
    traits->height = height();
    OSGRKXViewer* first = OSGRKXViewerManager::instance().getFirstWidget();
    if (first && first != this)
        traits->sharedContext = first->graphicsWindow();
    m_graphics_window = new osgViewer::GraphicsWindowEmbedded(traits.get());
    m_osg_view = new osgViewer::View;

    m_quick_view = new QQuickViewOsg(this, format);
    m_quick_view->setContextProperty(QStringLiteral("_OSGRKXViewer"), this);
    m_quick_container = QWidget::createWindowContainer(m_quick_view);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_quick_container);
    setLayout(layout);

    OSGTextureManager::instance();
    const int threads = QThread::idealThreadCount();
    osg::DisplaySettings::instance()->setMinimumNumStencilBits(1);
    osg::DisplaySettings::instance()->setNumOfDatabaseThreadsHint(std::max(2, threads));
    osg::DisplaySettings::instance()->setNumOfHttpDatabaseThreadsHint(std::max(1, threads / 2));

    OSGRKXViewerManager::instance().addView(this);

    m_camera = m_osg_view->getCamera();
    m_camera->setGraphicsContext(m_graphics_window.get());
    m_camera->setViewport(0, 0, static_cast<int>(width() * m_pixel_ratio), static_cast<int>(height() * m_pixel_ratio));
    m_camera->getOrCreateStateSet()->addUniform(
        new osg::Uniform("osg_viewport", osg::Vec4(0, 0, width(), height())));
    m_camera->setProjectionResizePolicy(osg::Camera::FIXED);
    setStandardPerspectiveCamera();
    setMouseTracking(true);
    m_camera->setCullingMode(m_camera->getCullingMode() & ~osg::CullSettings::SMALL_FEATURE_CULLING);
    applyBackground();
    m_camera->setClearMask(m_camera->getClearMask() | GL_STENCIL_BUFFER_BIT);
    m_camera->setClearStencil(0);

    const QByteArray stats = qgetenv("QUAREX_SHOW_3D_STATS");
    if (!stats.isEmpty() && stats != "0")
        m_osg_view->addEventHandler(new osgViewer::StatsHandler);

    m_actual_root = new osg::LightSource;
    m_osg_view->setSceneData(m_actual_root.get());
    m_actual_root->getOrCreateStateSet()->addUniform(new osg::Uniform("u_clip_plane", osg::Vec4(0, 0, 0, 0)));

    m_display_settings = new osg::DisplaySettings;
    m_osg_view->setDisplaySettings(m_display_settings.get());
    OSGRKXWindowingSystem::instance().setWindow(m_graphics_window.get());
    m_earth_map_transform = new osg::PositionAttitudeTransform;
    setAttribute(Qt::WA_AcceptTouchEvents);
}

osg::Node* OSGRKXViewer::osgRoot() const
{
    return m_osg_root.get();
}

osg::Group* OSGRKXViewer::osgActualRoot() const
{
    return m_actual_root.get();
}

osgViewer::View* OSGRKXViewer::osgView() const
{
    return m_osg_view.get();
}

osgViewer::GraphicsWindowEmbedded* OSGRKXViewer::graphicsWindow() const
{
    return m_graphics_window.get();
}

osg::Camera* OSGRKXViewer::getCamera() const
{
    return m_camera.get();
}

osg::DisplaySettings* OSGRKXViewer::getDisplaySettings() const
{
    return m_display_settings.get();
}

void OSGRKXViewer::applyBackground()
{
    const QColor background = housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    m_camera->setClearColor(osg::Vec4(background.red() / 255.0f, background.green() / 255.0f,
        background.blue() / 255.0f, 1.0f));
}

void OSGRKXViewer::setRoot(osg::ref_ptr<osg::Node> root)
{
    QMutexLocker locker(&sceneFrameLock());
    if (m_osg_root.valid() && m_actual_root->containsNode(m_osg_root.get()))
        m_actual_root->removeChild(m_osg_root.get());
    // The holder hangs below a child of the root: it leaves every parent, or
    // a root set again would carry the earth map twice.
    while (m_earth_map_transform->getNumParents() > 0)
        m_earth_map_transform->getParent(0)->removeChild(m_earth_map_transform.get());
    if (root.valid()) {
        m_actual_root->insertChild(0, root.get());
        root->getOrCreateStateSet()->setRenderBinDetails(3, "RenderBin", osg::StateSet::USE_RENDERBIN_DETAILS);
    }
    m_osg_root = root;
    if (osg::Group* group = m_osg_root.valid() ? m_osg_root->asGroup() : nullptr) {
        for (unsigned i = 0; i < group->getNumChildren(); ++i) {
            osg::Group* child = group->getChild(i)->asGroup();
            if (child && child->getName() == "root") {
                child->addChild(m_earth_map_transform.get());
                break;
            }
        }
    }
}

void OSGRKXViewer::scheduleRedraw()
{
    if (m_osg_view.valid())
        m_osg_view->requestRedraw();
}

void OSGRKXViewer::update()
{
    {
        QMutexLocker locker(&sceneFrameLock());
        applyBackground();
    }
    QWidget::update();
    scheduleRedraw();
}

void OSGRKXViewer::resizeGL(int width, int height)
{
    m_pixel_ratio = devicePixelRatioF();
    const int w = static_cast<int>(width * m_pixel_ratio);
    const int h = static_cast<int>(height * m_pixel_ratio);
    m_graphics_window->resized(x(), y(), w, h);
    m_graphics_window->getEventQueue()->windowResize(x(), y(), w, h, m_graphics_window->getEventQueue()->getTime());
    m_graphics_window->requestRedraw();
}

void OSGRKXViewer::resizeEvent(QResizeEvent* e)
{
    QMutexLocker locker(&sceneFrameLock());
    const int viewWidth = m_view ? m_view->width() : width();
    const int viewHeight = m_view ? m_view->height() : height();
    if (viewWidth == 0 || viewHeight == 0)
        return;
    // Laid out for the whole view: a shorter widget starts its viewport
    // below its bottom edge, and the picture's top stays at the widget's top.
    const int d = height() - viewHeight;
    m_pixel_ratio = devicePixelRatioF();
    const double r = m_pixel_ratio;
    const int w = static_cast<int>(e->size().width() * r);
    const int h = static_cast<int>(e->size().height() * r);
    m_graphics_window->resized(0, 0, w, h);
    m_graphics_window->getEventQueue()->windowResize(0, 0, w, h, m_graphics_window->getEventQueue()->getTime());
    m_graphics_window->requestRedraw();
    m_camera->setViewport(0, static_cast<int>(d * r), static_cast<int>(viewWidth * r), static_cast<int>(viewHeight * r));
    osg::StateSet* state = m_camera->getOrCreateStateSet();
    state->removeUniform("osg_viewport");
    state->addUniform(new osg::Uniform("osg_viewport", osg::Vec4(0, d, viewWidth, viewHeight)));
    setStandardProjectionForCurrentMode();
}

void OSGRKXViewer::moveEvent(QMoveEvent* e)
{
    const double r = m_pixel_ratio;
    const int w = static_cast<int>(width() * r);
    const int h = static_cast<int>(height() * r);
    m_graphics_window->resized(e->pos().x(), e->pos().y(), w, h);
    m_graphics_window->getEventQueue()->windowResize(
        e->pos().x(), e->pos().y(), w, h, m_graphics_window->getEventQueue()->getTime());
}

bool OSGRKXViewer::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Tab stays with the viewer instead of moving the focus.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    return QWidget::event(e);
}

bool OSGRKXViewer::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Paint || e->type() == QEvent::Hide)
        scheduleRedraw();
    return QWidget::eventFilter(watched, e);
}

void OSGRKXViewer::_openGLTest(osgViewer::GraphicsWindow* window)
{
    const unsigned id = window && window->getState() ? window->getState()->getContextID() : 0;
    osg::GLExtensions* gl = osg::GLExtensions::Get(id, true);
    if (!gl)
        return;
    auto& app = housekeeping::ApplicationManager::instance();
    app.setGLVersion(gl->glVersion);
    app.setGlslVersion(gl->glslLanguageVersion);
    app.setGlslAvail(gl->isGlslSupported && gl->glslLanguageVersion >= 1.2f);
    app.setVertShaderAvail(gl->isVertexShaderSupported);
    app.setFragShaderAvail(gl->isFragmentShaderSupported);
    app.setGeomShaderAvail(gl->isGeometryShader4Supported);
    app.setShaderInstancingAvail(gl->isGpuShader4Supported && osg::isGLExtensionSupported(id, "GL_ARB_draw_instanced"));
    app.setFpTexturesAvail(osg::isGLExtensionSupported(id, "GL_ARB_texture_float"));
    if (osg::isGLExtensionSupported(id, "GL_NVX_gpu_memory_info")) {
        GLint memory = 0;
        glGetIntegerv(0x9047, &memory);
        app.setTotalGraphicsMemory(memory);
    }

    const auto& log = housekeeping::ErrorProtocol::const_instance();
    if (gl->glVersion <= 0.0f) {
        // Not done: the next context tries again.
        log.log_message("OpenGL Error: OpenGL not detected!");
        return;
    }
    app.setGlTest(true);
    log.log_message(QStringLiteral("OpenGl Version : %1").arg(gl->glVersion).toStdString());
    log.log_message(QStringLiteral("GLSL Version : %1").arg(gl->glslLanguageVersion).toStdString());
    if (!gl->isGlslSupported)
        log.log_message("OpenGL Warning: Shader Language not supported by OpenGL drivers, unable to render dip markers.");
    if (!gl->isVertexShaderSupported)
        log.log_message("OpenGL Warning: Vertex Shaders not supported by OpenGL drivers, unable to render dip markers.");
    if (!gl->isFragmentShaderSupported)
        log.log_message(
            "OpenGL Warning: Fragment Shaders not supported by OpenGL drivers, unable to render dip markers.");
    if (!gl->isGeometryShader4Supported)
        log.log_message("OpenGL Warning: Geometry Shader 4 not supported by OpenGL drivers, QUAREX will be unable "
                        "to render trimesh mode.");
    if (const GLubyte* renderer = glGetString(GL_RENDERER))
        app.setGlRenderer(reinterpret_cast<const char*>(renderer));

    auto& textures = OSGTextureManager::instance();
    textures.setMaxTextureSize(gl->maxTextureSize);
    GLint units = textures.numTextureUnits();
    glGetIntegerv(gl->glVersion >= 2.0f ? GL_MAX_TEXTURE_IMAGE_UNITS : GL_MAX_TEXTURE_UNITS, &units);
    textures.setNumTextureUnits(units);
    textures.setMax3DTextureSize(gl->maxTexture3DSize);
}

osg::Vec3d OSGRKXViewer::modelOffset() const
{
    if (!m_view || !m_view->document())
        return osg::Vec3d();
    const auto& offset = m_view->model_offset();
    return osg::Vec3d(offset.x(), offset.y(), offset.z());
}

double OSGRKXViewer::aspectRatio() const
{
    const QWidget* sized = m_view ? static_cast<const QWidget*>(m_view) : this;
    const double w = sized->width() * m_pixel_ratio;
    const double h = sized->height() * m_pixel_ratio;
    return h > 0.0 ? w / h : 1.0;
}

void OSGRKXViewer::setBiasMultiplier(float multiplier)
{
    osg::StateSet* state = m_camera->getOrCreateStateSet();
    if (osg::Uniform* uniform = state->getUniform("u_z_bias_multiplier"))
        uniform->set(multiplier);
    else
        state->addUniform(new osg::Uniform("u_z_bias_multiplier", multiplier));
}

void OSGRKXViewer::setStandardPerspectiveCamera()
{
    m_camera->setProjectionMatrixAsPerspective(m_fov, aspectRatio(), 2.0, 20000.0);
    setBiasMultiplier(0.01f);
}

void OSGRKXViewer::setStandardOrthoCamera()
{
    // The viewing distance of the orbiting camera; a view without one shows
    // the height of one unit at the focus.
    double distance = 1.0;
    if (auto* orbit = dynamic_cast<osgGA::OrbitManipulator*>(m_osg_view->getCameraManipulator()))
        distance = orbit->getDistance();
    const double h = distance * std::tan(m_fov * 0.5 * 3.141592653589793 / 180.0);
    const double a = aspectRatio();
    m_camera->setProjectionMatrixAsOrtho(-a * h, a * h, -h, h, 2.0, 20000.0);
    setBiasMultiplier(0.001f);
}

void OSGRKXViewer::setStandardProjectionForCurrentMode()
{
    if (m_use_perspective)
        setStandardPerspectiveCamera();
    else
        setStandardOrthoCamera();
}

void OSGRKXViewer::perspective_camera(bool on)
{
    m_use_perspective = on;
    setStandardProjectionForCurrentMode();
    scheduleRedraw();
}

void OSGRKXViewer::toggle_fullscreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

} // namespace nquarex::vedra
