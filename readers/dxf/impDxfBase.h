#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/dxf/DxfLayer.h"
#include "readers/impVertex.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

class CancelHook;

// The reading core of the DXF import: ASCII DXF files (pairs of a group-code
// line and a value line) read line by line, with group codes, section,
// table and entity names recognised by comparing whole lines. It keeps the
// file's release ($ACADVER), its handle setting, the layer table and a report
// file ("dxflog.txt" in the current folder) about what it passes over, and
// offers the parsers of single entities. It creates no objects itself: the
// section and entity steps are virtual, and the versions here pass over what
// they meet. impDxfReader derives from it, supplies the line source GetLine,
// fills the layer table and turns the parsed entities into builder calls.
//
// Group codes. A DXF file is a sequence of pairs: a group-code line and a
// value line. A code line is recognised by the number it spells, whatever
// its padding ("  8", " 8" and "8" are the same code). A step that meets a
// code it does not use passes over its value too, so a value is never taken
// for a code (a layer named "0" does not end an entity). A 0-line, the code
// that ends an entity, is followed by the next entity's name. Numbers are
// read from their value line (the C locale, a leading '+' allowed); texts
// are whole value lines; handles are hexadecimal. The two-character codes
// switch of earlier versions is kept for the callers that set it and no
// longer changes what is read.
//
// The end of the input. Every parser counts consecutive empty lines among
// the lines it examines; the tenth sets the end flag and ends the step, as
// the end of the stream does. A line longer than the line buffer (259
// characters, 511 for a TEXT value) or a number that does not parse puts the
// stream into its failed state: every later line is then empty, so reading
// always ends through that rule and never loops.
//
// A reader object reads one file at a time on the caller's thread.
class impDxfBase : public impDataReader
{
public:
    impDxfBase();
    ~impDxfBase() override;

    impReader* clone() const override = 0;
    const char* className() const override = 0;
    bool read(impGeoBuilder* builder) override = 0;

protected:
    // Delivers the next input line into buffer (at most size - 1 characters,
    // one trailing carriage return and then trailing blanks removed, leading
    // blanks kept). The base has no line source and delivers an empty line.
    virtual void GetLine(char* buffer, int size);

public:
    // The report file: opened (emptied) in the current folder; when it cannot
    // be created reports are dropped silently.
    virtual void OpenReportFile();
    virtual void CloseReportFile();
    // "dxflog.txt".
    virtual const char* ReportFile();
    // Writes a message (with its own line end) and counts it.
    virtual void Report(const char* text);
    // Formats the message printf-style (272 characters at most) and writes it.
    virtual void Report(const char* format, int value);
    virtual void Report(const char* format, const char* text);
    // Whether any message was written since OpenReportFile.
    virtual bool ReportStatus();

    // Reads a whole file section by section: HEADER, TABLES and ENTITIES with
    // the steps below, every other section passed over line by line. True at
    // the "EOF" record or the end of the input; false when the file cannot be
    // opened, a step fails or ten empty lines come between sections.
    virtual bool ReadFile(const std::string& path);
    // Reads the HEADER section up to "ENDSEC": the release after "$ACADVER",
    // the handles flag after "$HANDLING". hook may be null; it is asked every
    // 100 lines. False on a cancel and when the section does not end.
    virtual bool ReadHeader(CancelHook* hook);
    // Reads the ENTITIES section, calling the entity steps; the argument is
    // not used here.
    virtual bool ReadEntities(bool lineAlreadyRead);
    // The polyline steps, entered after the first "VERTEX" line has been
    // read. The versions here pass the vertices over up to "SEQEND" and
    // report that the polyline was not loaded.
    virtual bool ReadPolygonMesh(int flags, int handle, unsigned colour, const std::string& layer,
        const std::string& comment, const std::string& horizon, int mCount, int nCount, int mDensity,
        int nDensity, int unused);
    virtual bool ReadPolyfaceMesh(int flags, int handle, unsigned colour, const std::string& layer,
        const impVertex& extrusion, const std::string& comment, const std::string& horizon);
    virtual bool Read3DPolyline(int unused, int flags, int handle, unsigned colour, const std::string& layer,
        const std::string& comment, const std::string& horizon, int pattern, int backgroundColour);
    virtual bool Read2DPolyline(int flags, int handle, unsigned colour, const std::string& layer,
        const impVertex& extrusion, const std::string& comment, const std::string& horizon, int pattern,
        int backgroundColour);
    // Passes the TABLES section over up to "ENDSEC".
    virtual bool ReadTables();
    // Reads one LAYER table entry up to its 0-line: the "  2" name and the
    // " 62" colour (a negative number, a switched-off layer, counts as its
    // absolute value). Fills only name and colour; true when a name was read.
    virtual bool ReadLayer(DxfLayer& layer, CancelHook* hook);
    // Entity steps; the versions here pass the entity over.
    virtual bool ReadLine();
    virtual bool ReadPoint();
    virtual bool ReadText();

