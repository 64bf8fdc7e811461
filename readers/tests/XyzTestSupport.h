#pragma once

#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/text/impXyzReader.h"
#include "readers/tests/TextReaderTestSupport.h"

#include <QString>
#include <QTextStream>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace readertest {

// The recording builder with what the text importer calls besides: dip-data
// clouds, closed lines, well tops, object attributes of every kind, survey
// names and a coordinate transformation that adds 1000 to x and y (so that
// a test sees when it was applied).
class XyzBuilder : public FullRecordingBuilder
{
public:
    using FullRecordingBuilder::addObjectAttribute;

    struct Top
    {
        int handle;
        Vertex position;
    };
    std::vector<Top> tops;
    std::vector<std::string> surveyNames;
    int transformations = 0;

    int newDipDataCloud() override
    {
        calls.push_back("newDipDataCloud");
        return kind(impGeoBuilder::newDipDataCloud(), "dipcloud");
    }
    int newClosedLine() override
    {
        calls.push_back("newClosedLine");
        return kind(impGeoBuilder::newClosedLine(), "closedline");
    }
    void setWellTop(double x, double y, double z) override
    {
        calls.push_back("setWellTop " + num(x) + " " + num(y) + " " + num(z));
        tops.push_back({getCurrentObject(), {x, y, z}});
    }
    void coordinateTransformVertex(double& x, double& y) override
    {
        ++transformations;
        x += 1000.0;
        y += 1000.0;
    }
    void setSurveyCoordinateName(const std::string& name) override
    {
        surveyNames.push_back(name);
        impGeoBuilder::setSurveyCoordinateName(name);
    }

    void addObjectAttribute(const char* name, int value) override
    {
        object(name, "int " + std::to_string(value));
    }
    void addObjectAttribute(const char* name, double value) override { object(name, num(value)); }
    void addObjectAttribute(int index, int value) override
    {
        object(nameOf(index), "int " + std::to_string(value));
    }
    void addObjectAttribute(int index, double value) override { object(nameOf(index), num(value)); }
    void addObjectAttribute(int index, const std::string& value) override { object(nameOf(index), value); }
    void addObjectAttribute(int index, const char* value) override { object(nameOf(index), value); }

    // The value of a vertex attribute of an object's vertex; "-" when the
    // vertex has none of that name.
    static std::string value(const Object& object, std::size_t vertex, const std::string& attribute)
    {
        if (vertex >= object.vertexAttributes.size())
            return "-";
        const auto found = object.vertexAttributes[vertex].find(attribute);
        return found == object.vertexAttributes[vertex].end() ? "-" : found->second;
    }

    // Every object other than groups, in the order begun.
    std::vector<Object> made() const
    {
        std::vector<Object> result;
        for (const Object& object : objects)
            if (object.kind != "group")
                result.push_back(object);
        return result;
    }
    // Every vertex of the objects other than groups.
    std::vector<Vertex> vertices() const
    {
        std::vector<Vertex> result;
        for (const Object& object : made())
            result.insert(result.end(), object.vertices.begin(), object.vertices.end());
        return result;
    }
    // The names given with setName, in order.
    std::vector<std::string> namings() const
    {
        std::vector<std::string> result;
        for (const std::string& call : calls)
            if (call.rfind("setName ", 0) == 0)
                result.push_back(call.substr(8));
        return result;
    }

private:
    int kind(int handle, const char* name)
    {
        if (Object* started = find(handle))
            started->kind = name;
        return handle;
    }
    std::string nameOf(int index) const
    {
        if (index < 0 || index >= int(declaredAttributes().size()))
            return "#" + std::to_string(index);
        return declaredAttributes()[std::size_t(index)].name;
    }
    void object(const std::string& name, const std::string& value)
    {
        calls.push_back("addObjectAttribute " + name + " " + value);
        if (Object* open = current())
            open->objectAttributes[name] = value;
    }
};

// A column record of the line options.
struct ColumnSpec
{
    const char* name;
    const char* type;
    int order;
};

inline impLineOptions columnsOf(
    const std::string& delimiters, bool merge, std::initializer_list<ColumnSpec> columns)
{
    impLineOptions lines;
    lines.delimiters = delimiters;
    lines.multiple_delimiters = merge;
    for (const ColumnSpec& spec : columns) {
        impAttribute record;
        record.name = spec.name;
        record.type = spec.type;
        record.order = spec.order;
        lines.line_attributes.push_back(record);
    }
    return lines;
}

// One read of a text written into a temporary file named "points.xyz", so
// that objects are named "points", "points-1", ...
struct XyzRun
{
    TempFiles files;
    XyzBuilder builder;
    impXyzReader reader;
    impOptions options;
    impLineOptions lines;
    std::string path;

    XyzRun() { options.nullValue = "-999"; }

    bool read(const std::string& text, CancelHook* hook = nullptr)
    {
        attach(text);
        return reader.readWithCancel(&builder, hook);
    }
    void attach(const std::string& text, const std::string& name = "points.xyz")
    {
        path = files.write(name, text);
        reader.attachFile(path);
        reader.setOptions(options);
        reader.setOptions(lines);
    }
};

// The values pass through decimal text and simple sums: a tight bound. Unit
// factors are held in single precision, so conversions need a looser one.
inline bool sameVertex(
    const FullRecordingBuilder::Vertex& v, double x, double y, double z, double tolerance = 1e-9)
{
    return std::abs(v.x - x) < tolerance && std::abs(v.y - y) < tolerance && std::abs(v.z - z) < tolerance;
}

inline std::string show(const FullRecordingBuilder::Vertex& v)
{
    return "(" + FullRecordingBuilder::num(v.x) + ", " + FullRecordingBuilder::num(v.y) + ", "
        + FullRecordingBuilder::num(v.z) + ")";
}

inline std::string show(const std::vector<FullRecordingBuilder::Vertex>& vertices)
{
    std::string text;
    for (const auto& v : vertices)
        text += show(v) + " ";
    return text;
}

} // namespace readertest
