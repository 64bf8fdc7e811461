// The simple entities of the DXF reader: LINE and 3DLINE as two-vertex
// lines, POINT entities gathered into vertex clouds, TEXT entities as text
// labels and runs of 3DFACE entities as triangulated surfaces.
#include "readers/dxf/impDxfReader.h"

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool same(const char* line, const char* text)
{
    return std::strcmp(line, text) == 0;
}

bool sameCoordinates(const impVertex& a, const impVertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

bool impDxfReader::ReadLine()
{
    std::string layer;
    unsigned colour = 0;
    int handle = 0;
    impVertex start;
    impVertex end;
    std::string name;
    if (!ReadDxfLine(layer, colour, handle, start, end, name))
        return false;
    AddLine({start, end}, layer, name, int(colour), handle, false, -2, -2);
    return true;
}

bool impDxfReader::ReadPoint()
{
    std::string layer;
    int handle = 0;
    impVertex point;
    impVertex original;
    std::string parent;
    int projection = 0;
    int parentId = 0;
    std::string attribute1, attribute2, attribute3;
    ReadDxfPoint(
        layer, handle, point, original, parent, projection, parentId, attribute1, attribute2, attribute3);
    const std::string key = useLayers && !layer.empty() ? layer : std::string("point_set");
    // In front of the points already held under the key: a cloud lists its
    // points most recent first.
    pointMap.insert(pointMap.lower_bound(key), {key, point});
    return true;
}

bool impDxfReader::AddPointsToBuilder()
{
    if (builder == nullptr)
        return false;
    for (auto at = pointMap.begin(); at != pointMap.end();) {
        const std::string key = at->first;
        std::string name = key;
        if (useLayers)
            std::replace(name.begin(), name.end(), ' ', '_');
        // A cloud belongs where the lines of its layer go, not inside the
        // object that happened to be made last.
        selectParent(useLayers ? lineParent(key) : fileGroup);
        builder->newVertexCloud();
        builder->setName(name, true);
        if (useSections)
            builder->addToSectionSet(fileBaseName);
        if (useFiles)
            builder->addToFileSet(fileBaseName);
        if (useFaults)
            builder->addToFaultSet(fileBaseName);
        const auto last = pointMap.upper_bound(key);
        for (; at != last; ++at)
            addMappedVertex(at->second.x, at->second.y, at->second.z);
        builder->finishObj();
    }
    return true;
}

bool impDxfReader::ReadText()
{
    std::string layer;
    unsigned colour = 0;
    int handle = 0;
    impVertex position;
    std::string text;
    double height = 0.0;
    double rotation = 0.0;
    double oblique = 0.0;
    ReadDxfText(layer, colour, handle, position, text, height, rotation, oblique);
    if (text.empty() || builder == nullptr)
        return true;

    selectParent(parentObject);
    const int id = builder->newText();
    if (id == -1)
        return true;
    if (useSections)
        builder->addToSectionSet(fileBaseName);
    if (useFiles)
        builder->addToFileSet(fileBaseName);
    if (useLayers && !layer.empty())
        builder->addToLayerSet(layer);
    char numbered[32];
    std::snprintf(numbered, sizeof numbered, "text_%03d", id);
    builder->setName(useFilenamesAsObjectNames ? nextFileBasedName() : std::string(numbered), true);
    builder->setColour(int(colour));
    addMappedVertex(position.x, position.y, position.z);
    builder->setTextHeight(height);

    const bool upright = oblique == 0.0 || oblique == 180.0;
    if (rotation == 0.0) {
        builder->setTextDirection(1.0, 0.0, 0.0);
        if (upright && !useSections)
            builder->setTextNormal(0.0, 0.0, 1.0);
        else
            builder->setTextNormal(0.0, 1.0, 0.0);
    } else {
        gdfVertex direction;
        direction.setVectorAzimuthPlunge(rotation, 0.0);
        builder->setTextDirection(direction.x(), direction.y(), direction.z());
        if (upright)
            builder->setTextNormal(0.0, 0.0, 1.0);
        else
            builder->setTextNormal(direction.y(), direction.x(), direction.z());
    }
    builder->setText(text.c_str());
    builder->setTextJustification(0);
    builder->finishObj();
    return true;
}

// ---- 3D faces -----------------------------------------------------------------

int impDxfReader::AddVertexToSurface(std::vector<impVertex>& surfaceVertices, const impVertex& v)
{
    if (builder == nullptr)
        return -1;
    for (std::size_t i = surfaceVertices.size(); i-- > 0;)
        if (sameCoordinates(surfaceVertices[i], v))
            return int(i);
    surfaceVertices.push_back(v);
    builder->addVertex(v.x, v.y, v.z);
    return int(surfaceVertices.size()) - 1;
}

void impDxfReader::addFaceTriangle(std::vector<impVertex>& surfaceVertices, const impVertex& p1,
    const impVertex& p2, const impVertex& p3, const impVertex& p4)
{
    // A face whose corners repeat is a triangle (or nothing): the distinct
    // corners make it.
    const impVertex* a = &p1;
    const impVertex* b = &p2;
    const impVertex* c = &p3;
    if (sameCoordinates(p1, p2)) {
        if (sameCoordinates(p1, p3) || sameCoordinates(p1, p4) || sameCoordinates(p3, p4))
            return;
        b = &p3;
        c = &p4;
    } else if (sameCoordinates(p1, p3)) {
        if (sameCoordinates(p1, p4) || sameCoordinates(p2, p4))
            return;
        c = &p4;
    } else if (sameCoordinates(p2, p3)) {
        if (sameCoordinates(p2, p4))
            return;
        c = &p4;
    }
    const int i = AddVertexToSurface(surfaceVertices, *a);
    const int j = AddVertexToSurface(surfaceVertices, *b);
    const int k = AddVertexToSurface(surfaceVertices, *c);
    builder->addTriangle(i, j, k);
    // Four distinct corners make a quadrilateral: its second half is the
    // triangle over the diagonal P1-P3, so the face keeps all its area.
    const bool fourCorners = a == &p1 && b == &p2 && c == &p3 && !sameCoordinates(p4, p1)
        && !sameCoordinates(p4, p2) && !sameCoordinates(p4, p3);
    if (fourCorners)
        builder->addTriangle(i, k, AddVertexToSurface(surfaceVertices, p4));
}

bool impDxfReader::Read3DFace(char* line, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    std::string layer;
    unsigned colour = 0;
    int handle = 0;
    impVertex p1, p2, p3, p4;
    int edgeFlags = 0;
    std::string comment;
    std::vector<impVertex> surfaceVertices;

    auto startSurface = [&]() {
        builder->newTriSurface();
        if (useSections)
            builder->addToSectionSet(fileBaseName);
        if (useFiles)
            builder->addToFileSet(fileBaseName);
        if (useFaults)
            builder->addToFaultSet(fileBaseName);
    };
    auto describeSurface = [&]() {
        builder->setColour(int(colour));
        std::string name;
        if (useFilenamesAsObjectNames) {
            name = nextFileBasedName();
        } else if (!layer.empty()) {
            name = layer;
        } else if (handle >= 1) {
            char numbered[32];
            std::snprintf(numbered, sizeof numbered, "%03d", handle);
            name = numbered;
        } else {
            name = comment;
        }
        builder->setName(name, true);
    };

    selectParent(parentObject);
    startSurface();
    if (ReadDxf3DFace(layer, colour, handle, p1, p2, p3, p4, false, edgeFlags, comment)) {
        describeSurface();
        addFaceTriangle(surfaceVertices, p1, p2, p3, p4);
    }
    std::string currentLayer = layer;

    int counter = 0;
    while (!m_in.eof()) {
        if (!PollHook(counter, hook))
            return false;
        GetCountedLine(line, lineSize);
        if (!same(line, "3DFACE"))
            break;
        comment.clear();
        ReadDxf3DFace(layer, colour, handle, p1, p2, p3, p4, false, edgeFlags, comment);
        if (layer != currentLayer) {
            // A face on another layer begins the next surface.
            selectParent(parentObject);
            currentLayer = layer;
            startSurface();
            describeSurface();
            surfaceVertices.clear();
        }
        addFaceTriangle(surfaceVertices, p1, p2, p3, p4);
    }

    if (builder->getCurrentObject() != parentObject)
        builder->finishObj();
    return true;
}

bool impDxfReader::Read3DSolid()
{
    ReadToNextZero();
    return true;
}
