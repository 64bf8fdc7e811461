#include "docview/Document.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/export/AbstractSaverFactory.h"
#include "docview/AbstractDocumentSaver.h"
#include "docview/AbstractToolManager.h"
#include "docview/AbstractViewLauncher.h"
#include "docview/tasks/RunDocumentTask.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/AbstractModelFactory.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/tasks/ChangeModelCoordinateSystemTask.h"
#include "utilities/FileNaming.h"
#include "utilities/TConcreteFactory.h"
#include "utilities/TemporaryDirectory.h"

#include <ogr_spatialref.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMessageBox>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The one document product of the document manager.
class DocumentFactory
    : public nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory,
          nquarex::docview::Document>
{
public:
    DocumentFactory()
        : TConcreteFactory("Document", false)
    {
    }
};

const DocumentFactory s_documentFactory;

} // namespace

namespace nquarex::docview {

using housekeeping::DocumentManager;

Document::Document()
    : m_context(this)
{
    m_model = housekeeping::AbstractModelFactory::create();
    m_model->set_parent_document(*this);
}

Document::~Document()
{
    set_closing();
    close_all_views();
    m_journal.reset();
    if (m_model)
        m_model->close();
}

Document& Document::instance(const housekeeping::DocumentId& id)
{
    try {
        return dynamic_cast<Document&>(DocumentManager::instance().document_from_id(id));
    } catch (...) {
        NQUAREX_CHECK(false);
        throw;
    }
}

model::Model& Document::mdl() const
{
    return static_cast<model::Model&>(model());
}

void Document::add_view(AbstractView* view)
{
    view->document(this);
    const auto result = m_gui_map.emplace(view->id(), view);
    NQUAREX_CHECK(result.second);
    view->initialise_view();
    active_view(view);
    // A document that receives a view is no longer on its way out.
    clear_closing();
}

void Document::active_view(AbstractView* view)
{
    m_active_view = view;
    if (!view)
        return;
    m_view_history.remove(view->id());
    m_view_history.push_front(view->id());
}

AbstractView* Document::create_view(const std::string& key)
{
    return create_view(key, {});
}

AbstractView* Document::create_view(const std::string& key, const std::vector<boost::any>& args)
{
    QMutexLocker lock(&m_mutex);
    AbstractView* view = AbstractViewLauncher::create(key, *this, args);
    if (view)
        add_view(view);
    return view;
}

void Document::remove_view(const ViewId& id)
{
    const auto found = m_gui_map.find(id);
    if (found == m_gui_map.end())
        return;
    AbstractView* view = found->second;
    if (view == m_active_view)
        m_active_view = nullptr;
    // Erase before unbinding: unbinding calls back here, and must find nothing.
    m_gui_map.erase(found);
    m_view_history.remove(id);
    if (view && view->document() == this)
        view->document(nullptr);

    if (!m_gui_map.empty()) {
        if (m_active_view || m_view_history.empty())
            return;
        const auto next = m_gui_map.find(m_view_history.front());
        if (next != m_gui_map.end())
            m_active_view = next->second;
        // The main window's presentation makes this view its current view
        // once the main window exists; until then nothing shows views.
        return;
    }
    // The last view went: the document closes itself from the event loop,
    // after the current call chain has returned and nothing is busy.
    set_closing();
    DocumentManager& manager = DocumentManager::instance();
    QTimer::singleShot(0, &manager, &DocumentManager::cleanupInvalidDocuments);
}

AbstractView* Document::view(const ViewId& id) const
{
    const auto found = m_gui_map.find(id);
    return found == m_gui_map.end() ? nullptr : found->second;
}

AbstractView* Document::view(std::uint64_t index) const
{
    NQUAREX_CHECK(index < m_gui_map.size());
    if (index >= m_gui_map.size())
        return nullptr;
    return std::next(m_gui_map.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

bool Document::valid_view(const AbstractView* view) const
{
    if (!view)
        return false;
    return std::any_of(
        m_gui_map.begin(), m_gui_map.end(), [view](const ViewMap::value_type& entry) { return entry.second == view; });
}

AbstractView* Document::firstViewOfType(AbstractView::ViewType type) const
{
    for (const auto& [id, view] : m_gui_map)
        if (view && view->viewType() == type)
            return view;
    return nullptr;
}

std::uint64_t Document::getNewViewNumber()
{
    return m_view_counter++;
}

void Document::update()
{
    for (const auto& [id, view] : m_gui_map) {
        NQUAREX_CHECK_TEXT(view, "p_abstract_view");
        if (view)
            view->update(false);
    }
}

void Document::update_title()
{
    for (const auto& [id, view] : m_gui_map) {
        NQUAREX_CHECK_TEXT(view, "p_abstract_view");
        if (view)
            view->set_caption();
    }
}

void Document::setCursorInAllViews(const QCursor& cursor)
{
    if (!housekeeping::ApplicationManager::const_instance().isGuiApp())
        return;
    for (const auto& [id, view] : m_gui_map) {
        NQUAREX_CHECK_TEXT(view, "p_abstact_view");
        if (view)
            view->setCursorInView(cursor);
    }
}

void Document::close_all_views()
{
    // The views are unregistered before they are deleted, so that their
    // destructors find nothing to remove and schedule no clean-up of a
    // document that is already going.
    const ViewMap views = m_gui_map;
    m_gui_map.clear();
    m_view_history.clear();
    m_active_view = nullptr;
    // A document that outlives the application object (destroyed with the
    // document manager at program end) must not touch its widgets any more:
    // their window system is gone, and the process is ending anyway.
    if (!QCoreApplication::instance())
        return;
    for (const auto& [id, view] : views) {
        NQUAREX_CHECK_TEXT(view, "p_abstact_view");
        if (!view)
            continue;
        view->setParent(nullptr);
        delete view;
    }
}

void Document::refresh()
{
    model::Model& model = mdl();
    for (auto& [id, geo] : model) {
        geo->bounding_box_invalid();
        geo->resetDipDataProxy();
    }
    model.bounding_box_invalid();
    model.updateOffset();
    changeAllGeos(model::ModelMessage::GeoRefreshed);
}

void Document::refreshProjectionLines(const ViewId&)
{
}

bool Document::empty() const
{
    if (m_gui_map.empty())
        return true;
    return AbstractDocument::empty();
}

void Document::set_cursor_busy(bool busy)
{
    m_cursor_busy = busy;
    if (!housekeeping::ApplicationManager::const_instance().isGuiApp())
        return;
    if (busy)
        gui_process_set_cursor_busy();
    else
        gui_process_unset_cursor_busy();
}

void Document::gui_process_set_cursor_busy()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void Document::gui_process_unset_cursor_busy()
{
    QGuiApplication::restoreOverrideCursor();
}

bool Document::beingRendered()
{
    for (const auto& [id, view] : m_gui_map)
        if (view && !view->renderManagerIdle())
            return true;
    return false;
}

void Document::changeAllGeos(model::ModelMessage::GeoChangedType kind)
{
    auto* message = model::ModelMessage::instance();
    message->document_id(id());
    for (const auto& [geoId, geo] : mdl())
        message->insert_geo_change(geoId, kind);
    housekeeping::Message::dispatch(message);
}

void Document::changeInsertedGeos(
    const std::set<model::GeoId>& geos, bool all, model::ModelMessage::GeoChangedType kind)
{
    auto message = std::make_unique<model::ModelMessage>();
    message->document_id(id());
    bool any = false;
    for (const auto& [geoId, geo] : mdl()) {
        if (!all && !geos.count(geoId))
            continue;
        message->insert_geo_change(geoId, kind);
        any = true;
    }
    if (all || any)
        housekeeping::Message::dispatch(message.release());
}

const DocumentContextInformation& Document::context()
{
    (void)m_context.model();
    m_context.m_view = is_closing() ? nullptr : m_active_view;
    const AbstractView::ViewType type = m_context.m_view ? m_context.m_view->viewType() : AbstractView::VIEW_UNKNOWN;
    m_context.m_view3D = type == AbstractView::VIEW_3D;
    m_context.m_mapView = type == AbstractView::VIEW_MAP;
    m_context.m_sectionView = type == AbstractView::VIEW_SECTION;

    // The work list: whole geos and the selected parts (kinds 1, 2, 8, 16
    // and 64).
    model::SelectionItemList list = mdl().selection()->selection(91);
    m_context.matchWorkList(list);
    return m_context;
}

void Document::recordContext()
{
    context();
    m_recorded_geos.clear();
    m_recorded_sets.clear();
    const model::Model& model = mdl();
    for (const auto& [geoId, geo] : model)
        m_recorded_geos.insert(geoId);
    for (const auto& [setId, set] : model.geosets())
        m_recorded_sets.insert(setId);
}

void Document::clearContext()
{
    m_recorded_geos.clear();
    m_recorded_sets.clear();
}

namespace {

// Saves through the document saver of the key. A key without a document
// saver, or no saver at all, counts as a failed save: the caller then keeps
// the document open with its changes rather than dropping them.
bool save_with(const std::string& key, const Document& document)
{
    try {
        const auto saver = rkBaseExport::AbstractSaverFactory::create(key);
        auto* documentSaver = dynamic_cast<AbstractDocumentSaver*>(saver.get());
        NQUAREX_CHECK(documentSaver);
        return documentSaver && documentSaver->save(document);
    } catch (const std::exception&) {
        NQUAREX_CHECK_TEXT(false, "saver of the document's format registered");
        return false;
    }
}

} // namespace

bool Document::prepare_to_be_destroyed(bool allow_cancel, bool revert)
{
    if (rkBase::rkProductInfo::const_instance().product_name() == "QuarexViewer") {
        set_closing();
        return true;
    }

    const std::string defaultKey = model::ModelDatabase::defaultSaverKey();
    std::string key = defaultKey;
    if (datasource() && datasource()->data_information())
        key = datasource()->data_information()->key();
    if (key == "RKX")
        key = "RKX15";
    if (key != defaultKey && key != "QUAREX22" && key != "QUAREX21" && key != "RKX15")
        key = defaultKey;

    if (!modified() || m_changes_resolved || is_closing()) {
        if (!allow_cancel || m_changes_resolved || is_closing()) {
            set_closing();
            return true;
        }
        switch (AbstractToolManager::instance().canDocumentClose()) {
        case 1:
            save_with(key, *this);
            set_closing();
            return true;
        case 2:
            return false;
        default:
            set_closing();
            return true;
        }
    }

    QString question = QStringLiteral("Do you want to save the changes you made to %1?")
                           .arg(QString::fromStdString(short_title()));
    QString reason;
    if (!mdl().okToClose(reason))
        question += QStringLiteral("\n") + reason;

    if (allow_cancel && modified()) {
        if (AbstractToolManager::instance().canDocumentClose() == 2)
            return false;
        if (revert) {
            const auto answer = QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Reverting Document"),
                QStringLiteral("Do you really wish to revert the changes made to this file? \n"
                               "All unsaved changes will be lost."),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer == QMessageBox::Yes) {
                m_changes_resolved = true;
                set_closing();
                return true;
            }
            if (answer == QMessageBox::No)
                return false;
            set_closing();
            return true;
        }
        const auto answer = QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Closing Document"),
            question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        switch (answer) {
        case QMessageBox::Yes:
            m_changes_resolved = save_with(key, *this);
            return m_changes_resolved;
        case QMessageBox::No:
            m_changes_resolved = true;
            set_closing();
            return true;
        case QMessageBox::Cancel:
            return false;
        default:
            set_closing();
            return true;
        }
    }

    const auto answer = QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Closing Document"),
        question, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        m_changes_resolved = save_with(key, *this);
        return m_changes_resolved;
    }
    m_changes_resolved = true;
    set_closing();
    return true;
}

bool Document::set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool transform)
{
    if (!transform) {
        m_coordinate_system = system;
        return true;
    }
    const bool currentDefined = m_coordinate_system.coord_system_type() != rkBase::RKCoordinateSystem::CS_UNDEFINED;
    const bool newDefined = system.coord_system_type() != rkBase::RKCoordinateSystem::CS_UNDEFINED;
    if (currentDefined && newDefined) {
        if (!test_coordinate_transform(system) || !transform_model(system))
            return false;
        m_coordinate_system = system;
        return true;
    }
    if (currentDefined) {
        // The command runs while the document is busy; the user must be able
        // to answer meanwhile.
        DocumentManager& manager = DocumentManager::instance();
        manager.document_busy(id(), false);
        const auto answer = QMessageBox::warning(QApplication::activeWindow(),
            QStringLiteral("Change coordinate system"),
            QStringLiteral("Changing to undefined coordinate system will prevent future changes to the coordinate "
                           "system. Continue?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            m_coordinate_system = system;
        manager.document_busy(id(), true);
        return true;
    }
    m_coordinate_system = system;
    return true;
}

bool Document::test_coordinate_transform(const rkBase::RKCoordinateSystem& system) const
{
    if (system == m_coordinate_system)
        return true;
    const model::Model& model = mdl();
    const auto& box = model.bounding_box();
    std::unique_ptr<OGRCoordinateTransformation> transformation(m_coordinate_system.create_transform(system));
    if (!transformation)
        return false;
    double x = box.min.x();
    double y = box.min.y();
    if (!transformation->Transform(1, &x, &y))
        return false;
    x = box.max.x();
    y = box.max.y();
    if (!transformation->Transform(1, &x, &y))
        return false;
    for (const auto& [geoId, geo] : model)
        if (geo->transformable() != housekeeping::AbstractModel::eTransformable)
            return false;
    return true;
}

bool Document::transform_model(const rkBase::RKCoordinateSystem& system)
{
    model::Model& model = mdl();
    model::tasks::ChangeModelCoordinateSystemTask task(model, m_coordinate_system, system);
    tasks::runDocumentTask(task, model.id());
    if (task.successful())
        changeAllGeos(model::ModelMessage::GeoModified);
    return task.successful();
}

void Document::new_journal()
{
    m_journal = std::make_unique<QTemporaryFile>();
    if (m_journal->open())
        m_journal->close();
}

std::string Document::journal_content() const
{
    if (!m_journal || !m_journal->open())
        return {};
    const QByteArray bytes = m_journal->readAll();
    m_journal->close();
    return std::string(bytes.constData());
}

void Document::journal_content(const std::string& text)
{
    if (!m_journal || static_cast<qint64>(text.size()) < m_journal->size())
        new_journal();
    if (!m_journal->open())
        return;
    m_journal->seek(0);
    m_journal->write(text.data(), static_cast<qint64>(text.size()));
    m_journal->close();
}

void Document::journal_addcontent(const std::string& text, bool busy)
{
    if (text == journal_content())
        return;
    DocumentManager& manager = DocumentManager::instance();
    if (busy)
        manager.document_busy(id(), true);
    if (!m_journal)
        new_journal();
    if (m_journal->open()) {
        m_journal->seek(m_journal->size());
        m_journal->write(text.data(), static_cast<qint64>(text.size()));
        m_journal->close();
    }
    model::Log::log(id(), QString::fromStdString(text), model::Log::eLogInformation);
    modified(true);
    if (busy)
        manager.document_busy(id(), false);
}

void Document::journal_read(const QString& path)
{
    new_journal();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text) || !m_journal->open()) {
        m_journal.reset();
        return;
    }
    const QByteArray bytes = in.readAll();
    const qint64 written = m_journal->write(bytes);
    m_journal->close();
    if (written < bytes.size())
        m_journal.reset();
}

