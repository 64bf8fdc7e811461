// Lines, closed lines, polygons and wells of the DXF reader: where each
// object goes in the model, which sets it joins, its colour and its name.
#include "readers/dxf/impDxfReader.h"

#include "platform/impKernel/impGeoBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

std::string withBlanksReplaced(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

std::string formatNumber(const char* format, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// An angle of a well point counts as given when it lies in [0, 360].
bool angleGiven(double angle)
{
    return angle >= 0.0 && angle <= 360.0;
}

} // namespace

void impDxfReader::selectParent(int parent)
{
    if (builder->getCurrentObject() != parentObject)
        builder->finishObj();
    builder->setCurrentObject(parent);
}

int impDxfReader::lineParent(const std::string& layer)
{
    if (!useLayers)
        return fileGroup;
    const int id = FindLayerId(withBlanksReplaced(layer));
    return id != -1 ? id : fileGroup;
}

void impDxfReader::addLineSets(const std::string& layer)
{
    if (useSections)
        builder->addToSectionSet(fileBaseName);
    if (useFiles)
        builder->addToFileSet(fileBaseName);
    if (useFaults)
        builder->addToFaultSet(fileBaseName);
    if (useLayers && !layer.empty())
        builder->addToLayerSet(layer);
}

std::string impDxfReader::nextFileBasedName()
{
    ++nameCounter;
    return fileBaseName + formatNumber("-%03d", nameCounter);
}

std::string impDxfReader::lineName(const std::string& name, int number)
{
    if (useFilenamesAsObjectNames)
        return nextFileBasedName();
    if (!name.empty())
        return name;
    if (number >= 1)
        return formatNumber("%03d", number);
    return std::string();
}

void impDxfReader::addMappedVertex(double x, double y, double z)
{
    if (readAs2DSection)
        builder->addVertex(x, 0.0, y);
    else
        builder->addVertex(x, y, z);
}

void impDxfReader::AddLine(const std::vector<impVertex>& vertices, const std::string& layer,
    const std::string& name, int colour, int number, bool closed, int patternCode, int patternNumber)
{
    if (vertices.empty() || builder == nullptr)
        return;
    selectParent(lineParent(layer));
    if (!closed) {
        builder->newLine();
    } else if (patternCode <= -2) {
        builder->newClosedLine();
    } else {
        builder->newPolygon();
        builder->setPolygonPattern(patternCode);
        if (usePatterns && patternNumber != -2)
            builder->addToSet(formatNumber("P_%02d", patternNumber));
    }
    addLineSets(layer);
    builder->setColour(colour);
    builder->setName(lineName(name, number), true);
    for (const impVertex& v : vertices)
        addMappedVertex(v.x, v.y, v.z);
    builder->finishObj();
}

void impDxfReader::AddWell(
    const std::vector<impVertex>& vertices, const std::string& name, int colour, int number)
{
    if (builder == nullptr)
        return;
    selectParent(parentObject);
    const int well = builder->newWell();
    if (useSections)
        builder->addToSectionSet(fileBaseName);
    builder->setColour(colour);
    builder->setName(name, true);
    wellNumbers.push_back(number);
    wellNames.push_back(name);
    wellObjects.push_back(well);
    for (const impVertex& v : vertices) {
        builder->addVertex(v.x, v.y, v.z);
        if (angleGiven(v.dip))
            builder->addVertexAttribute(dipAttribute, v.dip);
        if (angleGiven(v.azimuth))
            builder->addVertexAttribute(dipAzimuthAttribute, v.azimuth);
        if (!v.type.empty())
            builder->addVertexAttribute(typeAttribute, v.type);
        if (!v.name.empty())
            builder->addVertexAttribute(nameAttribute, v.name);
        if (v.colour >= 0)
            builder->addVertexAttribute(colourAttribute, v.colour);
        if (!v.horizon.empty())
            builder->addVertexAttribute(horizonAttribute, v.horizon);
    }
}

int impDxfReader::findWellId(int number)
{
    return std::find(wellNumbers.begin(), wellNumbers.end(), number) != wellNumbers.end() ? number : -1;
}

int impDxfReader::findWellName(const std::string& name)
{
    int found = -1;
    int matches = 0;
    for (std::size_t i = 0; i < wellNames.size() && i < wellObjects.size(); ++i)
        if (wellNames[i] == name) {
            found = wellObjects[i];
            ++matches;
        }
    return matches == 1 ? found : -1;
}

int impDxfReader::mapVulcanPatternToRkx(int pattern) const
{
    switch (pattern) {
    case 0:
        return -2;
    case 1:
        return -1;
    case 4:
        return 5;
    case 13:
        return 110;
    case 34:
        return 3;
    case 41:
        return 4;
    default:
        break;
    }
    if (pattern <= 5)
        return pattern;
    return (pattern - 6) % 5 + 1;
}

void impDxfReader::GetName(std::string& name)
{
    char line[lineSize];
    GetLine(line, lineSize);
    const std::size_t length = std::strlen(line);
    const bool horizonHeading = std::strncmp(line, "Horizon Name", 12) == 0;
    const bool bedHeading = std::strncmp(line, "Bed Name", 8) == 0;
    if (length >= 14 && (horizonHeading || bedHeading))
        return;
    if (length >= 10 && length <= 13 && bedHeading)
        return;
    name = line;
}

void impDxfReader::AddVertex(const impVertex&, const std::string&, int)
{
}
