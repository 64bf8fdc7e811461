#include "housekeeping/AbstractDocument.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractController.h"
#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/AbstractModel.h"
#include "housekeeping/AbstractState.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/HousekeepingException.h"
#include "housekeeping/WorkFolderOwner.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"
#include "utilities/Utilities.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>

namespace nquarex::housekeeping {

std::uint32_t AbstractDocument::m_s_new_document_counter = 0;

namespace {

constexpr std::size_t MAX_HISTORY_RECORDS = 50;

std::string file_name_of(const std::string& url)
{
    return utilities::file_from_url(url).toStdString();
}

} // namespace

AbstractDocument::AbstractDocument()
    : m_title("Document " + std::to_string(++m_s_new_document_counter))
    , m_id(DocumentManager::instance().createId())
{
}

AbstractDocument::~AbstractDocument() = default;

bool AbstractDocument::empty() const
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    return m_model ? m_model->empty() : true;
}

std::uint64_t AbstractDocument::size() const
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    return m_model ? m_model->size() : 0;
}

const std::string& AbstractDocument::document_type() const
{
    static const std::string none;
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    return m_model ? m_model->model_type() : none;
}

void AbstractDocument::clear()
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    if (m_model)
        m_model->clear();
}

void AbstractDocument::buildModel()
{
    trim_history();
}

bool AbstractDocument::beingRendered()
{
    return false;
}

bool AbstractDocument::is_closing() const
{
    return m_closing;
}

void AbstractDocument::set_closing()
{
    m_closing = true;
}

bool AbstractDocument::is_transforming() const
{
    return m_transforming;
}

void AbstractDocument::set_transforming(bool transforming)
{
    m_transforming = transforming;
}

void AbstractDocument::setupDatabase(const QString& path)
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    if (m_model)
        m_model->setupDatabase(path);
}

void AbstractDocument::mergeDatabase(const QString& path)
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    if (m_model)
        m_model->mergeDatabase(path);
}

QString AbstractDocument::getDatabasePath() const
{
    NQUAREX_CHECK_TEXT(m_model, "!utilities::null_pointer(m_model)");
    return m_model ? m_model->getDatabasePath() : QString();
}

std::string AbstractDocument::short_title() const
{
    const QString title = QString::fromStdString(m_title);
    int cut = title.lastIndexOf('/');
    if (cut < 0)
        cut = title.lastIndexOf('\\');
    QString shortTitle = QFileInfo(title.mid(cut + 1)).completeBaseName();
    if (m_linked_to_petrel)
        shortTitle += QStringLiteral(" (Linked to Petrel)");
    return shortTitle.toStdString();
}

AbstractModel& AbstractDocument::model() const
{
    if (!m_model)
        throw HousekeepingException(
            7006, QObject::tr("Attempt to get invalid model from document"), __FILE__, __LINE__);
    return *m_model;
}

std::shared_ptr<AbstractState> AbstractDocument::state(const std::string& controller_name) const
{
    const auto iter = m_states.find(controller_name);
    NQUAREX_CHECK(iter != m_states.end());
    return iter == m_states.end() ? std::shared_ptr<AbstractState>() : iter->second;
}

void AbstractDocument::datasource(std::shared_ptr<DataSource> ds)
{
    NQUAREX_CHECK_TEXT(ds, "utilities::valid_pointer(ds)");
    m_datasource = std::move(ds);
    if (m_datasource && m_datasource->data_information())
        title(m_datasource->ds_key().empty() ? m_datasource->url() : m_datasource->ds_key());
}

void AbstractDocument::dataExport(std::shared_ptr<DataSource> ds)
{
    NQUAREX_CHECK_TEXT(ds, "utilities::valid_pointer(ds)");
    m_export_datasource = std::move(ds);
}

bool AbstractDocument::inTime() const
{
    return m_datasource && m_datasource->inTime();
}

std::shared_ptr<utilities::TemporaryDirectory> AbstractDocument::work_dir()
{
    if (m_work_directories.empty())
        work_dir(std::make_shared<utilities::TemporaryDirectory>("vedra"));
    return m_work_directories.front();
}

void AbstractDocument::work_dir(std::shared_ptr<utilities::TemporaryDirectory> folder)
{
    if (!folder)
        return;
    m_work_folder_owners.push_back(std::make_unique<WorkFolderOwner>(folder->path()));
    m_work_directories.push_back(std::move(folder));
}

std::string AbstractDocument::add_history()
{
    const rkBase::rkProductInfo& product = rkBase::rkProductInfo::const_instance();
    const std::string version = product.build_number();
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    const std::string date = QString::asprintf(
        "%d-%d-%d %d:%d:%d", day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second())
                                 .toStdString();
    const std::string user = utilities::user_name();
    const std::string name = utilities::user_name();
    const std::string program = product.marketing_name();
    m_history.emplace_back(program, version, user, name, date);
    return m_history.back().description();
}

void AbstractDocument::add_history(const std::string& program, const std::string& version,
    const std::string& user, const std::string& name, const std::string& date)
{
    m_history.emplace_back(program, version, user, name, date);
}

void AbstractDocument::trim_history()
{
    if (m_history.size() <= MAX_HISTORY_RECORDS)
        return;
    std::vector<DocumentHistory> kept;
    kept.reserve(MAX_HISTORY_RECORDS);
    kept.push_back(m_history.front());
    kept.insert(
        kept.end(), m_history.end() - static_cast<std::ptrdiff_t>(MAX_HISTORY_RECORDS - 1), m_history.end());
    m_history.swap(kept);
}

void AbstractDocument::title(const std::string& text)
{
    if (text.empty())
        return;
    const std::string file = file_name_of(text);
    m_title = file;
    int count = 0;
    const DocumentManager& manager = DocumentManager::const_instance();
    for (const DocumentId& id : manager.current_documents()) {
        const AbstractDocument& document = manager.document_from_id(id);
        if (document.m_datasource && file_name_of(document.m_datasource->url()) == file)
            ++count;
    }
    if (count > 1)
        m_title += " " + std::to_string(count);
    update_title();
}

void AbstractDocument::create_states()
{
    for (const std::string& name : AbstractControllerFactory::products()) {
        const std::shared_ptr<AbstractController> sp_ac = ControllerManager::instance().controller(name);
        NQUAREX_CHECK_TEXT(sp_ac, "!utilities::null_pointer( sp_ac )");
        if (!sp_ac)
            continue;
        const bool inserted = m_states.emplace(name, sp_ac->create_associated_state(*this)).second;
        NQUAREX_CHECK(true == inserted);
    }
}

} // namespace nquarex::housekeeping
