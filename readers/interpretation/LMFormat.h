#pragma once

#include "platform/impKernel/impAttribute.h"

#include <iosfwd>
#include <string>
#include <vector>

// The fixed-column layout of a Landmark ASCII export: which fields a data
// line carries and in which character positions each lies. A layout is one
// of eight built-in layouts (faults in the R5000 and R5000 legacy forms; 2D
// and 3D horizons in the R2003, R5000 and R5000 legacy forms) or is read from
// a keyword format file that the user supplies. Besides its keyword columns
// a layout holds a list of extra attribute columns, declared by "ATTRIBUTE"
// lines or made by the conversions.
//
// Positions are 1-based and inclusive: a column with start 41 and end 52
// covers the 41st to the 52nd character of a data line (convertToCString
// alone turns them into 0-based offsets and lengths).
//
// A keyword format file holds one keyword a line followed by
// white-space-separated decimal integers, for example
//
//     LINEID  1 30
//     SHOTPT  31 40 2
//     X       41 52 2
//     ATTRIBUTE Amplitude double 90 99 3
//
// Reading never fails: unknown keywords are ignored and malformed
// "ATTRIBUTE" lines are reported on the standard error stream and skipped.
// Whether a layout is usable (x, y and a z column) is for its users to check.
//
// A plain value: copies are deep, the attribute list included.
class LMFormat
{
public:
    // One keyword column. precision is used by the numeric columns only.
    struct Column
    {
        bool used = false;
        int start = 0;
        int end = 0;
        int precision = 0;
    };

    // Format-file lines are read through a buffer of this many characters
    // (at most one less are taken from a line).
    static constexpr int formatLineBuffer = 260;

    // The default fault layout.
    LMFormat();
    LMFormat(const LMFormat&) = default;
    LMFormat& operator=(const LMFormat&) = default;
    virtual ~LMFormat();

    // Open the application's settings store and return: a layout keeps no
    // settings of its own.
    virtual void readSettings(const std::string& key);
    virtual void writeSettings(const std::string& key);

    // Reads a keyword format file from the stream's current position; true
    // in every case.
    bool setFormatFile(std::istream& in);
    // Writes the layout as a keyword format file, one tab-separated line per
    // used column and attribute. Sets the dip and azimuth precisions to 0 on
    // the way (they are written as 0). True in every case; the stream's state
    // is not looked at.
    bool saveFormatFile(std::ostream& out);

    // The built-in layouts.
    void setDefaultFaultFormat();
    void setDefault2DFormat();
    void setDefault3DFormat();
    void setR5000Legacy2DFormat();
    void setR5000Legacy3DFormat();
    void setR5000Default2DFormat();
    void setR5000Default3DFormat();
    void setR5000FaultFormat();

    // Switches the keyword columns off and puts the default fault positions
    // back into x, y, z1, colour, faultType, pType and name (left unused);
    // maxColumn 93, maxStartColumn 44, no attributes.
    void clear();
    // Recomputes maxColumn (largest end of any used column or attribute) and
    // maxStartColumn (largest start of the used numeric columns).
    void setMinMax();
    // Whether an attribute's value equals the text exactly.
    bool attributeExists(const std::string& value) const;
    // Turns the used keyword columns into attributes (sorted by start) and
    // switches those columns off; z2 to z8 and the fault flag stay columns.
    void convertToNewFormat();
    // Appends attributes for the used colour, dip, azimuth, horizon and type
    // columns, keeping the columns.
    void updateAttributesFromKeywords();
    // Turns every position into a 0-based offset (start) and a length (end),
    // z1 widened by one character to the left. Not idempotent.
    void convertToCString();
    bool deviatedFormat() const { return deviated; }

    std::vector<impAttribute> attributes;
    // The layout describes 2D data (line identifier and shot point) rather
    // than 3D data (line and trace numbers).
    bool is2D = false;
    Column lineId;
    Column shotpoint;
    Column line;
    Column trace;
    Column x;
    Column y;
    Column z1;
    Column z2;
    Column z3;
    Column z4;
    Column z5;
    Column z6;
    Column z7;
    Column z8;
    Column faultFlag;
    Column name;
    Column faultType;
    Column colour;
    Column pType;
    // No keyword sets these two.
    Column srcId;
    Column digSrc;
    // The format file holds a "LINEBREAK" line.
    bool lineBreak = false;
    Column dip;
    Column azimuth;
    Column horizon;
    Column numBoundaryCode;
    // The "TYPE" column.
    Column textBoundaryCode;
    Column wellDepth;
    Column wellDeviation;
    Column wellDirection;
    Column wellName;
    Column wellLength;
    int maxColumn = 0;
    int maxStartColumn = 0;
    // The layout describes a deviated-well file; the operations here only
    // ever clear it.
    bool deviated = false;

    // The z columns z1 to z8 by number (1 to 8); null outside.
    Column* zColumn(int number);
    const Column* zColumn(int number) const;

private:
    void switchOffKeywordColumns();
    void applyFaultPositions();
    void readKeywordLine(const std::string& line);
};
