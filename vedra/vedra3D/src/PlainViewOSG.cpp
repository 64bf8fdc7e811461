#include "vedra/vedra3D/src/PlainViewOSG.h"

#include "base/qt/valuewidgets/QColormapWidget.h"
#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <osg/Camera>
#include <osg/DisplaySettings>
#include <osg/LightModel>
#include <osg/Uniform>
#include <osgGA/StandardManipulator>
#include <osgUtil/CullVisitor>
#include <osgViewer/View>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMutexLocker>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

namespace nquarex::vedra::vedra3d {

namespace {

QRecursiveMutex* frameLock()
{
    auto* viewer = OSGRKXViewerManager::instance().viewer();
    return viewer ? &viewer->frameLock() : nullptr;
}

} // namespace

// RootPat

PlainViewOSG::RootPat::~RootPat() = default;

void PlainViewOSG::RootPat::traverse(osg::NodeVisitor& visitor)
{
    if (visitor.getVisitorType() == osg::NodeVisitor::CULL_VISITOR && m_camera
        && dynamic_cast<osgUtil::CullVisitor*>(&visitor)) {
        auto* state = getOrCreateStateSet();
        state->addUniform(new osg::Uniform("osg_viewMatrix", osg::Matrixf(m_camera->getViewMatrix())),
            osg::StateAttribute::ON);
        state->addUniform(
            new osg::Uniform("osg_invViewMatrix", osg::Matrixf(m_camera->getInverseViewMatrix())),
            osg::StateAttribute::ON);
    }
    osg::PositionAttitudeTransform::traverse(visitor);
}

// PlainViewOSG

QVariant PlainViewOSG::viewerOption(const QString& key, const QVariant& fallback)
{
    QSettings settings;
    settings.beginGroup("viewer_options");
    return settings.value(key, fallback);
}

PlainViewOSG::PlainViewOSG(docview::Document* document, QWidget* parent)
    : AbstractGeoView(document, parent)
{
    m_show_strat_column = viewerOption("stratColumn", true).toBool();
    m_show_vertical_cm = viewerOption("vertical_cm", false).toBool();
    m_show_horizontal_cm = viewerOption("horiz_cm", true).toBool();
    m_show_vertical_legend = viewerOption("vertical_legend", false).toBool();
}

PlainViewOSG::~PlainViewOSG()
{
    NQUAREX_CHECK(m_p_viewer);
    {
        QRecursiveMutex* lock = frameLock();
        if (lock)
            lock->lock();
        if (m_root)
            m_root->removeChildren(0, m_root->getNumChildren());
        if (m_p_viewer)
            m_p_viewer->setRoot(nullptr);
        if (lock)
            lock->unlock();
    }
    delete m_p_viewer;
    m_p_viewer = nullptr;
    m_snapshot_request = SnapshotRequest();
    m_current_colormap.reset();
    m_root = nullptr;
    m_p_z_exaggeration_uniform = nullptr;
    m_p_root_pat = nullptr;
}

void PlainViewOSG::build_form()
{
    if (objectName().isEmpty())
        setObjectName("QGraphicsRkx3DView");
    resize(664, 854);
    setMouseTracking(true);
    setWindowTitle(QCoreApplication::translate("QGraphicsRkx3DView", "Form"));

    auto* horizontal = new QHBoxLayout(this);
    horizontal->setObjectName("horizontalLayout");
    horizontal->setContentsMargins(0, 0, 0, 0);

    m_p_form_frame = new QWidget(this);
    m_p_form_frame->setObjectName("m_pqDrawingAreaFrame");
    m_p_form_frame->setMouseTracking(true);
    m_p_form_frame->setAutoFillBackground(true);
    horizontal->addWidget(m_p_form_frame);

    auto* grid2 = new QGridLayout(m_p_form_frame);
    grid2->setObjectName("gridLayout_2");
    grid2->setSpacing(0);
    grid2->setContentsMargins(0, 0, 0, 0);

    auto* widget = new QWidget(m_p_form_frame);
    widget->setObjectName("widget");
    widget->setMouseTracking(true);
    grid2->addWidget(widget, 0, 0);

    auto* grid = new QGridLayout(widget);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_p_drawing_area = new QWidget(widget);
    m_p_drawing_area->setObjectName("m_pqDrawingAreaWindow");
    m_p_drawing_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_p_drawing_area->setMouseTracking(true);
    grid->addWidget(m_p_drawing_area, 0, 0);

    m_p_colormap_horizontal_area = new QWidget(widget);
    m_p_colormap_horizontal_area->setObjectName("m_pqColorMapHorizontal");
    m_p_colormap_horizontal_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_p_colormap_horizontal_area->setMouseTracking(true);
    m_p_colormap_horizontal_area->setLayoutDirection(Qt::LeftToRight);
    grid->addWidget(m_p_colormap_horizontal_area, 1, 0);

    auto* splitter = new QSplitter(Qt::Vertical, widget);
    splitter->setObjectName("splitter");
    splitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    splitter->setLayoutDirection(Qt::LeftToRight);
    grid->addWidget(splitter, 0, 1, 2, 1);

    m_p_stratigraphy_area = new QWidget(splitter);
    m_p_stratigraphy_area->setObjectName("m_pqStratigraphyAxis");
    m_p_stratigraphy_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_p_stratigraphy_area->setMinimumSize(0, 0);
    m_p_stratigraphy_area->setMaximumSize(16777215, 16777215);
    m_p_stratigraphy_area->setMouseTracking(true);
    m_p_stratigraphy_area->setLayoutDirection(Qt::LeftToRight);
    splitter->addWidget(m_p_stratigraphy_area);

    m_p_colormap_vertical_area = new QWidget(splitter);
    m_p_colormap_vertical_area->setObjectName("m_pqColorMapVertical");
    m_p_colormap_vertical_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_p_colormap_vertical_area->setMaximumSize(16777215, 16777215);
    m_p_colormap_vertical_area->setMouseTracking(true);
    m_p_colormap_vertical_area->setLayoutDirection(Qt::LeftToRight);
    splitter->addWidget(m_p_colormap_vertical_area);

    // The legends and the diagram show themselves when they have content.
    m_p_colormap_horizontal_area->hide();
    m_p_colormap_vertical_area->hide();

    QMetaObject::connectSlotsByName(this);
}

void PlainViewOSG::init_view()
{
    m_root = new osg::Group;
    m_root->setName("root");
    m_p_root_pat = new RootPat;
    m_p_root_pat->setName("rootPAT");
    m_p_root_pat->addChild(m_root);
    m_p_root_pat->setScale(osg::Vec3d(1, 1, 1));

    m_p_z_exaggeration_uniform = new osg::Uniform("u_zExaggeration", 1.0f);
    m_p_root_pat->getOrCreateStateSet()->addUniform(m_p_z_exaggeration_uniform, osg::StateAttribute::ON);

    build_form();

    auto* strat_layout = new QVBoxLayout(m_p_stratigraphy_area);
    strat_layout->setContentsMargins(0, 0, 0, 0);
    strat_layout->setSpacing(0);
    m_p_stratigraphy_area->hide();
    // The stratigraphy diagram of the right-hand panel is not drawn by this
    // library yet; its container stays empty and hidden.

    m_p_viewer = create_viewer(m_p_drawing_area);
    m_p_root_pat->m_camera = m_p_viewer->getCamera();

    auto* drawing_layout = new QVBoxLayout(m_p_drawing_area);
    drawing_layout->setContentsMargins(0, 0, 0, 0);
    drawing_layout->addWidget(m_p_viewer);

    m_p_viewer->setRoot(m_p_root_pat.get());
    update();
    setupRootNodeState();
    setMouseTracking(true);
}

OSGRKXViewer* PlainViewOSG::create_viewer(QWidget* parent)
{
    static const int samples[] = {1, 2, 4, 8, 16};
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    const int index = viewerOption("msaa_samples_setting", 0).toInt();
    format.setSamples(samples[index >= 0 && index < 5 ? index : 0]);
    format.setSwapInterval(m_stereo || viewerOption("use_vsync2", false).toBool() ? 1 : 0);
    format.setStereo(m_stereo);
    format.setStencilBufferSize(8);
    format.setDepthBufferSize(24);
    return new OSGRKXViewer(this, parent, format);
}

void PlainViewOSG::setupRootNodeState()
{
    if (!m_root)
        return;
    osg::ref_ptr<osg::LightModel> model = new osg::LightModel;
    model->setTwoSided(true);
    m_root->getOrCreateStateSet()->setAttributeAndModes(model, osg::StateAttribute::ON);
}

void PlainViewOSG::activated()
{
    docview::AbstractView::activated();
}

void PlainViewOSG::deactivated() {}

QWidget* PlainViewOSG::viewport()
{
    return m_p_viewer;
}

osg::Vec3d PlainViewOSG::cameraPosition() const
{
    if (!m_p_viewer || !m_p_viewer->getCamera())
        return {};
    osg::Vec3d eye, centre, up;
    m_p_viewer->getCamera()->getViewMatrixAsLookAt(eye, centre, up);
    return eye;
}

void PlainViewOSG::setCamera(const osg::Vec3f& axis, float angle, const osg::Vec3f& centre, float distance)
{
    m_view_all_pending = false;
    if (!m_p_viewer)
        return;
    auto* view = m_p_viewer->osgView();
    if (!view)
        return;
    const osg::Quat rotation(angle, axis);
    const osg::Vec3d eye = osg::Vec3d(centre) + rotation * osg::Vec3d(0, 0, distance);
    const osg::Vec3d up = rotation * osg::Vec3d(0, 1, 0);
    QRecursiveMutex* lock = frameLock();
    if (lock)
        lock->lock();
    if (auto* manipulator = dynamic_cast<osgGA::StandardManipulator*>(view->getCameraManipulator()))
        manipulator->setTransformation(eye, osg::Vec3d(centre), up);
    else
        m_p_viewer->getCamera()->setViewMatrixAsLookAt(eye, osg::Vec3d(centre), up);
    if (lock)
        lock->unlock();
    m_p_viewer->scheduleRedraw();
}

void PlainViewOSG::z_exaggeration(float exaggeration)
{
    m_z_exaggeration = exaggeration;
    {
        QRecursiveMutex* lock = frameLock();
        if (lock)
            lock->lock();
        if (m_p_root_pat) {
            m_p_root_pat->setScale(osg::Vec3d(1, 1, exaggeration));
            m_p_root_pat->getOrCreateStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
        }
        if (m_p_z_exaggeration_uniform)
            m_p_z_exaggeration_uniform->set(exaggeration);
        NQUAREX_CHECK(m_p_viewer);
        if (m_p_viewer) {
            const double old = m_p_viewer->getZExaggeration();
            m_p_viewer->setZExaggeration(exaggeration);
            // The camera keeps looking at the same model point.
            if (auto* manipulator = m_p_viewer->osgView()
                    ? dynamic_cast<osgGA::StandardManipulator*>(m_p_viewer->osgView()->getCameraManipulator())
                    : nullptr) {
                osg::Vec3d eye, centre, up;
                manipulator->getTransformation(eye, centre, up);
                const osg::Vec3f narrow(centre);
                const float height = old != 0.0 ? static_cast<float>(exaggeration / old) * narrow.z() : narrow.z();
                const osg::Vec3d moved(narrow.x(), narrow.y(), height);
                manipulator->setTransformation(eye + (moved - centre), moved, up);
            }
        }
        if (lock)
            lock->unlock();
    }
    render::GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            auto geo = model_geo(id);
            // Wells and point clouds draw symbols that do not scale with z.
            if (geo && (geo->isWell() || geo->isVertexCloud())) {
                item->setUpdateReason(docview::AbstractViewItem::UPDATE_REDRAW);
                batch.push_back(item);
            }
        }
    }
    if (!m_render_deferred && !batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    schedule_redraw();
}

