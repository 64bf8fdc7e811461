#include "import/QImportWizard.h"

#include "base/qt/progress/WizardProgress.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "import/QImportWizardDefaultLoaderSheet.h"
#include "import/QImportWizardSummarySheet.h"
#include "import/import.h"
#include "utilities/FileNaming.h"

#include <QCloseEvent>
#include <QDir>
#include <QSettings>

namespace nquarex::import {

using housekeeping::DataSource;
using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

const QString settingsGroup = QStringLiteral("qimportwizard");

QString summary_setting_key(const std::string& importKey)
{
    return QString::fromStdString(importKey) + QStringLiteral("hide_summary");
}

} // namespace

QImportWizard::QImportWizard(const std::string& key, QWidget* parent, Qt::WindowFlags flags)
    : Wizard(parent, flags)
    , m_import_key(key)
{
}

QImportWizard::~QImportWizard() = default;

void QImportWizard::insert_into_doc(const DocumentId& id)
{
    m_given_document = id;
    m_inserting = true;
}

bool QImportWizard::useSingleBuilder()
{
    return false;
}

bool QImportWizard::doNotUseInsertUndo()
{
    return false;
}

void QImportWizard::data_source(std::shared_ptr<DataSource> source)
{
    m_urls = QStringList(local_path(source->url()));
    set_sheets_from_datasource(source);
}

std::string QImportWizard::urlFromString(const QString& text, QString& name)
{
    name = QDir::toNativeSeparators(text);
    return utilities::filesystem_to_url(name);
}

DocumentId QImportWizard::find_document_id()
{
    if (m_given_document != DocumentId::null())
        return m_given_document;
    if (m_chosen_document != DocumentId::null())
        return m_chosen_document;

    DocumentManager& documents = DocumentManager::instance();
    const DocumentId current = documents.current_document_id();
    if (!documents.current_documents().empty() && current != DocumentId::null()
        && current == documents.first_id()) {
        // The untouched start-up document is used instead of a second one.
        const housekeeping::AbstractDocument& document = documents.document_from_id(current);
        if (document.empty() && document.document_history().empty()) {
            m_chosen_document = current;
            return m_chosen_document;
        }
    }
    m_chosen_document = documents.create_document().id();
    if (m_summary_sheet)
        m_summary_sheet->register_document(documents.document_from_id(m_chosen_document));
    return m_chosen_document;
}

std::uint64_t QImportWizard::count_geos(const DocumentId& id) const
{
    DocumentId counted = id;
    if (m_chosen_document != DocumentId::null())
        counted = m_chosen_document;
    else if (m_given_document != DocumentId::null())
        counted = m_given_document;
    const DocumentManager& documents = DocumentManager::const_instance();
    if (counted == DocumentId::null() || !documents.document_exists(counted))
        return 0;
    return documents.document_from_id(counted).size();
}

void QImportWizard::set_ready(bool enable)
{
    if (m_form_built)
        mq_next_button->setEnabled(enable);
}

void QImportWizard::set_ready2load_mode(bool enable, bool load, bool previous)
{
    set_ready(enable);
    set_sheet_position(load, previous);
}

void QImportWizard::set_sheet_position(bool load, bool previous)
{
    if (!m_form_built)
        return;
    mq_next_button->setText(load ? tr("Load") : tr("Next"));
    mq_previous_button->setEnabled(previous);
}

bool QImportWizard::process_import_failed(
    std::shared_ptr<DataSource> source, const DocumentId& id, const QString& message)
{
    m_result = false;
    if (m_summary_sheet)
        m_summary_sheet->register_failure(source, message);
    if (id != m_given_document) {
        DocumentManager& documents = DocumentManager::instance();
        documents.set_document_as_closing(id);
        documents.document_busy(id, false);
        documents.destroy_document(id, true, true, false, DocumentId::null());
    }
    return true;
}

void QImportWizard::process_import_successful(
    std::shared_ptr<DataSource> source, const DocumentId& id, double seconds, const QString& summary)
{
    if (m_summary_sheet)
        m_summary_sheet->register_success(id, source, seconds, summary);
    DocumentManager& documents = DocumentManager::instance();
    if (m_given_document == DocumentId::null() && documents.document_exists(id)) {
        housekeeping::AbstractDocument& document = documents.document_from_id(id);
        if (!document.datasource())
            document.datasource(source);
    }
}

