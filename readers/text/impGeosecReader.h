#pragma once

#include "base/core/gdfTransMatrix.h"
#include "platform/impKernel/impDataReader.h"
#include "readers/text/GeosecSection.h"
#include "readers/text/GeosecSectionLine.h"
#include "readers/text/GeosecStratColumn.h"

#include <iosfwd>
#include <string>
#include <vector>

class CancelHook;
class QString;
class QStringList;
class impGeoBuilder;

// Reads the ASCII exchange files of the Geosec cross-section system. The
// file-name suffix (exact, case-sensitive) tells the kind:
// - "db", a project database: the project header (units, declared map
//   counts), stratigraphic columns, 3D wells, map data (segments, surfaces,
//   regions, texts) and section lines with their 2D wells and sections;
// - "ihf", a horizon export: surfaces as named lines in one group;
// - "idf", a well export: stratigraphic columns and 3D wells.
//
// Reading conventions. A keyword line matches only when it equals the
// keyword exactly. The values after a keyword are whitespace-separated
// tokens, whatever the line breaks. Loops end at the tenth empty line in a
// row or at the end of the file; an end flag, sticky for the life of the
// reader, tells every loop that the input has ended. Progress and
// cancellation once per 100 lines, points or records (once per unit in a
// stratigraphic column). Coordinates are converted with the reader's units
// (rkUnits), which the files themselves declare: every coordinate reaches the
// builder in metres, z up.
//
// Geosec colour numbers (-1 to 48) become packed colours through a fixed
// table, fill patterns 1.. become the system's patterns 0 to 5, and boundary
// codes name the kind of a line or well point (700 "Fault", 900 "Top", ...).
// Points of wells and units of stratigraphic columns carry the vertex
// attributes "Dip", "Dip_Azimuth", "Colour", "Horizon", "Type", "Age",
// "Pattern", "Thickness" and "Background_colour".
//
// Sections: a section line places its sections in map space through a
// transform built from its origin and azimuth (clockwise from north); a
// section point (d, z) lands at origin + d·(sin azimuth, cos azimuth) at
// height z. Surfaces and regions join the section's segments into lines and
// polygons, named "line-<n>" and "polygon-<n>", coloured from the
// stratigraphic columns and put into the section set "<line>-<section>".
//
// A reader is meant for one file: the unnamed-well counter, the end flag,
// the stratigraphic columns and the colours given to names live as long as
// the reader; use a new (or cloned) reader for each file.
//
// Bad input: a line longer than its buffer, text where a number is due, and
// records cut off by the end of the file (a well, a segment, a
// stratigraphic column or a surface with fewer points than it declares)
// stop the reading with a message in the builder's error string and a false
// result; what was read before stays. A cancel anywhere makes the read fail
// too.
class impGeosecReader : public impDataReader
{
public:
    impGeosecReader();
    ~impGeosecReader() override;

    // A new reader in the state of a newly constructed one. The caller owns it.
    impReader* clone() const override;
    // "impGeosecReader".
    const char* className() const override;
    // Stores the name when queryFileType accepts it.
    bool attachFile(const std::string& name) override;
    // readWithCancel without a hook.
    bool read(impGeoBuilder* builder) override;
    // Whether the named file can be opened for reading; the suffix is not
    // looked at here.
    bool queryFileType(const std::string& name) override;
    // Reads the attached file by its suffix ("db", "ihf", "idf"), then
    // finishes the builder's object under construction. False for no file,
    // a file that cannot be opened, another suffix, a cancel seen by a main
    // loop, and bad input (see above).
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

    // What the files declared; for callers and tests.
    const std::vector<GeosecStratColumn>& stratColumns() const { return m_stratColumns; }
    const std::string& projectName() const { return m_projectName; }
    double dataVersion() const { return m_dataVersion; }

private:
    // Builds a reader in the newly constructed state (see clone).
    impGeosecReader(const impGeosecReader& other);
    impGeosecReader& operator=(const impGeosecReader&) = delete;

