#pragma once

#include "import/AbstractFileReader.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class RKUnzip;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::import::rkx {

class RKXParserContext;

// The reader of the system's own formats, under two importer keys: "RKX" for
// XML model files (a zip archive holding "main.xml"), "QUAREX" for project
// documents (an index file "X.quarex" beside the project folder "X.quarexd"
// that holds the model store). The data source's record key chooses the
// road. Every failure goes into the HTML summary; exceptions are also
// reported to the error handler. GUI thread.
class RKXImport : public AbstractFileReader
{
public:
    RKXImport();
    ~RKXImport() override;

    std::string name() override;
    ImportState open(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool inserting) override;
    std::string dialog_filter() override;
    std::vector<std::string> supported_extentions() const override;
    // Bit Recognised for a path ending ".rkx", ".quarex" or ".quarexz" (case kept).
    Verification verify(const std::string& url, QString& message) override;
    QString import_summary() const override;

    // "<b>" title "</b><br>Technical Details : " details "<br>".
    static QString failure_message(const QString& title, const QString& details);
    static QString failure_message(const char* title, const QString& details);
    static QString failure_message(const QString& title, const char* details);
    static QString failure_message(const char* title, const char* details);

    // Makes a "main.xml" stored in a sub-folder of the extraction folder
    // available at its top.
    static void fixArchive(const QString& folder);

private:
    bool openRKX(std::shared_ptr<housekeeping::DataSource> source, const housekeeping::DocumentId& document,
        rkBase::RKUnzip& archive, bool importing, rkBase::AbstractProgress* progress, bool inserting);
    ImportState openRKX20(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool inserting);
    void setParentSections(RKXParserContext& context, model::Model& model);
    void setTopSectionParentIndices(RKXParserContext& context, model::Model& model, int count);

    QString m_summary;
    static bool s_xercesInitialised;
};

} // namespace nquarex::import::rkx
