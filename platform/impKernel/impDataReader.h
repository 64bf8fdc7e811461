#pragma once

#include "platform/impKernel/impReader.h"

#include <cstdint>
#include <string>

class CancelHook;

// The base of every reader that reads one file. Besides the units and options
// of impReader it holds the attached file name, which the reader opens
// exactly as given, and the file length in bytes, which a reader stores at
// the start of a read (m_fileLength = getFileLength(m_fileName)) and divides
// stream positions by to report progress.
//
// A derived reader overrides at least clone, className and readWithCancel,
// and queryFileType when it recognises its files by name or content. read()
// runs readWithCancel without a cancel hook.
class impDataReader : public impReader
{
public:
    impDataReader();
    // Copies the attached file name and length with the impReader part.
    impDataReader(const impDataReader& other);
    impDataReader& operator=(const impDataReader& other);
    ~impDataReader() override;

    const char* className() const override;
    impDataReader* getDataReaderPtr() override;
    // When queryFileType(name) accepts the name, stores it as the attached
    // file name and returns true; otherwise keeps the old name and returns
    // false.
    bool attachFile(const std::string& name) override;
    // readWithCancel(builder, no hook).
    bool read(impGeoBuilder* builder) override;
    // The class name and the attached file name, indented by `indent` blanks.
    void print(std::ostream& out, int indent) const override;

    // Reads the attached file into the builder, asking the hook (which may be
    // null) for cancellation and reporting progress to it. True when the file
    // was read to its end. The base reads nothing and answers false.
    virtual bool readWithCancel(impGeoBuilder* builder, CancelHook* hook);

    const std::string& fileName() const { return m_fileName; }
    std::int64_t fileLength() const { return m_fileLength; }

protected:
    std::string m_fileName;
    std::int64_t m_fileLength = 0;
};
