#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impDataReader.h"
#include "readers/interpretation/LMFormat.h"
#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/impVertex.h"

#include <string>
#include <vector>

class QFile;
class QTextStream;

// The system's general text importer: tables of numbers in a text file, one
// point per line, become point clouds, lines, closed lines, position lines,
// triangulated surfaces, wells and dip-data clouds, with vertex and object
// attributes, colours, set memberships and seismic survey points.
//
// What each column means comes from the line options (impLineOptions): the
// column records name a column, give its value type and its 1-based field
// number. The reader knows a fixed set of names (the coordinates "X", "Y",
// "Z" and their lower-case forms; the well measures "MD", "Deviation",
// "Direction", "TVD", "dx", "dy", "MD (Top)", "MD (Base)"; the keys "Id",
// "Name", "Well Name", "Horizon", "Colour", "PType", "Line Number";
// "Trace Number", "Shotpoint", "CDP", colours, "Strike", "UWI") and reads
// any other named column as an attribute of the type its record gives.
// The options (impOptions) choose the kind of object ("mode": 1 points,
// 2 lines, 3 surface, 4 wells, 5 dip data), the null value, constant z,
// sampling and the kind of well data ("well_import_type").
//
// A read (readWithCancel) begins one group named after the file and puts
// every object into it; objects are named base, base-1, base-2, ... unless
// a name column names them. The delimited reading changes the reader's own
// line options (the well switches and each column record's typeId, add-as
// kind and value) and the options' horizon-set switch, so a second read
// with the same reader starts from the changed values.
//
// Messages for the user go into the builder's error string; the read
// answers false when no object could be begun, when a file cannot be
// opened and when the hook cancels (objects begun before stay).
//
// Besides the reads into a builder the reader offers lighter looks at a
// delimited file for the option forms: the preview, the count of the points
// a read would give (which sampling needs) and a plain point list.
class impXyzReader : public impDataReader
{
public:
    // The format file name that selects the fixed columns of the initial
    // Landmark layout without a file of its own.
    static const char* const landmarkWellImportFormat;

    impXyzReader();
    ~impXyzReader() override;

    // A fresh reader: initial options, line options and format, no file.
    impReader* clone() const override;
    // "impXyzReader".
    const char* className() const override;
    // The whole record when the options are an impOptions, else their base part.
    void setOptions(const impBaseOptions& options) override;
    // Reads the attached file (see the class comment): with a Landmark format
    // file named by the options ("default" names none) through that layout,
    // otherwise as delimited text. False when the builder is null, a file
    // cannot be opened, nothing was read or the hook cancelled.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    // Replace the reader's own copies.
    virtual void setOptions(const impOptions& options);
    virtual void setOptions(const impLineOptions& options);

    // The reader's Landmark layout becomes a copy of the given one.
    void setFormatFile(const LMFormat& format);
    // Begins the container object that options.mode asks for: 1 a vertex
    // cloud, 2 a group, 3 a triangulated surface; -1 without a builder call
    // for any other mode.
    int newGroup(const impOptions& options, impGeoBuilder* builder);

    // The delimited reading of a whole stream into the builder, inside the
    // given group. Changes the line options and options.createHorizonSets
    // (see the class comment). True when at least one object was begun.
    bool readDelimited(QTextStream& stream, impOptions& options, impLineOptions& lineOptions, int group,
        impGeoBuilder* builder, CancelHook* hook);
    // Plain lines of x, y and z separated by white space, without column
    // records: an empty or '#' line begins a new object, a null z breaks
    // lines and wells. False when cancelled and after ten empty lines in a
    // row (the end of the stream counts as one); true at the end otherwise.
    bool readDefault(
        QTextStream& stream, const impOptions& options, int group, impGeoBuilder* builder, CancelHook* hook);
    // Begins the next object in the group by options.mode and names it
    // base, then base-1, base-2, ...; adds it to the sets the options ask
    // for. Always true.
    bool newObject(const impOptions& options, int group, impGeoBuilder* builder);
    // Whether the read places points by shot point or CDP number and z alone:
    // mode 1, 2 or 5 with a "z"/"Z" column, a "Shotpoint", "CDP", "shot_num"
    // or "cdp_num" column and no x or y column.
    bool cdpImport() const;
    // The same for other options and line options.
    static bool cdpImport(const impOptions& options, const impLineOptions& lineOptions);

