#pragma once

#include "base/export/AbstractSaver.h"

#include <QString>

#include <string>
#include <vector>

namespace nquarex::housekeeping {
class AbstractDocument;
}

namespace nquarex::docview {

class Document;

// The base of the savers that write a whole document: the project savers
// and the document exporters. Created by key through the saver factory, it
// saves a document where it came from or under a name the user chooses,
// and turns the file lists of the save and export wizards into calls of
// save_document. GUI thread only.
class AbstractDocumentSaver : public rkBaseExport::AbstractSaver
{
public:
    // Saves where the document came from when the saver may; otherwise, or
    // when that write fails, asks for a name (save_as).
    bool save(const Document& document);
    // Asks for a name ("Quarex (*.quarex)"), confirms overwriting a file
    // the dialog did not ask about, and saves there. False when cancelled
    // or when the write failed (after telling the user).
    bool save_as(const Document& document);

    // The current document into the files: one file or several.
    bool save(const std::vector<QString>& files, rkBase::AbstractProgress* progress) override;
    bool new_save(const std::string& url, rkBase::AbstractProgress* progress) override;

    virtual bool save_document(
        const std::vector<std::string>& urls, const Document& document, rkBase::AbstractProgress* progress) = 0;
    // The progress may be null.
    virtual bool save_document(
        const std::string& url, const Document& document, rkBase::AbstractProgress* progress) = 0;
    virtual bool new_save_document(
        const std::string& url, const Document& document, rkBase::AbstractProgress* progress);
    // Whether the document may be written to its present source unasked.
    virtual bool ok_to_save(const housekeeping::AbstractDocument& document) const = 0;
    // Completes the chosen name in place; true when a file of that name exists.
    virtual bool correct_save_name(QString& name) = 0;

protected:
    explicit AbstractDocumentSaver(const std::string& key);
};

} // namespace nquarex::docview
