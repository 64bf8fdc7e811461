// POLYLINE entities of the DXF reader: the header with its extended data and
// comments, 2D and 3D polylines, polyface meshes and polygon meshes.
#include "readers/dxf/impDxfReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

bool same(const char* line, const char* text)
{
    return std::strcmp(line, text) == 0;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool sameCoordinates(const impVertex& a, const impVertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A closed polyline of at least two vertices ends where it began.
bool closeRing(std::vector<impVertex>& vertices, int flags)
{
    const bool closed = (flags & 1) != 0 && vertices.size() >= 2;
    if (closed && !sameCoordinates(vertices.front(), vertices.back()))
        vertices.push_back(vertices.front());
    return closed;
}

// Polyline vertex flags.
constexpr int splineFrameControlPoint = 16;
constexpr int polyfaceMeshPosition = 64;

} // namespace

bool impDxfReader::readPolylineVertices(VertexRecord record, const VertexSink& take)
{
    auto readOne = [this, record, &take]() {
        impVertex vertex;
        int flags = 0;
        int indices[4] = {0, 0, 0, 0};
        bool ok = false;
        switch (record) {
        case VertexRecord::TwoDimensional:
            ok = Read2DVertex(vertex, flags);
            break;
        case VertexRecord::Full:
            ok = ReadVertex(vertex, flags);
            break;
        case VertexRecord::Face:
            ok = ReadFaceVertex(vertex, flags, indices);
            break;
        }
        // Ten empty lines inside the record end the file there: the vertex
        // is incomplete.
        if (!ok || m_emptyLines > 9)
            return false;
        take(vertex, flags, indices);
        return true;
    };

    if (!readOne())
        return false;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (same(line, "VERTEX")) {
            if (!readOne())
                return false;
        } else if (same(line, "SEQEND")) {
            return true;
        } else if (!IsZeroLine(line) && !PassOverValue(line) && EndOfDxfFile()) {
            return false;
        }
    }
    return true;
}

bool impDxfReader::ReadPolyLine()
{
    int flags = 0;
    int kind = 1;
    int handle = 0;
    std::string layer;
    std::string name;
    int colourNumber = 256;
    impVertex extrusion;
    int mCount = 0;
    int nCount = 0;
    int mDensity = 0;
    int nDensity = 0;
    int originalLineSize = 0;
    int patternNumber = -2;
    int patternCode = -2;

    bool vertexFollows = false;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (same(line, "VERTEX")) {
            vertexFollows = true;
            break;
        }
        if (same(line, "SEQEND")) {
            // A polyline without vertices: nothing to build. Reading on for
            // a "VERTEX" would swallow the entities that follow.
            return true;
        }
        if (same(line, "1000")) {
            std::istringstream words(ReadTextValue());
            std::string word;
            words >> word;
            if (startsWith(word, "VulcanName=")) {
                name = word.substr(std::strlen("VulcanName="));
            } else if (startsWith(word, "VulcanPattern=")) {
                const int p = int(std::strtol(word.c_str() + std::strlen("VulcanPattern="), nullptr, 10));
                if (p > 0)
                    patternNumber = p;
                patternCode = mapVulcanPatternToRkx(p);
            }
        } else if (same(line, "999")) {
            std::string comment = ReadTextValue();
            std::istringstream words(comment);
            std::string word;
            words >> word;
            if (word == "Horizon" || word == "Bed" || word == "BkColor" || word == "Pattern"
                || word == "Attribute1" || word == "Attribute2" || word == "Attribute3"
                || word == "Projection" || word == "Projection_Dip" || word == "Projection_Azimuth"
                || word == "Projection_Line" || word == "Section_Line" || word == "Object_Flags") {
                // Comments of the system's own writer that the import does not keep.
            } else if (word == "Original_Line_Size") {
                int size = 0;
                if (words >> size)
                    originalLineSize = size;
            } else {
                rkStrUtils::trimLeft(comment);
                name = comment;
            }
        } else if (IsCode(line, 5, ThreeColumns)) {
            handle = rkStrUtils::hexStringToInt(ReadTextValue().c_str());
        } else if (IsCode(line, 8, ThreeColumns)) {
            layer = ReadTextValue();
        } else if (IsCode(line, 70, ThreeColumns)) {
            ReadIntValue(flags);
            kind = ProcessPolyLineFlags(flags);
        } else if (IsCode(line, 71, ThreeColumns)) {
            ReadIntValue(mCount);
        } else if (IsCode(line, 72, ThreeColumns)) {
            ReadIntValue(nCount);
        } else if (IsCode(line, 73, ThreeColumns)) {
            ReadIntValue(mDensity);
        } else if (IsCode(line, 74, ThreeColumns)) {
            ReadIntValue(nDensity);
        } else if (IsCode(line, 62, ThreeColumns)) {
            ReadIntValue(colourNumber);
        } else if (IsCode(line, 210, SecondForm)) {
            ReadDoubleValue(extrusion.x);
        } else if (IsCode(line, 220, SecondForm)) {
            ReadDoubleValue(extrusion.y);
        } else if (IsCode(line, 230, SecondForm)) {
            ReadDoubleValue(extrusion.z);
        } else if (!IsZeroLine(line) && !PassOverValue(line) && EndOfDxfFile()) {
            return false;
        }
    }
    // A header cut off by the end of the file has no vertex to read; a
    // vertex made up at the origin would be an object the file never held.
    if (!vertexFollows)
        return true;

    if (layer == "PINS" || layer == "POSTS") {
        ReadToNextZero();
        return true;
    }
    const unsigned colour = ColourOf(colourNumber, layer);
    if ((flags & 2) != 0) {
        if (handle != 0)
            Report("Polyline %d contained curve fit vertices\n", handle);
        else
            Report("Polyline contained curve fit vertices\n");
    }
    if ((flags & 4) != 0) {
        if (handle != 0)
            Report("Polyline %d contained spline fit vertices\n", handle);
        else
            Report("Polyline contained spline fit vertices\n");
    }
    const std::string none;
    switch (kind) {
    case 2:
        Read3DPolyline(
            originalLineSize, flags, handle, colour, layer, name, none, patternCode, 0, patternNumber);
        break;
    case 3:
        ReadPolyfaceMesh(flags, handle, colour, layer, extrusion, name, none);
        break;
    case 4:
        ReadPolygonMesh(flags, handle, colour, layer, name, none, mCount, nCount, mDensity, nDensity, 0);
        break;
    default:
        Read2DPolyline(flags, handle, colour, layer, extrusion, name, none, patternCode, 0, patternNumber);
        break;
    }
    return true;
}

