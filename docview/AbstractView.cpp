#include "docview/AbstractView.h"

#include "docview/Document.h"
#include "docview/ViewIdCreator.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/FilesInsertMessage.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"
#include "utilities/FileNaming.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace nquarex::docview {

AbstractView::AbstractView(Document* document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_id(ViewIdCreator::instance().createId())
{
    setAcceptDrops(true);
    setWindowIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/page3d.png")));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

AbstractView::~AbstractView()
{
    m_closing = true;
    if (m_document)
        leave_document();
}

void AbstractView::leave_document()
{
    Document* old = m_document;
    m_closing = true;
    auto* message = gui::ViewMessage::instance();
    message->m_document_id = old->id();
    message->m_view_id = m_id;
    message->m_kind = gui::ViewMessage::view_destroyed;
    // The document drops the view before anyone hears of it, so receivers
    // never find a closed view in the document's map.
    m_document = nullptr;
    old->remove_view(m_id);
    housekeeping::Message::dispatch(message);
}

void AbstractView::document(Document* doc)
{
    if (m_document && doc != m_document) {
        NQUAREX_CHECK(0 == doc);
        leave_document();
    }
    m_document = doc;
    if (!doc)
        return;
    m_view_num = doc->getNewViewNumber();
    if (viewType() != VIEW_FIELD_IMAGE)
        m_caption = doc->short_title();
    update(false);
}

model::Model& AbstractView::model()
{
    NQUAREX_CHECK(document());
    return static_cast<model::Model&>(m_document->model());
}

const model::Model& AbstractView::model() const
{
    NQUAREX_CHECK(document());
    return static_cast<const model::Model&>(m_document->model());
}

const model::Point3<double>& AbstractView::model_offset() const
{
    return model().getOffset();
}

void AbstractView::caption(const std::string& text)
{
    m_caption = text;
    setWindowTitle(QString::fromStdString(text));
}

AbstractView::ViewType AbstractView::viewType() const
{
    // view_type() is not const in the views; asking for the key changes nothing.
    const std::string key = const_cast<AbstractView*>(this)->view_type();
    if (key == "3DView" || key == "3DViewOSG" || key == "SedimentView")
        return VIEW_3D;
    if (key == "2DMapView")
        return VIEW_MAP;
    if (key == "2DSectionView")
        return VIEW_SECTION;
    if (key == "GMapView")
        return VIEW_WEB_MAP;
    if (key == "FieldImageViewer")
        return VIEW_FIELD_IMAGE;
    return VIEW_UNKNOWN;
}

void AbstractView::survey_bounding_box(
    double e0, double e1, double e2, double e3, double e4, double e5, double dx, double dy, double dz)
{
    BoundingBox& box = m_survey_bounding_box;
    const double extent[6] = {e0, e1, e2, e3, e4, e5};
    std::copy(extent, extent + 6, box.extent);
    box.spacing[0] = dx;
    box.spacing[1] = dy;
    box.spacing[2] = dz;
    box.set = true;
}

void AbstractView::bounding_box(
    double e0, double e1, double e2, double e3, double e4, double e5, double dx, double dy, double dz)
{
    BoundingBox& box = m_bounding_box;
    const double extent[6] = {e0, e1, e2, e3, e4, e5};
    std::copy(extent, extent + 6, box.extent);
    box.spacing[0] = dx;
    box.spacing[1] = dy;
    box.spacing[2] = dz;
    box.set = true;
}

void AbstractView::bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
    double dy, double dz, bool visible, std::uint64_t style, bool directions)
{
    AbstractView::bounding_box(e0, e1, e2, e3, e4, e5, dx, dy, dz);
    m_bounding_box.visible = visible;
    m_bounding_box.style = std::bitset<4>(style);
    m_bounding_box.directions = directions;
}

void AbstractView::survey_bounding_box(double e0, double e1, double e2, double e3, double e4, double e5,
    double dx, double dy, double dz, bool visible, std::uint64_t style, bool directions)
{
    AbstractView::survey_bounding_box(e0, e1, e2, e3, e4, e5, dx, dy, dz);
    m_survey_bounding_box.visible = visible;
    m_survey_bounding_box.style = std::bitset<4>(style);
    m_survey_bounding_box.directions = directions;
}

namespace {

void apply_settings(AbstractView::BoundingBox& box, bool grid, bool labels, bool directions, bool visible)
{
    box.set = true;
    box.style.set(1, grid);
    box.style.set(0, labels);
    box.directions = directions;
    box.visible = visible;
}

void apply_spacing(AbstractView::BoundingBox& box, double dx, double dy, double dz)
{
    box.spacing[0] = dx;
    box.spacing[1] = dy;
    box.spacing[2] = dz;
}

} // namespace

void AbstractView::update_bounding_box_settings(bool grid, bool labels, bool directions, bool visible)
{
    apply_settings(m_bounding_box, grid, labels, directions, visible);
}

void AbstractView::update_bounding_box_visiblity(bool visible)
{
    m_bounding_box.set = true;
    m_bounding_box.visible = visible;
}

void AbstractView::update_bounding_box_grid_spacing(double dx, double dy, double dz)
{
    apply_spacing(m_bounding_box, dx, dy, dz);
}

void AbstractView::update_survey_bounding_box_settings(bool grid, bool labels, bool directions, bool visible)
{
    apply_settings(m_survey_bounding_box, grid, labels, directions, visible);
}

void AbstractView::update_survey_bounding_box_visiblity(bool visible)
{
    m_survey_bounding_box.set = true;
    m_survey_bounding_box.visible = visible;
}

void AbstractView::update_survey_bounding_box_grid_spacing(double dx, double dy, double dz)
{
    apply_spacing(m_survey_bounding_box, dx, dy, dz);
}

void AbstractView::initialise_view()
{
    init_view();
    model::SelectionModeMessage::subscribe(this, Qt::AutoConnection);
}

bool AbstractView::isAltPressed(QInputEvent* event)
{
    if (!event)
        return false;
    if (dynamic_cast<QMouseEvent*>(event))
        return (event->modifiers() & housekeeping::ApplicationManager::const_instance().keyboardModifier()) != 0;
    return event->modifiers().testFlag(Qt::AltModifier);
}

bool AbstractView::canClose() const
{
    if (!m_document)
        return true;
    if (housekeeping::DocumentManager::const_instance().document_busy(m_document->id())) {
        housekeeping::ErrorHandler::instance().message(
            "Warning", "Unable to close document.\n\nDocument busy, please try again later.\n", QMessageBox::Ok);
        return false;
    }
    if (m_document->gui_map().size() == 1)
        return m_document->prepare_to_be_destroyed(true, false);
    return true;
}

void AbstractView::update(bool)
{
    caption(QStringLiteral("%1 (%2)")
                .arg(QString::fromStdString(m_document->short_title()))
                .arg(m_view_num)
                .toStdString());
}

void AbstractView::activated()
{
    QWidget* window = this;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(ancestor)) {
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
            setFocus();
            return;
        }
        window = ancestor;
        if (ancestor->windowFlags() & Qt::Window)
            break;
    }
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    setFocus();
}

