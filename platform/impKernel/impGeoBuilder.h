#pragma once

#include "base/core/rkShotpointCollection.h"
#include "base/core/rkShotpointLine.h"
#include "base/core/rkSurveyCoordinates.h"
#include "base/core/rkUnits.h"

#include <map>
#include <string>
#include <vector>

class QColor;
class SegyFileInfo;
namespace nquarex {
namespace model {
class GeoId;
} // namespace model
} // namespace nquarex

// The builder interface of the import core. Readers report what they read to
// a builder: that an object starts (the new operations), its name, colour,
// attributes and set memberships, its vertices, triangles, grid values or
// text, and that it is finished. An application implements the interface to
// turn the calls into objects of its own; the virtual operations below are
// declared in the core's order and every one has a default, so an
// implementation overrides only what it handles.
//
// Conventions. Handles and vertex keys cross the interface as int; -1 means
// "no object" or "no vertex". Colours are packed ints, red in the low byte,
// then green, then blue (0x00BBGGRR). Unit codes are those of rkUnits (0
// inches, 1 metres, 2 feet, 3 miles, 5 kilometres, 6 seconds, 7
// milliseconds, 9 decimetres); z policy 64 is elevation (z up), 128 depth (z
// down). Coordinates arrive in the builder's units as the reader found them.
//
// What the defaults do. The base keeps the state that belongs to the core
// itself and leaves the rest to the implementation:
// - Object bookkeeping: every new operation first calls finishObj(), then
//   issues the next handle (1, 2, 3, ...; a group is an object too) and makes
//   it the current, open object. newGrid and newSampledGrid refuse grids of
//   fewer than two columns or rows (-1, nothing opened). finishObj closes the
//   open object and returns -1; setCurrentObject reopens an issued handle.
//   addVertex (and pushVertex, insertAlong on a well) numbers the vertices of
//   the open object from 0; objLength is the path length through the vertices
//   of an open line, closed line, position line, polygon or well.
// - Attributes: setAttribute and newAttribute declare vertex attributes by
//   name and kind ("Text", "Integer", "Real", "Vector", "Color") and answer
//   their index; the values themselves are not kept.
// - Sets: the addTo...Set forms record (set name, handle) per kind of set;
//   the forms taking a GeoId are for implementations and do nothing here.
// - Units, the z null value and the error string (non-virtual helpers below).
// - Survey: addCoordinatePoint gathers (line, trace, x, y) points, and
//   setSurveyCoordinateSystem solves the survey coordinate system from them;
//   addShotpoint and addCdp sort points into named 2D lines.
// Everything else (names, colours, geometry, attribute values, texts, SEG-Y
// files) is left to the implementation and does nothing here.
//
// A builder is used on one thread, by one reader at a time.
class impGeoBuilder
{
public:
    // Kinds of the sets that addTo...Set record.
    enum SetKind
    {
        SectionSet,
        HorizonSet,
        FaultSet,
        FaultBlockSet,
        LayerSet,
        FileSet,
        GenericSet,
        SetKindCount
    };

    impGeoBuilder();
    impGeoBuilder(const impGeoBuilder&) = delete;
    impGeoBuilder& operator=(const impGeoBuilder&) = delete;
    virtual ~impGeoBuilder();

    // Starting objects. Each returns the new object's handle, or -1 when no
    // object was started.
    virtual int newGroup();
    virtual int newVertexCloud();
    // A vertex cloud of dip data (orientation measurements).
    virtual int newDipDataCloud();
    virtual int newTriSurface();
    virtual int newLine();
    // A line marking the trace of a section: newLine, then red.
    virtual int newPositionLine();
    // newLine, then setAsClosedLine.
    virtual int newClosedLine();
    virtual int newTetraVolume();
    // A regular grid: origin (x, y), node spacing (dx, dy), node counts.
    virtual int newGrid(double originX, double originY, double dx, double dy, int columns, int rows);
    // As newGrid, with every node made at once so values can be set by position.
    virtual int newSampledGrid(double originX, double originY, double dx, double dy, int columns, int rows);
    virtual int newWell();
    virtual int newText();
    virtual int newPolygon();
    // A stratigraphic column: each added vertex starts a row.
    virtual int newStratColumn();

