#pragma once

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/dxf/impDxfReader.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dxftest {

// A builder that keeps what the DXF reader makes: every object with the
// object that was current when it was started (its parent), its kind, name,
// colour, sets, vertices, triangles, vertex attributes and text settings,
// plus the sequence of calls that shape the tree (new, setCurrentObject,
// finishObj) and the unit and survey calls. The core's defaults still run,
// so handles and current objects behave as in the import core.
class DxfTestBuilder : public impGeoBuilder
{
public:
    using impGeoBuilder::addVertexAttribute;
    using impGeoBuilder::setName;

    struct Vertex
    {
        double x, y, z;
    };
    struct Object
    {
        std::string kind;
        int handle = -1;
        int parent = 0;
        std::string name;
        bool named = false;
        int colour = -1;
        bool closed = false;
        int pattern = -99;
        std::vector<std::string> sets;
        std::vector<Vertex> vertices;
        std::vector<std::vector<int>> triangles;
        // "<attribute index> <value>" per call, for the vertex added last.
        std::vector<std::string> vertexAttributes;
        std::string text;
        double textHeight = 0.0;
        Vertex direction {0.0, 0.0, 0.0};
        Vertex normal {0.0, 0.0, 0.0};
        int justification = -1;
        bool finished = false;
    };
    std::vector<Object> objects;
    std::vector<std::string> calls;

    // Objects of one kind ("group", "line", "closed line", "polygon", "well",
    // "text", "cloud", "surface"), in the order they were started.
    std::vector<Object> ofKind(const std::string& kind) const
    {
        std::vector<Object> result;
        for (const Object& object : objects)
            if (object.kind == kind)
                result.push_back(object);
        return result;
    }
    // Everything except groups.
    std::vector<Object> built() const
    {
        std::vector<Object> result;
        for (const Object& object : objects)
            if (object.kind != "group")
                result.push_back(object);
        return result;
    }
    const Object* byHandle(int handle) const
    {
        for (const Object& object : objects)
            if (object.handle == handle)
                return &object;
        return nullptr;
    }
    const Object* group(const std::string& name) const
    {
        for (const Object& object : objects)
            if (object.kind == "group" && object.name == name)
                return &object;
        return nullptr;
    }
    bool called(const std::string& call) const
    {
        for (const std::string& made : calls)
            if (made == call)
                return true;
        return false;
    }

    int newGroup() override
    {
        return begin("group", [this] { return impGeoBuilder::newGroup(); });
    }
    int newVertexCloud() override
    {
        return begin("cloud", [this] { return impGeoBuilder::newVertexCloud(); });
    }
    int newTriSurface() override
    {
        return begin("surface", [this] { return impGeoBuilder::newTriSurface(); });
    }
    int newLine() override
    {
        return begin("line", [this] { return impGeoBuilder::newLine(); });
    }
    int newClosedLine() override
    {
        const int handle = begin("closed line", [this] { return impGeoBuilder::newLine(); });
        if (Object* object = open())
            object->closed = true;
        return handle;
    }
    int newWell() override
    {
        return begin("well", [this] { return impGeoBuilder::newWell(); });
    }
    int newText() override
    {
        if (refuseTexts) {
            finishObj();
            calls.push_back("new text -> -1");
            return -1;
        }
        return begin("text", [this] { return impGeoBuilder::newText(); });
    }
    int newPolygon() override
    {
        return begin("polygon", [this] { return impGeoBuilder::newPolygon(); });
    }

    int finishObj() override
    {
        calls.push_back("finishObj");
        if (Object* object = open())
            object->finished = true;
        m_open = false;
        return impGeoBuilder::finishObj();
    }
    bool setCurrentObject(int handle) override
    {
        calls.push_back("setCurrentObject " + std::to_string(handle));
        const bool ok = impGeoBuilder::setCurrentObject(handle);
        if (ok)
            m_open = true;
        return ok;
    }
    void setName(const std::string& name, bool) override
    {
        if (Object* object = current()) {
            object->name = name;
            object->named = true;
        }
    }
    void setColour(int colour) override
    {
        if (Object* object = current())
            object->colour = colour;
    }
    void setPolygonPattern(int pattern) override
    {
        if (Object* object = current())
            object->pattern = pattern;
    }
    int addVertex(double x, double y, double z) override
    {
        if (Object* object = open())
            object->vertices.push_back({x, y, z});
        return impGeoBuilder::addVertex(x, y, z);
    }
    void addTriangle(int a, int b, int c) override
    {
        if (Object* object = open())
            object->triangles.push_back({a, b, c});
    }
    void addVertexAttribute(int attribute, const std::string& value) override
    {
        attributeValue(attribute, value);
    }
    void addVertexAttribute(int attribute, double value) override
    {
        std::ostringstream text;
        text << value;
        attributeValue(attribute, text.str());
    }
    void addVertexAttribute(int attribute, int value) override
    {
        attributeValue(attribute, std::to_string(value));
    }
    int setText(const char* text) override
    {
        if (Object* object = open())
            object->text = text;
        return 1;
    }
    int setTextHeight(double height) override
    {
        if (Object* object = open())
            object->textHeight = height;
        return 1;
    }
    int setTextDirection(double x, double y, double z) override
    {
        if (Object* object = open())
            object->direction = {x, y, z};
        return 1;
    }
    int setTextNormal(double x, double y, double z) override
    {
        if (Object* object = open())
            object->normal = {x, y, z};
        return 1;
    }
    int setTextJustification(int justification) override
    {
        if (Object* object = open())
            object->justification = justification;
        return 1;
    }

    void addToSectionSet(const std::string& name) override { joined("section", name); }
    void addToFileSet(const std::string& name) override { joined("file", name); }
    void addToFaultSet(const std::string& name) override { joined("fault", name); }
    void addToLayerSet(const std::string& name) override { joined("layer", name); }
    void addToSet(const std::string& name) override { joined("set", name); }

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
        std::ostringstream text;
        text << "addCoordinatePoint " << line << ' ' << trace << ' ' << x << ' ' << y;
        calls.push_back(text.str());
        impGeoBuilder::addCoordinatePoint(line, trace, x, y);
    }
    bool setSurveyCoordinateSystem() override
    {
        calls.push_back("setSurveyCoordinateSystem");
        return impGeoBuilder::setSurveyCoordinateSystem();
    }

    // When set, newText refuses (returns -1) as a builder without labels would.
    bool refuseTexts = false;

private:
    // Starts an object through the core's new operation and records it with
    // the object that was current before (its parent).
    template<typename MakeNew>
    int begin(const std::string& kind, MakeNew makeNew)
    {
        const int parent = getCurrentObject();
        const int handle = makeNew();
        calls.push_back("new " + kind + " -> " + std::to_string(handle));
        if (handle != -1) {
            Object object;
            object.kind = kind;
            object.handle = handle;
            object.parent = parent;
            objects.push_back(object);
            m_open = true;
        }
        return handle;
    }
    // The object the builder has current, whether open or not (a group made
    // current again is named through it).
    Object* current()
    {
        const int handle = getCurrentObject();
        for (Object& object : objects)
            if (object.handle == handle)
                return &object;
        return nullptr;
    }
    Object* open() { return m_open ? current() : nullptr; }
    void joined(const std::string& kind, const std::string& name)
    {
        if (Object* object = current())
            if (!name.empty())
                object->sets.push_back(kind + ":" + name);
    }
    void attributeValue(int attribute, const std::string& value)
    {
        if (Object* object = open())
            object->vertexAttributes.push_back(std::to_string(attribute) + " " + value);
    }

private:
    bool m_open = false;
};

