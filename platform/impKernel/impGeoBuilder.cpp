#include "platform/impKernel/impGeoBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text)
{
    std::string::size_type first = 0;
    std::string::size_type last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string lowerCase(const char* text)
{
    std::string result = text == nullptr ? std::string() : std::string(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

constexpr int noObject = -1;
constexpr int packedRed = 0x0000FF;

} // namespace

impGeoBuilder::impGeoBuilder() = default;

impGeoBuilder::~impGeoBuilder() = default;

// Starting objects

int impGeoBuilder::newGroup()
{
    finishObj();
    return startObject(GroupObject);
}

int impGeoBuilder::newVertexCloud()
{
    finishObj();
    return startObject(VertexCloudObject);
}

int impGeoBuilder::newDipDataCloud()
{
    return newVertexCloud();
}

int impGeoBuilder::newTriSurface()
{
    finishObj();
    return startObject(TriSurfaceObject);
}

int impGeoBuilder::newLine()
{
    finishObj();
    return startObject(LineObject);
}

int impGeoBuilder::newPositionLine()
{
    const int handle = newLine();
    if (handle != noObject)
        setColour(packedRed);
    return handle;
}

int impGeoBuilder::newClosedLine()
{
    const int handle = newLine();
    if (handle != noObject)
        setAsClosedLine();
    return handle;
}

int impGeoBuilder::newTetraVolume()
{
    finishObj();
    return startObject(TetraVolumeObject);
}

int impGeoBuilder::newGrid(double, double, double, double, int columns, int rows)
{
    finishObj();
    // A grid needs two nodes in each direction for its spacing to mean anything.
    if (columns < 2 || rows < 2)
        return noObject;
    return startObject(GridObject);
}

int impGeoBuilder::newSampledGrid(double originX, double originY, double dx, double dy, int columns, int rows)
{
    return newGrid(originX, originY, dx, dy, columns, rows);
}

int impGeoBuilder::newWell()
{
    finishObj();
    return startObject(WellObject);
}

int impGeoBuilder::newText()
{
    finishObj();
    return startObject(TextObject);
}

int impGeoBuilder::newPolygon()
{
    finishObj();
    return startObject(PolygonObject);
}

int impGeoBuilder::newStratColumn()
{
    finishObj();
    return startObject(StratColumnObject);
}

// Finishing and naming

void impGeoBuilder::clearObj()
{
    if (!m_open)
        return;
    m_vertexCount = 0;
    m_hasLastVertex = false;
    m_length = 0.0;
}

int impGeoBuilder::finishObj()
{
    m_open = false;
    return noObject;
}

int impGeoBuilder::finishModel()
{
    finishObj();
    return 1;
}

void impGeoBuilder::setName(const std::string&, bool)
{
}

void impGeoBuilder::setName(const char*, bool)
{
}

void impGeoBuilder::setColour(int)
{
}

void impGeoBuilder::setPolygonPattern(int)
{
}

void impGeoBuilder::setAsClosedLine()
{
}

void impGeoBuilder::dotDot()
{
}

bool impGeoBuilder::setCurrentObject(int handle)
{
    if (handle <= 0 || handle >= static_cast<int>(m_kinds.size()))
        return false;
    if (handle != m_current || !m_open) {
        m_current = handle;
        m_open = true;
        m_vertexCount = 0;
        m_hasLastVertex = false;
        m_length = 0.0;
    }
    return true;
}

int impGeoBuilder::getCurrentObject()
{
    return m_current;
}

// Vertices and geometry

void impGeoBuilder::coordinateTransformVertex(double&, double&)
{
}

void impGeoBuilder::pushVertex(double x, double y, double z)
{
    addVertex(x, y, z);
}

int impGeoBuilder::addVertex(double x, double y, double z)
{
    if (!m_open || m_kinds[m_current] == GroupObject)
        return noObject;
    recordVertex(x, y, z);
    return nextVertex();
}

void impGeoBuilder::addTriangle(int, int, int)
{
}

void impGeoBuilder::addTetrahedron(int, int, int, int)
{
}

void impGeoBuilder::addGridValue(double, double, double)
{
}

void impGeoBuilder::addGridValue(int, int, double)
{
}

int impGeoBuilder::insertAlong(double x, double y, double z)
{
    if (!m_open || m_kinds[m_current] != WellObject)
        return noObject;
    recordVertex(x, y, z);
    return nextVertex();
}

int impGeoBuilder::insertAlong(double)
{
    // The position along the path is the implementation's to work out; the
    // base only issues the key.
    if (!m_open || m_kinds[m_current] != WellObject)
        return noObject;
    return nextVertex();
}

void impGeoBuilder::setWellTop(double, double, double)
{
}

int impGeoBuilder::setText(const char*)
{
    return 1;
}

int impGeoBuilder::setTextDirection(double, double, double)
{
    return 1;
}

int impGeoBuilder::setTextNormal(double, double, double)
{
    return 1;
}

int impGeoBuilder::setTextHeight(double)
{
    return 1;
}

int impGeoBuilder::setTextJustification(int)
{
    return 1;
}

// Object and vertex attributes: values belong to the implementation.

void impGeoBuilder::addObjectAttribute(const char*, const std::string&)
{
}
void impGeoBuilder::addObjectAttribute(const char*, const char*)
{
}
void impGeoBuilder::addObjectAttribute(const char*, double, double, double)
{
}
void impGeoBuilder::addObjectAttribute(const char*, double)
{
}
void impGeoBuilder::addObjectAttribute(const char*, int)
{
}
void impGeoBuilder::addObjectAttribute(int, const std::string&)
{
}
void impGeoBuilder::addObjectAttribute(int, const char*)
{
}
void impGeoBuilder::addObjectAttribute(int, double, double, double)
{
}
void impGeoBuilder::addObjectAttribute(int, double)
{
}
void impGeoBuilder::addObjectAttribute(int, int)
{
}
void impGeoBuilder::addObjectAttribute(const char*, bool)
{
}
void impGeoBuilder::addObjectAttribute(int, bool)
{
}

void impGeoBuilder::addVertexAttribute(int, int, int, const std::string&)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int, const char*)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int, double, double, double)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int, double)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int, int)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*, const std::string&)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*, const char*)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*, double, double, double)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*, double)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*, int)
{
}
void impGeoBuilder::addVertexAttribute(int, int, const std::string&)
{
}
void impGeoBuilder::addVertexAttribute(int, int, const char*)
{
}
void impGeoBuilder::addVertexAttribute(int, int, double, double, double)
{
}
void impGeoBuilder::addVertexAttribute(int, int, double)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int)
{
}
void impGeoBuilder::addVertexAttribute(int, const QColor&)
{
}
void impGeoBuilder::addVertexAttribute(int, const std::string&)
{
}
void impGeoBuilder::addVertexAttribute(int, const char*)
{
}
void impGeoBuilder::addVertexAttribute(int, double, double, double)
{
}
void impGeoBuilder::addVertexAttribute(int, double)
{
}
void impGeoBuilder::addVertexAttribute(int, int)
{
}
void impGeoBuilder::addVertexAttribute(int, int, int, const QColor&)
{
}
void impGeoBuilder::addVertexAttribute(int, int, const QColor&)
{
}

