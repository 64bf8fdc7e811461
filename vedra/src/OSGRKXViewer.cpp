#include "vedra/src/OSGRKXViewer.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/MainWindow.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/QmlButtonController.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/QuickHelpMouseButtonEntry.h"
#include "housekeeping/QuickHelpMouseWheelEntry.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/tasks/OSGEarthManager.h"
#include "platform/osgearth/MapNode.h"
#include "platform/osgearth/PhongLightingEffect.h"
#include "platform/osgearth/VirtualProgram.h"
#include "vedra/render/src/RenderUtilities.h"
#include "vedra/src/AxisCrossTransform.h"
#include "vedra/src/LightSettings.h"
#include "vedra/src/MarkerSphere.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/OSGTextureManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/src/QQuickViewOsg.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/DisplaySettings>
#include <osg/GLExtensions>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Light>
#include <osg/LightSource>
#include <osg/PositionAttitudeTransform>
#include <osgDB/DatabasePager>
#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>
#include <osgViewer/ViewerEventHandlers>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QResizeEvent>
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

namespace {

constexpr double kPi = 3.141592653589793;

// Keeps the scene light and the light marker on the model's bounding sphere
// frame by frame while the marker is in the scene.
class LightPosCullCallback : public osg::NodeCallback
{
public:
    explicit LightPosCullCallback(OSGRKXViewer* viewer)
        : _viewer(viewer)
    {
    }

    void operator()(osg::Node* node, osg::NodeVisitor* nv) override
    {
        if (_viewer)
            _viewer->updateLighting();
        traverse(node, nv);
    }

private:
    // The viewer outlives its scene graph.
    OSGRKXViewer* _viewer;
};

osg::Vec4 colourOf(const QColor& colour)
{
    return osg::Vec4(colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF());
}

// A geometry of triangles with one normal per triangle (of its first two
// vertices swapped when flip is set) and one overall colour.
osg::ref_ptr<osg::Geometry> facetedGeometry(
    const std::vector<osg::Vec3f>& vertices, const osg::Vec4& colour, GLenum mode, bool flip)
{
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const osg::Vec3f& a = vertices[i];
        const osg::Vec3f& b = vertices[i + 1];
        const osg::Vec3f& c = vertices[i + 2];
        const osg::Vec3f normal
            = flip ? render::CalculateTriangleFaceNormal(b, a, c) : render::CalculateTriangleFaceNormal(a, b, c);
        for (const osg::Vec3f& v : {a, b, c}) {
            points->push_back(v);
            normals->push_back(normal);
        }
    }
    geometry->setVertexArray(points.get());
    geometry->setNormalArray(normals.get(), osg::Array::BIND_PER_VERTEX);
    setOverallColour(geometry, colour);
    geometry->addPrimitiveSet(new osg::DrawArrays(mode, 0, static_cast<GLsizei>(points->size())));
    return geometry;
}

} // namespace

OSGRKXViewer::OSGRKXViewer(docview::AbstractView* view, QWidget*, QSurfaceFormat& format)
    : QWidget(view)
    , m_show_tb_controller(std::make_shared<housekeeping::QmlButtonController>())
    , m_view(view)
    , m_pixel_ratio(devicePixelRatioF())
{
    m_picked_cache_pos = m_picked_cache.end();
    qRegisterMetaType<osg::Vec3d>();
    qRegisterMetaType<osg::Quat>();
    init(format);
}

