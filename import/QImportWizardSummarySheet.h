#pragma once

#include "housekeeping/DocumentId.h"
#include "import/QImportWizardSheet.h"

#include <QString>

#include <cstdint>
#include <memory>

class QTextBrowser;

namespace nquarex::housekeeping {
class AbstractDocument;
class DataSource;
} // namespace nquarex::housekeeping

namespace nquarex::import {

// The last sheet of an import wizard: an HTML report with one line per file
// (OK, failed or canceled) followed by the text that the reader returned,
// and, unless the import was cancelled or inserted nothing into a given
// document, a count line with the number of objects loaded and the time
// taken. The wizard's result operations fill it during loading; activating
// it shows the report.
class QImportWizardSummarySheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit QImportWizardSummarySheet(QImportWizard* wizard);
    ~QImportWizardSummarySheet() override;

    // Counts the objects of the given document before loading.
    void startup() override;
    // Completes the report and shows it.
    void activate() override;
    bool isComplete() const override { return true; }
    // Once the sheet before it (the loader) is complete.
    bool isAvailable() const override;

    // id is not used.
    void register_success(const housekeeping::DocumentId& id,
        std::shared_ptr<housekeeping::DataSource> source, double seconds, const QString& summary);
    void register_failure(std::shared_ptr<housekeeping::DataSource> source, const QString& message);
    void register_cancel(std::shared_ptr<housekeeping::DataSource> source);
    void register_comment(const QString& comment);
    // A new document starts empty: nothing was there before the import.
    void register_document(const housekeeping::AbstractDocument& document);

    // The report (HTML).
    const QString& text() const { return m_text; }
    QTextBrowser* browser() const { return m_browser; }
    std::uint64_t geos_added() const { return m_geos_added; }
    double seconds() const { return m_seconds; }

private:
    bool m_cancelled = false;
    bool m_completed = false;
    std::uint64_t m_geos_before = 0;
    std::uint64_t m_geos_added = 0;
    double m_seconds = 0.0;
    QTextBrowser* m_browser;
    QString m_text;
};

} // namespace nquarex::import
