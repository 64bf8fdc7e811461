#include "vedra/vedra3D/src/PlainViewOSG.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/units/UnitRegistry.h"
#include "model/inc/AttributeRegistry.h"
#include "base/qt/valuewidgets/QColormapWidget.h"
#include "utilities/Colormap.h"
#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/SelectionModeMessage.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/src/OSGRKManipulator.h"
#include "vedra/src/PickDetail.h"
#include "vedra/vedra3D/src/ViewerOptions.h"
#include "vedra/vedra3D/src/PlainViewExtSelectionOSG.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <osg/Camera>

#include <cmath>
#include <osg/DisplaySettings>
#include <osg/LightModel>
#include <osg/Uniform>
#include <osgUtil/CullVisitor>
#include <osgViewer/View>

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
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

PlainViewOSG::PlainViewOSG(docview::Document* document, QWidget* parent)
    : AbstractGeoView(document, parent)
{
    const ViewerOptions options = viewerOptions();
    m_show_strat_column = options.stratColumn;
    m_show_vertical_cm = options.verticalColourMap;
    m_show_horizontal_cm = options.horizontalColourMap;
    m_show_vertical_legend = options.verticalLegend;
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
    m_p_viewer->viewAll(0.35f);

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
    const ViewerOptions options = viewerOptions();
    const int index = options.msaaIndex;
    format.setSamples(samples[index >= 0 && index < 5 ? index : 0]);
    format.setSwapInterval(m_stereo || options.useVSync ? 1 : 0);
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
    if (m_p_viewer)
        m_p_viewer->handleActivated(true);
    docview::AbstractView::activated();
}

void PlainViewOSG::deactivated()
{
    if (m_p_viewer)
        m_p_viewer->handleActivated(false);
}

QWidget* PlainViewOSG::viewport()
{
    return m_p_viewer;
}

osg::Vec3d PlainViewOSG::cameraPosition() const
{
    auto* manipulator = m_p_viewer ? m_p_viewer->getCameraManipulator() : nullptr;
    return manipulator ? manipulator->getEyePos() : osg::Vec3d();
}

void PlainViewOSG::setCamera(const osg::Vec3f& axis, float angle, const osg::Vec3f& eye, float distance)
{
    m_view_all_pending = false;
    if (m_p_viewer)
        m_p_viewer->set_camera(axis, angle, eye, distance);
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
            if (auto* manipulator = m_p_viewer->getCameraManipulator()) {
                const osg::Vec3f centre(manipulator->getCenter());
                const float height = old != 0.0 ? static_cast<float>(exaggeration / old) * centre.z() : centre.z();
                manipulator->setCenter(osg::Vec3d(centre.x(), centre.y(), height));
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
        const ViewerOptions options = viewerOptions();
        settings->setScreenWidth(options.stereoScreenWidth);
        settings->setScreenHeight(options.stereoScreenHeight);
        settings->setScreenDistance(options.stereoScreenDistance);
        settings->setEyeSeparation(options.stereoEyeSeparation);
    }
    if (!batch.empty() && m_render_manager)
        m_render_manager->render_geos(batch);
    schedule_redraw();
}

} // namespace nquarex::vedra::vedra3d

