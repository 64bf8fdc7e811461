#pragma once

#include "base/qt/progress/Wizard.h"

#include <QString>

#include <memory>
#include <string>

namespace nquarex::docview {
class AbstractDocumentSaver;
class Document;
}

namespace nquarex::exports {

class QSaveWizardSaverSheet;
class QSaveWizardSummarySheet;

// The modal dialog in which a whole-document save runs. It holds the
// document, the target file URL and the saver; the save runs synchronously
// as soon as the first sheet is shown, with the document marked busy and the
// saver reporting into the wizard's progress area. Afterwards the wizard
// closes, or shows an HTML summary when the user wants one (the check box
// "Show save summary", kept in the settings group "qsavewizard" as
// "save_hide_summary") or when the save failed. The saver reports failures
// through register_failure and store warnings through set_warnings, and reads
// the selected-only and copy flags. Callers read success() after exec().
// GUI thread only.
class QSaveWizard : public rkBase::Wizard
{
    Q_OBJECT

public:
    // Attaches itself to the saver as its wizard; the destructor detaches it.
    QSaveWizard(const std::string& fileURL, const docview::Document& document,
        std::shared_ptr<docview::AbstractDocumentSaver> saver, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());
    ~QSaveWizard() override;

    const docview::Document& document() const { return m_document; }
    const std::string& fileURL() const { return m_fileURL; }
    std::shared_ptr<docview::AbstractDocumentSaver> writer() const { return m_saver; }

    bool success() const { return m_success; }
    void set_success(bool success) { m_success = success; }
    bool cancelled() const { return m_cancelled; }
    void set_cancel(bool cancelled) { m_cancelled = cancelled; }
    bool selected() const { return m_selected; }
    void set_selected(bool selected) { m_selected = selected; }
    bool save_copy() const { return m_save_copy; }
    void set_save_copy(bool copy) { m_save_copy = copy; }

public slots:
    // Ends the save phase: shows the summary, or closes the wizard after a
    // success or cancellation when no summary is wanted.
    virtual void set_summary_mode(double seconds);
    virtual void set_warnings(QString text);
    virtual void set_show_summary(bool show);
    virtual bool get_show_summary() const;
    virtual void save_summary_settings();
    // Marks the save failed and keeps the text for the summary.
    virtual void register_failure(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void setupQuestionCheck() override;
    void progress_changed_impl(int value) override;
    void progress_started_impl(bool can_cancel) override;
    void progress_finished_impl() override;
    void startup() override;
    void populate_sheets() override;

private:
    const docview::Document& m_document;
    std::string m_fileURL;
    std::shared_ptr<docview::AbstractDocumentSaver> m_saver;
    QSaveWizardSaverSheet* m_saver_sheet = nullptr;
    QSaveWizardSummarySheet* m_summary_sheet = nullptr;
    bool m_success = false;
    bool m_cancelled = false;
    bool m_show_summary = true;
    bool m_selected = false;
    bool m_save_copy = false;
    bool m_form_built = false;
};

} // namespace nquarex::exports
