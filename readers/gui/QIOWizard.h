#pragma once

#include "base/qt/progress/Wizard.h"
#include "readers/CancelHook.h"

#include <QElapsedTimer>
#include <QStringList>

#include <string>

class QIOWizardDefaultSheet;
class QIOWizardSummarySheet;

// The base of the wizards that read or write a list of files with progress,
// cancellation and a summary. A derived wizard creates its option sheets and
// the processing and summary sheets in populate_sheets, stores the latter two
// in `m_io_sheet` and `m_summary_sheet`, and either passes a work function to
// the constructor or overrides do_process.
//
// The processing sheet runs the work synchronously on the GUI thread when it
// is activated. Readers and writers receive the wizard's CancelHook
// (cancel_func): its cancel callback asks the progress object only on every
// (poll interval + 1)-th call and processes pending events then, so the user
// can press Cancel; its progress callback feeds the bar around those polls.
class QIOWizard : public rkBase::Wizard
{
    Q_OBJECT

public:
    using ProcessFunction = bool (*)(void* context, QIOWizard* wizard);

    QIOWizard(ProcessFunction process, void* context, QWidget* parent, Qt::WindowFlags flags);
    explicit QIOWizard(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint);

    virtual bool is_importer() const { return !exporter; }
    virtual bool is_exporter() const { return exporter; }
    // A copy of the wizard's hook; its data is the wizard, so it stays valid
    // while the wizard lives.
    virtual CancelHook cancel_func() const { return cancel_hook; }
    virtual const QStringList& urls() const { return m_urls; }
    virtual void set_urls(const QStringList& urls) { m_urls = urls; }
    // Sets the caption of the progress object.
    virtual void set_caption(const std::string& caption);
    virtual void set_caption(const QString& caption);
    // "Reading file i of n" (or "Saving ...") as caption, the text to the
    // processing sheet, and the file clock restarted.
    virtual void set_text(int index, const QString& text);
    virtual QIOWizardDefaultSheet* io_sheet() const { return m_io_sheet; }
    virtual QIOWizardSummarySheet* summary_sheet() const { return m_summary_sheet; }
    // The run succeeded, was not closed by Cancel and was not cancelled.
    virtual bool success();
    virtual void register_success(const QString& name);
    // Recorded as a cancellation when the run was cancelled; the run is
    // unsuccessful either way.
    virtual void register_failure(const QString& name, const QString& text);
    // Shows the summary (when asked for, or when the run failed without being
    // cancelled) or closes the wizard.
    virtual void set_summary_mode();
    // Runs the work function; without one the run fails.
    virtual void do_process();
    virtual void set_show_summary(bool show);
    virtual bool get_show_summary() const;
    // File progress: `share` per cent of the bar covers all files.
    virtual void set_file_progress(int index, double share);
    // Stage progress: the share of the stage before is added to the finished
    // stages, and `share` becomes the current stage's.
    virtual void set_stage_progress(double share);
    virtual void set_progress_poll(int interval);
    virtual void enable_cancel(bool enable);
    virtual bool is_cancelled();
    virtual bool is_started() const { return started; }
    virtual bool isWizardCancelledMethod();
    virtual void wizardProgressMethod(double percent);

    // The text after the last dot of the file name; empty when none.
    static QString getFilenameExtension(const QString& name);
    // With a null extension, or the current one (case-sensitive), the name
    // becomes its absolute folder, "/" and the file name up to its first dot.
    static void removeFilenameExtension(QString& name, const char* extension);
    // Appends "." + extension when the current extension differs (after
    // removing all extensions when replace is set); true when it appended.
    static bool addFilenameExtension(QString& name, const char* extension, bool replace);
    // Picks the extensions named in a file-dialog filter and applies
    // addExtensionPattern.
    static void addExtensionFromPattern(QString& name, const QString& filter);

protected:
    // Appends "." + the first extension when the name matches none of them
    // (case-insensitive).
    static void addExtensionPattern(QString& name, const QStringList& extensions);

    static bool isWizardCancelled(void* data);
    static void wizardProgress(void* data, double percent);

    void closeEvent(QCloseEvent* event) override;
    void progress_caption_impl(const QString& caption) override;
    void progress_started_impl(bool can_cancel) override;
    void progress_finished_impl() override;
    void setupQuestionCheck() override;
    void cancel_button_pressed() override;
    void startup() override;

    ProcessFunction process_callback = nullptr;
    void* process_context = nullptr;
    CancelHook cancel_hook;
    QStringList m_urls;
    QElapsedTimer file_clock;
    bool show_summary = true;
    QIOWizardDefaultSheet* m_io_sheet = nullptr;
    QIOWizardSummarySheet* m_summary_sheet = nullptr;
    bool process_result = true;
    int file_index = 0;
    double progress_share = 0.0;
    int poll_counter = 0;
    bool cancelled = false;
    // 0 file progress, 1 stage progress.
    int progress_mode = 0;
    double stage_total = 0.0;
    int poll_interval = 50;
    bool exporter = false;
    bool cancelling = false;
    bool started = false;
    bool closed_by_cancel = false;
};
