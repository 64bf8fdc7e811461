#pragma once

#include "readers/tests/ReaderTestSupport.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace readertest {

// The reader test builder with the further calls that the grid and
// interpretation readers make: grids and their node values, wells, pushed
// vertices, triangles, cleared objects, set memberships, rotations and grid
// node attributes. Numbers in the call list are printed with twelve
// significant digits, so a test can compare calls as texts.
class GridTestBuilder : public ReaderTestBuilder
{
public:
    using ReaderTestBuilder::addVertexAttribute;
    using ReaderTestBuilder::setName;

    // Makes newGrid and newSampledGrid answer -1, as a builder that cannot
    // allocate the grid does.
    bool refuseGrids = false;

    // Node values by (column, row) as addGridValue(int, int, value) set them.
    std::map<std::pair<int, int>, double> nodeValues;
    struct PositionValue
    {
        double x, y, value;
    };
    // Values set with addGridValue(x, y, value), in call order.
    std::vector<PositionValue> positionValues;

    static std::string text(double value)
    {
        std::ostringstream out;
        out.precision(12);
        out << value;
        return out.str();
    }

    int newGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        return grid("newGrid", x, y, dx, dy, columns, rows);
    }
    int newSampledGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        return grid("newSampledGrid", x, y, dx, dy, columns, rows);
    }
    int newWell() override
    {
        const int handle = impGeoBuilder::newWell();
        calls.push_back("newWell -> " + std::to_string(handle));
        return track("well", handle);
    }
    void addGridValue(int column, int row, double value) override
    {
        calls.push_back(
            "addGridValue " + std::to_string(column) + " " + std::to_string(row) + " " + text(value));
        nodeValues[{column, row}] = value;
    }
    void addGridValue(double x, double y, double value) override
    {
        calls.push_back("addGridValueAt " + text(x) + " " + text(y) + " " + text(value));
        positionValues.push_back({x, y, value});
    }
    void setName(const std::string& name, bool flag) override
    {
        RecordingBuilder::setName(name, flag);
        if (Object* object = current())
            object->name = name;
    }
    void pushVertex(double x, double y, double z) override
    {
        calls.push_back("pushVertex " + text(x) + " " + text(y) + " " + text(z));
        record(impGeoBuilder::addVertex(x, y, z), x, y, z);
    }
    int addVertex(double x, double y, double z) override
    {
        calls.push_back("addVertex " + text(x) + " " + text(y) + " " + text(z));
        return record(impGeoBuilder::addVertex(x, y, z), x, y, z);
    }
    void addTriangle(int a, int b, int c) override
    {
        calls.push_back(
            "addTriangle " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void clearObj() override
    {
        calls.push_back("clearObj");
        impGeoBuilder::clearObj();
        if (Object* object = current())
            object->vertices.clear();
    }
    bool rotate(double angle, double pivotX, double pivotY) override
    {
        calls.push_back("rotate " + text(angle) + " " + text(pivotX) + " " + text(pivotY));
        return impGeoBuilder::rotate(angle, pivotX, pivotY);
    }
    void addToSet(const std::string& name) override
    {
        calls.push_back("addToSet " + name);
        impGeoBuilder::addToSet(name);
    }
    void addToFaultSet(const std::string& name) override
    {
        calls.push_back("addToFaultSet " + name);
        impGeoBuilder::addToFaultSet(name);
    }
    void addToFaultSet(const std::string& name, int handle) override
    {
        calls.push_back("addToFaultSet " + name + " " + std::to_string(handle));
        impGeoBuilder::addToFaultSet(name, handle);
    }
    void addToHorizonSet(const std::string& name) override
    {
        calls.push_back("addToHorizonSet " + name);
        impGeoBuilder::addToHorizonSet(name);
    }
    void addVertexAttribute(int attribute, double value) override
    {
        calls.push_back("addVertexAttribute " + std::to_string(attribute) + " " + text(value));
    }
    void addVertexAttribute(int column, int row, int attribute, double value) override
    {
        calls.push_back("addVertexAttribute " + std::to_string(column) + " " + std::to_string(row) + " "
            + std::to_string(attribute) + " " + text(value));
    }

    // The calls that begin with `prefix`, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> result;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0)
                result.push_back(call);
        return result;
    }
    bool hasCall(const std::string& call) const
    {
        for (const std::string& made : calls)
            if (made == call)
                return true;
        return false;
    }
    // The names of the objects of one kind, in the order they were started.
    std::vector<std::string> namesOf(const std::string& kind) const
    {
        std::vector<std::string> names;
        for (const Object& object : ofKind(kind))
            names.push_back(object.name);
        return names;
    }

private:
    // The object that the builder's current handle names.
    Object* current()
    {
        const int handle = getCurrentObject();
        for (Object& object : objects)
            if (object.handle == handle)
                return &object;
        return nullptr;
    }
    // Keeps a vertex that the builder took (key not -1) with its object.
    int record(int key, double x, double y, double z)
    {
        if (key != -1)
            if (Object* object = current())
                object->vertices.push_back({x, y, z});
        return key;
    }
    int grid(const char* call, double x, double y, double dx, double dy, int columns, int rows)
    {
        const int handle = refuseGrids ? (impGeoBuilder::finishObj(), -1)
                                       : impGeoBuilder::newGrid(x, y, dx, dy, columns, rows);
        calls.push_back(std::string(call) + " " + text(x) + " " + text(y) + " " + text(dx) + " " + text(dy)
            + " " + std::to_string(columns) + " " + std::to_string(rows) + " -> " + std::to_string(handle));
        return track("grid", handle);
    }
    int track(const std::string& kind, int handle)
    {
        if (handle != -1)
            objects.push_back({kind, handle, std::string(), {}});
        return handle;
    }
};

} // namespace readertest
