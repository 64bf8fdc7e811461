#pragma once

#include "platform/impKernel/impDataReader.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads 3DI files: interpreted horizon and fault lines of a vertical
// section. Each object is introduced by a header line, followed by point
// lines of distance along the section and vertical value; the objects become
// polylines in the plane y = 0 (x the distance, z the vertical value).
//
// A header line begins with "F", "f", "H" or "h" and has at least six words
// (blanks or tabs between them):
//
//   <kind> <name words ...> <vertical> <red %> <green %> <blue %> <unused>
//
// "horizon" as kind (any letter case) makes a horizon, any other word a
// fault; the name is every word between the kind and the vertical word (it
// may be empty); "depth" as vertical word (any letter case) makes the
// vertical values depths, which are negated (z up); the three percentages
// (0 to 100) give the colour. A point line of a horizon holds x, the
// vertical value and a segment flag; one of a fault holds x, the vertical
// value, an unused number, the segment flag and three unused integers. A
// segment flag of 1 begins a new polyline named and coloured by the last
// header; points before the first such flag go to the object that was current
// when the read began. A line that begins with a header letter but has fewer
// than six words is read as a point line. Empty lines are passed over.
//
// Header values persist from one header to the next, and from one read to
// the next. A point line whose numbers cannot all be read adds nothing; such
// lines are reported once in the builder's error string with their count and
// the first of them, as are a line longer than 1023 characters (reading stops
// there) and an unreadable file.
class imp3DIReader : public impDataReader
{
public:
    imp3DIReader();
    imp3DIReader(const imp3DIReader& other);
    ~imp3DIReader() override;

    // A copy of this reader, header values included; the caller owns it.
    impReader* clone() const override;
    // "imp3DIReader".
    const char* className() const override;
    // True for the suffix "3di"; for any other suffix, whether the file can be
    // opened for reading.
    bool queryFileType(const std::string& name) override;
    // Reads the attached file (see the class comment); hook may be null. True
    // at the end of the file; false when it cannot be opened, on a cancel and
    // when a line is too long to be read.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    // One point line into the builder; false, adding nothing, when its
    // numbers cannot all be read.
    virtual bool readPoints(const std::string& line, impGeoBuilder* builder);
    // Parses a header line into the four values; false when the line has
    // fewer than six words, in which case depth and colour are still set
    // from the words found and horizon and name keep their values.
    virtual bool parseHeader(const std::string& line, int& horizon, std::string& name, int& depth, int& colour);
    // Lowers the letters A to Z in place.
    virtual void tolower(std::string& text);

    int horizon() const { return m_horizon; }
    const std::string& name() const { return m_name; }
    int depth() const { return m_depth; }
    int colour() const { return m_colour; }

private:
    imp3DIReader& operator=(const imp3DIReader&) = delete;

    // The builder's current object when the read began.
    int m_objectAtStart = -1;
    int m_horizon = 0;
    std::string m_name;
    int m_depth = 0;
    int m_colour = 0;
};