namespace nquarex::vedra::vedra3d {

// Picking and draw modes.

bool PlainViewOSG::pick(int x, int y, int kind, PickDetail& detail)
{
    return m_p_viewer && m_p_viewer->pick(x, y, kind, detail, false, forcingPickClosest());
}

bool PlainViewOSG::pickLiberal(int x, int y, int kind, PickDetail& detail)
{
    return m_p_viewer && m_p_viewer->pick(x, y, kind, detail, true, forcingPickClosest());
}

model::SelectionItemList PlainViewOSG::pickFaces(const osg::Geometry* region, bool flag, int kind,
    const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode)
{
    PlainViewExtSelectionOSG visitor(this, m_p_viewer, kind, geos);
    return visitor.selectFaces(region, flag, mode != Qt::ContainsItemShape ? 3 : 2, 0);
}

model::SelectionItemList PlainViewOSG::pickPoints(
    const osg::Geometry* region, bool flag, int kind, const std::set<model::GeoId>& geos)
{
    PlainViewExtSelectionOSG visitor(this, m_p_viewer, kind, geos);
    return visitor.selectVertices(region, flag, 2, 0);
}

model::SelectionItemList PlainViewOSG::pickObjects(const osg::Geometry* region, bool flag, int kind,
    const std::set<model::GeoId>& geos, Qt::ItemSelectionMode mode)
{
    model::SelectionItemList found;
    {
        PlainViewExtSelectionOSG visitor(this, m_p_viewer, kind, geos);
        found = visitor.selectObjects(region, flag, mode != Qt::ContainsItemShape ? 3 : 2, 0);
    }
    model::SelectionItemList kept;
    if (!document())
        return kept;
    auto selection = model().selection();
    for (const auto& item : found) {
        auto geo = model_geo(item.id);
        if (!geo || !selection->canObjectTypeBePicked(kind, geo, true))
            continue;
        if (kind == 11) {
            QString type;
            if (!geo->attributes() || !geo->attributes()->object_attribute(model::AttributeName::DATA_TYPE, type)
                || type != model::DIP_DATA_TYPE)
                continue;
        }
        kept.append(item);
    }
    return kept;
}

void PlainViewOSG::invalidateCachedPickingData()
{
    if (m_p_viewer)
        m_p_viewer->invalidateCachedPickingData();
}

void PlainViewOSG::reset_draw_mode()
{
    if (m_p_viewer)
        m_p_viewer->reset_draw_mode();
    PickableView::reset_draw_mode();
}

bool PlainViewOSG::start_rect_draw_mode()
{
    reset_draw_mode();
    m_pick_mode = PICK_RECT;
    if (m_p_viewer)
        m_p_viewer->start_rect_draw_mode();
    return true;
}

bool PlainViewOSG::start_rect_draw_mode(bool zoom)
{
    reset_draw_mode();
    m_pick_mode = PICK_RECT;
    if (m_p_viewer) {
        m_p_viewer->isRectZooming(zoom);
        m_p_viewer->start_rect_draw_mode();
    }
    return true;
}

bool PlainViewOSG::start_orientated_rect_draw_mode()
{
    reset_draw_mode();
    m_pick_mode = PICK_ORIENTATED_RECT;
    if (m_p_viewer)
        m_p_viewer->start_orientated_rect_draw_mode();
    return true;
}

bool PlainViewOSG::start_loop_draw_mode()
{
    reset_draw_mode();
    m_pick_mode = PICK_LOOP;
    if (m_p_viewer)
        m_p_viewer->start_loop_draw_mode();
    return true;
}

void PlainViewOSG::handle_message(model::SelectionModeMessage& message)
{
    if (!document() || message.document_id() != document()->id())
        return;
    docview::AbstractView::handle_message(message);
    if (!m_p_viewer)
        return;
    switch (static_cast<int>(message.change())) {
    case 18:
        m_p_viewer->start_loop_draw_mode();
        break;
    case 20:
        m_p_viewer->start_rect_draw_mode();
        break;
    case 22:
        m_p_viewer->start_orientated_rect_draw_mode();
        break;
    case 19:
    case 21:
    case 23:
        m_p_viewer->reset_draw_mode();
        break;
    default:
        break;
    }
}

void PlainViewOSG::examineSelection()
{
    if (!document() || !m_p_viewer)
        return;
    const auto items = model().selection()->selection(3);
    if (items.empty())
        return;
    osg::BoundingBoxf box;
    const auto& offset = model_offset();
    const double e = m_p_viewer->getZExaggeration();
    auto add = [&](const model::Point3<double>& p) {
        box.expandBy(osg::Vec3f(static_cast<float>(p[0] - offset[0]), static_cast<float>(p[1] - offset[1]),
            static_cast<float>((p[2] - offset[2]) * e)));
    };
    for (const auto& item : items) {
        auto geo = model_geo(item.id);
        if (!geo)
            continue;
        if (item.part == model::Selection::PART_GEO) {
            if (static_cast<int>(geo->geoType()) == 10) {
                auto view_item = std::dynamic_pointer_cast<render::OSGGeoViewItem>(get_view_item(item.id));
                if (view_item && view_item->m_p_root) {
                    const osg::BoundingSphere sphere = view_item->m_p_root->getBound();
                    const osg::Vec3f r(sphere.radius(), sphere.radius(), sphere.radius());
                    box.expandBy(sphere.center() - r);
                    box.expandBy(sphere.center() + r);
                }
                continue;
            }
            const auto& bounds = geo->bounding_box();
            if (bounds.valid()) {
                add(bounds.min);
                add(bounds.max);
            }
        } else if (item.part == model::Selection::PART_VERTEX && !item.keys.empty()) {
            auto shape = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(geo->shape());
            if (!shape)
                continue;
            for (auto it = shape->beginVertices(); it != shape->endVertices(); ++it)
                if (item.keys.contains(it.currentKey()))
                    add(*it);
        }
    }
    if (box.valid())
        m_p_viewer->viewAll(osg::BoundingSphere(box), 0.35f);
}

bool PlainViewOSG::hasSelection()
{
    if (!document())
        return false;
    auto selection = model().selection();
    return selection->size() != 0 || selection->selected(model::Selection::PART_VERTEX)
        || selection->selected(model::Selection::PART_FACE);
}

} // namespace nquarex::vedra::vedra3d

