#pragma once

#include "exports/rkx/src/DocumentSaver.h"

#include <QString>

namespace nquarex::exports {
class QSaveWizard;
}

namespace nquarex::exports::rkx {

// The saver of project documents in format 2.0 ("QUAREX20"); 2.1 and 2.2
// derive from it and differ only in their version numbers. A project is the
// index file the user names ("name.quarex", a small XML file with the format
// version, creator, date and the folder's path), the project folder beside it
// ("name.quarexd") with the model store, and a copy of the index inside the
// folder ("index.quarex").
//
// The store is written by the view writer of the views library, so that the
// document's saved views travel with the project.
//
// A save of the document's own, current project writes only the changed
// geos into it; any other save writes every geo (or the chosen ones) into a
// cleared or new folder, and a failure then removes what it wrote and
// reopens the project the document came from. Failures are reported to the
// running wizard; nothing throws out of save_document. GUI thread only.
class DocumentSaver20 : public DocumentSaver
{
public:
    DocumentSaver20();
    DocumentSaver20(const DocumentSaver20&) = default;
    DocumentSaver20& operator=(const DocumentSaver20&) = default;
    ~DocumentSaver20() override;

    void buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames) override;
    bool save_document(const std::vector<std::string>& urls, const docview::Document& document,
        rkBase::AbstractProgress* progress) override;
    // The progress goes to the wizard the saver is attached to.
    bool save_document(
        const std::string& url, const docview::Document& document, rkBase::AbstractProgress* progress) override;
    // Whether the document is its own current project (store version 2.2)
    // whose index file exists, and so may be saved in place.
    bool ok_to_save(const housekeeping::AbstractDocument& document) const override;

    int majorVersion() const { return m_major; }
    int minorVersion() const { return m_minor; }

    // The index file's content for the project folder at the path.
    QByteArray indexFileContent(const QString& projectFolder) const;

protected:
    explicit DocumentSaver20(const std::string& key);

    int m_major = 2;
    int m_minor = 0;

private:
    void createErrorMessage(const QString& title, const QString& reason, const QString& path, QSaveWizard* wizard);
};

} // namespace nquarex::exports::rkx
