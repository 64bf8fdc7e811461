#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"
#include "readers/text/impTextFields.h"

#include <string>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads two ASCII export kinds of the Vulcan mining package:
// - polyline files: two lines of header, then blocks that each begin with
//   a line "POLHED: <name> ...", skip two lines, list "Point: <n> x y z"
//   lines and end with "End:". Every block becomes a line named after its
//   second word, inside a group named after the file (rkStrUtils::
//   stripFilename). The first line after a block that does not begin with
//   "POLHED:" ends the reading.
// - triangulation files: one line of header, then "Vertex" lines (words 2,
//   4 and 6 are x, y, z; vertices numbered from 1) and "Index" lines (words
//   3, 4 and 5 are vertex numbers), read as one unnamed triangulated surface.
// A file whose fourth line begins with "No Points" is a triangulation, else
// one whose third line begins with "POLHED" a polyline file; any other file
// reads nothing. Keywords are matched at the start of a line, exactly.
//
// Coordinates go to the builder as they stand. The hook is asked on every
// line of a block or triangulation. The options record is kept for the
// caller and not consulted.
//
// Bad input: "Point:" and "Vertex" lines without their numbers and "Index"
// lines naming vertices that were not given are passed over and reported
// once in the builder's error string; a line longer than 1023 characters
// stops the reading with a message and a false result. Ten empty lines in a
// row end a polyline block (and the reading, successfully) and make a
// triangulation fail.
class impVulcanReader : public impDataReader
{
public:
    impVulcanReader();
    ~impVulcanReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impVulcanReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The two file kinds, from the start of the file; and one polyline block.
    bool loadFaultFile(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook);
    bool loadTrigFile(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook);
    bool getLineData(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook);

    const impOptions& options() const { return m_options; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impVulcanReader(const impVulcanReader& other);
    impVulcanReader& operator=(const impVulcanReader&) = delete;

    enum Next
    {
        GotLine,
        EndOfFile,
        Stop
    };
    // The next line after the hook's check; Stop on a cancel or a broken
    // stream (reported).
    Next nextLine(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook);
    void reportSkipped(impGeoBuilder* builder);
    // The message about a record that the end of the file cut.
    void reportCut(const impLineReader& lines, impGeoBuilder* builder);

    impOptions m_options;

    // State of one read.
    bool m_stopped = false;
    // Points and vertices read in this read.
    int m_pointsRead = 0;
    impTextFields::SkippedLines m_badPoints;
    impTextFields::SkippedLines m_badTriangles;
};