bool impDxfReader::Read2DPolyline(int flags, int handle, unsigned colour, const std::string& layer,
    const impVertex& extrusion, const std::string& name, const std::string&, int patternCode, int,
    int patternNumber)
{
    std::vector<impVertex> vertices;
    const bool complete = readPolylineVertices(
        VertexRecord::TwoDimensional, [&vertices](const impVertex& vertex, int vertexFlags, const int*) {
            if ((vertexFlags & splineFrameControlPoint) == 0)
                vertices.push_back(vertex);
        });
    if (!complete)
        return false;
    const bool closed = closeRing(vertices, flags);

    // The vertices lie in the object coordinate system of the extrusion direction.
    impVertex ax;
    impVertex ay;
    impVertex normal = extrusion;
    DxfAxisAlgorithm(ax, ay, normal);
    for (impVertex& vertex : vertices)
        Convert2DVertex(ax, ay, normal, vertex);

    if (vertices.empty())
        return true;
    if (layer == "WELLS")
        AddWell(vertices, name, int(colour), handle);
    else
        AddLine(vertices, layer, name, int(colour), handle, closed, patternCode, patternNumber);
    return true;
}

bool impDxfReader::Read3DPolyline(int originalLineSize, int flags, int handle, unsigned colour,
    const std::string& layer, const std::string& name, const std::string&, int patternCode, int,
    int patternNumber)
{
    std::vector<impVertex> vertices;
    int number = 0;
    const bool complete
        = readPolylineVertices(VertexRecord::Full, [&](const impVertex& vertex, int vertexFlags, const int*) {
              // The writer's "Original_Line_Size" marks leading vertices that
              // only repeat another object's.
              if (number++ >= originalLineSize && (vertexFlags & splineFrameControlPoint) == 0)
                  vertices.push_back(vertex);
          });
    if (!complete)
        return false;
    const bool closed = closeRing(vertices, flags);

    if (vertices.empty() || layer == "SHOTPOINTS")
        return true;
    if (layer == "WELLS")
        AddWell(vertices, name, int(colour), handle);
    else
        AddLine(vertices, layer, name, int(colour), handle, closed, patternCode, patternNumber);
    return true;
}

bool impDxfReader::ReadPolyfaceMesh(int, int handle, unsigned colour, const std::string& layer,
    const impVertex& extrusion, const std::string& name, const std::string&)
{
    Report("A series of 2D lines was created from a Polymesh Face\n");
    impVertex ax;
    impVertex ay;
    impVertex normal = extrusion;
    DxfAxisAlgorithm(ax, ay, normal);

    std::vector<impVertex> positions;
    bool first = true;
    return readPolylineVertices(
        VertexRecord::Face, [&](const impVertex& vertex, int flags, const int* indices) {
            if (first || (flags & polyfaceMeshPosition) != 0) {
                first = false;
                impVertex position = vertex;
                Convert2DVertex(ax, ay, normal, position);
                positions.push_back(position);
                return;
            }
            // A face record: one line per visible edge between positions
            // already read; a negative index hides the edge that starts there.
            const long long count = static_cast<long long>(positions.size());
            for (int edge = 0; edge < 4; ++edge) {
                const long long p = indices[edge];
                const long long q = std::llabs(static_cast<long long>(indices[(edge + 1) % 4]));
                if (p > 0 && q != p && p <= count && q >= 1 && q <= count)
                    AddLine({positions[std::size_t(p - 1)], positions[std::size_t(q - 1)]}, layer, name,
                        int(colour), handle, false, -2, -2);
            }
        });
}

bool impDxfReader::ReadPolygonMesh(int, int handle, unsigned colour, const std::string& layer,
    const std::string& name, const std::string&, int mCount, int nCount, int, int, int)
{
    if (builder == nullptr)
        return false;
    selectParent(lineParent(layer));
    builder->newTriSurface();
    addLineSets(layer);
    builder->setColour(int(colour));
    builder->setName(lineName(name, handle), true);

    long long count = 0;
    const bool complete
        = readPolylineVertices(VertexRecord::Full, [this, &count](const impVertex& vertex, int, const int*) {
              builder->addVertex(vertex.x, vertex.y, vertex.z);
              ++count;
          });
    if (!complete)
        return false;

    // n rows of m vertices in file order, two triangles per cell.
    if (mCount >= 2 && nCount >= 2 && count == static_cast<long long>(mCount) * nCount) {
        for (int row = 0; row + 1 < nCount; ++row)
            for (int column = 0; column + 1 < mCount; ++column) {
                const int i = row * mCount + column;
                builder->addTriangle(i, i + 1, i + mCount);
                builder->addTriangle(i + 1, i + mCount, i + mCount + 1);
            }
    }
    builder->finishObj();
    return true;
}