void PlainViewOSG::update()
{
    if (m_p_viewer)
        m_p_viewer->update();
    const QColor background = housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    QPalette palette;
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Window, background);
    if (!m_p_form_frame)
        return;
    m_p_form_frame->setPalette(palette);
    m_p_drawing_area->setPalette(palette);
    m_p_stratigraphy_area->setPalette(palette);
    m_p_colormap_vertical_area->setPalette(palette);
    if (m_p_colormap_horizontal) {
        QPalette own = m_p_colormap_horizontal->palette();
        own.setColor(QPalette::Window, background);
        m_p_colormap_horizontal->setPalette(own);
        m_p_colormap_horizontal->setMouseTracking(true);
    }
    if (m_p_colormap_vertical) {
        QPalette own = m_p_colormap_vertical->palette();
        own.setColor(QPalette::Window, background);
        m_p_colormap_vertical->setPalette(own);
    }
}

void PlainViewOSG::update(bool)
{
    update();
    render::GeoViewItemContainer batch;
    {
        QMutexLocker lock(&m_mutex);
        for (auto& [id, item] : m_view_items) {
            if (item->updateReason() != docview::AbstractViewItem::UPDATE_NONE)
                continue;
            item->setUpdateReason(docview::AbstractViewItem::UPDATE_REDRAW);
            if (item->isTextured()) {
                item->m_needs_rebuild = true;
                item->setUpdateReason(static_cast<docview::AbstractViewItem::UpdateReason>(7));
                batch.push_back(item);
            }
            batch.push_back(item);
        }
    }
    if (m_p_viewer && m_p_viewer->getDisplaySettings()) {
        auto* settings = m_p_viewer->getDisplaySettings();
        settings->setScreenWidth(viewerOption("stereo_screen_width", settings->getScreenWidth()).toFloat());
        settings->setScreenHeight(viewerOption("stereo_screen_height", settings->getScreenHeight()).toFloat());
        settings->setScreenDistance(viewerOption("stereo_screen_distance", settings->getScreenDistance()).toFloat());
        settings->setEyeSeparation(viewerOption("stereo_eye_separation", settings->getEyeSeparation()).toFloat());
    }
    if (!batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    schedule_redraw();
}

} // namespace nquarex::vedra::vedra3d
