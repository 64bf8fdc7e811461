#pragma once

#include "base/core/rkUnits.h"
#include "readers/dxf/impDxfBase.h"
#include "readers/impVertex.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CancelHook;
class impGeoBuilder;

// Reads AutoCAD DXF drawings in their ASCII form and builds what they hold
// through the builder: lines, closed lines and patterned polygons from LINE
// and POLYLINE entities, wells from polylines on the layer "WELLS",
// triangulated surfaces from polygon meshes and from runs of 3DFACE
// entities, vertex clouds from POINT entities and text labels from TEXT
// entities. It is the reader behind the model import of DXF files, which
// sets the option flags, attaches the file, calls readWithCancel and then
// asks version() and fullySupportedVersion() for the file's release.
//
// A read. The file is first scanned for the identification comments (999)
// of the system's own DXF writer, which name the section type, the
// orientation, the file's units and up to three survey points. A file group
// named after the file's base name is started under the object that was
// current when the read began; every layer of the TABLES section gets a
// group of its own beside it. Objects go into the file group, or into their
// layer's group when useLayers is set. The BLOCKS section is passed over, and
// so are INSERT, CIRCLE, SPLINE and LWPOLYLINE entities; other entities that
// are not read are noted in the report file "dxflog.txt" in the current
// folder ("ARC was not loaded"). The read is true when the file was read to
// its "EOF" record.
//
// Options (all false after construction) say which sets objects join, how
// they are named, whether layer groups are used and whether the drawing is a
// vertical section, a drawing point (x, y) then becoming the model point
// (x, 0, y).
//
// Bad input never reads outside a buffer or loops: a line longer than 259
// characters, a number that does not parse or ten empty lines in a row end
// the read (false), keeping the objects already built. A read that fails
// that way, or on a file that ends without its "EOF" record, adds one
// message naming the file (and the line) to the builder's error string; a
// file that cannot be opened and a cancel are left to the caller to report.
// The reader keeps no pointer to the builder after a read, and serves one
// read at a time.
class impDxfReader : public impDxfBase
{
public:
    impDxfReader();
    ~impDxfReader() override;

    // A new reader in the default state: no file, no option, no state of
    // this one. The caller owns it.
    impReader* clone() const override;
    // "impDxfReader".
    const char* className() const override;
    // readWithCancel(builder, no hook).
    bool read(impGeoBuilder* builder) override;
    // Every file name is accepted.
    bool queryFileType(const std::string& name) override;

protected:
    // One line of the input through rkStrUtils::getLine.
    void GetLine(char* buffer, int size) override;

public:
    // A polygon mesh (m by n vertices) becomes a triangulated surface.
    bool ReadPolygonMesh(int flags, int handle, unsigned colour, const std::string& layer,
        const std::string& name, const std::string& unusedText, int mCount, int nCount, int mDensity,
        int nDensity, int unused) override;
    // A polyface mesh becomes one two-vertex line per visible face edge.
    bool ReadPolyfaceMesh(int flags, int handle, unsigned colour, const std::string& layer,
        const impVertex& extrusion, const std::string& name, const std::string& unusedText) override;
    // A TEXT entity becomes a text label.
    bool ReadText() override;
    // A POINT entity is kept for the vertex clouds made at the end of the
    // entity section.
    bool ReadPoint() override;
    // A LINE or 3DLINE entity becomes a two-vertex line.
    bool ReadLine() override;

