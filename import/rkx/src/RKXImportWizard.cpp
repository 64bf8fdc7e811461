#include "import/rkx/src/RKXImportWizard.h"

#include "docview/Document.h"
#include "docview/tasks/RestoreTask.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/RecentDocumentsQueue.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/ImportException.h"
#include "import/QImportWizardSummarySheet.h"
#include "model/inc/Model.h"
#include "model/utilities/AbstractTaskRunner.h"
#include "platform/xferlib/DiskOps.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace nquarex::import::rkx {

RKXImportWizard::RKXImportWizard()
    : QImportWizard(
        "RKX", nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

RKXImportWizard::~RKXImportWizard() = default;

void RKXImportWizard::populate_sheets()
{
    auto* loader = new RkxWizardLoaderSheet(this);
    m_summary_sheet = new QImportWizardSummarySheet(this);
    setWindowTitle(tr("Import Wizard"));
    add_sheet(loader);
    add_sheet(m_summary_sheet);
}

void RKXImportWizard::process_import_successful(std::shared_ptr<housekeeping::DataSource> source,
    const housekeeping::DocumentId& id, double seconds, const QString& summary)
{
    QImportWizard::process_import_successful(source, id, seconds, summary);
    auto& documents = housekeeping::DocumentManager::instance();
    if (!m_rememberRecent || !documents.document_exists(id) || documents.document_from_id(id).empty())
        return;
    const QString path = utilities::url_to_filesystem(source->url());
    // A project archive is restored into a temporary folder: nothing to remember.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("quarexz"))
        return;
    housekeeping::RecentDocumentsQueue::instance().push(source);
    housekeeping::RecentDocumentsQueue::instance().save();
}

RkxWizardLoaderSheet::RkxWizardLoaderSheet(QImportWizard* wizard)
    : QImportWizardDefaultLoaderSheet(wizard)
{
}

RkxWizardLoaderSheet::~RkxWizardLoaderSheet() = default;

std::string RkxWizardLoaderSheet::key_for(const std::string& wizardKey, std::string& url)
{
    std::string key = wizardKey;
    const QFileInfo file(utilities::url_to_filesystem(url));
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("quarex") || suffix == QLatin1String("quarexd"))
        key = "QUAREX";
    if (key == "QUAREX" && file.fileName().toLower() == QLatin1String("index.quarex")) {
        QString folder = file.absolutePath();
        while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
            folder.chop(1);
        folder.replace(
            QRegularExpression(QStringLiteral("\\.quarexd"), QRegularExpression::CaseInsensitiveOption),
            QStringLiteral(".quarex"));
        if (QFileInfo(folder).isFile())
            url = utilities::filesystem_to_url(folder);
    }
    return key;
}

std::string RkxWizardLoaderSheet::restore_archive(const QString& path)
{
    auto& documents = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId id = m_wizard->find_document_id();
    auto* document = dynamic_cast<docview::Document*>(&documents.document_from_id(id));
    if (!document)
        throw ImportException(7001, "The project archive has no document to be restored into.", __FILE__,
            __LINE__, path.toStdString());
    docview::tasks::RestoreTask task(*document);
    task.m_archive_path = path;
    model::mdl_utilities::AbstractTaskRunner runner(id, nullptr);
    runner.run(&task);
    const std::string index = task.m_p_temp_dir
        ? xferlib::DiskOps::find(
            QFile::encodeName(task.m_p_temp_dir->path()).toStdString(), "index.quarex", true)
        : std::string();
    if (!task.successful() || index.empty())
        throw ImportException(7001,
            "The project archive could not be restored: "
                + (task.successful() ? std::string("it holds no index.quarex")
                                     : task.get_fail_message().toStdString()),
            __FILE__, __LINE__, path.toStdString());
    // The document keeps the restored project for as long as it lives.
    document->work_dir(task.m_p_temp_dir);
    return utilities::filesystem_to_url(QFile::decodeName(index.c_str()));
}

void RkxWizardLoaderSheet::do_loading()
{
    QImportWizardDefaultLoaderSheet::do_loading();
    if (!m_wizard || m_wizard->cancelled() || !m_wizard->result())
        return;
    auto& documents = housekeeping::DocumentManager::instance();
    const housekeeping::DocumentId id = m_wizard->find_document_id();
    if (!documents.document_exists(id))
        return;
    auto* document = dynamic_cast<docview::Document*>(&documents.document_from_id(id));
    auto* model = document ? dynamic_cast<model::Model*>(&document->model()) : nullptr;
    if (model && document->firstViewOfType(docview::AbstractView::VIEW_3D)
        && model->contains_lots_of_2DSeismic())
        m_wizard->register_comment(
            QStringLiteral("<font color='red'>Preparing initial seismic rendering, program "
                           "may be unresponsive for a few minutes</font>"));
}

void RkxWizardLoaderSheet::create_importer(const std::string& url,
    std::shared_ptr<AbstractFileReader>& reader,
    std::shared_ptr<housekeeping::AbstractDataInformation>& information,
    std::shared_ptr<housekeeping::DataSource>& source)
{
    std::string target = url;
    std::string key = key_for(m_wizard ? m_wizard->import_key() : std::string("RKX"), target);
    auto* wizard = dynamic_cast<RKXImportWizard*>(m_wizard);
    if (wizard)
        wizard->set_remember_recent(true);
    const QString path = utilities::url_to_filesystem(url);
    if (m_wizard && QFileInfo(path).suffix().toLower() == QLatin1String("quarexz")) {
        target = restore_archive(path);
        key = "QUAREX";
        // The restored project lies in a temporary folder: nothing to remember.
        if (wizard)
            wizard->set_remember_recent(false);
    }
    reader = AbstractFileReaderFactory::create(key);
    information = housekeeping::AbstractDataInformationFactory::create(key);
    source = std::make_shared<housekeeping::DataSource>(target, information);
}

void RkxWizardLoaderSheet::create_importer(const std::vector<std::string>& urls,
    std::shared_ptr<AbstractFileReader>& reader,
    std::shared_ptr<housekeeping::AbstractDataInformation>& information,
    std::shared_ptr<housekeeping::DataSource>& source)
{
    std::string key = m_wizard ? m_wizard->import_key() : std::string("RKX");
    if (!urls.empty()) {
        const QString suffix = QFileInfo(utilities::url_to_filesystem(urls.front())).suffix().toLower();
        if (suffix == QLatin1String("quarex") || suffix == QLatin1String("quarexd"))
            key = "QUAREX";
    }
    reader = AbstractFileReaderFactory::create(key);
    information = housekeeping::AbstractDataInformationFactory::create(key);
    source = std::make_shared<housekeeping::DataSource>(urls, information);
}

} // namespace nquarex::import::rkx
