#pragma once

#include "platform/impKernel/impGeoBuilder.h"

#include <QColor>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace readertest {

// A builder that keeps what a reader builds, object by object (by handle):
// kind, name, colour, vertices with their attribute values, triangles,
// tetrahedra and object attributes, and a list of the calls that shape the
// objects (new, name, colour, finish, current object, sets, units). Vertices
// go to the builder's current object, so a reader that switches back to an
// earlier object is recorded as it builds.
//
// Vertex keys are positions in the object's own vertex list, whatever object
// was current before. insertAlong adds a vertex marked as inserted, with the
// measured depth it was asked for; objLength answers `wellLength` for wells
// (the core's path length otherwise).
class ShapeRecordingBuilder : public impGeoBuilder
{
public:
    using impGeoBuilder::addObjectAttribute;
    using impGeoBuilder::addVertexAttribute;
    using impGeoBuilder::setAttribute;
    using impGeoBuilder::setName;

    struct Vertex
    {
        double x = 0.0, y = 0.0, z = 0.0;
        bool inserted = false;
        double measuredDepth = 0.0;
        // Attribute name to value as text (doubles with 17 significant digits).
        std::map<std::string, std::string> attributes;
    };
    struct Object
    {
        std::string kind;
        int handle = -1;
        std::string name;
        int colour = -1;
        std::vector<Vertex> vertices;
        std::vector<std::array<int, 3>> triangles;
        std::vector<std::array<int, 4>> tetrahedra;
        std::map<std::string, std::string> attributes;
        bool hasTop = false;
        std::array<double, 3> top {{0.0, 0.0, 0.0}};
    };

    std::map<int, Object> objects;
    std::vector<std::string> calls;
    // The survey points reported: line, trace, x, y.
    std::vector<std::array<double, 4>> coordinatePoints;
    // What objLength answers for an open well (-1: the core's path length).
    double wellLength = -1.0;

    int newGroup() override { return started("group", impGeoBuilder::newGroup()); }
    int newVertexCloud() override { return started("cloud", impGeoBuilder::newVertexCloud()); }
    int newTriSurface() override { return started("surface", impGeoBuilder::newTriSurface()); }
    int newLine() override { return started("line", impGeoBuilder::newLine()); }
    int newTetraVolume() override { return started("tetra", impGeoBuilder::newTetraVolume()); }
    int newWell() override { return started("well", impGeoBuilder::newWell()); }

    int finishObj() override
    {
        calls.push_back("finishObj");
        return impGeoBuilder::finishObj();
    }
    bool setCurrentObject(int handle) override
    {
        calls.push_back("setCurrentObject " + std::to_string(handle));
        return impGeoBuilder::setCurrentObject(handle);
    }
    void setName(const std::string& name, bool flag) override
    {
        calls.push_back("setName " + name);
        if (Object* object = current())
            object->name = name;
        impGeoBuilder::setName(name, flag);
    }
    void setName(const char* name, bool flag) override
    {
        if (name != nullptr && *name != '\0')
            setName(std::string(name), flag);
    }
    void setColour(int colour) override
    {
        calls.push_back("setColour " + std::to_string(colour));
        if (Object* object = current())
            object->colour = colour;
    }

    int addVertex(double x, double y, double z) override
    {
        if (impGeoBuilder::addVertex(x, y, z) == -1)
            return -1;
        return appendVertex(x, y, z, false, 0.0);
    }
    int insertAlong(double x, double y, double z) override
    {
        if (impGeoBuilder::insertAlong(x, y, z) == -1)
            return -1;
        calls.push_back("insertAlong point");
        return appendVertex(x, y, z, true, 0.0);
    }
    int insertAlong(double measuredDepth) override
    {
        if (impGeoBuilder::insertAlong(measuredDepth) == -1)
            return -1;
        calls.push_back("insertAlong " + number(measuredDepth));
        return appendVertex(0.0, 0.0, 0.0, true, measuredDepth);
    }
    double objLength() override
    {
        const Object* object = current();
        if (object != nullptr && object->kind == "well" && wellLength >= 0.0)
            return wellLength;
        return impGeoBuilder::objLength();
    }
    void setWellTop(double x, double y, double z) override
    {
        calls.push_back("setWellTop " + number(x) + " " + number(y) + " " + number(z));
        if (Object* object = current()) {
            object->hasTop = true;
            object->top = {{x, y, z}};
        }
    }
    void addTriangle(int a, int b, int c) override
    {
        if (Object* object = current())
            object->triangles.push_back({{a, b, c}});
    }
    void addTetrahedron(int a, int b, int c, int d) override
    {
        if (Object* object = current())
            object->tetrahedra.push_back({{a, b, c, d}});
    }

    // Attribute values, by vertex key or for the vertex added last.
    void addVertexAttribute(int vertex, int attribute, const std::string& value) override
    {
        setVertexValue(vertex, attribute, value);
    }
    void addVertexAttribute(int vertex, int attribute, const char* value) override
    {
        setVertexValue(vertex, attribute, value == nullptr ? std::string() : std::string(value));
    }
    void addVertexAttribute(int vertex, int attribute, double value) override
    {
        setVertexValue(vertex, attribute, number(value));
    }
    void addVertexAttribute(int vertex, int attribute, int value) override
    {
        setVertexValue(vertex, attribute, "int " + std::to_string(value));
    }
    void addVertexAttribute(int attribute, const std::string& value) override
    {
        setVertexValue(m_lastVertex, attribute, value);
    }
    void addVertexAttribute(int attribute, const char* value) override
    {
        setVertexValue(m_lastVertex, attribute, value == nullptr ? std::string() : std::string(value));
    }
    void addVertexAttribute(int attribute, double value) override
    {
        setVertexValue(m_lastVertex, attribute, number(value));
    }
    void addVertexAttribute(int attribute, int value) override
    {
        setVertexValue(m_lastVertex, attribute, "int " + std::to_string(value));
    }

