#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impDataReader.h"
#include "readers/interpretation/LMFormat.h"
#include "readers/impOptions.h"
#include "readers/impVertex.h"

#include <set>
#include <string>
#include <vector>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads Landmark ASCII exports: 2D and 3D horizon files (R2003, R5000 and
// R5000 legacy layouts, or a layout described by a keyword format file),
// fault stick files and record-typed well files.
//
// Which kind of file, and which built-in column layout, the option
// importType selects:
//
//   1  fault sticks, default fault layout     8  horizons, R5000 legacy 2D
//   2  horizons, default 2D layout            9  horizons, R5000 legacy 3D
//   3  horizons, default 3D layout           10  horizons, R5000 2D, with header
//   6  wells (path columns 32-44, 46-57)     11  horizons, R5000 3D, with header
//  12  fault sticks, R5000 fault layout      13  wells (path columns 45-57, 58-70)
//
// A formatFileName other than "default" (any letter case) or "" replaces the
// built-in layout by the keyword format file it names (not for wells). The
// option mode chooses what a fault or horizon becomes: 1 points, 2 lines,
// 3 a surface. Fields are fixed columns counted from 1, both ends included;
// a field beyond the end of a line reads as 0 or as an empty text.
//
// Faults. One point a line; a point of point type 1 starts a new stick, and
// the name column tells the fault. Every fault is one object (mode 1 or 3)
// or a group of lines named "<fault>-1", "<fault>-2", ... (mode 2) in the
// fault set of its name; a fault met again later continues its object.
//
// Horizons. One object per z column (named after the file, "-Z1" ... "-Z8"
// when there are several), in the horizon set of its name; in mode 2 the
// points are broken into lines per seismic line (3D: inline or crossline,
// whichever the file runs along; 2D: line identifier or name), at null z
// values and at fault flags ("F"), which the option faultFlags places before
// (0), after (1) or on both sides (2) of the break. 3D files are read twice:
// the first pass records every point as a survey coordinate point.
//
// Wells. "WELL" starts a well, "3WELL" and "4WELL" place its top, "PLG4"
// path points or "DSV7" survey stations give its trajectory (a well keeps the
// kind it met first; see surveysIgnored), "PICK"/"2PICK" and "DIPM" records
// put named, attributed points on it and "FAULT" records mark fault cuts.
// The builder is set to metres and depth (z positive down).
//
// Bad input. A line longer than the reader's buffer (1011 characters for
// faults and horizons, 1055 for wells), a format file that cannot be opened,
// a layout without x, y and z columns and an unknown importType or mode end
// the read with false and a message in the builder's error string naming
// the file; the developer's diagnostics go to the standard error stream.
// Objects made before a failure stay in the builder.
class impLandmarkReader : public impDataReader
{
public:
    impLandmarkReader();
    ~impLandmarkReader() override;

    // A new reader in its default state: no file, default options and
    // layout. The caller owns it.
    impReader* clone() const override;
    // "impLandmarkReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    // Builds the layout from the options and reads the attached file as the
    // importType says, between the frame's entry steps (the builder's current
    // object is restored and finished afterwards, also after a failure).
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // A layout kept with the reader; the reads build their own from the
    // options.
    void setFormatFile(const LMFormat& format);
    // Refuse layouts with more than one z column from now on.
    void disableSupportForMultipleZColumns();
    // The last read was refused because its layout had several z columns.
    bool multipleZColumnsExist() const { return m_multipleZRefused; }
    // Some well read of this reader's life met a path after a deviation
    // survey, or a survey after a path, and ignored it.
    bool surveysIgnored() const { return m_surveyIgnoredAfterPath || m_pathIgnoredAfterSurvey; }

    // Fault sticks; false unless the layout has x, y and point type columns.
    // `object` is the builder's current object when the read began.
    bool readFaultFile(impLineReader& stream, const LMFormat& layout, const impOptions& options, int object,
        impGeoBuilder* builder, CancelHook* hook);
    bool readFaultFile_as_lines(impLineReader& stream, const LMFormat& layout, const impOptions& options,
        int object, impGeoBuilder* builder, CancelHook* hook);

