#pragma once

#include "exports/src/ExportDocumentSaver.h"
#include "model/inc/GeoId.h"

#include <QString>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace xferlib {
class BString;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::exports::rkx {

class ModelExporter;
class RKXExportDataInformation;

// The saver keyed "RKX16": writes a document as an XML model file, a zip
// archive holding "main.xml" (schema 1.6), the image side files and the
// journal. The document is written into a private temporary folder that is
// zipped over the target; an existing target is kept as "<name>.bak" and put
// back when the archive cannot be written. Failures go to the wizard as HTML
// (failure_message); no exception leaves save_document.
//
// It is also the base of the project savers, which share its naming,
// reporting, section and progress helpers. GUI thread only.
class DocumentSaver : public ExportDocumentSaver
{
public:
    DocumentSaver();
    DocumentSaver(const DocumentSaver&) = default;
    DocumentSaver& operator=(const DocumentSaver&) = default;
    ~DocumentSaver() override;

    void buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames) override;
    // Exactly one URL: the one-URL save; anything else fails at once.
    bool save_document(const std::vector<std::string>& urls, const docview::Document& document,
        rkBase::AbstractProgress* progress) override;
    bool save_document(
        const std::string& url, const docview::Document& document, rkBase::AbstractProgress* progress) override;
    // Whether the document came from an XML model file that still exists.
    bool ok_to_save(const housekeeping::AbstractDocument& document) const override;
    // Makes the name end in ".quarex"; true when that file exists.
    bool correct_save_name(QString& name) override;

    // Adds the parent wells and section trace lines that the chosen members
    // of sections need; true when the set grew.
    bool update_selected_sections(std::set<model::GeoId>& ids, const model::Model& model);

    QString failure_message(const QString& title, const QString& details) const;
    QString failure_message(const char* title, const QString& details) const;
    QString failure_message(const QString& title, const char* details) const;
    QString failure_message(const char* title, const char* details) const;

    // Renames a non-empty file to "<path>.bak" (replacing an older backup);
    // true when there was nothing to keep.
    bool createRKXBackup(const QString& path);
    // Puts "<path>.bak" back over the path; true without a backup.
    bool restoreRKXBackup(const QString& path);

    static void progress_xml(void* saver, int kind, int count, const xferlib::BString& name);
    static bool progress_zip(void* saver, int percent);
    // The XML stage fills 0 to 70, the archive stage 80 to 100; the value
    // shown never goes down. False when the user cancelled.
    bool progress_impl(int value, const xferlib::BString& name);

    std::shared_ptr<RKXExportDataInformation> dataInformation() const { return m_record; }
    const std::string& versionText() const { return m_version; }

protected:
    explicit DocumentSaver(const std::string& key);

    // The warning shown after a successful XML model file save.
    static QString unsupportedDetailsWarning();

    std::string m_version;
    std::shared_ptr<RKXExportDataInformation> m_record;
    rkBase::AbstractProgress* m_progress = nullptr;
    ModelExporter* m_runningWriter = nullptr;
    double m_lastProgress = 0.0;
};

} // namespace nquarex::exports::rkx
