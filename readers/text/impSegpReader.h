#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class LMFormat;
class impGeoBuilder;
class impLineReader;

// Reads SEG-P1 navigation files: fixed-column records that give, for the
// shot points of seismic lines, the line name, the shot point number and the
// map position with elevation. Consecutive records of one line become a
// position line (red, named after the line, in the section set of the same
// name) whose vertices carry the vertex attribute "shot_num", inside a group
// named after the file (rkStrUtils::stripFilename).
//
// Columns, counted from 1 with both ends included: line name 2-17, shot
// point 18-25, x 46-53, y 54-61, z 62-66 (0 when the record ends before
// it). A column header line (a "<" as its first or second character) cut at
// every ">" redefines them for the records that follow: a piece naming
// "LINE", "SP", "EA", "NO" or "ELV"/"ELE" (any case, tested in this order)
// gives the columns it spans, its closing ">" included. Lines beginning with
// "#" or "H" are passed over; before the first record a line "H<..." is a
// header record, after it a column header line.
//
// A record whose shot point, x, y or (when present) z field is empty, not a
// number or options.nullValue (rkStrUtils::nullValue) is skipped; the number
// of such records is reported in the builder's error string. Lines are read
// whole (any length). Progress and cancellation once per 100 lines. Ten
// empty lines in a row before the first record end the read with false.
class impSegpReader : public impDataReader
{
public:
    impSegpReader();
    ~impSegpReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impSegpReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    // readFile between keeping and restoring the builder's current object,
    // then finishObj().
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The file: its group, then the records from the first one on.
    bool readFile(impGeoBuilder* builder, CancelHook* hook);
    // Reads the records from `line` (the first one, in hand) to the end of
    // the file into `group`. False only when the hook cancels or the stream
    // breaks.
    bool ReadLine(impGeoBuilder* builder, impLineReader& lines, int group, std::string& line);
    // Applies a column header line to the layout; true when it defined the
    // x, y and z columns.
    bool ReadHeaderLine(std::string& line, LMFormat& format);

    const impOptions& options() const { return m_options; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impSegpReader(const impSegpReader& other);
    impSegpReader& operator=(const impSegpReader&) = delete;

    impOptions m_options;
    // The vertex attribute "shot_num", declared at the start of every read.
    int m_shotAttribute = -1;
};
