#include "readers/gui/QExporterWizard.h"

#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QExporterWizardFileSheet.h"
#include "readers/gui/QExporterWizardSaveSheet.h"
#include "readers/gui/QExporterWizardSummarySheet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

QExporterWizard::QExporterWizard(const std::string& key, QWidget* parent, Qt::WindowFlags flags)
    : rkBase::Wizard(parent, flags)
    , m_key(key)
    , m_extension(key)
    , m_cancelhook(&QExporterWizard::is_wizard_cancelled, &QExporterWizard::wizard_progress, this)
{
    // The form is built by startup; until then its controls do not exist.
    mq_question_check = nullptr;
    mq_close_button = nullptr;
    mq_cancel_button = nullptr;
}

void QExporterWizard::startup()
{
    // Also when the wizard is shown without run_wizard: the form is built
    // once only.
    m_started = true;
    rkBase::Wizard::startup();
    mq_question_check->show();
    mq_question_check->setText(tr("Show export summary"));
    mq_question_check->setChecked(m_show_summary);
}

void QExporterWizard::populate_sheets()
{
    setWindowTitle(tr("Export Wizard"));
    m_save_sheet = new QExporterWizardSaveSheet(this);
    m_file_sheet = new QExporterWizardFileSheet(this);
    m_summary_sheet = new QExporterWizardSummarySheet(this);
    add_sheet(m_save_sheet);
    add_sheet(m_file_sheet);
    add_sheet(m_summary_sheet);
}

void QExporterWizard::showEvent(QShowEvent* event)
{
    // The base passes the event to the dialog and queues the activation of
    // the current sheet once the dialog is up.
    rkBase::Wizard::showEvent(event);
}

void QExporterWizard::run_wizard()
{
    m_cancelled = false;
    if (!m_started)
        startup();
    emit onRun();
    // Shown before the first sheet runs: a first sheet that finishes the run
    // at once (the save sheet, whose export may close the wizard) must not
    // see the wizard shown again after it closed.
    show();
    activate_sheet(m_first_sheet, true);
}

void QExporterWizard::set_next_mode()
{
    set_cancel_button_mode();
    show_next_previous(true, tr("Next"));
}

void QExporterWizard::set_save_mode()
{
    show_next_previous(false, tr("Next"));
    if (mq_close_button)
        mq_close_button->hide();
}

void QExporterWizard::set_summary_mode()
{
    if (get_show_summary() || (!m_cancelled && !m_result)) {
        if (m_summary_sheet)
            activate_sheet(m_summary_sheet, true);
        set_close_button_mode();
    } else {
        QWidget::close();
    }
}

void QExporterWizard::do_process()
{
    m_result = process();
}

bool QExporterWizard::process()
{
    return false;
}

void QExporterWizard::do_close()
{
    QWidget::close();
}

QStringList QExporterWizard::get_filter()
{
    return {tr("All Files (*.*)")};
}

void QExporterWizard::register_file(const QString& name)
{
    if (m_file_sheet)
        m_file_sheet->set_text(name);
}

void QExporterWizard::register_success(const QString& name)
{
    if (m_file_sheet)
        m_file_sheet->register_success();
    if (m_summary_sheet)
        m_summary_sheet->register_success(name);
}

void QExporterWizard::register_failure(const QString& name, const QString& reason)
{
    if (!m_cancelled)
        m_cancelled = get_progress()->is_cancelled();
    if (m_cancelled) {
        if (m_file_sheet)
            m_file_sheet->register_cancel();
        if (m_summary_sheet)
            m_summary_sheet->register_cancel();
        return;
    }
    if (m_file_sheet)
        m_file_sheet->register_failure();
    if (m_summary_sheet)
        m_summary_sheet->register_failure(name, reason);
}

void QExporterWizard::register_warning(const QString& text)
{
    if (m_summary_sheet)
        m_summary_sheet->register_warning(text);
}

void QExporterWizard::register_comment(const QString& text)
{
    if (m_summary_sheet)
        m_summary_sheet->register_comment(text);
}

void QExporterWizard::register_cancel()
{
    m_cancelled = true;
    if (m_file_sheet)
        m_file_sheet->register_cancel();
    if (m_summary_sheet)
        m_summary_sheet->register_cancel();
}

bool QExporterWizard::is_cancelled()
{
    if (m_cancelled)
        return true;
    m_cancelled = get_progress()->is_cancelled();
    return m_cancelled;
}

bool QExporterWizard::is_wizard_cancelled(void* data)
{
    return data ? static_cast<QExporterWizard*>(data)->is_wizard_cancelled_method() : false;
}

void QExporterWizard::wizard_progress(void* data, double percent)
{
    if (data)
        static_cast<QExporterWizard*>(data)->wizard_progress_method(percent);
}

bool QExporterWizard::is_wizard_cancelled_method()
{
    ++m_poll_counter;
    if (m_poll_counter <= m_poll_interval)
        return m_cancelled;
    m_poll_counter = 0;
    // The export runs on the GUI thread: this is where the progress bar's
    // Cancel button gets its chance to be pressed.
    QCoreApplication::processEvents();
    m_cancelled = get_progress()->is_cancelled();
    return m_cancelled;
}

void QExporterWizard::wizard_progress_method(double percent)
{
    if (m_poll_counter < m_poll_interval)
        return;
    // A file count of 0 counts as one file rather than dividing by 0.
    const double files = std::max(1, m_file_count);
    double value = m_file_index * 100.0 / files + percent / files;
    if (!(value >= 0.0))
        value = 0.0;
    value = std::min(value, 100.0);
    get_progress()->set_progress(int(value));
}

void QExporterWizard::set_file_count(int count)
{
    m_file_index = 0;
    m_file_count = count;
}

void QExporterWizard::increment_file_count()
{
    ++m_file_index;
}

bool QExporterWizard::get_show_summary() const
{
    return mq_question_check ? mq_question_check->isChecked() : m_show_summary;
}

void QExporterWizard::set_show_summary(bool show)
{
    if (mq_question_check)
        mq_question_check->setChecked(show);
    else
        m_show_summary = show;
}

bool QExporterWizard::is_file() const
{
    return !m_save_sheet || m_save_sheet->is_file();
}

void QExporterWizard::set_urls(const QString& name)
{
    m_urls.clear();
    m_urls.append(name);
}
