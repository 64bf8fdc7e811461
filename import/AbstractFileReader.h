#pragma once

#include "housekeeping/DocumentId.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::import {

class QImportWizard;

// A reader of one importer key: it reads every file of a data source into a
// document and keeps an HTML summary of what it did, file by file. Readers
// are made by key through AbstractFileReaderFactory for one import each,
// held in a shared pointer, opened once, asked for their summary and
// dropped; the summary and the counts only grow.
//
// The import manager builds its file filters from dialog_filter(), checks
// files with verify() and runs open(); the import wizard reads the summary.
// GUI thread.
class AbstractFileReader
{
public:
    // The outcome of an import (a reader's or an insert command's).
    enum ImportState
    {
        ImportFailed = 0, // nothing was imported
        ImportSucceeded = 1, // at least one item was imported
        ImportCanceled = 2 // the user cancelled
    };

    // Bits of verify(): a file is accepted when Recognised or Readable is set.
    static constexpr std::size_t Recognised = 0;
    static constexpr std::size_t Readable = 3;
    using Verification = std::bitset<4>;

    virtual ~AbstractFileReader();

    // The short format name, such as "DXF".
    virtual std::string name() = 0;
    // Reads every file of source into the document. progress may be null.
    // The loader passes its wizard's importing() and inserting(), the insert
    // command's document side true for both; what a reader does with them is
    // its own business. A caller that passes true for inserting reads
    // import_summary() afterwards. A reader that registered a success answers
    // ImportSucceeded, one whose progress was cancelled ImportCanceled, else
    // ImportFailed.
    virtual ImportState open(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool inserting)
        = 0;
    // One file-dialog filter: a name and the patterns in parentheses, such as
    // "DXF (*.dxf)". A filter that begins with "Check" is not offered.
    virtual std::string dialog_filter() = 0;
    // The file-name suffixes of the format, without the dot; "dat" by default.
    virtual std::vector<std::string> supported_extentions() const;
    // Whether the reader can read the file of url: bit Recognised when the
    // reader knows the format (set by overrides), bit Readable when the file
    // can be opened for reading (the default sets only this one and leaves
    // message untouched). A missing or unreadable file gives the empty set.
    virtual Verification verify(const std::string& url, QString& message);
    virtual QString import_summary() const;
    // Append to the summary: item + ": <b>OK</b><br />\n".
    virtual void register_success(const QString& item);
    // item + ": <b><font color='red'>Failed</font></b><br />" + reason.
    virtual void register_failure(const QString& item, const QString& reason);
    // "<br />\n" + text + "<br />\n". The three take their texts as HTML.
    virtual void register_comment(const QString& text);

    // The number of objects in the document's model; raises the document
    // manager's "Document does not exist" for a document that is not open.
    std::uint64_t document_size(const housekeeping::DocumentId& document) const;
    // The wizard that drives this reader; not owned, null when none.
    QImportWizard* wizard() const { return m_wizard; }
    void setWizard(QImportWizard* wizard) { m_wizard = wizard; }

    std::int32_t success_count() const { return m_success_count; }
    std::int32_t failure_count() const { return m_failure_count; }

protected:
    AbstractFileReader();
    AbstractFileReader(const AbstractFileReader&) = default;
    AbstractFileReader& operator=(const AbstractFileReader&) = default;

    QString m_summary;
    QImportWizard* m_wizard = nullptr;
    std::int32_t m_failure_count = 0;
    std::int32_t m_success_count = 0;
};

} // namespace nquarex::import
