#include "readers/gui/QIOWizard.h"

#include "base/qt/progress/WizardProgress.h"
#include "readers/gui/QIOWizardDefaultSheet.h"
#include "readers/gui/QIOWizardSummarySheet.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

QIOWizard::QIOWizard(ProcessFunction process, void* context, QWidget* parent, Qt::WindowFlags flags)
    : rkBase::Wizard(parent, flags)
    , process_callback(process)
    , process_context(context)
    , cancel_hook(&QIOWizard::isWizardCancelled, &QIOWizard::wizardProgress, this)
{
    // The form is built by startup; until then its controls do not exist.
    mq_question_check = nullptr;
    mq_close_button = nullptr;
    mq_cancel_button = nullptr;
    file_clock.start();
}

QIOWizard::QIOWizard(QWidget* parent, Qt::WindowFlags flags)
    : QIOWizard(nullptr, nullptr, parent, flags)
{
}

void QIOWizard::startup()
{
    started = true;
    closed_by_cancel = false;
    rkBase::Wizard::startup();
    mq_question_check->setChecked(show_summary);
}

void QIOWizard::setupQuestionCheck()
{
    if (!mq_question_check)
        return;
    mq_question_check->setText(is_importer() ? tr("Show import summary") : tr("Show save summary"));
    mq_question_check->show();
    mq_question_check->setChecked(true);
}

void QIOWizard::set_caption(const std::string& caption)
{
    set_caption(QString::fromStdString(caption));
}

void QIOWizard::set_caption(const QString& caption)
{
    get_progress()->set_caption(caption);
}

void QIOWizard::set_text(int index, const QString& text)
{
    const QString verb = is_importer() ? tr("Reading") : tr("Saving");
    set_caption(verb + tr(" file ") + QString::number(index) + tr(" of ") + QString::number(m_urls.size()));
    if (m_io_sheet)
        m_io_sheet->set_text(text);
    file_clock.restart();
}

bool QIOWizard::success()
{
    return process_result && !closed_by_cancel && !is_cancelled();
}

void QIOWizard::register_success(const QString& name)
{
    if (m_io_sheet)
        m_io_sheet->register_success();
    if (m_summary_sheet)
        m_summary_sheet->register_success(name, double(file_clock.elapsed()) / 1000.0, QString());
}

void QIOWizard::register_failure(const QString& name, const QString& text)
{
    if (get_progress()->is_cancelled()) {
        cancelled = true;
        if (m_io_sheet)
            m_io_sheet->register_cancel();
        if (m_summary_sheet)
            m_summary_sheet->register_cancel();
    } else {
        if (m_io_sheet)
            m_io_sheet->register_failure();
        if (m_summary_sheet)
            m_summary_sheet->register_failure(name, text);
    }
    process_result = false;
}

void QIOWizard::set_summary_mode()
{
    if (get_show_summary() || (!cancelled && !process_result)) {
        if (m_summary_sheet)
            activate_sheet(m_summary_sheet, true);
        set_close_button_mode();
        emit wizardComplete_signal();
    } else {
        if (mq_close_button)
            mq_close_button->setText(tr("Close"));
        emit wizardComplete_signal();
        QWidget::close();
    }
}

void QIOWizard::do_process()
{
    process_result = process_callback ? process_callback(process_context, this) : false;
}

void QIOWizard::set_show_summary(bool show)
{
    if (mq_question_check)
        mq_question_check->setChecked(show);
    else
        show_summary = show;
}

bool QIOWizard::get_show_summary() const
{
    return mq_question_check ? mq_question_check->isChecked() : show_summary;
}

void QIOWizard::set_file_progress(int index, double share)
{
    progress_mode = 0;
    file_index = index;
    progress_share = share;
}

void QIOWizard::set_stage_progress(double share)
{
    if (progress_mode == 1)
        stage_total += progress_share;
    progress_mode = 1;
    progress_share = share;
}

void QIOWizard::set_progress_poll(int interval)
{
    poll_interval = interval;
}

void QIOWizard::enable_cancel(bool enable)
{
    if (mq_cancel_button)
        mq_cancel_button->setEnabled(enable);
}

bool QIOWizard::is_cancelled()
{
    if (cancelled)
        return true;
    cancelled = get_progress()->is_cancelled();
    return cancelled;
}

bool QIOWizard::isWizardCancelledMethod()
{
    ++poll_counter;
    if (poll_counter <= poll_interval)
        return cancelled;
    poll_counter = 0;
    // The work runs on the GUI thread: this is where the Cancel button gets
    // its chance to be pressed.
    QCoreApplication::processEvents();
    cancelled = get_progress()->is_cancelled();
    return cancelled;
}

