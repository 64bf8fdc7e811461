#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class CancelHook;
class impReader;
class impZMapFieldDescription;
class impZMapFile;

// The records of a ZMap record file (point data, contours, faults, well
// paths), read after the file's description block: each record is
// description.linesPerRecord consecutive lines. Lines are read in any
// length, a trailing carriage return and trailing white space cut off. Right
// after the description block, lines that begin with "!" or "+" are passed
// over; later ones are data. The data end at the end of the file and at the
// first record of which a line is empty (that partial record is not used).
//
// Fields are cut from the record by their description: characters
// startColumn to endColumn (counted from 1, both included) of the record line
// `line`, empty when the line is shorter or the description names no line
// of the record.
//
// Progress and cancellation: next() asks the hook before every hundredth
// record and reports the share of the file read; askOwner() asks the reader
// that runs the file object (its importCancelled) at every hundredth call.
// Used by one file object for one read.
class impZMapRecordSource
{
public:
    enum Step
    {
        // A record was read.
        Record,
        // The data have ended.
        End,
        // The hook asked to stop.
        Cancelled
    };

    // hook may be null.
    impZMapRecordSource(impZMapFile& file, CancelHook* hook);

    // Opens the data file and moves past its description block (a file
    // without one is read from its start). False when the file cannot be
    // opened or its description block is not closed.
    bool open(const std::string& fileName, std::int64_t fileLength);
    Step next();

    // The field's text in the current record, as it stands.
    std::string text(const impZMapFieldDescription& field) const;
    // The number that the field's text begins with; 0 for none.
    double number(const impZMapFieldDescription& field) const;
    // Whether the field holds its null value (rkStrUtils::nullValue with the
    // field's null text).
    bool isNull(const impZMapFieldDescription& field) const;

    // Counts one call; at every hundredth asks owner->importCancelled with
    // the share of the file read in whole percent. True when the import is to
    // stop. A null owner is never asked.
    bool askOwner(impReader* owner);
    // Records read so far.
    int records() const { return m_records; }

    // The file's name without folders and without an extension of two to
    // four characters (rkStrUtils::stripFilenameFromChar).
    static std::string baseName(const std::string& path);
    // The number that a text begins with (leading white space skipped), in
    // the C locale; 0 for none.
    static double toDouble(const std::string& text);
    // The builder's name for a key: the number with six decimals ("%f").
    static std::string keyName(double key);

private:
    int percentRead();

    impZMapFile& m_file;
    CancelHook* m_hook;
    std::ifstream m_in;
    std::int64_t m_fileLength = 0;
    std::vector<std::string> m_lines;
    bool m_firstLine = true;
    bool m_ended = false;
    int m_counter = 0;
    int m_ownerCounter = 0;
    int m_records = 0;
};
