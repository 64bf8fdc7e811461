#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/grids/impZMapDescription.h"
#include "readers/grids/impZMapFieldDescription.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

class CancelHook;
class impGeoBuilder;
class impOptions;

// The base of the ZMap file objects. A ZMap exchange file holds a description
// block between two lines that begin with "@" (lines that begin with "!" are
// comments); the first "@" line names the data set and its type word. The
// ZMap reader picks one file object per kind of file (grid, data, contour,
// fault, well), lets it read the description block, sets `reader` to itself
// and lets it read the records that follow. File objects are made for one
// read and never copied; only the ZMap reader creates them.
class impZMapFile : public impDataReader
{
public:
    impZMapFile();
    ~impZMapFile() override;

    // A new, default-built impZMapFile whatever the kind of this object.
    impReader* clone() const override;
    // "impZMapFile" for every kind.
    const char* className() const override;
    // A file object is never run through the plain read: false.
    bool read(impGeoBuilder* builder) override;

    // Reads the description block: the first "@" line into `description`,
    // every other line before the second "@" line into a field description.
    // False when the file does not open, ends before the second "@" line or
    // holds ten empty lines in a row.
    virtual bool readDescription(const std::string& fileName);
    // Moves the stream after the description block. A stream without any
    // "@" line is set back to its start (its header came from elsewhere).
    // False when it ends after a single "@" line or at the tenth empty line
    // in a row.
    virtual bool skipDescription(const std::string& fileName, std::ifstream& stream);
    // Reads the records and builds the geos; false here. Each kind of file
    // reads its own records.
    virtual bool readRecords(
        const std::string& fileName, const impOptions& options, impGeoBuilder* builder, CancelHook* hook);
    // True when no record gives a z field (type code 3) a value other than
    // its null text; false when the file cannot be read or the hook cancels.
    virtual bool allZValuesNull(const std::string& fileName, impGeoBuilder* builder, CancelHook* hook);

    // One per field-definition line of the description block, in file order.
    std::vector<std::unique_ptr<impZMapFieldDescription>> fieldDescriptions;
    impZMapDescription description;
    // The reader that runs this object, asked for cancellation while records
    // are read; not owned.
    impReader* reader = nullptr;

protected:
    // Fills `description` from the first "@" line.
    void readDescriptionLine(const std::string& line);
};
