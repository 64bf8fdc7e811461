#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/text/impTextFields.h"

#include <string>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads well files of the Geodes geological modelling system: one well per
// file, described by header lines ("WELLNAME : <name>", "ELEV @ MDEP = <datum
// elevation>", "UNITS :FEET" or another units word) and by sections of well
// points, each introduced by a line beginning with "@" and running to the
// next empty line:
//
//   "@ZAD", "@FL ", "@IS ", "@HS "  n md z x y dip azimuth   (types "ZAD",
//                                    "FL", "IS", "HS"; blue, red, magenta, green)
//   "@TOP"   n md z x y dip azimuth horizon [colour name]    (type "Top")
//   "@DIP"   md z x y dip azimuth a b
//   "@DEV"   md z x y
//
// A key of three letters stands alone on its line as well ("@FL"). A
// section line that ends early keeps the fields it does not give from the
// line before, of whatever section. All points are sorted by measured depth
// and become the vertices of one well, at z minus the datum elevation, with
// the vertex attributes "Dip", "Dip_Azimuth", "Type", "Horizon" and "Colour"
// where the points give them. The file's units word sets the builder's
// units: ":FEET" feet, anything else metres.
//
// A "GEODES" line whose first number after the keyword is 2.4 or more marks
// a version this reader refuses. Lines "CLR..." are passed over; the tenth
// empty line in a row ends the file. Progress and cancellation once per 100
// lines outside sections. There is no options record.
//
// Bad input: section lines whose fields hold text where numbers are due are
// reported once in the builder's error string (a line without any number
// gives no point); a line longer than 1023 characters stops the reading with
// a message and a false result.
class impGeodesReader : public impDataReader
{
public:
    impGeodesReader();
    ~impGeodesReader() override;

    // A new reader without a file. The caller owns it.
    impReader* clone() const override;
    // "impGeodesReader".
    const char* className() const override;
    // Stores the name when the file can be opened.
    bool attachFile(const std::string& name) override;
    // readWithCancel without a hook.
    bool read(impGeoBuilder* builder) override;
    // The header, then the points and the well; finishObj() at the end.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

private:
    // Builds a reader without a file (see clone).
    impGeodesReader(const impGeodesReader& other);
    impGeodesReader& operator=(const impGeodesReader&) = delete;

    // Whether the file can be opened for reading.
    bool queryFileType(const std::string& fileName) override;
    // Scans the header and sets the builder's units; true when the file's
    // version is refused.
    bool readHeader(const std::string& fileName, impGeoBuilder* builder);
    // Reads the points and builds the well.
    bool readFile(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook);

    impTextFields::SkippedLines m_badLines;
};
