#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"
#include "readers/text/impTextFields.h"

#include <string>
#include <vector>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads the two text files of the 3D stress fault-modelling format, told
// apart by the file-name suffix (exact, case-sensitive):
// - ".flt" files: fault surfaces as triangular elements. The first line
//   numbers the first element; vertex lines ("x y z") follow; "END" closes
//   an element and is followed by the number of the next one; "END" twice
//   ends the data. All elements form one triangulated surface in the fault
//   set "Faults", white, named after the file: every vertex from an
//   element's third on makes a triangle with the two before it (a strip),
//   unless that triangle repeats a vertex or covers 0.1 or less of map area.
//   Equal vertices are given to the builder once.
// - ".lin" files: polylines, laid out the same way with "x y [z]" vertex
//   lines; each becomes a white line named "l-<number>".
// Both are placed in a group named after the file (rkStrUtils::
// stripFilename). The options record is kept for the caller and not
// consulted. Progress and cancellation once per 100 lines; the tenth empty
// line in a row ends the read with false.
//
// Bad input: vertex lines that hold text where numbers are due are
// reported once in the builder's error string (numbers a fault vertex line
// lacks keep the values of the line before, a missing z of a line vertex is
// 0, and a line without any number gives no vertex); a line longer than 1023
// characters stops the reading with a message and a false result.
class imp3DStressReader : public impDataReader
{
public:
    imp3DStressReader();
    ~imp3DStressReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "imp3DStressReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    // readFile between keeping and restoring the builder's current object,
    // then finishObj().
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // By the suffix: "lin" readLinFile, "flt" readFltFile, else false.
    bool readFile(impGeoBuilder* builder, CancelHook* hook);
    bool readFltFile(impGeoBuilder* builder, CancelHook* hook);
    bool readLinFile(impGeoBuilder* builder, CancelHook* hook);

    // The index of v in `vertices`, searched from the end for an exactly
    // equal vertex; a new vertex is appended and given to the builder.
    int addVertexToSurface(impGeoBuilder* builder, std::vector<gdfVertex>& vertices, const gdfVertex& v);

    const impOptions& options() const { return m_options; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    imp3DStressReader(const imp3DStressReader& other);
    imp3DStressReader& operator=(const imp3DStressReader&) = delete;

    // The common start: the file, its group and its first line. False when
    // the file cannot be opened or its first line is empty or "END".
    bool start(impLineReader& lines, impGeoBuilder* builder, int& group, std::string& name);
    enum Next
    {
        GotLine,
        EndOfData,
        Stop
    };
    // The next line of the main loop; Stop on a cancel, a broken stream
    // (reported) or the tenth empty line in a row.
    Next nextLine(impLineReader& lines, impGeoBuilder* builder);
    void reportBadLines(impGeoBuilder* builder);
    // True, with a message, when the line read last is a vertex line cut by
    // the end of the file (fewer than `needed` numbers, or blanks at its end).
    bool fileEndsInVertex(const impLineReader& lines, int given, int needed, impGeoBuilder* builder) const;

    impOptions m_options;
    impTextFields::SkippedLines m_badLines;
};