    // Reads up to and including the next 0-line; stops also at an "EOF"
    // line, the end of the input and the tenth empty line, each of which sets
    // the end flag. Always true.
    bool ReadToNextZero();
    // Sets the end flag at the end of the stream; true when the flag is set
    // or more than nine consecutive empty lines were read.
    bool EndOfDxfFile();

    // The colour of the first layer of that exact name, black given as white;
    // white for a layer that is not in the table, which is reported once per
    // name and read ("Layer <name> not found", through Report).
    unsigned FindLayerColor(const std::string& name);
    // The group id of the first layer of that exact name, or its position in
    // the table when the id is -1; -1, reported as above, when not found.
    int FindLayerId(const std::string& name);
    // Empties the layer table and forgets which missing layers were reported.
    void DeleteLayers();
    // The names of the layers that entities named but the table lacked,
    // since the last DeleteLayers or ForgetMissingLayers.
    const std::set<std::string>& missingLayers() const { return m_missingLayers; }
    void ForgetMissingLayers() { m_missingLayers.clear(); }
    const std::vector<DxfLayer>& layers() const { return layerTable; }

    // The release of the last file read, from its $ACADVER text ("AC1009"
    // gives "R12", "AC1015" "2000"); empty for an unknown or missing text.
    std::string version() const;
    // True for the releases R10 to R14 (AC1006 to AC1014), whose entities the
    // import reads in full.
    bool fullySupportedVersion() const;
    // Whether the header's $HANDLING was non-zero.
    bool handlesEnabled() const { return m_handles; }

    // Entity parsers. Each reads from the line after the entity name up to
    // and including the entity's 0-line. Colours: the layer's colour for no
    // " 62" or 256 (by layer), else the colour of the AutoCAD index.
    //
    // LINE and 3DLINE: start (10, 20, 30) and end (11, 21, 31), a 999
    // comment (left-trimmed). False when the input ends inside the entity.
    bool ReadDxfLine(std::string& layer, unsigned& colour, int& handle, impVertex& start, impVertex& end,
        std::string& comment);
    // POINT: the point (10, 20, 30), its colour into point.colour, and the
    // keyed 999 comments of the system's own writer: "Dip" and "Azimuth"
    // (point), "Original_Dip", "Original_Azimuth", "Original_Point"
    // (original), "Parent", "Parent_Id", "Projection", "Attribute1" to
    // "Attribute3", "Horizon" (point.horizon, after one word passed over),
    // "Boundary_Name" (point.type); any other comment goes to point.name.
    // True also when the input ends inside the entity.
    bool ReadDxfPoint(std::string& layer, int& handle, impVertex& point, impVertex& original,
        std::string& parent, int& projection, int& parentId, std::string& attribute1, std::string& attribute2,
        std::string& attribute3);
    // TEXT: the text (code 1, up to 511 characters), height, rotation and
    // oblique angle (degrees), and its position in world coordinates: the
    // alignment point (11, 21, 31) when code 31 was given, else the insertion
    // point, for a horizontal justification (72) of 0 to 5; the origin for
    // any other. True also when the input ends inside the entity.
    bool ReadDxfText(std::string& layer, unsigned& colour, int& handle, impVertex& position,
        std::string& text, double& height, double& rotation, double& oblique);
    // 3DFACE: the four corners (10-13, 20-23, 30-33), edge flags (70) and a
    // 999 comment. False when the input ends inside the entity.
    bool ReadDxf3DFace(std::string& layer, unsigned& colour, int& handle, impVertex& p1, impVertex& p2,
        impVertex& p3, impVertex& p4, bool unused, int& edgeFlags, std::string& comment);
    // The POLYLINE header of this core (keys "Horizon"/"Bed", "BkColor" and
    // "Pattern" in 999 comments) and the polyline step of its kind.
    bool ReadPolyLine();
    // One VERTEX: x, y, z (30 or 38) and flags (70). ReadVertex clears the
    // vertex first; Read2DVertex and ReadFaceVertex set only its coordinates,
    // and only when the record ends properly. ReadFaceVertex also reads the
    // face indices 71 to 74 into indices[0..3] (each only when present).
    bool ReadVertex(impVertex& vertex, int& flags);
    bool Read2DVertex(impVertex& vertex, int& flags);
    bool ReadFaceVertex(impVertex& vertex, int& flags, int* indices);