void QIOWizard::wizardProgressMethod(double percent)
{
    if (poll_counter < poll_interval)
        return;
    double value = percent;
    if (progress_mode == 0) {
        // A run without files reports as one file rather than dividing by 0.
        const int files = std::max(1, int(m_urls.size()));
        const double share = progress_share / files;
        value = share * percent / 100.0 + file_index * share;
    } else if (progress_mode == 1) {
        value = progress_share / 100.0 * percent + stage_total;
    }
    if (!(value >= 0.0))
        value = 0.0;
    value = std::min(value, 100.0);
    get_progress()->set_progress(int(value));
}

bool QIOWizard::isWizardCancelled(void* data)
{
    return data ? static_cast<QIOWizard*>(data)->isWizardCancelledMethod() : false;
}

void QIOWizard::wizardProgress(void* data, double percent)
{
    if (data)
        static_cast<QIOWizard*>(data)->wizardProgressMethod(percent);
}

void QIOWizard::cancel_button_pressed()
{
    if (mq_cancel_button)
        mq_cancel_button->setEnabled(false);
    cancelling = true;
    rkBase::Wizard::progress_caption_impl(tr("Cancelling..."));
    rkBase::Wizard::cancel_button_pressed();
}

void QIOWizard::progress_caption_impl(const QString& caption)
{
    if (cancelling)
        return;
    rkBase::Wizard::progress_caption_impl(caption);
}

void QIOWizard::progress_started_impl(bool can_cancel)
{
    cancelling = false;
    if (mq_cancel_button)
        mq_cancel_button->setEnabled(can_cancel);
    rkBase::Wizard::progress_started_impl(can_cancel);
}

void QIOWizard::progress_finished_impl()
{
    cancelling = false;
    if (mq_cancel_button)
        mq_cancel_button->setEnabled(true);
    rkBase::Wizard::progress_finished_impl();
}

void QIOWizard::closeEvent(QCloseEvent* event)
{
    if (get_progress()->is_started()) {
        event->ignore();
        return;
    }
    // The base wizard's own text of its cancel mode.
    closed_by_cancel = mq_close_button
        && mq_close_button->text() == QCoreApplication::translate("rkBase::Wizard", "Cancel");
    event->accept();
    rkBase::Wizard::closeEvent(event);
}

QString QIOWizard::getFilenameExtension(const QString& name)
{
    const QString file = QFileInfo(name).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : file.mid(dot + 1);
}

void QIOWizard::removeFilenameExtension(QString& name, const char* extension)
{
    if (extension && getFilenameExtension(name) != QString::fromUtf8(extension))
        return;
    const QFileInfo info(name);
    const QString file = info.fileName();
    const int dot = file.indexOf(QLatin1Char('.'));
    name = info.absolutePath() + QLatin1Char('/') + (dot < 0 ? file : file.left(dot));
}

bool QIOWizard::addFilenameExtension(QString& name, const char* extension, bool replace)
{
    const QString wanted = QString::fromUtf8(extension ? extension : "");
    if (getFilenameExtension(name) == wanted)
        return false;
    if (replace)
        removeFilenameExtension(name, nullptr);
    name += QLatin1Char('.') + wanted;
    return true;
}

void QIOWizard::addExtensionPattern(QString& name, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return;
    for (const QString& extension : extensions) {
        // The wildcard "*.extension" over the whole name, folders included.
        const QRegularExpression pattern(
            QStringLiteral("\\A.*\\.") + QRegularExpression::escape(extension) + QStringLiteral("\\z"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        if (pattern.match(name).hasMatch())
            return;
    }
    name += QLatin1Char('.') + extensions.first();
}

void QIOWizard::addExtensionFromPattern(QString& name, const QString& filter)
{
    static const QRegularExpression expression(QStringLiteral("(bmp|jpeg|jpg|png|tiff|gif|ps|eps|cgm|rgb)+"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = expression.match(filter);
    if (!match.hasMatch())
        return;
    const QString word = match.captured(1).toLower();
    QStringList extensions;
    if (word == QLatin1String("jpeg") || word == QLatin1String("jpg"))
        extensions = QStringList {QStringLiteral("jpeg"), QStringLiteral("jpg")};
    else if (word == QLatin1String("ps") || word == QLatin1String("eps"))
        extensions = QStringList {QStringLiteral("ps"), QStringLiteral("eps")};
    else
        extensions = QStringList {word};
    addExtensionPattern(name, extensions);
}
