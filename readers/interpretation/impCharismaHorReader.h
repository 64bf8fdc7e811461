#pragma once

#include "platform/impKernel/impDataReader.h"

#include <map>
#include <set>
#include <string>

class CancelHook;
class impGeoBuilder;
class impOptions;

// Reads horizon interpretations exported from the Charisma interpretation
// system: a fixed-column text file whose lines each hold one trace position
// (seismic line identifier, x, y) and then the z values of one or more
// horizons side by side. Every horizon becomes a group inside a top group
// named after the file (import core's getBasename), holding one polyline per
// run of positions on the same seismic line without null values. A polyline
// is named "<line id>_Z<horizon number from 1>_<run on that line from 1>",
// coloured by the horizon's index (getColourFromIndex) and put into the
// horizon set of its horizon.
//
// Columns here are counted from 0, both ends included: line identifier 0-14
// (blanks removed), x 26-35, y 36-45, the first horizon's z 46-53; horizon i
// lies i * w further right, w being the z width plus 2 (9 by default).
//
// Horizon names come from a first line beginning with "#": each word up to
// its first "-" names one horizon. Without such a line the number of
// horizons is worked out from the length of the first line and the horizons
// are named "<file>_Z0", "<file>_Z1", ...; a note on the standard error
// stream explains how to add a header line. Each horizon is read in a pass
// of its own over the file. A z field that the builder's nullValue
// recognises ends the run of its line; two nulls in a row add nothing.
//
// The horizon map (name to group handle) lives as long as the reader. The
// reader keeps no options record; it asks the hook for cancellation before
// each horizon and each line and reports no progress; it does not save and
// restore the builder's current object.
//
// Bad input: lines that end before a horizon's z columns are passed over for
// that horizon; a line longer than 1023 characters ends the pass there with
// a message in the builder's error string, the other horizons are still
// read, and the result is false.
class impCharismaHorReader : public impDataReader
{
public:
    impCharismaHorReader();
    ~impCharismaHorReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impCharismaHorReader".
    const char* className() const override;
    // False for an empty name, otherwise whether the file can be opened.
    bool queryFileType(const std::string& name) override;
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

    // Reads the z columns of horizon `index` into polylines under the group
    // of `name` (made inside `topGroup` when new). True when the file was
    // read to its end.
    bool readHorizon(
        int index, const std::string& name, impGeoBuilder* builder, int topGroup, CancelHook* hook);

    // Starts the object that options.mode asks for: 1 a vertex cloud, 2 a
    // group, 3 a triangulated surface; -1 and no call for other modes.
    int newGroup(const impOptions& options, impGeoBuilder* builder);

    // Columns, counted from 0.
    void setLineIDBegin(int column) { m_lineIdBegin = column; }
    void setLineIDEnd(int column) { m_lineIdEnd = column; }
    void setXBegin(int column) { m_xBegin = column; }
    void setXEnd(int column) { m_xEnd = column; }
    void setYBegin(int column) { m_yBegin = column; }
    void setYEnd(int column) { m_yEnd = column; }
    void setZ1Begin(int column) { m_z1Begin = column; }
    void setZ1End(int column) { m_z1End = column; }

    const std::map<std::string, int>& horizonGroups() const { return m_horizons; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impCharismaHorReader(const impCharismaHorReader& other);
    impCharismaHorReader& operator=(const impCharismaHorReader&) = delete;

    // Removes every `ch` from the text; false (text unchanged) when there is none.
    bool eraseFromString(std::string& text, char ch) const;

    int m_lineIdBegin = 0;
    int m_lineIdEnd = 14;
    int m_xBegin = 26;
    int m_xEnd = 35;
    int m_yBegin = 36;
    int m_yEnd = 45;
    int m_z1Begin = 46;
    int m_z1End = 53;
    std::map<std::string, int> m_horizons;
    // A pass of this read stopped at a line it could not read.
    bool m_streamFailed = false;
    // Polylines started by this read, over all horizons.
    int m_segmentsStarted = 0;
    // Guards of one read: the number of horizons side by side, whether the
    // file was found cut in its last record, and the lines whose x, y or z
    // field holds no number.
    int m_horizonCount = 0;
    bool m_cut = false;
    std::set<int> m_unreadLines;
};