int impGeoBuilder::setAttribute(const char* name, const std::string&)
{
    return declareAttribute(name, "Text");
}

int impGeoBuilder::setAttribute(const char* name, const char*)
{
    return declareAttribute(name, "Text");
}

int impGeoBuilder::setAttribute(const char* name, double, double, double)
{
    return declareAttribute(name, "Vector");
}

int impGeoBuilder::setAttribute(const char* name, const QColor&)
{
    return declareAttribute(name, "Color");
}

int impGeoBuilder::setAttribute(const char* name, double)
{
    return declareAttribute(name, "Real");
}

int impGeoBuilder::setAttribute(const char* name, int)
{
    return declareAttribute(name, "Integer");
}

int impGeoBuilder::newAttribute(const char* name, const char* type, int)
{
    const std::string kind = lowerCase(type);
    if (kind == "int" || kind == "integer")
        return setAttribute(name, 0);
    if (kind == "double" || kind == "float" || kind == "real")
        return setAttribute(name, 0.0);
    if (kind == "vector")
        return setAttribute(name, 0.0, 0.0, 0.0);
    if (kind == "color" || kind == "colour")
        // No colour value can be made here without the GUI library; the
        // declaration is the same as setAttribute(name, QColor) makes.
        return declareAttribute(name, "Color");
    return setAttribute(name, std::string());
}

