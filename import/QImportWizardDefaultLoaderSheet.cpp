#include "import/QImportWizardDefaultLoaderSheet.h"

#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/ErrorHandler.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/ImportManager.h"
#include "import/InsertImportCommand.h"
#include "import/ProgressCancelHook.h"
#include "import/QImportWizard.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <exception>

namespace nquarex::import {

using housekeeping::AbstractDataInformation;
using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

// The state of one loading run.
struct QImportWizardDefaultLoaderSheet::Run
{
    Run(QImportWizard& wizard, rkBase::AbstractProgress& progress, const DocumentId& target)
        : wizard(wizard)
        , progress(progress)
        , target(target)
    {
    }

    QImportWizard& wizard;
    rkBase::AbstractProgress& progress;
    DocumentId target;
    std::shared_ptr<AbstractFileReader> reader;
    std::shared_ptr<AbstractDataInformation> information;
    std::shared_ptr<DataSource> source;
    AbstractFileReader::ImportState state = AbstractFileReader::ImportFailed;
    QString summary;
    QElapsedTimer timer;
    // The next file goes in through an insert command.
    bool insertNext = false;
};

namespace {

// Runs read; an exception out of it is logged, shown in the box titled
// "caught exception" and counts as a failure.
template<class Read>
AbstractFileReader::ImportState guarded(QWidget* parent, const Read& read)
{
    try {
        return read();
    } catch (Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(error);
    } catch (const std::exception& error) {
        housekeeping::ErrorHandler::instance().report_exception(error);
    } catch (...) {
        housekeeping::ErrorHandler::instance().report_exception(
            std::string("Unknown exception while importing"));
    }
    QMessageBox::warning(parent, QStringLiteral("caught exception"), QString(), QMessageBox::Ok);
    return AbstractFileReader::ImportFailed;
}

// Marks the document busy and records its context for the run.
void take_document(const DocumentId& target)
{
    DocumentManager& documents = DocumentManager::instance();
    documents.document_busy(target, true);
    documents.document_from_id(target).recordContext();
}

} // namespace

QImportWizardDefaultLoaderSheet::QImportWizardDefaultLoaderSheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
    , m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    setWindowTitle(tr("Loading..."));
}

QImportWizardDefaultLoaderSheet::~QImportWizardDefaultLoaderSheet() = default;

void QImportWizardDefaultLoaderSheet::create_importer(const std::vector<std::string>& urls,
    std::shared_ptr<AbstractFileReader>& reader, std::shared_ptr<AbstractDataInformation>& information,
    std::shared_ptr<DataSource>& source)
{
    const std::string& key = m_wizard->import_key();
    reader = AbstractFileReaderFactory::create(key);
    information = housekeeping::AbstractDataInformationFactory::create(key);
    source = std::make_shared<DataSource>(urls, information);
}

void QImportWizardDefaultLoaderSheet::create_importer(const std::string& url,
    std::shared_ptr<AbstractFileReader>& reader, std::shared_ptr<AbstractDataInformation>& information,
    std::shared_ptr<DataSource>& source)
{
    const std::string& key = m_wizard->import_key();
    reader = AbstractFileReaderFactory::create(key);
    information = housekeeping::AbstractDataInformationFactory::create(key);
    source = std::make_shared<DataSource>(url, information);
}

template<class Urls>
bool QImportWizardDefaultLoaderSheet::make_importer(Run& run, const Urls& urls, const QString& item)
{
    run.reader.reset();
    run.information.reset();
    run.source.reset();
    QString reason;
    try {
        create_importer(urls, run.reader, run.information, run.source);
        if (run.reader && run.source) {
            run.reader->setWizard(&run.wizard);
            return true;
        }
        reason = tr("No reader could be made for the importer '%1'.")
                     .arg(QString::fromStdString(run.wizard.import_key()));
    } catch (Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().report_exception(error);
        reason = QString::fromStdString(error.what());
    } catch (const std::exception& error) {
        housekeeping::ErrorHandler::instance().report_exception(error);
        reason = QString::fromStdString(error.what());
    }
    // Recorded as the failure of the file, so that the final steps of the
    // run still release the document.
    QMessageBox::warning(&run.wizard, QStringLiteral("caught exception"), reason, QMessageBox::Ok);
    run.state = AbstractFileReader::ImportFailed;
    run.wizard.process_import_failed(
        std::make_shared<DataSource>(item.toStdString(), nullptr), run.target, reason);
    return false;
}

