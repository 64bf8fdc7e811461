#pragma once

#include "platform/impKernel/impDataReader.h"

#include <map>
#include <string>

class CancelHook;
class impGeoBuilder;
class impOptions;

// Reads fault interpretations exported from the Charisma interpretation
// system: fault-stick points, each with a fault name and a segment (stick)
// number. Every fault name becomes a group inside a top group named after the
// file (import core's getBasename); every segment a polyline in its fault's
// group, named "<fault>-<segment>" and put into the fault set of its fault.
//
// Two layouts:
// - the newer one (the default): blank-separated words, seven a line (line
//   identifier, a number, x, y, z, fault name, segment number) or eight (a
//   second number after the first). As soon as one line has exactly eight
//   words, every later line is read in the eight-word form. A point starts a
//   new segment unless its segment number, fault name and line identifier
//   all equal those of the point before.
// - the old fixed-column one (setOldFormat(true)): columns counted from 1,
//   both ends included, x 27-38, y 39-50, z 51-60, fault name 61-76 (only on
//   lines longer than 80 characters), segment number from column 77 to the
//   end of the line. Lines not longer than every end column of line id, x, y,
//   z and name are passed over. A point starts a new segment when its number
//   differs from the point before (the first point always does).
//
// The fault map (name to group handle) lives as long as the reader: a second
// read by the same reader makes the groups it stored current again instead
// of making new ones. The reader keeps no options record and consults none;
// it does not save and restore the builder's current object.
//
// Bad input: lines whose words or fields hold no numbers where numbers are
// due are passed over and reported once in the builder's error string, with
// their count and the first of them; a line longer than 1023 characters
// stops the reading with a message and a false result. Empty lines are
// passed over; the tenth empty line in a row ends the file.
class impCharismaFaultReader : public impDataReader
{
public:
    impCharismaFaultReader();
    ~impCharismaFaultReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impCharismaFaultReader".
    const char* className() const override;
    // The old layout when setOldFormat(true) was given, else the new one.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

    // Read the attached file in one layout; true when it was read to its end.
    bool readNewFormatWithCancel(impGeoBuilder* builder, CancelHook* hook);
    bool readOldFormatWithCancel(impGeoBuilder* builder, CancelHook* hook);

    // The fault name of an old-layout line: the name columns when the line is
    // longer than 80 characters, else empty; trimmed on both sides.
    void getFaultName(std::string& out, const std::string& line) const;
    // The segment number of an old-layout line: the number from the id begin
    // column to the end of the line when the line is longer than that column,
    // else 0.
    int getFaultNumber(const std::string& line) const;

    // Starts the object that options.mode asks for: 1 a vertex cloud, 2 a
    // group, 3 a triangulated surface; -1 and no call for other modes.
    int newGroup(const impOptions& options, impGeoBuilder* builder);

    // Columns of the old layout, counted from 1.
    void setLineIDBegin(int column) { m_lineIdBegin = column; }
    void setLineIDEnd(int column) { m_lineIdEnd = column; }
    void setXBegin(int column) { m_xBegin = column; }
    void setXEnd(int column) { m_xEnd = column; }
    void setYBegin(int column) { m_yBegin = column; }
    void setYEnd(int column) { m_yEnd = column; }
    void setZBegin(int column) { m_zBegin = column; }
    void setZEnd(int column) { m_zEnd = column; }
    void setNameBegin(int column) { m_nameBegin = column; }
    void setNameEnd(int column) { m_nameEnd = column; }
    void setIDBegin(int column) { m_idBegin = column; }
    void setIDEnd(int column) { m_idEnd = column; }
    void setOldFormat(bool oldFormat) { m_oldFormat = oldFormat; }

    bool oldFormat() const { return m_oldFormat; }
    const std::map<std::string, int>& faultGroups() const { return m_faults; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impCharismaFaultReader(const impCharismaFaultReader& other);
    impCharismaFaultReader& operator=(const impCharismaFaultReader&) = delete;

    class Run;

    int m_lineIdBegin = 1;
    int m_lineIdEnd = 15;
    int m_xBegin = 27;
    int m_xEnd = 38;
    int m_yBegin = 39;
    int m_yEnd = 50;
    int m_zBegin = 51;
    int m_zEnd = 60;
    int m_nameBegin = 61;
    int m_nameEnd = 76;
    int m_idBegin = 77;
    int m_idEnd = 81;
    bool m_oldFormat = false;
    std::map<std::string, int> m_faults;
};