namespace nquarex::vedra::vedra3d {

// Pictures, printing and the clipboard.

void PlainViewOSG::requestImage(float scale)
{
    if (!m_p_viewer)
        return;
    QPixmap horizontal;
    if (m_p_colormap_horizontal_area && m_p_colormap_horizontal_area->isVisible() && m_p_colormap_horizontal)
        horizontal = m_p_colormap_horizontal->grab();
    QPixmap vertical;
    if (m_p_colormap_vertical_area && m_p_colormap_vertical_area->isVisible() && m_p_colormap_vertical)
        vertical = m_p_colormap_vertical->grab();
    m_p_viewer->requestImage(scale, horizontal, vertical);
}

void PlainViewOSG::updatePrintPreview(const QImage& image)
{
    m_snapshot_request.image = image;
}

bool PlainViewOSG::print(QPrinter* printer, docview::gui::PageSetupOptions&)
{
    if (!printer)
        return true;
    printer->setDocName(QString::fromStdString(caption()));
    printer->setCreator(QString::fromStdString(rkBase::rkProductInfo::const_instance().marketing_name()));
    printer->setFromTo(1, 1);
    printer->setCopyCount(1);
    m_snapshot_request.printer = printer;
    if (m_snapshot_request.image.isNull()) {
        connect(this, &docview::AbstractView::imageReady, this,
            qOverload<>(&PlainViewOSG::modifyScreenshotBeforePrint), Qt::UniqueConnection);
        requestImage(1.0f);
    } else {
        modifyScreenshotBeforePrint(false);
    }
    return true;
}

void PlainViewOSG::modifyScreenshotBeforePrint(bool)
{
    disconnect(this, &docview::AbstractView::imageReady, this, qOverload<>(&PlainViewOSG::modifyScreenshotBeforePrint));
    QPrinter* printer = m_snapshot_request.printer;
    if (!printer || !printer->isValid())
        return;
    const QPixmap picture = QPixmap::fromImage(m_snapshot_request.image);
    const int w = picture.width();
    const int h = picture.height();
    const int t = m_snapshot_request.show_title ? h / 5 : 0;
    const double sx = static_cast<double>(printer->logicalDpiX()) / logicalDpiX();
    const double sy = static_cast<double>(printer->logicalDpiY()) / logicalDpiY();
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    double width = w * sx;
    double height = (h + t) * sy;
    if (width > page.width()) {
        qWarning("Scaling width to fit");
        height *= page.width() / width;
        width = page.width();
    }
    if (height > page.height()) {
        qWarning("Scaling height to fit");
        width *= page.height() / height;
        height = page.height();
    }
    QPainter painter(printer);
    painter.setWindow(0, 0, w, h + t);
    painter.setViewport(static_cast<int>(std::floor((page.width() - width) / 2)),
        static_cast<int>(std::floor((page.height() - height) / 2)), static_cast<int>(std::floor(width)),
        static_cast<int>(std::floor(height)));
    if (m_snapshot_request.show_title && t > 0) {
        QFont font;
        font.setPixelSize(std::max(1, static_cast<int>(t * 0.45)));
        const int text_width = QFontMetrics(font).horizontalAdvance(m_snapshot_request.title);
        if (text_width > w && w > 0)
            font.setPixelSize(std::max(1, static_cast<int>(t * 0.45 / (static_cast<double>(text_width) / w))));
        painter.setFont(font);
        painter.drawText(QRect(0, 0, w, t), Qt::AlignCenter, m_snapshot_request.title);
    }
    painter.drawPixmap(0, t, picture);
}

void PlainViewOSG::start_copy(bool compose_title)
{
    m_copy_pending = true;
    const auto selected = document() ? model().selection()->selectionGeosId() : std::set<model::GeoId>();
    const bool show_title = m_snapshot_request.show_title;
    const QString title = m_snapshot_request.title;
    m_snapshot_request = SnapshotRequest();
    m_snapshot_request.view = this;
    if (compose_title) {
        m_snapshot_request.show_title = show_title;
        m_snapshot_request.title = title;
        m_snapshot_request.compose_title = true;
    }
    if (!selected.empty()) {
        // The picture shows the selected objects alone.
        m_snapshot_request.objects_hidden = true;
        std::vector<model::GeoId> ids;
        for (const auto& entry : model())
            ids.push_back(entry.first);
        for (const auto& id : ids) {
            if (selected.count(id)) {
                m_snapshot_request.objects_to_select.append(id);
            } else if (is_visible(id)) {
                show(id, false);
                m_snapshot_request.objects_to_show.append(id);
            }
        }
        model().selection()->clear_selection();
    }
    connect(this, &docview::AbstractView::imageReady, this, &PlainViewOSG::onFinishSavingImage, Qt::UniqueConnection);
    requestImage(1.0f);
}

void PlainViewOSG::copyToClipBoard(docview::gui::PageSetupOptions&)
{
    // The page-setup title is taken over once the options carry one.
    start_copy(true);
}

void PlainViewOSG::copy_to_clipboard()
{
    m_snapshot_request.show_title = false;
    m_snapshot_request.title.clear();
    start_copy(false);
}

void PlainViewOSG::onFinishSavingImage(const QImage& image)
{
    if (image.isNull())
        QMessageBox::warning(nullptr, "Copy Image", "Failed to copy window image to clip board", QMessageBox::Ok);
    if (m_snapshot_request.objects_hidden && document()) {
        for (const auto& id : m_snapshot_request.objects_to_show)
            show(id, true);
        auto selection = model().selection();
        for (const auto& id : m_snapshot_request.objects_to_select)
            selection->select({id});
    }
    if (!image.isNull()) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!m_snapshot_request.compose_title) {
            clipboard->setPixmap(QPixmap::fromImage(image), QClipboard::Clipboard);
        } else {
            const int t = m_snapshot_request.show_title && !m_snapshot_request.title.isEmpty() ? image.height() / 5 : 0;
            QImage composed(image.width(), image.height() + t, QImage::Format_ARGB32);
            composed.fill(Qt::white);
            {
                QPainter painter(&composed);
                painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
                painter.setFont(QFont("Arial", 72, QFont::Normal, false));
                painter.drawText(QRect(0, 0, image.width(), t), Qt::AlignCenter, m_snapshot_request.title);
                painter.drawImage(0, t, image);
            }
            clipboard->setPixmap(QPixmap::fromImage(composed), QClipboard::Clipboard);
        }
    }
    m_snapshot_request = SnapshotRequest();
    disconnect(this, &docview::AbstractView::imageReady, this, &PlainViewOSG::onFinishSavingImage);
    m_copy_pending = false;
}

} // namespace nquarex::vedra::vedra3d