void QImportWizardDefaultLoaderSheet::activate()
{
    if (!m_wizard)
        return;
    m_wizard->set_loading(true);
    try {
        do_loading();
    } catch (Exception& error) {
        error.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().message("caught exception", error, QMessageBox::Ok);
    } catch (const std::exception& error) {
        housekeeping::ErrorHandler::instance().message("caught exception", error, QMessageBox::Ok);
    }
    m_wizard->set_loading(false);
    m_available = false;
    m_wizard->set_summary_mode();
}

void QImportWizardDefaultLoaderSheet::do_loading()
{
    QImportWizard& wizard = *m_wizard;
    rkBase::AbstractProgress& progress = *wizard.get_progress();
    DocumentManager& documents = DocumentManager::instance();
    // Made now, should it not exist yet: the final steps below need it.
    ImportManager::instance();

    progress.start_progress(true);
    ProgressCancelHook::setSize(wizard.urls().size());

    Run run(wizard, progress, wizard.find_document_id());
    take_document(run.target);

    // The final steps run on every way out, an exception included.
    struct FinalSteps
    {
        Run& run;
        ~FinalSteps()
        {
            DocumentManager& documents = DocumentManager::instance();
            if (documents.document_exists(run.target))
                documents.document_from_id(run.target).clearContext();
            documents.document_busy(run.target, false);
            ImportManager::instance().inserting_state(false);
            ImportManager::instance().insert_on_section(false);
            run.progress.finish_progress();
        }
    } finalSteps {run};

    run.insertNext = wizard.inserting();
    wizard.setWindowTitle(run.insertNext ? tr("Importing...") : tr("Loading..."));

    if (!wizard.useSingleBuilder())
        read_file_by_file(run);
    else
        read_at_once(run);
    if (run.state != AbstractFileReader::ImportSucceeded || !documents.document_exists(run.target))
        return;

    // After success: the document is brought up to date and announced.
    housekeeping::AbstractDocument& document = documents.document_from_id(run.target);
    const std::shared_ptr<AbstractDataInformation> information
        = run.source ? run.source->data_information() : std::shared_ptr<AbstractDataInformation>();
    document.buildModelAfterImport(information ? information->ascii_import_mode() : -1);
    const std::string key = information ? information->key() : std::string();
    const bool native = key.rfind("RKX", 0) == 0 || key.rfind("QUAREX", 0) == 0;
    if (run.insertNext || !native)
        document.modified(true);
    housekeeping::DocumentMessage* message = housekeeping::DocumentMessage::instance();
    message->doc_change_type(housekeeping::DocumentMessage::Loaded);
    message->id(run.target);
    housekeeping::Message::dispatch(message);
}

