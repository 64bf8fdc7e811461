#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads seismic navigation files in the UKOOA P1/90 and P1/76 fixed-column
// layouts. Every data record is one vertex (easting, northing, depth or
// time); consecutive records with the same line name form one polyline,
// named after the line, inside a top group named after the file.
//
// The variant is told by the first line that holds a word: the words
// "SATTLEGGER FORMAT <any> OPTION 2" mark a P1/76 file, everything else is
// read as P1/90. Columns are counted from 1, both ends included:
//
//   P1/90  a line of 56 characters or more that does not begin with "H"
//          (header records):  1-13 line name (record identifier and line
//          name together), 47-55 x, 56-64 y, 65-70 z (water depth or
//          elevation; 71-73 hold the day of the year and are not read).
//   P1/76  three header lines, then every line of 62 characters or more:
//          1-17 line name, 46-53 x, 54-61 y, 62-66 z, 72-79 a name suffix
//          (the line is then named "<name>-<suffix>"). A 1 in columns
//          30-31 of the third header line marks z as times: the
//          builder is then set to milliseconds and depth (z positive down).
//
// Fields beyond the end of a line read as 0 (z) or as an empty text. A line
// "EOF" ends the file. Coordinates are handed to the builder as they stand,
// in the units the caller set on the builder.
//
// Bad input is reported in the builder's error string, naming the file and
// the line: a line longer than 1023 characters (reading stops there), ten
// empty lines in a row (reading stops there), records too short to hold the
// coordinates and records whose easting or northing columns hold no number
// (both skipped and counted), and a file without any data record. The
// options record is accepted but the reading does not consult it.
class impUkooaReader : public impDataReader
{
public:
    impUkooaReader();
    ~impUkooaReader() override;

    // A new reader in its default state: no file attached, default options.
    // The caller owns it.
    impReader* clone() const override;
    // "impUkooaReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Detects the variant and reads the file with read76File or read90File
    // between the frame's entry steps (the builder's current object is
    // restored and finished afterwards). False when the file cannot be
    // opened, when the hook cancels, and when the routine fails.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // Read the attached file as P1/76 or P1/90. True when at least one line
    // was started and the file was read to its end. hook may be null.
    bool read76File(impGeoBuilder* builder, CancelHook* hook);
    bool read90File(impGeoBuilder* builder, CancelHook* hook);

    const impOptions& options() const { return m_options; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impUkooaReader(const impUkooaReader& other);
    impUkooaReader& operator=(const impUkooaReader&) = delete;

    struct Layout;
    bool readRecords(impGeoBuilder* builder, CancelHook* hook, const Layout& layout);

    impOptions m_options;
};
