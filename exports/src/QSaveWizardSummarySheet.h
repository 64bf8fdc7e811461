#pragma once

#include "exports/src/QSaveWizardSheet.h"

#include <QString>

class QTextBrowser;

namespace nquarex::exports {

// The closing sheet of the save wizard: the outcome as HTML (success with
// the time taken and the store's warnings, cancellation, or failure with the
// saver's text). A failure is also written to the log, and one whose text
// speaks of something unknown offers to save the log file.
class QSaveWizardSummarySheet : public QSaveWizardSheet
{
    Q_OBJECT

public:
    explicit QSaveWizardSummarySheet(QSaveWizard* wizard);
    ~QSaveWizardSummarySheet() override;

    virtual void set_elapse_time(double seconds) { m_seconds = seconds; }
    virtual void set_warnings(QString text) { m_warnings = text; }
    virtual void register_failure(const QString& text) { m_failure = text; }

    void activate() override;
    bool isComplete() const override { return true; }
    bool isAvailable() const override;

    const QString& text() const { return m_text; }

private:
    QTextBrowser* m_browser;
    QString m_text;
    QString m_failure;
    QString m_warnings;
    double m_seconds = 0.0;
};

} // namespace nquarex::exports