    // Empties the open object; it stays open.
    virtual void clearObj();
    // Finishes the open object; with none open it does nothing. Returns -1.
    virtual int finishObj();
    // The reader has reported everything: finishObj(), then 1.
    virtual int finishModel();
    // Names the open object. The flag is the core's and is handed on.
    virtual void setName(const std::string& name, bool flag);
    virtual void setName(const char* name, bool flag);

    // A packed colour for the open object.
    virtual void setColour(int colour);
    // The fill pattern of the open polygon, by number.
    virtual void setPolygonPattern(int pattern);
    virtual void setAsClosedLine();
    // Reserved by the core; does nothing.
    virtual void dotDot();

    // Makes an issued handle current (and open) again; false for any other
    // value, the current object then staying as it is.
    virtual bool setCurrentObject(int handle);
    // The handle of the current object; 0 before the first new operation.
    virtual int getCurrentObject();

    // Applies the implementation's coordinate transformation to (x, y) in
    // place; the base has none and leaves them.
    virtual void coordinateTransformVertex(double& x, double& y);
    // addVertex without the result.
    virtual void pushVertex(double x, double y, double z);
    // Adds a vertex to the open object; returns its key, or -1 when no object
    // (or only a group) is open.
    virtual int addVertex(double x, double y, double z);
    virtual void addTriangle(int key1, int key2, int key3);
    virtual void addTetrahedron(int key1, int key2, int key3, int key4);
    // A scattered value at a position of the open grid.
    virtual void addGridValue(double x, double y, double value);
    // The value of node (column, row) of the open grid.
    virtual void addGridValue(int column, int row, double value);
    // A vertex on the open well's path at a point; its key, or -1 when no
    // well is open.
    virtual int insertAlong(double x, double y, double z);
    // A vertex on the open well's path at a measured depth; as above.
    virtual int insertAlong(double measuredDepth);
    virtual void setWellTop(double x, double y, double z);
    // Label texts. Each returns 1.
    virtual int setText(const char* text);
    virtual int setTextDirection(double x, double y, double z);
    virtual int setTextNormal(double x, double y, double z);
    virtual int setTextHeight(double height);
    // 0 left, 1 centre, 2 right.
    virtual int setTextJustification(int justification);

    // Object attributes of the open object, by attribute name or index.
    virtual void addObjectAttribute(const char* name, const std::string& value);
    virtual void addObjectAttribute(const char* name, const char* value);
    virtual void addObjectAttribute(const char* name, double x, double y, double z);
    virtual void addObjectAttribute(const char* name, double value);
    virtual void addObjectAttribute(const char* name, int value);
    virtual void addObjectAttribute(int index, const std::string& value);
    virtual void addObjectAttribute(int index, const char* value);
    virtual void addObjectAttribute(int index, double x, double y, double z);
    virtual void addObjectAttribute(int index, double value);
    virtual void addObjectAttribute(int index, int value);

    // Vertex attribute values. (column, row, attribute, value): a node of the
    // open grid. (vertex, attribute name, value) and (vertex, attribute,
    // value): a vertex of the open object by key. (attribute, value): the
    // vertex added last. Attribute indices come from setAttribute; -1 as
    // vertex or attribute means none.
    virtual void addVertexAttribute(int column, int row, int attribute, const std::string& value);
    virtual void addVertexAttribute(int column, int row, int attribute, const char* value);
    virtual void addVertexAttribute(int column, int row, int attribute, double x, double y, double z);
    virtual void addVertexAttribute(int column, int row, int attribute, double value);
    virtual void addVertexAttribute(int column, int row, int attribute, int value);
    virtual void addVertexAttribute(int vertex, const char* name, const std::string& value);
    virtual void addVertexAttribute(int vertex, const char* name, const char* value);
    virtual void addVertexAttribute(int vertex, const char* name, double x, double y, double z);
    virtual void addVertexAttribute(int vertex, const char* name, double value);
    virtual void addVertexAttribute(int vertex, const char* name, int value);
    virtual void addVertexAttribute(int vertex, int attribute, const std::string& value);
    virtual void addVertexAttribute(int vertex, int attribute, const char* value);
    virtual void addVertexAttribute(int vertex, int attribute, double x, double y, double z);
    virtual void addVertexAttribute(int vertex, int attribute, double value);
    virtual void addVertexAttribute(int vertex, int attribute, int value);
    virtual void addVertexAttribute(int attribute, const QColor& value);
    virtual void addVertexAttribute(int attribute, const std::string& value);
    virtual void addVertexAttribute(int attribute, const char* value);
    virtual void addVertexAttribute(int attribute, double x, double y, double z);
    virtual void addVertexAttribute(int attribute, double value);
    virtual void addVertexAttribute(int attribute, int value);