OSGRKXViewer::~OSGRKXViewer()
{
    if (m_view && m_view->document())
        model::mdl_utilities::OSGEarthManager::instance().setMapNode(
            m_view->document()->id(), m_view->id().getId(), nullptr);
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
    connect(m_quick_view, &QQuickViewOsg::screenshotTaken, this, &OSGRKXViewer::viewSnapshotTaken);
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

    // Flags 5: the model size follows the scene and the wheel zooms.
    m_manipulator = new OSGRKManipulator(this, osgGA::StandardManipulator::UPDATE_MODEL_SIZE
            | osgGA::StandardManipulator::PROCESS_MOUSE_WHEEL);
    m_osg_view->setCameraManipulator(m_manipulator, true);

    m_light_settings = std::make_shared<LightSettings>();

    m_actual_root = new osg::LightSource;
    m_osg_view->setSceneData(m_actual_root.get());
    m_actual_root->getOrCreateStateSet()->addUniform(new osg::Uniform("u_clip_plane", osg::Vec4(0, 0, 0, 0)));

    m_feedback_visible = true;
    if (setupAxisCrossCamera())
        m_actual_root->addChild(m_axis_cross_camera.get());

    connect(this, &OSGRKXViewer::update_earth_map_signal, this, &OSGRKXViewer::updateEarthMap);
    connect(this, &OSGRKXViewer::zoom_rect_signal, this, &OSGRKXViewer::zoom);
    if (docview::gui::MainWindow* window = docview::gui::MainWindow::instance())
        connect(window, &docview::gui::MainWindow::mainWindowMoved, this, &OSGRKXViewer::onMainWindowMoved);
    connect(this, &OSGRKXViewer::cameraUpdatedByManipulator, this, &OSGRKXViewer::onCameraUpdatedByManipulator);

    m_hud_group = new osg::Group;
    if (setupLoopSelectHUDCamera()) {
        m_actual_root->addChild(m_hud_camera.get());
        m_hud_camera->addChild(m_hud_group.get());
    }

    m_display_settings = new osg::DisplaySettings;
    m_osg_view->setDisplaySettings(m_display_settings.get());
    OSGRKXWindowingSystem::instance().setWindow(m_graphics_window.get());
    m_earth_map_transform = new osg::PositionAttitudeTransform;
    m_terrain_opacity = new osg::Uniform("TerrainOpacity", 1.0f - m_earth_map_transparency);
    osg::StateSet* holder = m_earth_map_transform->getOrCreateStateSet();
    holder->addUniform(m_terrain_opacity.get());
    // The map is cut by the section clip plane and faded by the opacity.
    osg::ref_ptr<osgEarth::VirtualProgram> program = new osgEarth::VirtualProgram(~0u);
    program->setFunction("calc_clip_distance",
        "uniform vec4 u_clip_plane;\n"
        "varying float clip_distance;\n"
        "void calc_clip_distance(inout vec4 vertexView)\n"
        "{\n"
        "    clip_distance = dot(vertexView, u_clip_plane);\n"
        "}\n",
        osgEarth::ShaderComp::LOCATION_VERTEX_VIEW, 1.0f);
    program->setFunction("apply_trans",
        "uniform float TerrainOpacity;\n"
        "varying float clip_distance;\n"
        "void apply_trans(inout vec4 color)\n"
        "{\n"
        "    if (clip_distance < 0.0)\n"
        "        discard;\n"
        "    color *= TerrainOpacity;\n"
        "}\n",
        osgEarth::ShaderComp::LOCATION_FRAGMENT_COLORING, 1.0f);
    holder->setAttributeAndModes(program.get(), osg::StateAttribute::ON);
    updateEarthMap();
    setAttribute(Qt::WA_AcceptTouchEvents);

    buildLightIndicator();
    buildQuickHelp();

    connect(&housekeeping::ApplicationManager::instance(),
        &housekeeping::ApplicationManager::mouseButtonsPreferencesChanged, this,
        &OSGRKXViewer::onMouseButtonsPreferencesChanged);
    connect(static_cast<housekeeping::QmlButtonController*>(m_show_tb_controller.get()),
        &housekeeping::QmlButtonController::clicked, this, &OSGRKXViewer::onShowTBClicked);
}

void OSGRKXViewer::buildLightIndicator()
{
    m_light_indicator = new osg::PositionAttitudeTransform;
    m_light_indicator->setName("Scene Light Position Indicator");
    const osg::Light* head = m_osg_view->getLight();
    m_scene_light = head ? static_cast<osg::Light*>(head->clone(osg::CopyOp::DEEP_COPY_ALL)) : new osg::Light;
    m_light_indicator_sphere = createMarkerSphere(24, 1.0f);
    setOverallColour(m_light_indicator_sphere, osg::Vec4(1, 1, 1, 1));
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->setName("Scene Light Position Indicator Sphere");
    geode->addDrawable(m_light_indicator_sphere.get());
    m_light_indicator->addChild(geode.get());
    m_light_indicator->setCullCallback(new LightPosCullCallback(this));
    m_light_indicator->getOrCreateStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    setLightSettings(nullptr);
}