// Units

void impGeoBuilder::setXUnits(int code)
{
    m_units.setXUnits(code);
}

void impGeoBuilder::setYUnits(int code)
{
    m_units.setYUnits(code);
}

void impGeoBuilder::setZUnits(int code)
{
    m_units.setZUnits(code);
}

void impGeoBuilder::setUnits(int xCode, int yCode, int zCode)
{
    m_units.setUnits(xCode, yCode, zCode, m_units.getZDirection());
}

int impGeoBuilder::getXUnits()
{
    return m_units.getXUnits();
}

int impGeoBuilder::getYUnits()
{
    return m_units.getYUnits();
}

int impGeoBuilder::getZUnits()
{
    return m_units.getZUnits();
}

int impGeoBuilder::getZPolicy()
{
    return m_units.getZDirection();
}

void impGeoBuilder::setZPolicy(int policy)
{
    m_units.setZDirection(policy == rkUnits::DEPTH ? rkUnits::DEPTH : rkUnits::ELEVATION);
}

// Survey coordinates, shot points and CDPs

void impGeoBuilder::initializeSurveyCoordinateSystem()
{
    m_survey = rkSurveyCoordinates();
    // Assignment keeps the gatherer of the target, so it is reset on its own.
    m_survey.points = rkSurveyCoordinatePoints();
}

bool impGeoBuilder::setSurveyCoordinateSystem()
{
    m_survey.points.End();
    if (!m_survey.CalculateSurveyCoordinates())
        return false;
    m_survey.CalculateTransMatrices();
    return m_survey.Valid();
}

void impGeoBuilder::setSurveyCoordinateName(const std::string& name)
{
    m_survey.setName(name);
}

void impGeoBuilder::addCoordinatePoint(double line, double trace, double x, double y)
{
    m_survey.points.AddPoint(x, y, line, trace);
}

void impGeoBuilder::addShotpoint(double shotpoint, const std::string& lineName, double x, double y)
{
    m_shotpoints.addPoint(shotpoint, lineName, x, y);
}

void impGeoBuilder::addCdp(double cdp, const std::string& lineName, double x, double y)
{
    m_cdps.addPoint(cdp, lineName, x, y);
}

void impGeoBuilder::setShotpoints()
{
}

void impGeoBuilder::setLineType(rkShotpointLine::type& type)
{
    m_shotpoints.setLineType(type);
    m_cdps.setLineType(type);
}

void impGeoBuilder::sample(double ratio)
{
    m_sampleRatio = ratio;
}

void impGeoBuilder::convertLinesToTriSurface(int)
{
}

void impGeoBuilder::conditionalTessalation(double, double, double)
{
}

bool impGeoBuilder::rotate(double, double, double)
{
    return m_open && m_kinds[m_current] == GridObject;
}

// Sets

void impGeoBuilder::addToSectionSet(const std::string& name, int handle)
{
    recordSet(SectionSet, name, handle);
}

void impGeoBuilder::addToSectionSet(const std::string& name)
{
    recordSet(SectionSet, name, m_current);
}

void impGeoBuilder::addToHorizonSet(const std::string& name, int handle)
{
    recordSet(HorizonSet, name, handle);
}

void impGeoBuilder::addToHorizonSet(const std::string& name)
{
    recordSet(HorizonSet, name, m_current);
}

void impGeoBuilder::addToFaultSet(const std::string& name, int handle)
{
    recordSet(FaultSet, name, handle);
}

void impGeoBuilder::addToFaultSet(const std::string& name)
{
    recordSet(FaultSet, name, m_current);
}

