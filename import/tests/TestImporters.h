#pragma once

#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/DocumentId.h"
#include "import/AbstractFileReader.h"
#include "import/AbstractFileReaderFactory.h"
#include "import/AbstractInsertCommandImplementation.h"
#include "import/QImportWizard.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The importers of the tests, registered under the keys that the system's
// importer libraries use: readers under "DXF", "VBL", "PETTRANS", "RKX" and
// "QUAREX" (in this order, "RKX" and "QUAREX" with one filter, as the native
// library registers them), "TEXT", "CHECK" (a filter beginning with
// "Check"), "WELLS" and "DEMRaster"; data information for each of them;
// insert-command implementations "NQuarex" (the default) and "INQuarex";
// wizards that read all files in one call under "DXF" and "WELLS".
//
// A reader reads each file's text, line by line:
//   objects N   adds N objects to the document's model (a success);
//   fail TEXT   registers a failure with the reason TEXT;
//   throw       throws a std::runtime_error;
//   cancel      ends the read with ImportCanceled;
//   lines N     polls a progress-cancel hook N times, reporting the
//               percentage, and stops with ImportCanceled when cancelled;
//   reject      (first line) makes verify refuse the file with "not mine".
// The result is ImportSucceeded after a success, ImportCanceled when the
// progress says so, else ImportFailed. Every call is recorded.
namespace nquarex::imp_test {

struct ReaderCall
{
    std::string key;
    std::vector<std::string> urls;
    housekeeping::DocumentId document;
    bool importing = false;
    bool inserting = false;
    bool withProgress = false;
    bool throughCommand = false;
    import::QImportWizard* wizard = nullptr;
};

struct ImplementationCall
{
    std::string key;
    std::string step;
    housekeeping::DocumentId document;
};

// What the test importers did, in order; cleared by reset().
struct ImporterLog
{
    std::vector<ReaderCall> reads;
    std::vector<ImplementationCall> steps;
    int readersMade = 0;
    int verifications = 0;
    // Run by every reader's open before it reads; may throw.
    std::function<void(const ReaderCall&)> beforeRead;
    // Makes the next InsertCommand's implementation throw the construction
    // exception from init.
    bool failNextConstruction = false;

    void reset();
    std::vector<std::string> stepsOf(const std::string& key) const;
};

ImporterLog& importers();

// The file-dialog filters of the test readers.
std::string filterOf(const std::string& key);

// A reader of the tests under any key.
class TestReader : public import::AbstractFileReader
{
public:
    explicit TestReader(std::string key);

    std::string name() override { return m_key; }
    ImportState open(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool inserting) override;
    std::string dialog_filter() override { return filterOf(m_key); }
    Verification verify(const std::string& url, QString& message) override;

private:
    std::string m_key;
};

// A reader factory for a key of a test's own, registered while it lives.
class ReaderTestFactory : public import::AbstractFileReaderFactory
{
public:
    explicit ReaderTestFactory(const std::string& key, bool isDefault = false);
    std::shared_ptr<import::AbstractFileReader> make_product() override;
    import::AbstractFileReader* make_unmanaged_product() override;

private:
    std::string m_key;
};

// A data information of the tests under any key.
class TestInformation : public housekeeping::AbstractDataInformation
{
public:
    explicit TestInformation(const std::string& key, int mode = 7, bool complete = true);
    void complete(bool complete) { m_is_complete = complete; }
};

// A wizard that reads all its files in one reader call.
class SingleReadWizard : public import::QImportWizard
{
    Q_OBJECT

public:
    explicit SingleReadWizard(const std::string& key);
    bool useSingleBuilder() override { return true; }
    bool doNotUseInsertUndo() override { return noUndo; }

    bool noUndo = false;
};

} // namespace nquarex::imp_test