    // The readings that follow a Landmark layout: one point a line in fixed
    // columns, or one deviated well whose stations carry measured depth,
    // deviation and azimuth.
    bool readWithFormatFile(QTextStream& stream, const LMFormat& format, const impOptions& options, int group,
        impGeoBuilder* builder, CancelHook* hook);
    bool readDeviatedWellWithFormatFile(QTextStream& stream, const LMFormat& format,
        const impOptions& options, int group, impGeoBuilder* builder, CancelHook* hook);

    // Opens the attached file and appends up to `lines` rows of the
    // preview (see previewDelimited) with the reader's options and line
    // options; -1 when the file cannot be opened.
    int preview(std::vector<std::vector<std::string>>& rows, int lines);
    // Drops the first lines_to_skip lines, then appends up to `lines` rows of
    // text fields. An empty line or one that begins with '#' gives a row of
    // one field holding the whole line; the end of the stream gives a last
    // such (empty) row. A field longer than 5011 characters is kept as an
    // empty text. Returns the largest number of fields of a cut line, at
    // least 1 when a '#' line was met, 0 when neither.
    int previewDelimited(QTextStream& stream, const impOptions& options, impLineOptions& lineOptions,
        std::vector<std::vector<std::string>>& rows, int lines);

    // Counts the points a delimited read of the attached file would give
    // (without sampling, and without null values, which need a builder) and
    // keeps the count as pointCount(), which sampling needs. The count is
    // the result: the answer is false on every path.
    bool readNumberOfXYZPoints(CancelHook* hook);
    // The same count of a stream, into `count`; false on every path.
    bool readNumberOfXYZPoints(QTextStream& stream, const impOptions& options, impLineOptions& lineOptions,
        int& count, CancelHook* hook);
    // Appends the points (x, y, z columns only) of the attached file; false
    // when a file cannot be opened or the hook cancels, the points read so
    // far staying in the list.
    bool readXYZPoints(CancelHook* hook, std::vector<gdfVertex>& points);
    bool readDelimitedXYZPoints(QTextStream& stream, const impOptions& options, impLineOptions& lineOptions,
        std::vector<gdfVertex>& points, CancelHook* hook);

    const impOptions& options() const { return m_options; }
    const impLineOptions& lineOptions() const { return m_lineOptions; }
    const LMFormat& format() const { return m_format; }
    // The attached file's name without folder and extension, the base of
    // every object name; set at the start of every read.
    const std::string& baseName() const { return m_baseName; }
    // Objects begun in the current read; the suffix of the next object name.
    int objectCounter() const { return m_objectCounter; }
    // The count of the last readNumberOfXYZPoints(hook); 0 before one.
    int pointCount() const { return m_pointCount; }

    // Cuts one line into text fields by the line options' rules (the
    // preview's rows); fields longer than 5011 characters become empty.
    static std::vector<std::string> splitLine(const std::string& line, const impLineOptions& lineOptions);

private:
    friend class impXyzDelimitedReading;

    // A reader in its initial state: nothing of `other` is copied.
    impXyzReader(const impXyzReader& other);
    impXyzReader& operator=(const impXyzReader&) = delete;

    // The first steps of every read of the attached file: the Landmark format
    // file named by the options is loaded into `format` (`useFormat` tells
    // whether one is named), the file length stored, the attached file
    // opened, baseName and objectCounter set. False, with a message where the
    // caller can take one, when a file cannot be opened.
    bool openAttached(QFile& file, LMFormat& format, bool& useFormat, impGeoBuilder* builder);

    LMFormat m_format;
    impOptions m_options;
    impLineOptions m_lineOptions;
    std::string m_baseName;
    int m_objectCounter = 0;
    // Builder attribute indices of the Landmark readings, -1 until a reading
    // declares the attribute.
    int m_typeIndex = -1;
    int m_dipAzimuthIndex = -1;
    int m_dipIndex = -1;
    int m_colourIndex = -1;
    int m_nameIndex = -1;
    int m_horizonIndex = -1;
    // The running position of the deviated reading starts here.
    impVertex m_vertex;
    int m_pointCount = 0;
};
