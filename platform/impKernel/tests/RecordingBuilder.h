#pragma once

#include "platform/impKernel/impGeoBuilder.h"

#include <sstream>
#include <string>
#include <vector>

// A builder that writes every call it overrides into a list of texts and
// then does what the core's default does, so tests see both the calls a
// reader makes and the bookkeeping the defaults keep.
class RecordingBuilder : public impGeoBuilder
{
public:
    using impGeoBuilder::addVertexAttribute;
    using impGeoBuilder::setName;

    std::vector<std::string> calls;

    int newGroup() override { return recordResult("newGroup", impGeoBuilder::newGroup()); }
    int newVertexCloud() override { return recordResult("newVertexCloud", impGeoBuilder::newVertexCloud()); }
    int newLine() override { return recordResult("newLine", impGeoBuilder::newLine()); }
    int newGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        std::ostringstream text;
        text << "newGrid " << x << ' ' << y << ' ' << dx << ' ' << dy << ' ' << columns << ' ' << rows;
        return recordResult(text.str(), impGeoBuilder::newGrid(x, y, dx, dy, columns, rows));
    }
    int finishObj() override
    {
        calls.push_back("finishObj");
        return impGeoBuilder::finishObj();
    }
    void setName(const std::string& name, bool flag) override
    {
        calls.push_back("setName " + name + (flag ? " true" : " false"));
    }
    void setColour(int colour) override { calls.push_back("setColour " + std::to_string(colour)); }
    void setAsClosedLine() override { calls.push_back("setAsClosedLine"); }
    int addVertex(double x, double y, double z) override
    {
        std::ostringstream text;
        text << "addVertex " << x << ' ' << y << ' ' << z;
        return recordResult(text.str(), impGeoBuilder::addVertex(x, y, z));
    }
    void addVertexAttribute(int attribute, double value) override
    {
        std::ostringstream text;
        text << "addVertexAttribute " << attribute << ' ' << value;
        calls.push_back(text.str());
    }

private:
    int recordResult(const std::string& call, int result)
    {
        calls.push_back(call + " -> " + std::to_string(result));
        return result;
    }
};