void QImportWizardDefaultLoaderSheet::read_file_by_file(Run& run)
{
    QImportWizard& wizard = run.wizard;
    DocumentManager& documents = DocumentManager::instance();
    ImportManager& manager = ImportManager::instance();
    const QStringList urls = wizard.urls();
    const int count = urls.size();

    for (int i = 0; i < count; ++i) {
        if (!documents.document_exists(run.target)) {
            // A failure closed the document chosen for the import: the next
            // file opens a document of its own instead of going nowhere.
            wizard.forget_chosen_document();
            run.target = wizard.find_document_id();
            take_document(run.target);
            run.insertNext = wizard.inserting();
        }
        ProgressCancelHook::setFileProgress(i, 100.0);
        if (!run.progress.is_started())
            run.progress.start_progress(true);
        run.progress.set_caption(tr("Reading file %1 of %2").arg(i + 1).arg(count));
        run.progress.set_progress(
            static_cast<int>(static_cast<float>(i) / static_cast<float>(count) * 100.0f));

        run.timer.start();
        QString name;
        const std::string url = QImportWizard::urlFromString(urls.at(i), name);
        m_loading_text
            += (wizard.inserting() ? tr("Importing ") : tr("Loading ")) + name + QStringLiteral(" ...<br />");
        m_browser->setHtml(m_loading_text);

        if (!make_importer(run, url, name))
            return;
        QGuiApplication::restoreOverrideCursor();
        run.summary.clear();

        run.state = guarded(&wizard, [&run, &wizard, &manager] {
            if (run.insertNext) {
                wizard.setWindowTitle(tr("Importing..."));
                return manager.insert(
                    run.source, run.target, wizard.importing(), &run.progress, &run.summary);
            }
            wizard.setWindowTitle(tr("Loading..."));
            const AbstractFileReader::ImportState state = run.reader->open(
                run.source, run.target, wizard.importing(), &run.progress, wizard.inserting());
            run.summary = run.reader->import_summary();
            return state;
        });

        if (run.state == AbstractFileReader::ImportFailed) {
            if (wizard.process_import_failed(run.source, run.target, run.summary))
                continue;
            wizard.process_import_cancelled(run.source, run.target);
            manager.inserting_state(false);
            return;
        }
        if (run.state != AbstractFileReader::ImportSucceeded || run.progress.is_cancelled()) {
            wizard.process_import_cancelled(run.source, run.target);
            manager.inserting_state(false);
            // Cancelled: the document is not rebuilt.
            run.state = AbstractFileReader::ImportCanceled;
            return;
        }
        wizard.process_import_successful(run.source, run.target, run.timer.elapsed() / 1000.0, run.summary);
        manager.inserting_state(true);
        run.insertNext = count > 1;
    }
}

void QImportWizardDefaultLoaderSheet::read_at_once(Run& run)
{
    QImportWizard& wizard = run.wizard;
    ImportManager& manager = ImportManager::instance();

    ProgressCancelHook::setFileProgress(0, 100.0);
    if (!run.progress.is_started())
        run.progress.start_progress(true);
    run.timer.start();

    const std::vector<std::string> urls = utilities::filesystem_to_url(wizard.urls());
    if (urls.empty() || !make_importer(run, urls, QString()))
        return;
    QGuiApplication::restoreOverrideCursor();
    run.summary.clear();

    run.state = guarded(&wizard, [&run, &wizard] {
        AbstractFileReader::ImportState state = AbstractFileReader::ImportFailed;
        if (wizard.inserting() && !wizard.doNotUseInsertUndo()) {
            wizard.setWindowTitle(tr("Inserting..."));
            auto command = std::make_shared<InsertImportCommand>(
                run.source, run.reader, run.target, true, true, &run.progress);
            housekeeping::CommandManager::instance().insert(command, true);
            state = command->import_state();
        } else {
            wizard.setWindowTitle(wizard.inserting() ? tr("Inserting...") : tr("Loading..."));
            state = run.reader->open(
                run.source, run.target, wizard.importing(), &run.progress, wizard.inserting());
        }
        run.summary = run.reader->import_summary();
        return state;
    });

    // A cancelled well import counts as a failure unless the wizard itself
    // was cancelled.
    if (run.state == AbstractFileReader::ImportCanceled && wizard.import_key() == "WELLS"
        && !wizard.cancelled())
        run.state = AbstractFileReader::ImportFailed;

    if (run.state == AbstractFileReader::ImportCanceled) {
        wizard.process_import_cancelled(run.source, run.target);
        manager.inserting_state(false);
    } else if (run.state == AbstractFileReader::ImportFailed) {
        if (!wizard.process_import_failed(run.source, run.target, run.summary)) {
            wizard.process_import_cancelled(run.source, run.target);
            manager.inserting_state(false);
        }
    } else if (run.progress.is_cancelled()) {
        // Read, then cancelled: the data stays and the document (when the
        // cancel handling left it open) is still rebuilt.
        wizard.process_import_cancelled(run.source, run.target);
        manager.inserting_state(false);
    } else {
        wizard.process_import_successful(run.source, run.target, run.timer.elapsed() / 1000.0, run.summary);
        manager.inserting_state(true);
        run.insertNext = true;
    }
}

} // namespace nquarex::import