namespace nquarex::vedra::vedra3d {

// The colour legend and the right-hand panel.

void PlainViewOSG::init_colormap(QWidget* container, QColormapWidget* bar, Qt::Orientation orientation)
{
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    container->hide();
    bar->setGeometry(0, 0, 10, 30);
    bar->setOrientation(orientation);
    bar->setBackgroundColor(housekeeping::ApplicationManager::const_instance().viewBackgroundColour());
    bar->unitManager(std::shared_ptr<rkBase::UnitManager>());
    bar->lower();
    bar->show();
    layout->addWidget(bar);
    connect(bar, &QColormapWidget::colormapUnitChangedSignal, this, &PlainViewOSG::onColormapUnit);
}

void PlainViewOSG::setColormap(std::shared_ptr<utilities::Colormap> colormap, QColormapWidget* bar,
    const QString& title, int attribute, std::shared_ptr<rkBase::UnitManager> units, Qt::Orientation orientation)
{
    if (!bar)
        return;
    bar->setTitleOnly(title);
    if (units)
        bar->unitManager(units);
    if (document())
        bar->registry(&model().attribute_registry());
    bar->setIdProperty(attribute);
    bar->setColormap(std::static_pointer_cast<RKColormap>(colormap));
    onColormapUnit(orientation);
}

bool PlainViewOSG::legendShowsColormap() const
{
    return m_current_colormap && m_current_colormap->is_valid();
}

void PlainViewOSG::displayColormapLegend(
    std::shared_ptr<utilities::Colormap> colormap, int attribute, QString title, std::shared_ptr<render::GeoViewItem>)
{
    m_current_colormap = colormap;
    if (title.isEmpty() && attribute != -8)
        title = "elevation";
    std::shared_ptr<rkBase::UnitManager> units;
    if (document()) {
        auto& registry = model().attribute_registry();
        const std::string& time_or_elevation = document()->inTime() ? rkBase::UnitRegistry::CATEGORY_TIME
                                                                    : rkBase::UnitRegistry::CATEGORY_ELEVATION;
        if (attribute >= 0) {
            title = QString::fromStdString(registry.property_name(attribute));
            units = registry.property_unit_manager(attribute);
        } else if (attribute == -1) {
            units = registry.getCategory(time_or_elevation);
        } else if (attribute == -7) {
            title = "Thickness";
            units = registry.getCategory(time_or_elevation);
        } else if (attribute == -8) {
            units = registry.getDimensionlessUnitManager();
        }
    }
    if (!m_p_form_frame)
        return;
    if (!m_p_colormap_horizontal) {
        m_p_colormap_horizontal
            = new QColormapWidget(m_p_colormap_horizontal_area, QStringLiteral("3DView_horizontal"), Qt::Horizontal);
        init_colormap(m_p_colormap_horizontal_area, m_p_colormap_horizontal, Qt::Horizontal);
    }
    if (!m_p_colormap_vertical) {
        m_p_colormap_vertical
            = new QColormapWidget(m_p_colormap_vertical_area, QStringLiteral("3DView_vertical"), Qt::Vertical);
        init_colormap(m_p_colormap_vertical_area, m_p_colormap_vertical, Qt::Vertical);
    }
    setColormap(colormap, m_p_colormap_horizontal, title, attribute, units, Qt::Horizontal);
    setColormap(colormap, m_p_colormap_vertical, title, attribute, units, Qt::Vertical);
    m_p_colormap_horizontal_area->setVisible(m_show_horizontal_cm);
    m_p_colormap_vertical_area->setVisible(m_show_vertical_cm);
}

void PlainViewOSG::clearColormapLegend()
{
    // A clipboard copy clears the selection; the legend stays for its picture.
    if (m_copy_pending)
        return;
    m_current_colormap = std::make_shared<utilities::Colormap>();
    if (m_p_colormap_horizontal)
        m_p_colormap_horizontal->clearColormap();
    if (m_p_colormap_vertical)
        m_p_colormap_vertical->clearColormap();
    if (m_p_colormap_horizontal_area)
        m_p_colormap_horizontal_area->hide();
    if (m_p_colormap_vertical_area)
        m_p_colormap_vertical_area->hide();
}

void PlainViewOSG::onColormapUnit(Qt::Orientation orientation)
{
    if (!m_p_form_frame)
        return;
    if (orientation == Qt::Vertical && m_p_colormap_vertical) {
        const int margin
            = m_p_colormap_vertical->setUnitMarginSize() + m_p_colormap_vertical->setTitleMarginSize() + 25;
        m_p_colormap_vertical_area->setMinimumWidth(margin);
        m_p_colormap_vertical_area->setMaximumWidth(margin);
    } else if (orientation == Qt::Horizontal && m_p_colormap_horizontal) {
        const int margin
            = m_p_colormap_horizontal->setUnitMarginSize() + m_p_colormap_horizontal->setTitleMarginSize() + 25;
        m_p_colormap_horizontal_area->setMinimumHeight(margin);
        m_p_colormap_horizontal_area->setMaximumHeight(margin);
    }
}

void PlainViewOSG::onColormapHorizontal(bool show)
{
    m_show_horizontal_cm = show;
    if (!m_p_colormap_horizontal || !legendShowsColormap())
        return;
    m_p_colormap_horizontal_area->setVisible(show);
    if (show)
        onColormapUnit(Qt::Horizontal);
}

void PlainViewOSG::onColormapVertical(bool show)
{
    m_show_vertical_legend = show;
    m_show_vertical_cm = show;
    if (show) {
        if (m_p_form_frame && m_p_colormap_vertical)
            onColormapUnit(Qt::Vertical);
        m_show_strat_column = false;
        if (m_p_stratigraphy_area)
            m_p_stratigraphy_area->hide();
    }
    if (legendShowsColormap() && m_p_colormap_vertical)
        m_p_colormap_vertical_area->setVisible(show);
}

void PlainViewOSG::onDisplayStratigraphyDiagram(bool bShow)
{
    m_show_vertical_legend = bShow;
    m_show_strat_column = bShow;
    // The panel shows the stratigraphy diagram, which this view does not
    // draw yet: without it only the wish is kept.
    if (!m_stratigraphy_diagram || !m_p_form_frame)
        return;
}

void PlainViewOSG::onStratigraphySizeUpdated()
{
    if (!m_show_strat_column || !m_stratigraphy_diagram)
        return;
}

void PlainViewOSG::onShowProjectionLinesToggle(bool show)
{
    m_show_projection_lines = show;
    if (document())
        document()->refreshProjectionLines(id());
}

} // namespace nquarex::vedra::vedra3d