void OSGRKXViewer::buildQuickHelp()
{
    using namespace housekeeping;
    struct KeyEntry {
        const char* text;
        QKeySequence keys;
    };
    // The keys 1 to 4 stand for the four arrows in the quick help.
    const KeyEntry keys[] = {
        {"Zoom in", QKeySequence(Qt::Key_Plus)},
        {"Zoom out", QKeySequence(Qt::Key_Minus)},
        {"Map Perspective", QKeySequence(Qt::Key_M)},
        {"Set to North", QKeySequence(Qt::CTRL + Qt::Key_1)},
        {"Set to East", QKeySequence(Qt::CTRL + Qt::Key_4)},
        {"Set to South", QKeySequence(Qt::CTRL + Qt::Key_2)},
        {"Set to West", QKeySequence(Qt::CTRL + Qt::Key_3)},
        {"Rotate 30&deg;", QKeySequence(Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4)},
        {"Rotate 3&deg;", QKeySequence(Qt::SHIFT + Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4)},
        {"Auto rotate the view", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4)},
        {"Reset", QKeySequence(Qt::Key_Slash)},
        {"Bounding Box", QKeySequence(Qt::Key_B)},
        {"Grid Lines", QKeySequence(Qt::Key_G)},
        {"Show/Hide Toolbar", QKeySequence(Qt::Key_T)},
    };
    for (const KeyEntry& entry : keys)
        m_key_help.append(createQuickHelpKeySequenceEntry(entry.keys, QString::fromUtf8(entry.text), View));

    struct MouseTexts {
        int preset;
        const char* wheel;
        const char* left;
        const char* right;
    };
    const MouseTexts presets[] = {
        {0, "Zoom", "Pan", "Rotate"},
        {4, "Pan", "Rotate", "Zoom"},
        {1, "Pan", "Rotate", "Zoom"},
        {2, "Pan", "Rotate", "Zoom"},
        {3, "Zoom", "Rotate", "Pan"},
    };
    for (const MouseTexts& texts : presets) {
        QList<AbstractQuickHelpEntry*> entries;
        if (*texts.wheel)
            entries.append(createQuickHelpMouseWheelEntry(AnyDirection, QString::fromUtf8(texts.wheel), View));
        if (*texts.left)
            entries.append(createQuickHelpMouseButtonEntry(Qt::LeftButton, QString::fromUtf8(texts.left), View));
        if (*texts.right)
            entries.append(createQuickHelpMouseButtonEntry(Qt::RightButton, QString::fromUtf8(texts.right), View));
        m_mouse_mode_help[static_cast<MouseMode>(texts.preset)] = entries;
    }
}

housekeeping::AbstractQuickHelpEntry* OSGRKXViewer::createQuickHelpKeySequenceEntry(
    const QKeySequence& keys, const QString& text, const housekeeping::QuickHelpSection& section)
{
    const housekeeping::DocumentId document = m_view && m_view->document() ? m_view->document()->id()
                                                                             : housekeeping::DocumentId::null();
    auto* entry = new housekeeping::QuickHelpKeySequenceEntry(this, document, keys, text, section);
    entry->setAttached(true);
    entry->setVisible(false);
    return entry;
}

housekeeping::AbstractQuickHelpEntry* OSGRKXViewer::createQuickHelpMouseButtonEntry(
    Qt::MouseButton button, const QString& text, const housekeeping::QuickHelpSection& section)
{
    const housekeeping::DocumentId document = m_view && m_view->document() ? m_view->document()->id()
                                                                             : housekeeping::DocumentId::null();
    auto* entry
        = new housekeeping::QuickHelpMouseButtonEntry(this, document, button, Qt::NoModifier, text, section);
    entry->setAttached(true);
    entry->setVisible(false);
    return entry;
}

housekeeping::AbstractQuickHelpEntry* OSGRKXViewer::createQuickHelpMouseWheelEntry(
    housekeeping::MouseWheelDelta delta, const QString& text, const housekeeping::QuickHelpSection& section)
{
    const housekeeping::DocumentId document = m_view && m_view->document() ? m_view->document()->id()
                                                                             : housekeeping::DocumentId::null();
    auto* entry = new housekeeping::QuickHelpMouseWheelEntry(this, document, delta, text, section);
    entry->setAttached(true);
    entry->setVisible(false);
    return entry;
}

