#pragma once

#include "readers/gui/QExporterWizardSheet.h"

class QTextBrowser;

// Runs the export when activated and shows a running log of the output files.
class QExporterWizardFileSheet : public QExporterWizardSheet
{
    Q_OBJECT

public:
    explicit QExporterWizardFileSheet(QExporterWizard* wizard);

    // "Exporting name ..."
    virtual void set_text(const QString& name);
    virtual void register_success();
    virtual void register_failure();
    virtual void register_cancel();

    void activate() override;
    // Complete when idle; while busy only when the export is cancelled.
    bool isComplete() const override;
    bool isAvailable() const override { return true; }

    const QString& text() const { return log; }
    bool is_busy() const { return busy; }

protected:
    void show_log();

    QTextBrowser* browser;
    bool busy = true;
    QString log;
};