void impGeoBuilder::addToFaultBlockSet(const std::string& name, int handle)
{
    recordSet(FaultBlockSet, name, handle);
}

void impGeoBuilder::addToFaultBlockSet(const std::string& name)
{
    recordSet(FaultBlockSet, name, m_current);
}

void impGeoBuilder::addToLayerSet(const std::string& name, int handle)
{
    recordSet(LayerSet, name, handle);
}

void impGeoBuilder::addToLayerSet(const std::string& name)
{
    recordSet(LayerSet, name, m_current);
}

void impGeoBuilder::addToFileSet(const std::string& name, int handle)
{
    recordSet(FileSet, name, handle);
}

void impGeoBuilder::addToFileSet(const std::string& name)
{
    recordSet(FileSet, name, m_current);
}

void impGeoBuilder::addToSet(const std::string& name, int handle)
{
    recordSet(GenericSet, name, handle);
}

void impGeoBuilder::addToSet(const std::string& name)
{
    recordSet(GenericSet, name, m_current);
}

void impGeoBuilder::addToSectionSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToHorizonSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToFaultSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToFaultBlockSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToLayerSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToFileSet(const std::string&, const nquarex::model::GeoId&)
{
}
void impGeoBuilder::addToSet(const std::string&, const nquarex::model::GeoId&)
{
}

const std::multimap<std::string, int>& impGeoBuilder::recordedSets(SetKind kind) const
{
    static const std::multimap<std::string, int> none;
    if (kind < 0 || kind >= SetKindCount)
        return none;
    return m_sets[kind];
}

// The rest of the interface

void impGeoBuilder::addVertexShotpoint(double)
{
}

double impGeoBuilder::objLength()
{
    if (!m_open)
        return 0.0;
    switch (m_kinds[m_current]) {
    case LineObject:
    case PolygonObject:
    case WellObject:
        return m_length;
    default:
        return 0.0;
    }
}

int impGeoBuilder::addSegy(SegyFileInfo&)
{
    return noObject;
}

// Error string and null value

void impGeoBuilder::addToErrorString(const std::string& text)
{
    if (text.empty())
        return;
    m_errorString += text;
    if (text.back() != '\n')
        m_errorString += '\n';
}

void impGeoBuilder::setZNullValue(const std::string& text)
{
    m_nullValue = trimmed(text);
    m_hasNullValue = true;
}

bool impGeoBuilder::nullValue(const std::string& text) const
{
    return m_hasNullValue && trimmed(text) == m_nullValue;
}

bool impGeoBuilder::nullValue(const char* text) const
{
    return text != nullptr && nullValue(std::string(text));
}

// Bookkeeping

int impGeoBuilder::startObject(ObjectKind kind)
{
    m_kinds.push_back(kind);
    m_current = static_cast<int>(m_kinds.size()) - 1;
    m_open = true;
    m_vertexCount = 0;
    m_hasLastVertex = false;
    m_length = 0.0;
    return m_current;
}

int impGeoBuilder::nextVertex()
{
    return m_vertexCount++;
}

void impGeoBuilder::recordVertex(double x, double y, double z)
{
    if (m_hasLastVertex)
        m_length += std::sqrt(
            (x - m_lastX) * (x - m_lastX) + (y - m_lastY) * (y - m_lastY) + (z - m_lastZ) * (z - m_lastZ));
    m_lastX = x;
    m_lastY = y;
    m_lastZ = z;
    m_hasLastVertex = true;
}

int impGeoBuilder::declareAttribute(const char* name, const char* kind)
{
    if (name == nullptr)
        return noObject;
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        if (m_attributes[i].name == name)
            return m_attributes[i].kind == kind ? static_cast<int>(i) : noObject;
    }
    m_attributes.push_back({name, kind});
    return static_cast<int>(m_attributes.size()) - 1;
}

void impGeoBuilder::recordSet(SetKind kind, const std::string& name, int handle)
{
    // No name, or the name-only form with no current object: nothing to record.
    if (name.empty() || handle <= 0)
        return;
    m_sets[kind].emplace(name, handle);
}