    // Horizons. `stream` is the data file at its start (the first pass of a
    // 3D file reads it; the second pass opens the file again); the read sets
    // options.inlines for 3D files.
    bool readHorizonFile(impLineReader& stream, const LMFormat& layout, impOptions& options, int object,
        impGeoBuilder* builder, CancelHook* hook);
    bool readHorizonFile2011(impLineReader& stream, const LMFormat& layout, impOptions& options, int object,
        impGeoBuilder* builder, CancelHook* hook);
    // An older form of the horizon read: every container is a group of lines,
    // whatever the mode, and only lines join horizon sets.
    bool readHorizonFile_as_lines(impLineReader& stream, const LMFormat& layout, impOptions& options,
        int object, impGeoBuilder* builder, CancelHook* hook);
    // One R5000 header block ("#Horizon_name ...", "#Horizon_color_is r g b",
    // ... "#End_of_Horizon_ASCII_Header"): true when it ended properly with a
    // name. colour receives rgb(r, g, b) when the block gives one.
    bool readR5000DefaultHeader(impLineReader& stream, std::string& name, int& colour);

    // Wells; `object` is the builder's current object when the read began.
    bool readLandmarkWellFormat(impLineReader& stream, const impOptions& options, int object,
        impGeoBuilder* builder, CancelHook* hook);
    // Puts the held picks on the open well by measured depth (making a
    // vertical path of `depth` below `top` first when the well has neither
    // path nor survey and no pick has a position) and empties the list.
    void addStoredArray(impGeoBuilder* builder, std::vector<impVertex>& picks, bool& pathExists, double depth,
        const gdfVertex& top);
    // Adds the held picks that have positions as free points of the open
    // well and empties the list.
    void addStoredPickArray(impGeoBuilder* builder, std::vector<impVertex>& picks);
    // Checks the header of the attached well file before a read: false when
    // it declares a depth mode other than "MD" or its first "4WELL" line has
    // a negative fourth word. Sets the reader's units from the "Depth Unit"
    // and "Distance Unit" lines. True when the file cannot be opened.
    bool verifyLandmarkWellFormatIsMD();

    // Helpers of the reading by options.mode (1 points, 2 lines, 3 meshes):
    // the container itself (1, 3) or a new line in it (2); -1 for another
    // mode.
    int newLine(int container, const impOptions& options, impGeoBuilder* builder);
    // Makes the container (1, 3) or the line (2) current and returns the
    // builder's answer as 1 or 0; -1 for another mode, without a builder call.
    int setCurrentObject(int container, int line, const impOptions& options, impGeoBuilder* builder);
    // "Inline-%04d" when options.inlines is set, else "Xline-%04d", of the
    // leading integer of key (0 when there is none).
    void createSectionName(const impOptions& options, const std::string& key, std::string& out);
    // Mode 1 a new vertex cloud, 2 a new group, 3 a new tri-surface; -1 else.
    int newGroup(const impOptions& options, impGeoBuilder* builder);

    const impOptions& options() const { return m_options; }
    const LMFormat& format() const { return m_format; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impLandmarkReader(const impLandmarkReader& other);
    impLandmarkReader& operator=(const impLandmarkReader&) = delete;

    enum LineStatus
    {
        GotLine,
        NoMoreLines,
        BadLine
    };
    // The next line of the file as a buffer of bufferSize characters would
    // take it. A longer line, or a stream that cannot be read, is reported in
    // the builder's error string (when there is a builder) and answers
    // BadLine.
    //
    // It also guards against files that are no Landmark files or were cut:
    // in a fault or horizon file (m_layout set) a data line whose x or y
    // column holds no number is passed over and remembered for one message,
    // and a last line that the end of the file cuts inside a column, inside
    // its padding or short of the line of its kind before it answers BadLine
    // with a message. Data lines taken are counted in m_dataLines.
    LineStatus takeLine(impLineReader& lines, std::size_t bufferSize, impGeoBuilder* builder);
    bool lineIsCut(const impLineReader& lines) const;
    bool readHorizons(impLineReader& stream, const LMFormat& layout, impOptions& options, int object,
        impGeoBuilder* builder, CancelHook* hook, bool asLines);
    void reportError(impGeoBuilder* builder, const std::string& text) const;

    LMFormat m_format;
    impOptions m_options;
    std::string m_baseName;
    int m_typeAttribute = -1;
    int m_dipAzimuthAttribute = -1;
    int m_dipAttribute = -1;
    int m_colourAttribute = -1;
    int m_horizonAttribute = -1;
    int m_interpreterAttribute = -1;
    int m_confidenceAttribute = -1;
    int m_confidenceNumberAttribute = -1;
    bool m_multipleZDisabled = false;
    bool m_multipleZRefused = false;
    // The guards of takeLine for one read.
    const LMFormat* m_layout = nullptr;
    int m_dataLines = 0;
    std::set<int> m_linesWithoutNumbers;
    std::string m_previousLine;
    bool m_surveyIgnoredAfterPath = false;
    bool m_pathIgnoredAfterSurvey = false;
};
