#pragma once

#include "platform/impKernel/tests/RecordingBuilder.h"
#include "readers/tests/ReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <QColor>

#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace readertest {

// A recording builder for readers that make more than groups and lines:
// every started object (groups, clouds, lines, position lines, surfaces,
// polygons, wells, texts, stratigraphic columns) with its name, colour,
// vertices at full precision, vertex attribute values by attribute name,
// triangles, object attributes and label settings. Vertices and attribute
// values go to the builder's current object, as the import core's
// bookkeeping keeps it, so a reader that makes an earlier object current
// again is followed. The call list (names, sets, units, finishes) is kept as
// well, with numbers printed shortly.
class FullRecordingBuilder : public RecordingBuilder
{
public:
    using RecordingBuilder::addVertexAttribute;
    using RecordingBuilder::setName;

    struct Vertex
    {
        double x, y, z;
    };
    struct Object
    {
        std::string kind;
        int handle = -1;
        std::string name;
        // -1 until setColour.
        int colour = -1;
        std::vector<Vertex> vertices;
        // Per vertex: attribute name to value text (numbers with %.10g).
        std::vector<std::map<std::string, std::string>> vertexAttributes;
        std::vector<std::array<int, 3>> triangles;
        std::map<std::string, std::string> objectAttributes;
        std::vector<std::string> texts;
        Vertex textDirection {0, 0, 0};
        Vertex textNormal {0, 0, 0};
        double textHeight = 0.0;
        int justification = -1;
    };
    struct SurveyPoint
    {
        double a, b, x, y;
        std::string line;
    };

    std::vector<Object> objects;
    std::vector<SurveyPoint> coordinatePoints;
    std::vector<SurveyPoint> shotpoints;
    std::vector<SurveyPoint> cdps;
    // Answer of setCurrentObject for a handle that was issued: true as the
    // import core does, false as a builder that cannot reopen objects.
    bool reopens = true;

