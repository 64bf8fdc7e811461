#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <cfloat>
#include <string>

class CancelHook;
class impGeoBuilder;

// Reads the ASCII exchange files of the CPS-3 mapping system:
// - grids: header keyword lines "FSASCI" (its fifth item is the null value,
//   handed to the builder's setZNullValue), "FSATTR", "FSLIMI" (x, y and z
//   limits), "FSNROW" (rows, then columns) and "FSXINC" (spacings), or
//   "!" comment lines carrying "XMIN:", "NROW:" and the like, then the node
//   values column by column from the west, each column from the top row
//   down. A rotation ("! Rotation Angle: 30", with an optional "Local: Pivot
//   X: ... Pivot Y: ..." pivot) turns the grid through the builder's rotate;
//   setReverseRotationAngle negates it.
// - fault files (marked by "FFASCI"; any file without a grid header): lines
//   of two to four numbers, separated into objects by "->" name lines and
//   empty lines, in a group named after the file and in its fault set. A line
//   whose x and y texts repeat the object's first point closes the object.
//   Lines of three numbers may be lines or triangulated surfaces: the user is
//   asked once per reader object, in a modal message box on the GUI thread
//   (elsewhere, or without an application, they stay lines).
// - well files (marked by "FDATNM"): x, y, z points per well, wells named by
//   "->" lines and separated by empty lines.
// After setGenericGridMode every read takes a grid of that geometry,
// whatever the file's header says (its null value and rotation still
// apply).
//
// A grid becomes a grid object with the option mode 0 (a sampled grid set
// by position when sampling is on with a ratio other than 1) and a
// triangulated surface otherwise. Bad input is reported in the builder's
// error string: a grid header of fewer than two rows or columns, values that
// are not numbers, a grid that ends before its last node, fault and well
// lines without numbers (skipped), fault data lines of an unsupported
// field count, and ten empty lines in a row in a fault or well file (the
// read stops with false). An empty file, a grid header whose keyword lines
// do not hold their finite numbers, a grid of more nodes than the file can
// hold, a sample ratio that leaves fewer than two nodes along an axis and a
// file with neither a grid header nor fault lines give false with a message.
// Lines end at a line feed, CR LF or a lone carriage return. The
// lines-or-meshes question is asked before a fault file is read, never in
// the middle of it.
class impCps3Reader : public impDataReader
{
public:
    impCps3Reader();
    ~impCps3Reader() override;

    // A new reader in the default state; the caller owns it.
    impReader* clone() const override;
    // "impCps3Reader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every file name is accepted.
    bool queryFileType(const std::string& fileName) override;
    // Names the builder's current object after the file and reads the file
    // as its header says; then makes that object current again and finishes
    // the object under construction. False when the file cannot be read,
    // when the hook or the import cancels, and when the kind's read fails.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The header pass: the 1-based line at which the values begin when a grid
    // header was recognised; 0 when cancelled; -1 when the file cannot be
    // opened, is marked as a fault or well file, or has no grid header.
    int readGridFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    // Reads the node values from line startLine on.
    bool readGridDataSet(int startLine, const impOptions& options, int rows, int columns, double xOrigin,
        double yOrigin, double xInc, double yInc, impGeoBuilder* builder, CancelHook* hook);
    bool readFaultFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    bool readWellFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);

    // Reads every later file as a grid of this geometry (the south-west node
    // at the origin) and forgets that a file was marked as a well or fault
    // file.
    void setGenericGridMode(
        int rows, int columns, double xOrigin, double yOrigin, double xInterval, double yInterval);
    void setReverseRotationAngle(bool reverse);

    // Pivot coordinates that no header has set.
    static constexpr double unsetPivot = FLT_MAX;

    impOptions options;
    std::string name;
    bool genericGridMode = false;
    bool reverseRotationAngle = false;
    bool isWellFile = false;
    bool isFaultFile = false;
    bool xyzQuestionAsked = false;
    bool loadXyzAsLines = true;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
    int columns = 0;
    int rows = 0;
    double xInc = 0.0;
    double yInc = 0.0;
    // Degrees, as the builder's rotate takes them; 0 for none.
    double rotationAngle = 0.0;
    double pivotX = unsetPivot;
    double pivotY = unsetPivot;
    double genericXOrigin = 0.0;
    double genericYOrigin = 0.0;
    int genericColumns = 0;
    int genericRows = 0;
    double genericXInterval = 0.0;
    double genericYInterval = 0.0;

private:
    impCps3Reader(const impCps3Reader& other);
    impCps3Reader& operator=(const impCps3Reader&) = delete;

    // Asks whether lines of three numbers are lines (true) or surfaces;
    // answers `current` when no question can be shown. The box of the
    // question is modal and belongs on the GUI thread.
    static bool askLoadXyzAsLines(bool current);

    // Why the last header pass found the grid header not valid (a keyword
    // line without its numbers), naming the file and line; empty otherwise.
    std::string m_headerError;
};