// DXF text made group by group: code(8, "A") gives "  8\nA\n".
class DxfText
{
public:
    DxfText& code(int group, const std::string& value)
    {
        char line[16];
        std::snprintf(line, sizeof line, "%3d", group);
        m_text += line;
        m_text += "\n" + value + "\n";
        return *this;
    }
    DxfText& code(int group, double value)
    {
        std::ostringstream text;
        text.precision(17);
        text << value;
        return code(group, text.str());
    }
    DxfText& code(int group, int value) { return code(group, std::to_string(value)); }
    // A line as it stands.
    DxfText& raw(const std::string& line)
    {
        m_text += line + "\n";
        return *this;
    }
    DxfText& append(const DxfText& other)
    {
        m_text += other.m_text;
        return *this;
    }
    DxfText& entity(const std::string& name) { return code(0, name); }
    DxfText& section(const std::string& name) { return code(0, "SECTION").code(2, name); }
    DxfText& endSection() { return code(0, "ENDSEC"); }
    DxfText& eof() { return code(0, "EOF"); }
    DxfText& point3(int first, double x, double y, double z)
    {
        return code(first, x).code(first + 10, y).code(first + 20, z);
    }
    // A TABLES section with one LAYER entry per (name, AutoCAD colour index).
    DxfText& layers(const std::vector<std::pair<std::string, int>>& entries)
    {
        section("TABLES").entity("TABLE").code(2, "LAYER").code(70, int(entries.size()));
        for (const auto& entry : entries)
            entity("LAYER").code(2, entry.first).code(70, 0).code(62, entry.second).code(6, "CONTINUOUS");
        return entity("ENDTAB").endSection();
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Runs a test in a temporary working folder, where the DXF reader writes its
// report file, and goes back to the folder it came from afterwards.
class WorkingFolder
{
public:
    WorkingFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool valid() const { return m_dir.isValid(); }
    std::string path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// One read of a DXF text with the reader in a temporary working folder. The
// builder holds a group "model" that is current when the read begins, so
// the reader's parent object is a real handle (1).
struct DxfRead
{
    WorkingFolder folder;
    DxfTestBuilder builder;
    impDxfReader reader;
    std::string path;

    DxfRead() { startModel(); }

    void startModel()
    {
        builder.newGroup();
        builder.setName("model", true);
    }

    // Writes the text as the named file and reads it.
    bool run(const std::string& text, const std::string& name = "drawing.dxf", CancelHook* hook = nullptr)
    {
        path = folder.path(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return runFile(path, hook);
    }
    bool runFile(const std::string& file, CancelHook* hook = nullptr)
    {
        reader.attachFile(file);
        return reader.readWithCancel(&builder, hook);
    }
    // An ENTITIES section holding the body, then "EOF".
    bool entities(const DxfText& body, const std::string& name = "drawing.dxf")
    {
        DxfText text;
        text.section("ENTITIES");
        return run(text.text() + body.text() + DxfText().endSection().eof().text(), name);
    }
    // The report file of the last read.
    std::string report() const
    {
        std::ifstream in(folder.path("dxflog.txt"));
        std::string all, line;
        while (std::getline(in, line))
            all += line + "\n";
        return all;
    }
    int fileGroup() const
    {
        const DxfTestBuilder::Object* group = builder.group(baseName());
        return group != nullptr ? group->handle : -1;
    }
    std::string baseName() const
    {
        const std::size_t slash = path.find_last_of('/');
        const std::string file = path.substr(slash + 1);
        return file.substr(0, file.find('.'));
    }
};

} // namespace dxftest