void AbstractView::remove_single_view_item(std::shared_ptr<AbstractViewItem> item)
{
    remove_view_item(item);
}

void AbstractView::dropped(std::vector<std::string>& urls)
{
    auto* message = housekeeping::FilesInsertMessage::instance();
    message->documentId(m_document->id());
    message->files(urls);
    housekeeping::Message::dispatch(message);
}

void AbstractView::setCursorInView(const QCursor& cursor)
{
    if (QWidget* port = viewport())
        port->setCursor(cursor);
}

std::shared_ptr<model::AbstractGeoShape> AbstractView::shape(std::shared_ptr<model::Geo> geo)
{
    switch (viewType()) {
    case VIEW_3D:
    case VIEW_WEB_MAP:
        return geo->shape();
    case VIEW_SECTION:
        return geo->shapeSection();
    case VIEW_MAP:
        return geo->shapeMap();
    default:
        return nullptr;
    }
}

void AbstractView::updateShape(std::shared_ptr<model::Geo> geo)
{
    switch (viewType()) {
    case VIEW_SECTION:
        geo->updateShape3DFromSection();
        break;
    case VIEW_MAP:
        geo->updateShape3DFromMap();
        break;
    default:
        break;
    }
}

void AbstractView::addOverlayWidget(QWidget* widget)
{
    NQUAREX_CHECK(widget);
    if (!widget)
        return;
    if (widget->parentWidget() != this)
        widget->setParent(this);
    widget->show();
}

void AbstractView::removeOverlayWidget(QWidget* widget)
{
    NQUAREX_CHECK(widget);
    if (widget)
        widget->setParent(nullptr);
}

void AbstractView::moveOverlayWidget(QWidget* widget, QPoint point)
{
    NQUAREX_CHECK(widget);
    if (widget)
        widget->move(point);
}

void AbstractView::resizeOverlayWidget(QWidget* widget, QSize size)
{
    NQUAREX_CHECK(widget);
    if (widget)
        widget->resize(size);
}

void AbstractView::showOverlayWidget(QWidget* widget, bool show)
{
    NQUAREX_CHECK(widget);
    if (widget)
        widget->setVisible(show);
}

bool AbstractView::isOverlayWidgetShown(QWidget* widget)
{
    return widget && !widget->isHidden();
}

std::string AbstractView::z_type() const
{
    switch (const_cast<AbstractView*>(this)->zType()) {
    case ELEVATION:
        return "elevation";
    case DEPTH:
        return "depth";
    default:
        return "time";
    }
}

void AbstractView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    for (const QUrl& url : data->urls()) {
        const QString suffix = QFileInfo(url.toString()).suffix().toLower();
        if (suffix == QLatin1String("rkx") || suffix == QLatin1String("quarex")) {
            event->acceptProposedAction();
            return;
        }
    }
}

void AbstractView::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    std::vector<std::string> urls;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isDir())
            continue;
        urls.push_back(utilities::filesystem_to_url(path));
    }
    if (!urls.empty())
        dropped(urls);
}

void AbstractView::handle_message(model::SelectionModeMessage& message)
{
    if (!m_document || message.document_id() != m_document->id())
        return;
    const int change = message.change();
    if (change == model::SelectionModeMessage::PartModeOff) {
        if (QWidget* port = viewport())
            port->setCursor(Qt::ArrowCursor);
        return;
    }
    const model::Selection& selection = *model().selection();
    const bool typeChanged = change == model::SelectionModeMessage::PartTypeVertex
        || change == model::SelectionModeMessage::PartTypeFace || change == model::SelectionModeMessage::PartTypeCell;
    if (!(change == model::SelectionModeMessage::PartModeOn || (typeChanged && selection.partMode())))
        return;
    QString picture;
    switch (selection.partType()) {
    case model::Selection::PART_VERTEX:
        picture = QStringLiteral(":/rkBaseQt/Resources/cursor-vertex.png");
        break;
    case model::Selection::PART_FACE:
        picture = QStringLiteral(":/rkBaseQt/Resources/cursor-face.png");
        break;
    case model::Selection::PART_CELL:
        picture = QStringLiteral(":/rkBaseQt/Resources/cursor-cell.png");
        break;
    default:
        return;
    }
    if (QWidget* port = viewport())
        port->setCursor(QCursor(QPixmap(picture), 0, 0));
}

} // namespace nquarex::docview
