#include "exports/src/QSaveWizard.h"

#include "base/qt/progress/WizardProgress.h"
#include "docview/AbstractDocumentSaver.h"
#include "docview/Document.h"
#include "exports/src/QSaveWizardSaverSheet.h"
#include "exports/src/QSaveWizardSummarySheet.h"
#include "housekeeping/ErrorProtocol.h"

#include <QCloseEvent>
#include <QSettings>

namespace nquarex::exports {

namespace {
const char* const settingsGroup = "qsavewizard";
const char* const hideSummaryKey = "save_hide_summary";
} // namespace

QSaveWizard::QSaveWizard(const std::string& fileURL, const docview::Document& document,
    std::shared_ptr<docview::AbstractDocumentSaver> saver, QWidget* parent, Qt::WindowFlags flags)
    : Wizard(parent, flags)
    , m_document(document)
    , m_fileURL(fileURL)
    , m_saver(std::move(saver))
{
    if (m_saver)
        m_saver->set_wizard(this);
}

QSaveWizard::~QSaveWizard()
{
    if (m_saver)
        m_saver->set_wizard(nullptr);
}

void QSaveWizard::startup()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    m_show_summary = !settings.value(hideSummaryKey, false).toBool();
    settings.endGroup();

    Wizard::startup();
    m_form_built = true;
    mq_question_check->setChecked(m_show_summary);
}

void QSaveWizard::setupQuestionCheck()
{
    // Runs inside the base's start-up, before the form counts as built.
    mq_question_check->setVisible(true);
    mq_question_check->setText(tr("Show save summary"));
    mq_question_check->setChecked(true);
}

void QSaveWizard::populate_sheets()
{
    setWindowTitle(tr("Save Wizard"));
    m_saver_sheet = new QSaveWizardSaverSheet(this);
    m_summary_sheet = new QSaveWizardSummarySheet(this);
    add_sheet(m_saver_sheet);
    add_sheet(m_summary_sheet);
}

void QSaveWizard::set_summary_mode(double seconds)
{
    // A failure is always shown, whatever the preference, so that the user
    // sees why nothing was saved.
    if (get_show_summary() || (!m_success && !m_cancelled)) {
        NQUAREX_CHECK_TEXT(m_summary_sheet != nullptr, "m_summary_sheet");
        if (!m_summary_sheet)
            return;
        m_summary_sheet->set_elapse_time(seconds);
        activate_sheet(m_summary_sheet, true);
        set_close_button_mode();
        return;
    }
    save_summary_settings();
    QWidget::close();
}

void QSaveWizard::set_warnings(QString text)
{
    if (m_summary_sheet)
        m_summary_sheet->set_warnings(text);
}

void QSaveWizard::set_show_summary(bool show)
{
    if (m_form_built)
        mq_question_check->setChecked(show);
    else
        m_show_summary = show;
}

bool QSaveWizard::get_show_summary() const
{
    return m_form_built ? mq_question_check->isChecked() : m_show_summary;
}

void QSaveWizard::save_summary_settings()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(hideSummaryKey, !get_show_summary());
    settings.endGroup();
}

void QSaveWizard::register_failure(const QString& text)
{
    m_success = false;
    if (m_summary_sheet)
        m_summary_sheet->register_failure(text);
}

void QSaveWizard::closeEvent(QCloseEvent* event)
{
    get_progress()->cancel_progress();
    save_summary_settings();
    Wizard::closeEvent(event);
}

void QSaveWizard::progress_changed_impl(int value)
{
    Wizard::progress_changed_impl(value);
}

void QSaveWizard::progress_started_impl(bool can_cancel)
{
    Wizard::progress_started_impl(can_cancel);
}

void QSaveWizard::progress_finished_impl()
{
    Wizard::progress_finished_impl();
}

} // namespace nquarex::exports