void OSGRKXViewer::handleActivated(bool active)
{
    for (auto* entry : m_key_help)
        entry->setVisible(active);
    if (active) {
        onMouseButtonsPreferencesChanged(housekeeping::ApplicationManager::const_instance().mouseMode());
        return;
    }
    for (auto& [preset, entries] : m_mouse_mode_help)
        for (auto* entry : entries)
            entry->setVisible(false);
}

void OSGRKXViewer::onMouseButtonsPreferencesChanged(const housekeeping::MouseMode& preset)
{
    // Only the viewer of the current document's active view shows its help.
    const auto& documents = housekeeping::DocumentManager::const_instance();
    const housekeeping::DocumentId current = documents.current_document_id();
    if (current == housekeeping::DocumentId::null() || !m_view || !m_view->document() || m_view->document()->id() != current
        || m_view->document()->active_view() != m_view)
        return;
    for (auto& [mode, entries] : m_mouse_mode_help)
        for (auto* entry : entries)
            entry->setVisible(mode == preset);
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
    bool markerWasShown = false;
    if (m_osg_root.valid() && m_actual_root->containsNode(m_osg_root.get())) {
        m_actual_root->removeChild(m_osg_root.get());
        if (osg::Group* group = m_osg_root->asGroup()) {
            group->removeChild(m_earth_map_transform.get());
            markerWasShown = m_actual_root->containsNode(m_light_indicator.get());
            m_actual_root->removeChild(m_light_indicator.get());
        }
    }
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
        if (markerWasShown) {
            updateLighting();
            m_actual_root->addChild(m_light_indicator.get());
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
        if (m_feedback_visible) {
            m_actual_root->removeChild(m_axis_cross_camera.get());
            if (setupAxisCrossCamera())
                m_actual_root->addChild(m_axis_cross_camera.get());
        }
    }
    QWidget::update();
    scheduleRedraw();
}

void OSGRKXViewer::feedback_visibility(bool on)
{
    if (on == m_feedback_visible)
        return;
    m_feedback_visible = on;
    {
        // The corner rose follows the flag at once, not only at the next
        // resize or update.
        QMutexLocker locker(&sceneFrameLock());
        if (!on && m_axis_cross_camera.valid())
            m_actual_root->removeChild(m_axis_cross_camera.get());
        else if (on && setupAxisCrossCamera() && !m_actual_root->containsNode(m_axis_cross_camera.get()))
            m_actual_root->addChild(m_axis_cross_camera.get());
    }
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
    if (m_feedback_visible && setupAxisCrossCamera() && !m_actual_root->containsNode(m_axis_cross_camera.get()))
        m_actual_root->addChild(m_axis_cross_camera.get());
    if (m_hud_camera.valid())
        m_hud_camera->setProjectionMatrixAsOrtho2D(0, e->size().width(), d, e->size().height());
    m_camera->setViewport(0, static_cast<int>(d * r), static_cast<int>(viewWidth * r), static_cast<int>(viewHeight * r));
    osg::StateSet* state = m_camera->getOrCreateStateSet();
    state->removeUniform("osg_viewport");
    state->addUniform(new osg::Uniform("osg_viewport", osg::Vec4(0, d, viewWidth, viewHeight)));
    setStandardProjectionForCurrentMode();
}

void OSGRKXViewer::onMainWindowMoved()
{
    if (devicePixelRatioF() == m_pixel_ratio)
        return;
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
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

void OSGRKXViewer::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && partMode())
        setPartMode(false);
}

void OSGRKXViewer::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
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

