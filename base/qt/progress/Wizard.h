#pragma once

#include "base/qt/matrixdata/AbstractSheetHandler.h"
#include "base/qt/ui_Wizard.h"

#include <QDialog>
#include <QMutex>

#include <memory>

class QAction;

namespace nquarex::model::mdl_utilities {
class QRKWizardTaskRunner;
}

namespace rkBase {

class AbstractSheet;
class WizardProgress;

// The dialog on which the import, export, save and restore wizards are built.
// A derived wizard creates its sheets in populate_sheets(); they form one
// previous/next chain in the order in which they are added or inserted. The
// form and the sheets are made when the dialog is first shown, and the first
// sheet is activated right after. While the wizard's task runs, the progress
// page (fed through get_progress()) replaces the buttons.
//
// Widgets are touched on the wizard's thread only; a task on another thread
// reaches the wizard through its WizardProgress. The count of wizards that
// exist is kept under a lock.
class Wizard : public QDialog, public AbstractSheetHandler, public Ui::Wizard
{
    Q_OBJECT

public:
    ~Wizard() override;

    // The wizard's progress reporter, made on the first call and kept for the
    // wizard's life; it reports on the wizard's thread.
    WizardProgress* get_progress();

    // The number of wizards that exist. The main window raises itself on a
    // change of view only when this is 0.
    static int numActiveWizards();

    // Shows the sheet's window title as the dialog's before activating it.
    void activate_sheet(AbstractSheet* sheet, bool select_in_tree) override;

signals:
    // Emitted by derived wizards when their work is done.
    void wizardComplete_signal();

protected:
    // Without a parent the application's active window becomes the parent.
    Wizard(QWidget* parent, Qt::WindowFlags flags);

    using AbstractSheetHandler::activate_sheet;

    virtual void progress_changed_impl(int value);
    virtual void progress_caption_impl(const QString& caption);
    virtual void progress_started_impl(bool can_cancel);
    virtual void progress_finished_impl();
    // True shows a busy bar, false a bar from 0 to 100; nothing before the
    // wizard has a progress reporter.
    virtual void progress_determinate_changed_impl(bool non_determinate);
    virtual void progress_paused_impl() { }
    virtual void setupQuestionCheck();
    // Close and Save to Journal instead of Cancel, Next and Previous.
    virtual void set_close_button_mode();
    virtual void set_cancel_button_mode();
    virtual void show_next_previous(bool show, const QString& next_text);
    virtual void closeButtonClicked(bool checked);
    virtual void journalButtonClicked() { }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Cancels the running task through the progress reporter.
    void cancel_button_pressed() override;
    // Builds the form, binds the handler to it and lets the sheets be made.
    void startup() override;
    void shutdown() override;
    // Appends the sheet to the end of the chain.
    void add_sheet(AbstractSheet* sheet) override;
    // Links the sheet into the chain in front of before, or appends it when
    // before is not held.
    void insert_sheet(AbstractSheet* sheet, AbstractSheet* before) override;
    // Joins the sheet's neighbours to each other before removing it.
    void remove_sheet(AbstractSheet* sheet) override;
    bool is_modal() const override;

private slots:
    void onCloseButtonClicked(bool checked);
    void onJournalButtonClicked();
    void postShow();

private:
    friend class WizardProgress;
    // The task runner of wizards reports a task's progress to the page.
    friend class nquarex::model::mdl_utilities::QRKWizardTaskRunner;

    std::unique_ptr<WizardProgress> m_progress;
    QMutex m_progressLock;
    QAction* m_helpAction;
    // The form is built by the first show only.
    bool m_formBuilt = false;

    static int numWizardsActive;
    static QMutex numActiveWizardsLock;
};

} // namespace rkBase