void QImportWizard::process_import_cancelled(std::shared_ptr<DataSource> source, const DocumentId& id)
{
    if (m_summary_sheet)
        m_summary_sheet->register_cancel(source);
    if (id != m_given_document) {
        DocumentManager& documents = DocumentManager::instance();
        documents.set_document_as_closing(id);
        documents.document_busy(id, false);
        documents.destroy_document(id, false, false, false, DocumentId::null());
    }
}

QString QImportWizard::summaryText()
{
    return tr("Loaded %1 objects");
}

void QImportWizard::register_comment(const QString& comment)
{
    if (m_summary_sheet)
        m_summary_sheet->register_comment(comment);
}

bool QImportWizard::get_show_summary()
{
    return m_form_built ? mq_question_check->isChecked() : m_show_summary;
}

void QImportWizard::set_show_summary(bool show)
{
    if (m_form_built)
        mq_question_check->setChecked(show);
    else
        m_show_summary = show;
}

void QImportWizard::save_summary_settings()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(summary_setting_key(m_import_key), !get_show_summary());
    settings.endGroup();
}

void QImportWizard::set_sheets_from_datasource(std::shared_ptr<DataSource>)
{
}

void QImportWizard::set_summary_mode()
{
    if (m_close_requested || (!get_show_summary() && (m_cancelled || m_result))) {
        if (m_form_built)
            mq_close_button->setText(tr("Close"));
        save_summary_settings();
        QWidget::close();
        return;
    }
    NQUAREX_CHECK(m_summary_sheet);
    set_close_button_mode();
    if (m_summary_sheet)
        activate_sheet(m_summary_sheet, true);
}

void QImportWizard::journalButtonClicked()
{
    const DocumentId target = find_document_id();
    if (target == DocumentId::null() || !m_summary_sheet)
        return;
    DocumentManager& documents = DocumentManager::instance();
    if (documents.document_exists(target))
        documents.document_from_id(target).journal_addcontent(m_summary_sheet->text().toStdString(), false);
}

void QImportWizard::startup()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    m_show_summary = !settings.value(summary_setting_key(m_import_key), false).toBool();
    settings.endGroup();
    m_previous_document = DocumentManager::const_instance().current_document_id();

    Wizard::startup();
    m_form_built = true;
    mq_question_check->setChecked(m_show_summary);
    mq_help_button->setAutoDefault(false);
}

void QImportWizard::setupQuestionCheck()
{
    // Runs inside the base's start-up, before m_form_built is set.
    mq_question_check->setVisible(true);
    mq_question_check->setText(tr("Show import summary"));
    mq_question_check->setChecked(true);
}

void QImportWizard::populate_sheets()
{
    auto* loader = new QImportWizardDefaultLoaderSheet(this);
    m_summary_sheet = new QImportWizardSummarySheet(this);
    setWindowTitle(tr("Import Wizard"));
    add_sheet(loader);
    add_sheet(m_summary_sheet);
}

void QImportWizard::reject()
{
    if (m_loading) {
        // The reader is still filling the document: stop it first; the
        // wizard closes once the loader has returned.
        m_close_requested = true;
        get_progress()->cancel_progress();
        return;
    }
    Wizard::reject();
}

void QImportWizard::closeEvent(QCloseEvent* event)
{
    get_progress()->cancel_progress();
    if (m_loading) {
        m_close_requested = true;
        event->ignore();
        return;
    }

    DocumentManager& documents = DocumentManager::instance();
    if (!m_cancelled && m_form_built && mq_close_button->text() == QLatin1String("Cancel")) {
        if (m_chosen_document != DocumentId::null() && documents.current_documents().size() > 1)
            documents.destroy_document(m_chosen_document, true, true, false, m_previous_document);
    }
    if (m_chosen_document != DocumentId::null()) {
        if (documents.document_busy(m_chosen_document))
            documents.document_busy(m_chosen_document, false);
    } else if (m_given_document != DocumentId::null()) {
        if (documents.document_busy(m_given_document))
            documents.document_busy(m_given_document, false);
    }
    if (housekeeping::gui::AbstractMainWindow::hasInstance())
        housekeeping::gui::AbstractMainWindow::instance()->setFocusToActiveView(Qt::OtherFocusReason);
    save_summary_settings();
    Wizard::closeEvent(event);
}

void QImportWizard::progress_changed_impl(int value)
{
    Wizard::progress_changed_impl(value);
}

void QImportWizard::progress_started_impl(bool can_cancel)
{
    Wizard::progress_started_impl(can_cancel);
}

void QImportWizard::progress_finished_impl()
{
    Wizard::progress_finished_impl();
}

} // namespace nquarex::import
