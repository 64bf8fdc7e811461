#include "readers/impReaderFrame.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impOptions.h"

namespace {

std::string fileNameOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

namespace impReaderFrame {

bool runEntry(impGeoBuilder& builder, const std::function<bool()>& routine)
{
    const int current = builder.getCurrentObject();
    const bool result = routine ? routine() : false;
    builder.setCurrentObject(current);
    builder.finishObj();
    return result;
}

int newGroup(const impOptions& options, impGeoBuilder& builder)
{
    switch (options.mode) {
    case 1:
        return builder.newVertexCloud();
    case 2:
        return builder.newGroup();
    case 3:
        return builder.newTriSurface();
    default:
        return -1;
    }
}

int startTopGroup(impGeoBuilder& builder, const std::string& name)
{
    const int group = builder.newGroup();
    builder.setName(name, true);
    return group;
}

void finishUnlessCurrent(impGeoBuilder& builder, int group)
{
    if (builder.getCurrentObject() != group)
        builder.finishObj();
}

int enterNamedGroup(
    impGeoBuilder& builder, std::map<std::string, int>& groups, int topGroup, const std::string& name)
{
    const auto found = groups.find(name);
    if (found != groups.end()) {
        builder.setCurrentObject(found->second);
        return found->second;
    }
    builder.setCurrentObject(topGroup);
    const int group = builder.newGroup();
    builder.setName(name, true);
    groups.emplace(name, group);
    return group;
}

void finishGroups(impGeoBuilder& builder, const std::map<std::string, int>& groups, int topGroup)
{
    for (const auto& entry : groups) {
        builder.setCurrentObject(entry.second);
        builder.finishObj();
    }
    builder.setCurrentObject(topGroup);
    builder.finishObj();
}

std::string fileMessage(const std::string& path, const std::string& text)
{
    return "\"" + fileNameOf(path) + "\": " + text;
}

std::string lineMessage(const std::string& path, int line, const std::string& text)
{
    return "\"" + fileNameOf(path) + "\", line " + std::to_string(line) + ": " + text;
}

} // namespace impReaderFrame