    // Declares a vertex attribute; the kind follows the placeholder value's
    // type (text "Text", three doubles "Vector", colour "Color", double
    // "Real", int "Integer"), the value itself is not kept. Returns the
    // attribute's index: the earlier index when the name was declared with
    // the same kind, -1 when it was declared with another kind or the name is
    // null.
    virtual int setAttribute(const char* name, const std::string& value);
    virtual int setAttribute(const char* name, const char* value);
    virtual int setAttribute(const char* name, double x, double y, double z);
    virtual int setAttribute(const char* name, const QColor& value);
    virtual int setAttribute(const char* name, double value);
    virtual int setAttribute(const char* name, int value);

    // Units of the coordinates that follow (codes as above).
    virtual void setXUnits(int code);
    virtual void setYUnits(int code);
    virtual void setZUnits(int code);
    // x, y and z unit codes; the z policy stays as it is.
    virtual void setUnits(int xCode, int yCode, int zCode);
    virtual int getXUnits();
    virtual int getYUnits();
    virtual int getZUnits();
    // 64 or 128.
    virtual int getZPolicy();
    // 128 makes z depth; any other value elevation (64).
    virtual void setZPolicy(int policy);

    // Forgets the gathered survey points, the name and the solved system.
    virtual void initializeSurveyCoordinateSystem();
    // Solves the survey coordinate system from the points gathered by
    // addCoordinatePoint; true when it is valid (surveyCoordinates()).
    virtual bool setSurveyCoordinateSystem();
    // Names the survey whose points follow.
    virtual void setSurveyCoordinateName(const std::string& name);
    // A survey point: inline (line) and crossline (trace) numbers at map
    // position (x, y), in metres.
    virtual void addCoordinatePoint(double line, double trace, double x, double y);
    // A shot point or a common depth point of the named 2D line at (x, y).
    virtual void addShotpoint(double shotpoint, const std::string& lineName, double x, double y);
    virtual void addCdp(double cdp, const std::string& lineName, double x, double y);
    // The reader has reported all shot points; the base keeps them as they are.
    virtual void setShotpoints();
    // The line type given to shot-point and CDP lines started from now on.
    virtual void setLineType(rkShotpointLine::type& type);
    // Keeps a sampling ratio (fraction of points to keep) for implementations
    // that thin the data; the base thins nothing.
    virtual void sample(double ratio);
    // Requests for implementations; the base does nothing.
    virtual void convertLinesToTriSurface(int mode);
    virtual void conditionalTessalation(double a, double b, double c);

    // Turns the open grid to an angle in degrees about a pivot; true when a
    // grid is open (the base only answers).
    virtual bool rotate(double angle, double pivotX, double pivotY);

    // Set memberships. (name, handle): records the handle under the name when
    // the name is not empty and the handle is positive. (name): the same for
    // the current object, when there is one.
    virtual void addToSectionSet(const std::string& name, int handle);
    virtual void addToSectionSet(const std::string& name);
    virtual void addToHorizonSet(const std::string& name, int handle);
    virtual void addToHorizonSet(const std::string& name);
    virtual void addToFaultSet(const std::string& name, int handle);
    virtual void addToFaultSet(const std::string& name);
    virtual void addToFaultBlockSet(const std::string& name, int handle);
    virtual void addToFaultBlockSet(const std::string& name);
    virtual void addToLayerSet(const std::string& name, int handle);
    virtual void addToLayerSet(const std::string& name);
    virtual void addToFileSet(const std::string& name, int handle);
    virtual void addToFileSet(const std::string& name);
    virtual void addToSet(const std::string& name, int handle);
    virtual void addToSet(const std::string& name);