    // File kinds and their records.
    bool readDatabaseFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool readHorizonFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool readWellFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool readWellHeader(std::istream& in);
    bool ReadProjectHeader(std::istream& in);
    bool ReadStratColumn(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool ReadFormat(std::istream& in);
    bool ReadSurface(std::istream& in, impGeoBuilder* builder, int number, CancelHook* hook);
    bool ReadMapData(std::istream& in, impGeoBuilder* builder, std::string& line, CancelHook* hook);
    bool ReadSection(std::istream& in, impGeoBuilder* builder, std::string& handBack, CancelHook* hook);
    bool ReadSectionLine(std::istream& in, impGeoBuilder* builder, std::string& handBack, CancelHook* hook);
    bool ReadSegment(std::istream& in, impGeoBuilder* builder, int mode, CancelHook* hook);
    void SetSectionLine(impGeoBuilder* builder, const std::string& columnName, const std::string& unitName,
        const std::vector<int>& segments, bool polygon, int number, int boundaryCode);
    void ConvertText(QString& text, QStringList& lines) const;
    bool ReadWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool Read2DWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook);
    bool Read3DWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook);

    // Codes and colours.
    void SetGeosecUnits(int& xyUnits, int& zUnits) const;
    int GeosecColourToRGB(int colour) const;
    int GeosecPatternToRkx(int pattern) const;
    std::string BoundaryCodeName(int code) const;
    int ColourFromId(const std::string& name);
    int GetColourFromStratColumn(const std::string& name);
    bool EndOfGeosecFile(std::istream& in);

    // The shared pieces of sections and map data.
    struct TextBlock;
    bool readSurfaceRecord(std::istream& in, impGeoBuilder* builder, bool region, int& count);
    void readTextBlock(std::istream& in, TextBlock& block, bool mapData);
    void readTextRecord(std::istream& in, impGeoBuilder* builder, TextBlock& block, bool mapData);
    void joinSegment(std::vector<gdfVertex>& points, const std::vector<gdfVertex>& segment) const;
    void registerAttributes(impGeoBuilder* builder);

    // Reading helpers. A line read fails (false, empty line) at the end of
    // the input and once the stream has failed; `size` is the buffer of the
    // buffer form (0 for the string form).
    bool readLine(std::istream& in, std::string& line, int size = 1024);
    std::string readWord(std::istream& in);
    int readInt(std::istream& in);
    double readDouble(std::istream& in);
    // The stream has no more to give: end of file or a failure.
    bool atEnd(std::istream& in);
    // The hook's check every 100th call of a loop counter; false on a cancel.
    bool checkHook(int& counter, std::istream& in, CancelHook* hook, bool everyCall = false);
    // Bad input: the message once, the end flag set, the read to fail.
    void inputProblem(const std::string& text);
    void checkTokens(std::istream& in);

    // Units of the project header, a section or the horizon header.
    int m_xyUnits = 1;
    int m_zUnits = 1;
    int m_mapSegments = 0;
    int m_mapSurfaces = 0;
    int m_mapRegions = 0;
    bool m_depthAndDeviation = false;
    bool m_well2D = false;
    int m_unnamedWells = 0;
    bool m_end = false;
    std::string m_projectName;
    std::vector<GeosecStratColumn> m_stratColumns;
    GeosecSectionLine m_sectionLine;
    gdfTransMatrix m_sectionTransform;
    GeosecSection m_section;
    int m_attrDip = -1;
    int m_attrDipAzimuth = -1;
    int m_attrColour = -1;
    int m_attrName = -1;
    int m_attrHorizon = -1;
    int m_attrType = -1;
    int m_attrAge = -1;
    int m_attrPattern = -1;
    int m_attrThickness = -1;
    int m_attrBackgroundColour = -1;
    // Of the horizon file; before a header gives one, a value no data holds.
    double m_nullValue = 1.0e30;
    // 0 XZ, 1 XYZ, 3 a leading value then XYZ.
    int m_layout = 1;
    // Selects the layout of well points; before a file gives one, the
    // layout of the values on the keyword's line.
    double m_dataVersion = 4.0;
    int m_stratObject = -1;
    // The names that have been given colour numbers (ColourFromId).
    std::vector<std::string> m_colourNames;

    // State of one read: the builder being filled (never kept after the
    // read), the bad-input report, and a keyword line that ended a well and
    // is handed back to the loop that called it.
    impGeoBuilder* m_builder = nullptr;
    bool m_inputFailed = false;
    // A number was asked for after the end of the file.
    bool m_endedInRecord = false;
    // Records of the file's kind met in this read.
    int m_records = 0;
    bool m_cancelled = false;
    std::string m_wellHandBack;
};
