#pragma once

#include "platform/impKernel/impAttribute.h"
#include "platform/impKernel/impDataReader.h"

#include <sstream>
#include <string>
#include <vector>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads Gocad ASCII object files: one or more objects, each opened by a line
// "GOCAD <type> ..." and a header block in braces, and closed by "END".
//
//   VSet          a point set: one vertex cloud
//   PLine         a polyline: a group holding one line per "ILINE" part
//                 (named N, N-1, N-2, ... after the object N)
//   TSurf         a triangulated surface: a group holding one tri-surface
//                 per "TFACE" part, each named after the object
//   TSolid        a tetrahedral solid: one tetra volume per "TVOLUME" part
//   GShapeBundle  a group of lines and of tubes built from cross-section
//                 ribs ("NBRIB", "SEC")
//   Well          a well from its reference point and "PATH", "VRTX" or
//                 "STATION" lines, with "MRKR" markers and their "NORM"s
//
// Everything read from one file goes into a group named after the file;
// homogeneous groups add no level of their own. A file without any header,
// whose first data line is "VRTX" or "PVRTX", is read as one triangulated
// surface named after the file. Voxets are reported as not supported.
//
// Header blocks give the object's name ("name:") and colour ("*solid*color:",
// "*line*color:", "*atoms*color:", and "*path*color:" for wells) as three
// components from 0 to 1 or as a colour name. A
// "GOCAD_ORIGINAL_COORDINATE_SYSTEM" block inside an object sets the builder's
// and the reader's units ("AXIS_UNIT", the unit words with or without their
// double quotes) and z direction ("ZPOSITIVE Elevation" or "Depth").
// "PROPERTIES" declares per-vertex properties whose values follow the
// coordinates of "PVRTX" lines; "ESIZES" gives their element counts and
// "NO_DATA_VALUES" the texts that mark a missing value.
//
// Bad input. A vertex, triangle, tetrahedron, atom or segment line whose
// numbers cannot be read, and an element that names a vertex id not defined
// before it in its object (or part), is skipped; each kind is reported once
// per object in the builder's error string, naming the file, the first line
// and the count. Over-long lines are read whole; a read error ends the read
// with false and a message. Objects read before a problem stay.
//
// Progress and cancellation: every loop polls the hook once per 100 of its
// lines; a cancellation ends the whole read at once with false.
class impGocadReader : public impDataReader
{
public:
    impGocadReader();
    ~impGocadReader() override;

    // A new reader in its default state, no file attached. The caller owns it.
    impReader* clone() const override;
    // "impGocadReader".
    const char* className() const override;
    bool attachFile(const std::string& name) override;
    bool read(impGeoBuilder* builder) override;
    // True for the suffix "ts"; otherwise whether the file can be opened.
    bool queryFileType(const std::string& name) override;
    // True when at least one object or group header was read.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

    // Splits a header line "*a*b:c" into the pieces given (their number is
    // the most taken): a "*" or ":" moves to the next piece. False when the
    // line does not begin with "*" or there are no pieces. Appends to the
    // pieces.
    static bool parseHeaderLine(const std::string& line, std::vector<std::string>& pieces);
    // The azimuth in degrees, clockwise from north, of a horizontal direction
    // (dx east, dy north).
    static double azimuthDegrees(double dx, double dy);

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impGocadReader(const impGocadReader& other);
    impGocadReader& operator=(const impGocadReader&) = delete;

    // The lines of one reading loop: a poll of the hook every 100 lines and
    // the count of empty lines in a row.
    struct Loop
    {
        int counter = 0;
        int emptyLines = 0;
    };
    enum LineResult
    {
        GotLine,
        // The end of the file, or the tenth empty line in a row.
        EndOfInput,
        // Cancelled or the stream failed: the read stops (m_stopped).
        Stop
    };
    LineResult nextLine(impLineReader& lines, Loop& loop, CancelHook* hook);
    // Whether a last line without a line end is a record cut short.
    static bool recordIsCut(const std::string& line, const std::string& keyword);
    // The end of a stopped read: a failed stream is reported; false.
    bool stop(impLineReader& lines, impGeoBuilder* builder);

    // The per-vertex properties declared in one object.
    struct Properties
    {
        std::vector<impAttribute> entries;
        bool has = false;
    };
    // Handles one of the declaration lines ("PROPERTIES", "PROP_LEGAL_RANGES",
    // "ESIZES", "NO_DATA_VALUES"; the words after the keyword); false for any
    // other keyword. keepNames keeps each property's name in its entry.
    bool declareProperties(const std::string& keyword, std::istringstream& words, Properties& properties,
        impGeoBuilder* builder, bool keepNames);
    // Passes the property values that follow a vertex's coordinates.
    void addPropertyValues(std::istringstream& words, const Properties& properties, impGeoBuilder* builder,
        bool singlePrecision);

    // Lines of one object that had to be skipped, reported when it ends.
    struct Skipped
    {
        int unreadable = 0;
        int firstUnreadable = 0;
        int undefined = 0;
        int firstUndefined = 0;
        int badSections = 0;
        int firstBadSection = 0;
    };
    void reportSkipped(const Skipped& skipped, impGeoBuilder* builder) const;

    bool readGroupHeader(impLineReader& lines, CancelHook* hook);
    bool readObjectHeader(impLineReader& lines, CancelHook* hook);
    void read_coordinates_and_z_policy(impLineReader& lines, impGeoBuilder* builder);
    bool readVSet(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readPLine(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readTSurf(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readTSolid(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readGShape(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readGSurf(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readWell(
        impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine);
    bool readWellHeader(
        impLineReader& lines, std::vector<std::string>& names, std::vector<bool>& visible, CancelHook* hook);
    // The part name of a numbered part: the object name, and "-<counter>"
    // when the counter is above 0.
    std::string partName(int counter) const;
    // Ends an object: finishObj, then the file group current again.
    void endObject(impGeoBuilder* builder);

    std::string m_objectName;
    std::string m_objectType;
    // Packed colour for the objects being made (red in the low byte).
    int m_colour = 0;
    // Builder handle of the group of everything read from the file; -1 until
    // the first "GOCAD" line of a read makes it.
    int m_fileGroup = -1;
    const std::string m_coordinateKeyword;
    // A cancellation or a failed stream ends every loop of the read.
    bool m_stopped = false;
    // Guards against cut files: an object begun by a "GOCAD" line is open
    // until its "END"; m_cut tells that the file ended inside one, or in a
    // record short of its words.
    bool m_objectOpen = false;
    bool m_cut = false;
    int m_cutLine = 0;
};
