#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads files of the Surfer family of gridding and geostatistics tools:
// - ASCII grids with the "DSAA" header: "DSAA", then the column and row
//   counts, the x range, the y range and the z range, one line each, then
//   the values row by row from yMin upwards, each row from xMin to xMax;
// - XYZ data files whose first row names the columns ("Xdata", "Ydata",
//   "Z1data" and attribute columns), separated by commas or blanks;
// - block-kriging reports of the GS+ program (extension "krg");
// - GS+ punctual-kriging output files (extension "out").
// The two GS+ kinds are told by their extension (case-sensitive); any other
// file with a valid DSAA header is a grid, anything else is read as XYZ
// data. A line beginning with "->" before or inside the DSAA header names
// the grid.
//
// A grid becomes a grid object with the option mode 0 (a sampled grid, set
// by position, when sampling is on with a ratio other than 1) and a
// triangulated surface of its nodes otherwise. Null values are those for
// which the builder's nullValue test is true. XYZ and GS+ files give a group
// named after the file holding a vertex cloud (a grid for punctual kriging)
// with one vertex attribute per further column.
//
// The values of a grid are taken from the line after the header's z range,
// wherever the header stands. GS+ punctual-kriging files carry no grid
// geometry: they are read onto the grid given with setGenericGridMode, and
// without one the read fails with a message.
//
// Values of 1.70141E+38 and above are Surfer's blank: their nodes stay
// without value, whatever null text the builder holds. Binary Surfer grids
// (DSBB, DSRB) and empty files are refused with a message.
//
// Bad input is reported in the builder's error string: a grid that ends
// before all its nodes (the rest stay without value), words that are not
// numbers (their nodes stay without value), XYZ and GS+ rows whose part
// count differs from the header's or whose coordinates are not numbers
// (skipped), an XYZ header naming no x or y column, and ten empty lines in a
// row in an XYZ or GS+ file (the read stops with false).
class impSurferReader : public impDataReader
{
public:
    impSurferReader();
    ~impSurferReader() override;

    // A new reader in the default state; the caller owns it.
    impReader* clone() const override;
    // "impSurferReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every file name is accepted.
    bool queryFileType(const std::string& fileName) override;
    // Names the builder's current object after the file, reads the file as
    // its kind asks, then makes that object current again and finishes the
    // object under construction. False when the file cannot be opened, when
    // the hook or the import is cancelled (nothing more is then finished),
    // and when the kind's read fails.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // Scans a DSAA header into the grid members. 5 for a complete and valid
    // header; 0 when cancelled; -1 when the file cannot be opened or holds no
    // "DSAA" line; -2 when it holds one but the header after it is cut short
    // or not valid (fewer than two columns or rows, a range that is not two
    // numbers, or yMax not above yMin): the builder's error string then says
    // so, and the file is not read as XYZ data.
    int readSurferGridFileHeader(
        const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    // Reads the grid values after the first `headerLines` lines.
    bool readSurferGridFile(int headerLines, const impOptions& options, int rows, int columns, double xMin,
        double yMin, double dx, double dy, impGeoBuilder* builder, CancelHook* hook);
    bool readSurferXYZFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    bool ReadGSKrgFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    bool ReadGSOutFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);

    // The grid of GS+ punctual-kriging files: node counts, origin (the
    // south-west node) and spacings.
    void setGenericGridMode(
        int rows, int columns, double xOrigin, double yOrigin, double xInterval, double yInterval);
    // Stored for the callers that set it on every grid reader; no read of
    // this reader rotates a grid.
    void setReverseRotationAngle(bool reverse);

    impOptions options;
    // The object name: the file's name without folders and extension, or
    // the text of a "->" line of a grid file.
    std::string name;
    bool genericGridMode = false;
    bool reverseRotationAngle = false;
    // The grid of the last DSAA header scanned.
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
    int rows = 0;
    int columns = 0;
    double dx = 0.0;
    double dy = 0.0;
    int genericRows = 0;
    int genericColumns = 0;
    double genericXOrigin = 0.0;
    double genericYOrigin = 0.0;
    double genericXInterval = 0.0;
    double genericYInterval = 0.0;

private:
    impSurferReader(const impSurferReader& other);
    impSurferReader& operator=(const impSurferReader&) = delete;

    // The number of the line that ended the last DSAA header scanned (its z
    // range); the values begin after it.
    int m_headerLines = 5;

    // Why the attached file cannot be read as any kind of this reader (it is
    // empty, or a binary Surfer grid), or an empty text.
    std::string unreadableFile() const;
};