    void addObjectAttribute(const char* name, const std::string& value) override
    {
        if (Object* object = current())
            object->attributes[name] = value;
    }

    void addToHorizonSet(const std::string& name) override
    {
        calls.push_back("addToHorizonSet " + name);
        impGeoBuilder::addToHorizonSet(name);
    }
    void addToSectionSet(const std::string& name) override
    {
        calls.push_back("addToSectionSet " + name);
        impGeoBuilder::addToSectionSet(name);
    }
    void addToFaultSet(const std::string& name) override
    {
        calls.push_back("addToFaultSet " + name);
        impGeoBuilder::addToFaultSet(name);
    }
    void addShotpoint(double shotpoint, const std::string& lineName, double x, double y) override
    {
        calls.push_back(
            "addShotpoint " + number(shotpoint) + " " + lineName + " " + number(x) + " " + number(y));
        impGeoBuilder::addShotpoint(shotpoint, lineName, x, y);
    }
    void addCoordinatePoint(double line, double trace, double x, double y) override
    {
        coordinatePoints.push_back({{line, trace, x, y}});
        impGeoBuilder::addCoordinatePoint(line, trace, x, y);
    }
    void setSurveyCoordinateName(const std::string& name) override
    {
        calls.push_back("setSurveyCoordinateName " + name);
        impGeoBuilder::setSurveyCoordinateName(name);
    }
    void setXUnits(int code) override
    {
        calls.push_back("setXUnits " + std::to_string(code));
        impGeoBuilder::setXUnits(code);
    }
    void setYUnits(int code) override
    {
        calls.push_back("setYUnits " + std::to_string(code));
        impGeoBuilder::setYUnits(code);
    }
    void setZUnits(int code) override
    {
        calls.push_back("setZUnits " + std::to_string(code));
        impGeoBuilder::setZUnits(code);
    }
    void setZPolicy(int policy) override
    {
        calls.push_back("setZPolicy " + std::to_string(policy));
        impGeoBuilder::setZPolicy(policy);
    }

    // Helpers for tests.

    // The objects of one kind (all kinds for an empty text), in handle order.
    std::vector<Object> ofKind(const std::string& kind = std::string()) const
    {
        std::vector<Object> result;
        for (const auto& entry : objects)
            if (kind.empty() || entry.second.kind == kind)
                result.push_back(entry.second);
        return result;
    }
    std::vector<std::string> namesOf(const std::string& kind) const
    {
        std::vector<std::string> names;
        for (const Object& object : ofKind(kind))
            names.push_back(object.name);
        return names;
    }
    const Object* named(const std::string& kind, const std::string& name) const
    {
        for (const auto& entry : objects)
            if (entry.second.kind == kind && entry.second.name == name)
                return &entry.second;
        return nullptr;
    }
    bool called(const std::string& call) const
    {
        for (const std::string& made : calls)
            if (made == call)
                return true;
        return false;
    }
    int countCalls(const std::string& call) const
    {
        int count = 0;
        for (const std::string& made : calls)
            if (made == call)
                ++count;
        return count;
    }
    // The names of the sets of a kind that recorded this handle.
    std::vector<std::string> setsOf(SetKind kind, int handle) const
    {
        std::vector<std::string> names;
        for (const auto& entry : recordedSets(kind))
            if (entry.second == handle)
                names.push_back(entry.first);
        return names;
    }

    static std::string number(double value)
    {
        std::ostringstream text;
        text.precision(17);
        text << value;
        return text.str();
    }

private:
    int started(const std::string& kind, int handle)
    {
        calls.push_back("new " + kind + " -> " + std::to_string(handle));
        if (handle != -1) {
            Object object;
            object.kind = kind;
            object.handle = handle;
            objects[handle] = object;
        }
        m_lastVertex = -1;
        return handle;
    }
    Object* current()
    {
        const auto found = objects.find(getCurrentObject());
        return found == objects.end() ? nullptr : &found->second;
    }
    int appendVertex(double x, double y, double z, bool inserted, double measuredDepth)
    {
        Object* object = current();
        if (object == nullptr)
            return -1;
        Vertex vertex;
        vertex.x = x;
        vertex.y = y;
        vertex.z = z;
        vertex.inserted = inserted;
        vertex.measuredDepth = measuredDepth;
        object->vertices.push_back(vertex);
        m_lastVertex = static_cast<int>(object->vertices.size()) - 1;
        return m_lastVertex;
    }
    void setVertexValue(int vertex, int attribute, const std::string& value)
    {
        Object* object = current();
        if (object == nullptr || vertex < 0 || vertex >= static_cast<int>(object->vertices.size())
            || attribute < 0 || attribute >= static_cast<int>(declaredAttributes().size()))
            return;
        object->vertices[vertex].attributes[declaredAttributes()[attribute].name] = value;
    }

    int m_lastVertex = -1;
};

} // namespace readertest