    static std::string num(double value)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.10g", value);
        return text;
    }

    int newGroup() override { return started("group", RecordingBuilder::newGroup()); }
    int newVertexCloud() override { return started("cloud", RecordingBuilder::newVertexCloud()); }
    int newLine() override { return started("line", RecordingBuilder::newLine()); }
    int newPositionLine() override
    {
        calls.push_back("newPositionLine");
        const int handle = impGeoBuilder::newPositionLine();
        if (Object* object = find(handle))
            object->kind = "positionline";
        return handle;
    }
    int newTriSurface() override
    {
        return started("surface", record("newTriSurface", impGeoBuilder::newTriSurface()));
    }
    int newPolygon() override
    {
        return started("polygon", record("newPolygon", impGeoBuilder::newPolygon()));
    }
    int newWell() override { return started("well", record("newWell", impGeoBuilder::newWell())); }
    int newText() override { return started("text", record("newText", impGeoBuilder::newText())); }
    int newStratColumn() override
    {
        return started("stratcolumn", record("newStratColumn", impGeoBuilder::newStratColumn()));
    }

    void setName(const std::string& name, bool flag) override
    {
        RecordingBuilder::setName(name, flag);
        if (Object* object = current())
            object->name = name;
    }
    // The form taking a character string ignores an empty name, as the
    // model's builder does.
    void setName(const char* name, bool flag) override
    {
        if (name == nullptr || *name == '\0')
            return;
        setName(std::string(name), flag);
    }
    void setColour(int colour) override
    {
        RecordingBuilder::setColour(colour);
        if (Object* object = current())
            object->colour = colour;
    }
    bool setCurrentObject(int handle) override
    {
        calls.push_back("setCurrentObject " + std::to_string(handle));
        if (!reopens)
            return false;
        return impGeoBuilder::setCurrentObject(handle);
    }
    int addVertex(double x, double y, double z) override
    {
        const int key = RecordingBuilder::addVertex(x, y, z);
        if (key >= 0) {
            if (Object* object = current()) {
                object->vertices.push_back({x, y, z});
                object->vertexAttributes.emplace_back();
            }
        }
        return key;
    }
    void addTriangle(int a, int b, int c) override
    {
        calls.push_back(
            "addTriangle " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
        if (Object* object = current())
            object->triangles.push_back({a, b, c});
    }

    int setText(const char* text) override
    {
        calls.push_back(std::string("setText ") + text);
        if (Object* object = current())
            object->texts.push_back(text);
        return 1;
    }
    int setTextDirection(double x, double y, double z) override
    {
        if (Object* object = current())
            object->textDirection = {x, y, z};
        return 1;
    }
    int setTextNormal(double x, double y, double z) override
    {
        if (Object* object = current())
            object->textNormal = {x, y, z};
        return 1;
    }
    int setTextHeight(double height) override
    {
        if (Object* object = current())
            object->textHeight = height;
        return 1;
    }
    int setTextJustification(int justification) override
    {
        if (Object* object = current())
            object->justification = justification;
        return 1;
    }

    void addObjectAttribute(const char* name, const std::string& value) override
    {
        objectAttribute(name, value);
    }
    void addObjectAttribute(const char* name, const char* value) override { objectAttribute(name, value); }

    void addVertexAttribute(int attribute, const std::string& value) override
    {
        vertexAttribute(attribute, value);
    }
    void addVertexAttribute(int attribute, const char* value) override { vertexAttribute(attribute, value); }
    void addVertexAttribute(int attribute, double value) override
    {
        RecordingBuilder::addVertexAttribute(attribute, value);
        vertexAttribute(attribute, num(value));
    }
    void addVertexAttribute(int attribute, int value) override
    {
        vertexAttribute(attribute, "int " + std::to_string(value));
    }
    void addVertexAttribute(int attribute, const QColor& value) override
    {
        vertexAttribute(attribute, "colour " + value.name().toStdString());
    }

    int setAttribute(const char* name, const std::string& value) override
    {
        return declared(name, "text", impGeoBuilder::setAttribute(name, value));
    }
    int setAttribute(const char* name, const char* value) override
    {
        return declared(name, "text", impGeoBuilder::setAttribute(name, value));
    }
    int setAttribute(const char* name, double value) override
    {
        return declared(name, "double", impGeoBuilder::setAttribute(name, value));
    }
    int setAttribute(const char* name, int value) override
    {
        return declared(name, "int", impGeoBuilder::setAttribute(name, value));
    }
    int setAttribute(const char* name, const QColor& value) override
    {
        return declared(name, "colour", impGeoBuilder::setAttribute(name, value));
    }

    void addToSectionSet(const std::string& name, int handle) override
    {
        calls.push_back("addToSectionSet " + name + " " + std::to_string(handle));
        impGeoBuilder::addToSectionSet(name, handle);
    }
    void addToSectionSet(const std::string& name) override
    {
        calls.push_back("addToSectionSet " + name);
        impGeoBuilder::addToSectionSet(name);
    }
    void addToHorizonSet(const std::string& name) override
    {
        calls.push_back("addToHorizonSet " + name);
        impGeoBuilder::addToHorizonSet(name);
    }
    void addToFaultSet(const std::string& name) override
    {
        calls.push_back("addToFaultSet " + name);
        impGeoBuilder::addToFaultSet(name);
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

    void addCoordinatePoint(double line, double trace, double x, double y) override
    {
        coordinatePoints.push_back({line, trace, x, y, std::string()});
        impGeoBuilder::addCoordinatePoint(line, trace, x, y);
    }
    void addShotpoint(double value, const std::string& line, double x, double y) override
    {
        shotpoints.push_back({value, 0.0, x, y, line});
    }
    void addCdp(double value, const std::string& line, double x, double y) override
    {
        cdps.push_back({value, 0.0, x, y, line});
    }

    // The objects of one kind, in the order they were started.
    std::vector<Object> ofKind(const std::string& kind) const
    {
        std::vector<Object> result;
        for (const Object& object : objects)
            if (object.kind == kind)
                result.push_back(object);
        return result;
    }
    const Object* byName(const std::string& kind, const std::string& name) const
    {
        for (const Object& object : objects)
            if (object.kind == kind && object.name == name)
                return &object;
        return nullptr;
    }
    std::vector<std::string> names(const std::string& kind) const
    {
        std::vector<std::string> result;
        for (const Object& object : objects)
            if (object.kind == kind)
                result.push_back(object.name);
        return result;
    }
    bool hasCall(const std::string& call) const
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
            count += made == call ? 1 : 0;
        return count;
    }
    // The calls other than vertices and attribute values.
    std::vector<std::string> structureCalls() const
    {
        std::vector<std::string> result;
        for (const std::string& call : calls)
            if (call.rfind("addVertex", 0) != 0 && call.rfind("setText ", 0) != 0)
                result.push_back(call);
        return result;
    }
    // The names under which the handles of one set kind were recorded, by handle.
    std::vector<std::string> setsOf(SetKind kind, int handle) const
    {
        std::vector<std::string> result;
        for (const auto& entry : recordedSets(kind))
            if (entry.second == handle)
                result.push_back(entry.first);
        return result;
    }

    Object* find(int handle)
    {
        for (Object& object : objects)
            if (object.handle == handle)
                return &object;
        return nullptr;
    }
    Object* current() { return find(getCurrentObject()); }

private:
    int started(const std::string& kind, int handle)
    {
        if (handle != -1) {
            Object object;
            object.kind = kind;
            object.handle = handle;
            objects.push_back(object);
        }
        return handle;
    }
    int record(const std::string& call, int handle)
    {
        calls.push_back(call + " -> " + std::to_string(handle));
        return handle;
    }
    int declared(const char* name, const std::string& kind, int index)
    {
        calls.push_back(std::string("setAttribute ") + name + " " + kind + " -> " + std::to_string(index));
        return index;
    }
    void objectAttribute(const char* name, const std::string& value)
    {
        calls.push_back(std::string("addObjectAttribute ") + name + " " + value);
        if (Object* object = current())
            object->objectAttributes[name] = value;
    }
    void vertexAttribute(int attribute, const std::string& value)
    {
        Object* object = current();
        if (object == nullptr || object->vertexAttributes.empty() || attribute < 0
            || attribute >= static_cast<int>(declaredAttributes().size()))
            return;
        object->vertexAttributes.back()[declaredAttributes()[attribute].name] = value;
    }
};

// Catches what a reader writes to the standard error stream while it lives.
class ErrorCapture
{
public:
    ErrorCapture()
        : m_old(std::cerr.rdbuf(m_text.rdbuf()))
    {
    }
    ~ErrorCapture() { std::cerr.rdbuf(m_old); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};

inline std::string fixture(const std::string& relative)
{
    return quarex_test::dataPath(QString::fromStdString(relative)).toStdString();
}

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A text placed at 1-based column `first` of a line, the line padded with
// blanks up to there.
inline void place(std::string& line, int first, const std::string& text)
{
    const std::size_t at = static_cast<std::size_t>(first - 1);
    if (line.size() < at + text.size())
        line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
}

// A number right-aligned in the 1-based columns first to last.
inline void placeNumber(std::string& line, int first, int last, double value, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", last - first + 1, decimals, value);
    place(line, first, text);
}

} // namespace readertest
