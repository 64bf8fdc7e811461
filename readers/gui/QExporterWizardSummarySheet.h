#pragma once

#include "readers/gui/QExporterWizardSheet.h"

#include <QMap>

class QTextDocument;
class QTextEdit;

// The HTML summary of an export: the counts of files written and failed,
// warnings and comments, the output folder and a table of every file with its
// outcome.
class QExporterWizardSummarySheet : public QExporterWizardSheet
{
    Q_OBJECT

public:
    explicit QExporterWizardSummarySheet(QExporterWizard* wizard);

    virtual void register_success(const QString& name);
    virtual void register_failure(const QString& name, const QString& reason);
    virtual void register_comment(const QString& text);
    virtual void register_warning(const QString& text);
    virtual void register_cancel() { }
    // Forgets counts, warnings, comments and results.
    virtual void clean();

    void startup() override { clean(); }
    void activate() override;
    bool isComplete() const override { return true; }
    bool isAvailable() const override;

    const QString& text() const { return html; }
    int successCount() const { return successes; }
    int failureCount() const { return failures; }
    const QMap<QString, QString>& resultMap() const { return results; }

protected:
    QTextEdit* text_edit;
    QTextDocument* document;
    QString html;
    int successes = 0;
    int failures = 0;
    QString warnings;
    QString comments;
    QString blue_font;
    QString red_font;
    QString black_font;
    QMap<QString, QString> results;
};