    // Reads the attached file into the builder; hook (may be null) is asked
    // every 100 lines of each loop. False with a null builder or no attached
    // file, when the file cannot be opened, on a cancel, and when the file
    // ends without its "EOF" record; the objects built stay in the builder.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    // The steps of a read: the identification, the section loop and the
    // sections. Called by readWithCancel with its builder set.
    virtual bool ReadFile(const std::string& fileName, CancelHook* hook);
    // lineAlreadyRead: the entity name is already in the line buffer.
    virtual bool ReadEntities(bool lineAlreadyRead, CancelHook* hook);
    // Polyline steps, entered with the first "VERTEX" line read. The pattern
    // code is the system's, the pattern number the file's (-2: none).
    virtual bool Read3DPolyline(int originalLineSize, int flags, int handle, unsigned colour,
        const std::string& layer, const std::string& name, const std::string& unusedText, int patternCode,
        int unused, int patternNumber);
    virtual bool Read2DPolyline(int flags, int handle, unsigned colour, const std::string& layer,
        const impVertex& extrusion, const std::string& name, const std::string& unusedText, int patternCode,
        int unused, int patternNumber);
    virtual bool ReadTables(CancelHook* hook);
    // One LAYER entry: a layer seen for the first time gets a group (under
    // the object current when the read began) and a table entry.
    virtual bool ReadLayer(CancelHook* hook);
    // A POLYLINE: its header (with the extended data and comments of Vulcan
    // and of the system's own writer), then the reader of its kind.
    virtual bool ReadPolyLine();

    // Option setters.
    void setUseFiles(bool on) { useFiles = on; }
    void setUseLayers(bool on) { useLayers = on; }
    void setUseSections(bool on) { useSections = on; }
    void setUseFaults(bool on) { useFaults = on; }
    void setUsePatterns(bool on) { usePatterns = on; }
    void setUseFilenamesAsObjectNames(bool on) { useFilenamesAsObjectNames = on; }
    void setUseFilenamesAsSetNames(bool on) { useFilenamesAsSetNames = on; }
    void setReadAs2DSection(bool on) { readAs2DSection = on; }
    void setInsertBlocksInWorldCoordinates(bool on) { insertBlocksInWorldCoordinates = on; }
    void setUseTwoCharacterCodes(bool on) { useTwoCharacterCodes = on; }

    std::string& GetSectionType1() { return sectionType1; }
    std::string& GetSectionType2() { return sectionType2; }
    // A unit record kept for callers; a read does not consult it. The units
    // a read works in are the reader's unit settings (impReader::units()),
    // copied from the builder once the file's own units are settled.
    rkUnits GetUnits() const { return units; }
    void SetUnits(const rkUnits& newUnits) { units = newUnits; }

    // The identification comments of the system's own DXF writer, within the
    // first 100 lines: "SectionType=", "Orientation=", "Units=", "Version",
    // "Survey_One" to "Survey_Three". Also sets fileBaseName. 0 when a
    // "Units=" comment was read, -1 otherwise, -2 when the file cannot be opened.
    int ReadFileID(const std::string& fileName);
    // Block definitions are not read: the section is passed over.
    bool ReadBlocks(CancelHook* hook);

    // Entities that are passed over; each returns true and reads nothing.
    bool ReadBlock();
    bool ReadCircle();
    bool ReadInsert();
    bool ReadLwPolyline();
    bool ReadSpline();

    // Objects from what the entity readers gathered. AddLine builds a line,
    // a closed line or (closed with a pattern code above -2) a polygon in the
    // file group or its layer's group, with its sets, colour and name;
    // nothing for an empty list.
    void AddLine(const std::vector<impVertex>& vertices, const std::string& layer, const std::string& name,
        int colour, int number, bool closed, int patternCode, int patternNumber);
    // A well under the read's parent object, with the well attributes of its
    // vertices. It stays open until the next object or the end of the read.
    void AddWell(const std::vector<impVertex>& vertices, const std::string& name, int colour, int number);
    // The number when a well of this read was given it, else -1.
    int findWellId(int number);
    // The builder handle of the only well of this read with that name; -1
    // for none or several.
    int findWellName(const std::string& name);
    // A Vulcan fill-pattern number as the system's pattern code (-2 none).
    int mapVulcanPatternToRkx(int pattern) const;
    // Reads one line into name, unless it is a "Horizon Name" or "Bed Name"
    // heading.
    void GetName(std::string& name);
    // Does nothing.
    void AddVertex(const impVertex& vertex, const std::string& text, int value);

