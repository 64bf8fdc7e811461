#pragma once

#include "base/qt/progress/Wizard.h"
#include "readers/CancelHook.h"

#include <QStringList>

#include <string>

class QExporterWizardFileSheet;
class QExporterWizardSaveSheet;
class QExporterWizardSummarySheet;

// The base of the wizards through which export plug-ins write data to files.
// It asks where to write (one file, or a base name for several), runs the
// export with a running log and a progress bar, lets the user cancel, and ends
// on an HTML summary of what was written.
//
// A concrete exporter derives from it, adds its option sheets, sets
// `m_first_sheet`, its extensions and filter, and implements process(), in
// which it writes its files and reports each through register_file,
// register_success and register_failure. Its writers receive the wizard's
// CancelHook (cancelhook()): the cancel callback asks the progress object on
// every (poll interval + 1)-th call only, processing pending events then; the
// progress callback feeds the bar around those polls. Everything runs on the
// GUI thread, the export itself inside the file sheet's activation.
class QExporterWizard : public rkBase::Wizard
{
    Q_OBJECT

public:
    QExporterWizard(const std::string& key, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint);

    // The result of process().
    virtual void do_process();
    // Cancel, Next and Previous.
    virtual void set_next_mode();
    // No navigation while the save dialog asks.
    virtual void set_save_mode();
    // Shows the summary (when asked for, or when the export failed without
    // being cancelled) or closes the wizard.
    virtual void set_summary_mode();
    // Starts a run at the first sheet and shows the wizard.
    virtual void run_wizard();
    // File-dialog filters of the output; "All Files (*.*)" here.
    virtual QStringList get_filter();
    // Writes the output; nothing here, and false.
    virtual bool process();
    virtual bool is_wizard_cancelled_method();
    virtual void wizard_progress_method(double percent);

    void register_file(const QString& name);
    void register_success(const QString& name);
    // A failure after the user cancelled counts as a cancellation.
    void register_failure(const QString& name, const QString& reason);
    // Appended to the summary unchanged; the caller supplies any markup.
    void register_warning(const QString& text);
    void register_comment(const QString& text);
    void register_cancel();
    bool is_cancelled();

    static bool is_wizard_cancelled(void* data);
    static void wizard_progress(void* data, double percent);

    void set_file_count(int count);
    void increment_file_count();
    bool get_show_summary() const;
    void set_show_summary(bool show);
    // One output file (true) or a base name for several files.
    bool is_file() const;
    bool is_directory() const { return !is_file(); }

    const std::string& key() const { return m_key; }
    QString settings_key() const { return QString::fromStdString(m_key); }
    const std::string& extension() const { return m_extension; }
    const QString& default_extension() const { return m_default_extension; }
    const QStringList& urls() const { return m_urls; }
    void set_urls(const QString& name);
    void set_urls(const QStringList& names) { m_urls = names; }
    CancelHook* cancelhook() { return &m_cancelhook; }
    QExporterWizardSaveSheet* save_sheet() const { return m_save_sheet; }
    QExporterWizardFileSheet* file_sheet() const { return m_file_sheet; }
    QExporterWizardSummarySheet* summary_sheet() const { return m_summary_sheet; }
    bool noFileChecking() const { return m_noFileChecking; }
    void setNoFileChecking(bool on) { m_noFileChecking = on; }
    bool result() const { return m_result; }

signals:
    void onRun();

public slots:
    void do_close();

protected:
    void showEvent(QShowEvent* event) override;
    void startup() override;
    void populate_sheets() override;

    std::string m_key;
    std::string m_extension;
    QString m_default_extension;
    bool m_noFileChecking = false;
    rkBase::AbstractSheet* m_first_sheet = nullptr;
    QExporterWizardSaveSheet* m_save_sheet = nullptr;
    QExporterWizardFileSheet* m_file_sheet = nullptr;
    QExporterWizardSummarySheet* m_summary_sheet = nullptr;
    QStringList m_urls;
    CancelHook m_cancelhook;
    int m_poll_counter = 0;
    int m_poll_interval = 50;
    int m_file_index = 0;
    int m_file_count = 1;
    bool m_cancelled = false;
    bool m_result = false;
    bool m_show_summary = true;
    bool m_started = false;
};