    // A shot-point number for the vertex added last; the base ignores it.
    virtual void addVertexShotpoint(double shotpoint);
    // Length of the open object (see above); 0 when none is open.
    virtual double objLength();
    // Declares a vertex attribute from a type text: "int"/"Integer",
    // "double"/"float"/"Real", "vector"/"Vector", "color"/"colour"/"Color"
    // (any letter case); every other text declares a "Text" attribute. The
    // flags are the implementation's. Returns the index as setAttribute does.
    virtual int newAttribute(const char* name, const char* type, int flags);
    // A scanned SEG-Y file; the base makes nothing and returns -1.
    virtual int addSegy(SegyFileInfo& info);
    virtual void addObjectAttribute(const char* name, bool value);
    virtual void addObjectAttribute(int index, bool value);
    virtual void addVertexAttribute(int column, int row, int attribute, const QColor& value);
    virtual void addVertexAttribute(int vertex, int attribute, const QColor& value);
    // Set memberships of objects that the implementation identifies itself;
    // nothing happens here.
    virtual void addToSectionSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToHorizonSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToFaultSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToFaultBlockSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToLayerSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToFileSet(const std::string& name, const nquarex::model::GeoId& id);
    virtual void addToSet(const std::string& name, const nquarex::model::GeoId& id);

    // The error string: texts for the user that the caller shows after the
    // import. Each text is appended as one line (a line end is added when
    // the text has none); empty texts are ignored.
    void addToErrorString(const std::string& text);
    const std::string& getErrorString() const { return m_errorString; }
    void clearErrorString() { m_errorString.clear(); }

    // The z null value: the text with which a file marks a missing value.
    // nullValue(text) is true when the text, with white space trimmed at
    // both ends, equals the null value given last (trimmed likewise); before
    // any setZNullValue nothing is null.
    void setZNullValue(const std::string& text);
    bool nullValue(const std::string& text) const;
    bool nullValue(const char* text) const;
    bool hasZNullValue() const { return m_hasNullValue; }
    const std::string& zNullValue() const { return m_nullValue; }

    // The units record behind the unit setters and getters.
    const rkUnits& units() const { return m_units; }

    // The survey coordinate system gathered and solved by the survey
    // operations; its name is the one last given to setSurveyCoordinateName.
    const rkSurveyCoordinates& surveyCoordinates() const { return m_survey; }
    const rkShotpointCollection& shotpoints() const { return m_shotpoints; }
    const rkShotpointCollection& cdps() const { return m_cdps; }
    double sampleRatio() const { return m_sampleRatio; }

    // The (set name, handle) pairs recorded for a kind of set, in recording
    // order within each name.
    const std::multimap<std::string, int>& recordedSets(SetKind kind) const;

    // A declared vertex attribute.
    struct AttributeDeclaration
    {
        std::string name;
        std::string kind;
    };
    const std::vector<AttributeDeclaration>& declaredAttributes() const { return m_attributes; }

private:
    enum ObjectKind
    {
        NoObject,
        GroupObject,
        VertexCloudObject,
        TriSurfaceObject,
        LineObject,
        TetraVolumeObject,
        GridObject,
        WellObject,
        TextObject,
        PolygonObject,
        StratColumnObject
    };

    int startObject(ObjectKind kind);
    int nextVertex();
    void recordVertex(double x, double y, double z);
    int declareAttribute(const char* name, const char* kind);
    void recordSet(SetKind kind, const std::string& name, int handle);

    // Kind of every issued handle, indexed by handle (slot 0 unused).
    std::vector<ObjectKind> m_kinds {NoObject};
    int m_current = 0;
    bool m_open = false;
    int m_vertexCount = 0;
    bool m_hasLastVertex = false;
    double m_lastX = 0.0;
    double m_lastY = 0.0;
    double m_lastZ = 0.0;
    double m_length = 0.0;

    std::vector<AttributeDeclaration> m_attributes;
    std::multimap<std::string, int> m_sets[SetKindCount];

    rkUnits m_units;
    std::string m_errorString;
    std::string m_nullValue;
    bool m_hasNullValue = false;

    rkSurveyCoordinates m_survey;
    rkShotpointCollection m_shotpoints;
    rkShotpointCollection m_cdps;
    double m_sampleRatio = 1.0;
};