void OSGRKXViewer::setModelBounds(const float bounds[6])
{
    m_model_bounds.set(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
}

osg::Vec3d OSGRKXViewer::modelOffset() const
{
    if (!m_view || !m_view->document())
        return osg::Vec3d();
    const auto& offset = m_view->model_offset();
    return osg::Vec3d(offset.x(), offset.y(), offset.z());
}

void OSGRKXViewer::setZExaggeration(double exaggeration)
{
    m_z_exaggeration = exaggeration;
    updateLighting();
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
    // The orthographic view shows at the focus the height the perspective
    // one shows at the same distance.
    const double distance = m_manipulator ? m_manipulator->getDistance() : 1.0;
    const double h = distance * std::tan(m_fov * 0.5 * kPi / 180.0);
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
    invalidateCachedPickingData();
    scheduleRedraw();
}

void OSGRKXViewer::toggle_fullscreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// Lighting

void OSGRKXViewer::lightingModeChanged(int mode)
{
    m_light_settings->mode = mode;
    setLightSettings(nullptr);
}

void OSGRKXViewer::setLightSettings(const LightSettings* settings)
{
    QMutexLocker locker(&sceneFrameLock());
    if (settings && settings != m_light_settings.get())
        *m_light_settings = *settings;
    const LightSettings& current = *m_light_settings;
    const osg::Vec4 diffuse = colourOf(current.light_colour);
    const osg::Vec4 ambient = colourOf(current.ambient_colour);
    if (osg::Light* head = m_osg_view->getLight()) {
        head->setDiffuse(diffuse);
        head->setAmbient(ambient);
    }
    m_scene_light->setDiffuse(diffuse);
    m_scene_light->setAmbient(ambient);
    m_actual_root->setLight(current.mode == 0 ? nullptr : m_scene_light.get());
    updateLighting();

    const bool show = current.indicator_visible && current.mode != 0;
    const bool shown = m_actual_root->containsNode(m_light_indicator.get());
    if (show && !shown)
        m_actual_root->addChild(m_light_indicator.get());
    else if (!show && shown)
        m_actual_root->removeChild(m_light_indicator.get());

    osg::StateSet* state = m_light_indicator->getOrCreateStateSet();
    if (current.mode == 2) {
        // The marker of a positional light shows the light's own colour.
        state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        setOverallColour(m_light_indicator_sphere, diffuse + ambient);
    } else {
        state->setMode(GL_LIGHTING, osg::StateAttribute::ON);
        setOverallColour(m_light_indicator_sphere, osg::Vec4(1, 1, 1, 1));
    }
    m_osg_view->requestRedraw();
    emit lighting_changed_signal(current.mode);
}

void OSGRKXViewer::updateLighting()
{
    if (!m_light_settings || !m_scene_light.valid() || !m_light_indicator.valid())
        return;
    const osg::BoundingSphere sphere
        = m_manipulator ? m_manipulator->getModelBoundingSphere() : osg::BoundingSphere();
    const osg::Vec3f centre(sphere.center());
    const float radius = static_cast<float>(sphere.radius());
    const LightSettings& settings = *m_light_settings;
    if (static_cast<unsigned>(settings.mode) < 2u) {
        const osg::Quat q(settings.dip * kPi / 180.0, osg::Vec3d(1, 0, 0), settings.azimuth * kPi / 180.0,
            osg::Vec3d(0, 0, -1), 0.0, osg::Vec3d(0, 1, 0));
        const osg::Vec3d d = q * osg::Vec3d(0.0, radius, 0.0);
        m_light_indicator->setAttitude(q);
        m_light_indicator->setPosition(osg::Vec3d(centre) + d);
        m_scene_light->setPosition(osg::Vec4(osg::Vec3f(d), 0.0f));
    } else if (settings.mode == 2) {
        osg::Vec3f offset;
        if (m_view && m_view->document()) {
            const auto& o = m_view->model().getOffset();
            offset.set(static_cast<float>(o.x()), static_cast<float>(o.y()), static_cast<float>(o.z()));
        }
        const osg::Vec3f p(settings.pos_x - offset.x(), settings.pos_y - offset.y(),
            static_cast<float>((settings.pos_z - offset.z()) * m_z_exaggeration));
        m_scene_light->setPosition(osg::Vec4(p, 1.0f));
        m_light_indicator->setPosition(osg::Vec3d(p));
    }
    const float scale = static_cast<float>(radius * 0.0625);
    m_light_indicator->setScale(osg::Vec3d(scale, scale, scale));
}

// Axis cross and HUD

bool OSGRKXViewer::setupAxisCrossCamera()
{
    const int w = geometry().width();
    const int h = geometry().height();
    const int k = static_cast<int>(std::min(w, h) * 0.25f);
    if (k < 20)
        return false;
    const int d = std::clamp(k, 50, 120);
    if (m_axis_cross_camera.valid())
        m_actual_root->removeChild(m_axis_cross_camera.get());

    m_axis_cross_camera = new osg::Camera;
    m_axis_cross_camera->setName("Axis_Cross_Camera");
    m_axis_cross_camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    m_axis_cross_camera->setViewMatrix(osg::Matrixd::identity());
    m_axis_cross_camera->setClearMask(GL_DEPTH_BUFFER_BIT);
    m_axis_cross_camera->setRenderOrder(osg::Camera::POST_RENDER, 0);
    m_axis_cross_camera->setAllowEventFocus(false);
    m_axis_cross_camera->setCullingMode(osg::CullSettings::DEFAULT_CULLING & ~osg::CullSettings::SMALL_FEATURE_CULLING);
    m_axis_cross_camera->setComputeNearFarMode(osg::CullSettings::COMPUTE_NEAR_FAR_USING_BOUNDING_VOLUMES);
    const double s = m_pixel_ratio;
    m_axis_cross_camera->setViewport(static_cast<int>((w - d - 5) * s), static_cast<int>(5 * s),
        static_cast<int>(d * s), static_cast<int>(d * s));

    m_axis_cross_transform = new AxisCrossTransform(m_camera.get());
    m_axis_cross_transform->addChild(createAxisCrossGeometry());
    m_axis_cross_camera->addChild(m_axis_cross_transform.get());

    osg::ref_ptr<osg::Light> light = new osg::Light;
    light->setLightNum(0);
    light->setAmbient(osg::Vec4(0.1f, 0.1f, 0.1f, 1.0f));
    light->setDiffuse(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    light->setSpecular(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    light->setPosition(osg::Vec4(-0.5f, -0.25f, 2.0f, 1.0f));
    osg::ref_ptr<osg::LightSource> source = new osg::LightSource;
    source->setLight(light.get());
    source->addChild(createOsgEarthActivityIndicator());
    source->addChild(m_axis_cross_transform.get());
    m_axis_cross_camera->addChild(source.get());
    return true;
}

osg::Geode* OSGRKXViewer::createAxisCrossGeometry()
{
    m_axis_cross_geode = new osg::Geode;
    m_axis_cross_geode->setName("Axis Cross");
    m_axis_cross_geode->setNodeMask(0x10000);
    m_axis_cross_geode->getOrCreateStateSet()->setAttributeAndModes(render::createPhongVertexLitShader());

    const osg::Vec3f hub(0, 0, 0.15f), ne(0.15f, 0.15f, 0), se(0.15f, -0.15f, 0), sw(-0.15f, -0.15f, 0),
        nw(-0.15f, 0.15f, 0), n(0, 0.9f, 0), e(0.7f, 0, 0), s(0, -0.7f, 0), w(-0.7f, 0, 0),
        low(0, 0, -0.02f);
    m_axis_cross_geode->addDrawable(
        facetedGeometry({hub, nw, n, hub, ne, n}, osg::Vec4(0.9f, 0, 0, 1), GL_TRIANGLES, false).get());
    m_axis_cross_geode->addDrawable(facetedGeometry(
        {ne, hub, e, hub, se, e, hub, s, se, s, hub, sw, hub, w, sw, w, hub, nw}, osg::Vec4(0.9f, 0.9f, 0.9f, 1),
        GL_TRIANGLES, false)
                                        .get());
    m_axis_cross_geode->addDrawable(facetedGeometry(
        {low, ne, e, low, e, se, low, se, s, low, s, sw, low, sw, w, low, w, nw, low, nw, n, low, n, ne},
        osg::Vec4(0.6f, 0.6f, 0.6f, 1), GL_TRIANGLE_FAN, true)
                                        .get());
    return m_axis_cross_geode.get();
}

bool OSGRKXViewer::setupLoopSelectHUDCamera()
{
    m_hud_camera = new osg::Camera;
    m_hud_camera->setName("HUD Camera");
    int x = 0, y = 0, w = 0, h = 0;
    m_graphics_window->getWindowRectangle(x, y, w, h);
    m_hud_camera->setProjectionMatrix(osg::Matrixd::ortho2D(x, w, y, h));
    m_hud_camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    m_hud_camera->setViewMatrix(osg::Matrixd::identity());
    m_hud_camera->setClearMask(GL_DEPTH_BUFFER_BIT);
    m_hud_camera->setRenderOrder(osg::Camera::POST_RENDER);
    m_hud_camera->setAllowEventFocus(true);
    m_hud_camera->setProjectionResizePolicy(osg::Camera::FIXED);
    return m_hud_camera.valid();
}

} // namespace nquarex::vedra