    // A run of 3DFACE entities, entered with "3DFACE" in line (a buffer of
    // 260 characters); leaves the first line after the run in it. One
    // surface per run of faces on one layer.
    bool Read3DFace(char* line, CancelHook* hook);
    // The POINT entities gathered in this entity section as vertex clouds,
    // one per layer with useLayers, else one named "point_set".
    bool AddPointsToBuilder();
    // The index of v in the surface's vertex list (added to the list and the
    // builder when it is new).
    int AddVertexToSurface(std::vector<impVertex>& surfaceVertices, const impVertex& v);
    // A 3DSOLID: passed over.
    bool Read3DSolid();
    bool Read3DLine() { return Read3DSolid(); }

private:
    impDxfReader(const impDxfReader&) = delete;
    impDxfReader& operator=(const impDxfReader&) = delete;

    // Makes parent current, finishing the object a previous step left open.
    void selectParent(int parent);
    // The parent of a line-like object: the layer's group with useLayers
    // (layer names with blanks replaced by '_'), else the file group.
    int lineParent(const std::string& layer);
    // The sets of AddLine and of mesh surfaces.
    void addLineSets(const std::string& layer);
    // The next name made of the file's base name and the running number.
    std::string nextFileBasedName();
    // The name of a line, polygon or mesh surface.
    std::string lineName(const std::string& name, int number);
    // A vertex as the model gets it (the 2D-section mapping applied).
    void addMappedVertex(double x, double y, double z);
    // The triangle of a 3DFACE.
    void addFaceTriangle(std::vector<impVertex>& surfaceVertices, const impVertex& p1, const impVertex& p2,
        const impVertex& p3, const impVertex& p4);
    // Why the last read failed, for the builder's error string.
    std::string failureText() const;

    // The VERTEX parsers of the polyline kinds.
    enum class VertexRecord
    {
        TwoDimensional,
        Full,
        Face
    };
    using VertexSink = std::function<void(const impVertex& vertex, int flags, const int* indices)>;
    // Reads the vertices of a polyline up to "SEQEND" with the parser of the
    // kind, handing each vertex, its flags and its face indices (0 when
    // absent) to take as it is read. False when the input ends inside a
    // vertex or the loop meets the end of the file: the polyline is cut off.
    bool readPolylineVertices(VertexRecord record, const VertexSink& take);

    rkUnits units;
    std::string orientation;
    std::string sectionType1;
    std::string sectionType2;
    std::string xyUnitsName;
    std::string zUnitsName;
    int fileGroup = -1;
    bool useFiles = false;
    bool useLayers = false;
    bool useSections = false;
    bool useFaults = false;
    bool usePatterns = false;
    bool useFilenamesAsObjectNames = false;
    bool useFilenamesAsSetNames = false;
    bool readAs2DSection = false;
    bool insertBlocksInWorldCoordinates = false;
    std::string fileBaseName;
    bool hasSurveyPoints = false;
    // For each survey comment: first point (the comment's third and fourth
    // numbers), second point (its first and second).
    std::pair<impVertex, impVertex> surveyPoints[3];
    int dialectVersion = 2;
    impGeoBuilder* builder = nullptr;
    int parentObject = 0;
    int typeAttribute = -1;
    int dipAttribute = -1;
    int dipAzimuthAttribute = -1;
    int colourAttribute = -1;
    int nameAttribute = -1;
    int horizonAttribute = -1;
    int attribute1Attribute = -1;
    int attribute2Attribute = -1;
    int attribute3Attribute = -1;
    std::vector<std::string> wellNames;
    std::vector<int> wellObjects;
    std::vector<int> wellNumbers;
    std::multimap<std::string, impVertex> pointMap;
    // Whether the read under way could open its file.
    bool m_fileOpened = false;
};
