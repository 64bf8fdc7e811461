#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads ZMap+ exchange files: regular grids and the record files that hold
// point data, contours, faults and well paths.
//
// A ZMap+ file carries a header block between two lines that begin with
// "@": the first names the block and states the file kind as its second
// comma-separated item, the lines between describe the grid or the fields of
// each record, and the values follow the second "@" line. Lines that begin
// with "!" are comments. The reader recognises the kind (getType), lets a
// file object of that kind (impZMapGridFile, impZMapDataFile,
// impZMapContourFile, impZMapFaultFile, impZMapWellFile) read the header
// block and then the values, and returns that object's result.
//
// The header may also come from a separate format file: after
// attachFormatFile, the header block is read from the file that the
// options' formatFileName names, and the values from the attached file
// (which may then hold values only).
//
// Messages for the user go into the builder's error string: a kind that is
// not read ("Unknown type of ZMAP file" and the others of the kind table),
// a file without any "@" line ("ZMAP files with no header are not
// supported", once per reader object), an empty file (at every read), and a
// header block that is not closed. Lines end at a line feed, CR LF or a
// lone carriage return.
class impZmapReader : public impDataReader
{
public:
    // File kinds, as getType returns them.
    enum Kind
    {
        UnknownKind = 0,
        GridKind = 1,
        DataKind = 2,
        ContourKind = 3,
        FaultKind = 4,
        VerticalKind = 5,
        TextKind = 6,
        TriangulationKind = 7,
        CrossSectionKind = 8,
        SeismicSectionKind = 9,
        WellLogKind = 10,
        WellPathKind = 11,
        MacroKind = 12,
        SelectedLineNameKind = 13,
        PostedLineNameKind = 14
    };

    impZmapReader();
    ~impZmapReader() override;

    // A new reader in the default state; nothing of this one is copied. The
    // caller owns it.
    impReader* clone() const override;
    // "impZmapReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every file name is accepted.
    bool queryFileType(const std::string& fileName) override;
    // Reads the attached file (see the class comment). True when the file
    // object of the recognised kind read the values; false when the header
    // or data file cannot be opened, the kind is not read, the header block
    // is incomplete, or the read fails or is cancelled.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // Reads the header block from the options' formatFileName from now on.
    void attachFormatFile(const std::string& name);
    // The kind code of a first "@" line: its second comma-separated item,
    // trimmed of white space and double quotes, compared exactly (letter
    // case included) with the kind words; 0 when none matches.
    static int getType(const char* line);

    impOptions options;
    // The kind of the file read last; 1 after construction, 0 from the start
    // of every read until the kind is known.
    int type = GridKind;
    // Only whether it is empty matters: see attachFormatFile.
    std::string attachedFormatFile;
    // Set once the no-header message was given; never cleared.
    bool noHeaderReported = false;

private:
    impZmapReader(const impZmapReader& other);
    impZmapReader& operator=(const impZmapReader&) = delete;
};