bool Document::journal_write(const std::string& url) const
{
    return journal_write(utilities::url_to_filesystem(url));
}

bool Document::journal_write(const QString& path) const
{
    if (!m_journal)
        return false;
    // The journal is opened first, so that a journal that cannot be read
    // leaves the target file as it was.
    if (!m_journal->open())
        return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        m_journal->close();
        return false;
    }
    const QByteArray bytes = m_journal->readAll();
    const qint64 written = out.write(bytes);
    m_journal->close();
    out.close();
    return written == bytes.size() && out.error() == QFileDevice::NoError;
}

void Document::setup_work_dir()
{
    auto folder = std::make_shared<utilities::TemporaryDirectory>("vedra");
    work_dir(folder);
    mdl().modelDatabase().setupWorkPath(utilities::url_to_filesystem(folder->url()));
}

void Document::addCameraBookmark(const CameraBookmark& bookmark)
{
    m_camera_bookmarks.push_back(bookmark);
}

void Document::setCameraBookmark(std::uint64_t index, const CameraBookmark& bookmark)
{
    if (index < m_camera_bookmarks.size())
        m_camera_bookmarks[index] = bookmark;
}

void Document::removeCameraBookmark(std::uint64_t index)
{
    if (index < m_camera_bookmarks.size())
        m_camera_bookmarks.erase(m_camera_bookmarks.begin() + static_cast<std::ptrdiff_t>(index));
}

void Document::setCameraBookmarks(const std::vector<CameraBookmark>& bookmarks)
{
    m_camera_bookmarks = bookmarks;
}

} // namespace nquarex::docview