    // The polyline kind of POLYLINE flags: 2 3D polyline (bit 8), else 3
    // polyface mesh (bit 64), else 4 polygon mesh (bit 16), else 1 2D polyline.
    static int ProcessPolyLineFlags(int flags);
    // The arbitrary-axis rule of the DXF format: the object axes ax and ay of
    // an extrusion direction. A zero normal gives the world axes and becomes
    // (0, 0, 1); otherwise the normal is kept as it is.
    static void DxfAxisAlgorithm(impVertex& ax, impVertex& ay, impVertex& normal);
    // point becomes a cleared vertex at x·ax + y·ay + z·normal.
    static void Convert2DVertex(
        const impVertex& ax, const impVertex& ay, const impVertex& normal, impVertex& point);

protected:
    // Forms in which the parsers once accepted a group code; every form of a
    // code is accepted now, and the argument is kept for the call sites.
    enum CodeForms
    {
        // Right-justified in three columns only.
        ThreeColumns = 0,
        // Also the second form ("  10", " 8", " 210").
        SecondForm = 1,
        // Also the bare form, while useTwoCharacterCodes is set.
        BareForm = 2,
        AllForms = SecondForm | BareForm
    };

    // Line buffer sizes: every line, and the value of a TEXT entity's code 1.
    static constexpr int lineSize = 260;
    static constexpr int textLineSize = 512;
    // The buffer in which the value of a code that no step uses is dropped.
    static constexpr int valueSkipSize = 4096;

    // GetLine, then the empty-line count: an empty line adds one, any other
    // line sets it back to 0. Every line examined as a code or a name goes
    // through here; value lines do not.
    void GetCountedLine(char* buffer, int size);
    // The group code a line spells, with blanks around it allowed; -1 for a
    // line that is not a code (a name, a value, a damaged line).
    static int GroupCode(const char* line);
    // Whether the line is that group code, in any padding.
    bool IsCode(const char* line, int code, int forms) const;
    // A 0-line, in any padding.
    bool IsZeroLine(const char* line) const;
    // When the line is a group code other than 0, reads and drops its value
    // line and returns true; otherwise reads nothing and returns false. The
    // parsers call it for the codes they do not use.
    bool PassOverValue(const char* line);
    // Number values: the next line read as a number; what follows the number
    // on its line is ignored. A value that does not parse leaves `value`
    // unchanged, returns false, notes the line for the reader's message and
    // ends the input (the stream is left failed), since the pairs after it
    // can no longer be trusted.
    bool ReadIntValue(int& value);
    bool ReadDoubleValue(double& value);
    void ValueIsNotANumber(const char* line);
    // Reports a layer missing from the table, once per name.
    void ReportMissingLayer(const std::string& name);
    // The next line as a text value.
    std::string ReadTextValue(int size = lineSize);
    // The progress and cancel check of a reading loop: counts the loop's
    // iterations and, on every 100th with a hook, asks isCancelled (false:
    // stop) or reports the share of the file read.
    bool PollHook(int& counter, CancelHook* hook);
    // The layer's colour when the colour number is 256 (by layer), else the
    // colour of the AutoCAD index.
    unsigned ColourOf(int colourNumber, const std::string& layer);
    // The vertex loop of the core's own polyline steps: reads the vertices
    // (2D records or full ones) up to "SEQEND" and drops them.
    bool PassVertices(bool twoDimensional);

    // The input while a file is read.
    std::ifstream m_in;
    std::ofstream m_report;
    int m_reportCount = 0;
    // The $ACADVER text of the last HEADER section read.
    std::string m_versionText;
    bool m_endOfFile = false;
    bool m_handles = false;
    bool useTwoCharacterCodes = false;
    std::vector<DxfLayer> layerTable;
    std::set<std::string> m_missingLayers;
    // Running number of objects named after the file; reset after each read.
    int nameCounter = 0;
    int m_emptyLines = 0;

    // Where the input went wrong, for the message of a failed read: lines
    // delivered so far (counted by the line source), the first line longer
    // than the buffer, the line after which a number did not parse (0: none),
    // and whether a cancel hook stopped the read.
    int m_lineNumber = 0;
    int m_longLine = 0;
    int m_badValueAfter = 0;
    bool m_cancelled = false;
};
