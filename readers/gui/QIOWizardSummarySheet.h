#pragma once

#include "readers/gui/QIOWizardSheet.h"

class QTextBrowser;

// The summary sheet: each file with its outcome, warnings and comments, and on
// activation the totals. Registrations only append; the text is shown when the
// sheet is activated.
class QIOWizardSummarySheet : public QIOWizardSheet
{
    Q_OBJECT

public:
    explicit QIOWizardSummarySheet(QIOWizard* wizard);

    virtual void register_success(const QString& name, double seconds, const QString& text);
    virtual void register_failure(const QString& name, const QString& text);
    virtual void register_comment(const QString& text);
    virtual void register_warning(const QString& text);
    virtual void register_cancel();

    // Resets the counts and the time, not the text.
    void startup() override;
    // Appends the totals (again on every activation) and shows the text.
    void activate() override;
    bool isAvailable() const override;

    const QString& text() const { return html; }
    int successCount() const { return successes; }
    int failureCount() const { return failures; }
    double totalSeconds() const { return seconds; }

    // The mail address of the help desk that failed runs point to.
    static const char* const helpDeskAddress;

protected:
    QTextBrowser* browser;
    QString html;
    double seconds = 0.0;
    int successes = 0;
    int failures = 0;
};
