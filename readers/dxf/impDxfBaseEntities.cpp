// The entity parsers of the DXF reading core: LINE, POINT, TEXT, 3DFACE, the
// POLYLINE header and its VERTEX records, and the polyline steps that pass
// vertices over.
#include "readers/dxf/impDxfBase.h"

#include "base/core/rkStrUtils.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

const unsigned white = 0x00FFFFFFu;

bool same(const char* line, const char* text)
{
    return std::strcmp(line, text) == 0;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string leftTrimmed(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && isWhiteSpace(text[at]))
        ++at;
    return text.substr(at);
}

// What follows the words already taken from a comment, left-trimmed.
std::string restOf(std::istringstream& words)
{
    std::string rest;
    std::getline(words, rest);
    return leftTrimmed(rest);
}

} // namespace

// ---- LINE ---------------------------------------------------------------------

bool impDxfBase::ReadDxfLine(
    std::string& layer, unsigned& colour, int& handle, impVertex& start, impVertex& end, std::string& comment)
{
    start.clear();
    end.clear();
    handle = 0;
    colour = white;
    layer = "0";
    int colourNumber = 256;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (same(line, "999"))
            comment = leftTrimmed(ReadTextValue());
        else if (IsCode(line, 5, ThreeColumns))
            handle = rkStrUtils::hexStringToInt(ReadTextValue().c_str());
        else if (IsCode(line, 8, ThreeColumns))
            layer = ReadTextValue();
        else if (IsCode(line, 10, AllForms))
            ReadDoubleValue(start.x);
        else if (IsCode(line, 20, AllForms))
            ReadDoubleValue(start.y);
        else if (IsCode(line, 30, AllForms))
            ReadDoubleValue(start.z);
        else if (IsCode(line, 11, AllForms))
            ReadDoubleValue(end.x);
        else if (IsCode(line, 21, AllForms))
            ReadDoubleValue(end.y);
        else if (IsCode(line, 31, AllForms))
            ReadDoubleValue(end.z);
        else if (IsCode(line, 62, ThreeColumns))
            ReadIntValue(colourNumber);
        else if (IsZeroLine(line))
            break;
        else if (PassOverValue(line) ? m_in.eof() : EndOfDxfFile())
            return false;
    }
    colour = ColourOf(colourNumber, layer);
    return true;
}

// ---- POINT --------------------------------------------------------------------

bool impDxfBase::ReadDxfPoint(std::string& layer, int& handle, impVertex& point, impVertex& original,
    std::string& parent, int& projection, int& parentId, std::string& attribute1, std::string& attribute2,
    std::string& attribute3)
{
    point.clear();
    handle = 0;
    layer = "0";
    int colourNumber = 256;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (same(line, "999")) {
            const std::string comment = ReadTextValue();
            std::istringstream words(comment);
            std::string key;
            words >> key;
            double number = 0.0;
            int integer = 0;
            if (key == "Dip") {
                if (words >> number)
                    point.dip = number;
            } else if (key == "Azimuth") {
                if (words >> number)
                    point.azimuth = number;
            } else if (key == "Original_Azimuth") {
                if (words >> number)
                    original.azimuth = number;
            } else if (key == "Original_Dip") {
                if (words >> number)
                    original.dip = number;
            } else if (key == "Parent") {
                parent = restOf(words);
            } else if (key == "Parent_Id") {
                if (words >> integer)
                    parentId = integer;
            } else if (key == "Attribute1") {
                attribute1 = restOf(words);
            } else if (key == "Attribute2") {
                attribute2 = restOf(words);
            } else if (key == "Attribute3") {
                attribute3 = restOf(words);
            } else if (key == "Original_Point") {
                double x = 0.0, y = 0.0, z = 0.0;
                if (words >> x >> y >> z) {
                    original.x = x;
                    original.y = y;
                    original.z = z;
                }
            } else if (key == "Projection") {
                if (words >> integer)
                    projection = integer;
            } else if (key == "Horizon") {
                std::string passedOver;
                words >> passedOver;
                point.horizon = restOf(words);
            } else if (key == "Boundary_Name") {
                point.type = restOf(words);
            } else if (key == "Object_Flags") {
                // Written by the system's own writer; nothing the import keeps.
            } else {
                point.name = leftTrimmed(comment);
            }
        } else if (IsCode(line, 5, ThreeColumns)) {
            handle = rkStrUtils::hexStringToInt(ReadTextValue().c_str());
        } else if (IsCode(line, 8, ThreeColumns)) {
            layer = ReadTextValue();
        } else if (IsCode(line, 10, SecondForm)) {
            ReadDoubleValue(point.x);
        } else if (IsCode(line, 20, SecondForm)) {
            ReadDoubleValue(point.y);
        } else if (IsCode(line, 30, SecondForm)) {
            ReadDoubleValue(point.z);
        } else if (IsCode(line, 62, ThreeColumns)) {
            ReadIntValue(colourNumber);
        } else if (IsZeroLine(line)) {
            break;
        } else if (!PassOverValue(line) && EndOfDxfFile()) {
            break;
        }
    }
    point.colour = int(ColourOf(colourNumber, layer));
    return true;
}

// ---- TEXT ---------------------------------------------------------------------

bool impDxfBase::ReadDxfText(std::string& layer, unsigned& colour, int& handle, impVertex& position,
    std::string& text, double& height, double& rotation, double& oblique)
{
    layer = "0";
    colour = white;
    handle = 0;
    position.clear();
    height = 0.0;
    rotation = 0.0;
    oblique = 0.0;
    int justification = 0;
    int colourNumber = 256;
    impVertex first;
    impVertex second;
    bool secondZGiven = false;
    impVertex extrusion;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (IsCode(line, 1, ThreeColumns)) {
            text = ReadTextValue(textLineSize);
        } else if (IsCode(line, 5, ThreeColumns)) {
            handle = rkStrUtils::hexStringToInt(ReadTextValue().c_str());
        } else if (IsCode(line, 8, ThreeColumns)) {
            layer = ReadTextValue();
        } else if (IsCode(line, 10, AllForms)) {
            ReadDoubleValue(first.x);
        } else if (IsCode(line, 20, AllForms)) {
            ReadDoubleValue(first.y);
        } else if (IsCode(line, 30, AllForms)) {
            ReadDoubleValue(first.z);
        } else if (IsCode(line, 11, AllForms)) {
            ReadDoubleValue(second.x);
        } else if (IsCode(line, 21, AllForms)) {
            ReadDoubleValue(second.y);
        } else if (IsCode(line, 31, AllForms)) {
            ReadDoubleValue(second.z);
            secondZGiven = true;
        } else if (IsCode(line, 40, ThreeColumns)) {
            ReadDoubleValue(height);
        } else if (IsCode(line, 50, ThreeColumns)) {
            ReadDoubleValue(rotation);
        } else if (IsCode(line, 51, ThreeColumns)) {
            ReadDoubleValue(oblique);
        } else if (IsCode(line, 62, ThreeColumns)) {
            ReadIntValue(colourNumber);
        } else if (IsCode(line, 72, ThreeColumns)) {
            ReadIntValue(justification);
        } else if (IsCode(line, 210, SecondForm)) {
            ReadDoubleValue(extrusion.x);
        } else if (IsCode(line, 220, SecondForm)) {
            ReadDoubleValue(extrusion.y);
        } else if (IsCode(line, 230, SecondForm)) {
            ReadDoubleValue(extrusion.z);
        } else if (IsZeroLine(line)) {
            break;
        } else if (!PassOverValue(line) && EndOfDxfFile()) {
            break;
        }
    }
    colour = ColourOf(colourNumber, layer);
    if (justification >= 0 && justification <= 5) {
        const impVertex& anchor = secondZGiven ? second : first;
        position.x = anchor.x;
        position.y = anchor.y;
        position.z = anchor.z;
    }
    impVertex ax;
    impVertex ay;
    DxfAxisAlgorithm(ax, ay, extrusion);
    Convert2DVertex(ax, ay, extrusion, position);
    return true;
}

// ---- 3DFACE -------------------------------------------------------------------

bool impDxfBase::ReadDxf3DFace(std::string& layer, unsigned& colour, int& handle, impVertex& p1,
    impVertex& p2, impVertex& p3, impVertex& p4, bool, int& edgeFlags, std::string& comment)
{
    p1.clear();
    p2.clear();
    p3.clear();
    p4.clear();
    handle = 0;
    colour = white;
    layer = "0";
    edgeFlags = 0;
    int colourNumber = 256;
    impVertex* corners[] = {&p1, &p2, &p3, &p4};
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        bool recognised = true;
        if (same(line, "999")) {
            comment = leftTrimmed(ReadTextValue());
        } else if (IsCode(line, 5, AllForms)) {
            handle = rkStrUtils::hexStringToInt(ReadTextValue().c_str());
        } else if (IsCode(line, 8, AllForms)) {
            layer = ReadTextValue();
        } else if (IsCode(line, 62, AllForms)) {
            ReadIntValue(colourNumber);
        } else if (IsCode(line, 70, AllForms)) {
            ReadIntValue(edgeFlags);
        } else if (IsZeroLine(line)) {
            break;
        } else {
            recognised = false;
            for (int corner = 0; corner < 4 && !recognised; ++corner) {
                if (IsCode(line, 10 + corner, AllForms))
                    ReadDoubleValue(corners[corner]->x);
                else if (IsCode(line, 20 + corner, AllForms))
                    ReadDoubleValue(corners[corner]->y);
                else if (IsCode(line, 30 + corner, AllForms))
                    ReadDoubleValue(corners[corner]->z);
                else
                    continue;
                recognised = true;
            }
        }
        if (!recognised && (PassOverValue(line) ? m_in.eof() : EndOfDxfFile()))
            return false;
    }
    colour = ColourOf(colourNumber, layer);
    return true;
}

// ---- VERTEX -------------------------------------------------------------------

bool impDxfBase::ReadVertex(impVertex& vertex, int& flags)
{
    vertex.clear();
    flags = 0;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (IsCode(line, 5, ThreeColumns) || IsCode(line, 8, ThreeColumns))
            ReadTextValue();
        else if (IsCode(line, 10, AllForms))
            ReadDoubleValue(vertex.x);
        else if (IsCode(line, 20, AllForms))
            ReadDoubleValue(vertex.y);
        else if (IsCode(line, 30, AllForms) || IsCode(line, 38, AllForms))
            ReadDoubleValue(vertex.z);
        else if (IsCode(line, 70, AllForms))
            ReadIntValue(flags);
        else if (useTwoCharacterCodes
            && (IsCode(line, 62, ThreeColumns) || IsCode(line, 40, ThreeColumns)
                || IsCode(line, 41, ThreeColumns) || IsCode(line, 42, ThreeColumns)
                || IsCode(line, 50, ThreeColumns)))
            ReadTextValue();
        else if (IsZeroLine(line))
            return true;
        else if (PassOverValue(line) ? m_in.eof() : EndOfDxfFile())
            return false;
    }
    return true;
}

bool impDxfBase::Read2DVertex(impVertex& vertex, int& flags)
{
    return ReadFaceVertex(vertex, flags, nullptr);
}

bool impDxfBase::ReadFaceVertex(impVertex& vertex, int& flags, int* indices)
{
    double x = 0.0, y = 0.0, z = 0.0;
    flags = 0;
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (IsCode(line, 5, ThreeColumns) || IsCode(line, 8, ThreeColumns)) {
            ReadTextValue();
        } else if (IsCode(line, 10, AllForms)) {
            ReadDoubleValue(x);
        } else if (IsCode(line, 20, AllForms)) {
            ReadDoubleValue(y);
        } else if (IsCode(line, 30, AllForms) || IsCode(line, 38, AllForms)) {
            ReadDoubleValue(z);
        } else if (IsCode(line, 70, ThreeColumns)) {
            ReadIntValue(flags);
        } else if (IsZeroLine(line)) {
            break;
        } else {
            bool index = false;
            for (int i = 0; i < 4 && indices != nullptr; ++i)
                if (IsCode(line, 71 + i, ThreeColumns)) {
                    ReadIntValue(indices[i]);
                    index = true;
                    break;
                }
            if (!index && (PassOverValue(line) ? m_in.eof() : EndOfDxfFile()))
                return false;
        }
    }
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
    return true;
}

// ---- POLYLINE -----------------------------------------------------------------

bool impDxfBase::ReadPolyLine()
{
    int flags = 0;
    int handle = 0;
    int colourNumber = 256;
    int mCount = 0;
    int nCount = 0;
    int pattern = 0;
    int backgroundColour = INT_MAX;
    std::string layer;
    std::string comment;
    std::string horizon;
    impVertex extrusion;
    int kind = 1;
    char line[lineSize];
    for (;;) {
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (same(line, "VERTEX"))
            break;
        if (same(line, "SEQEND"))
            return true;
        if (same(line, "999")) {
            const std::string text = ReadTextValue();
            std::istringstream words(text);
            std::string key;
            words >> key;
            int number = 0;
            if (key == "Horizon" || key == "Bed") {
                std::string passedOver;
                words >> passedOver;
                horizon = restOf(words);
            } else if (key == "BkColor") {
                if (words >> number)
                    backgroundColour = number;
            } else if (key == "Pattern") {
                if (words >> number)
                    pattern = number;
            } else {
                comment = leftTrimmed(text);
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
    switch (kind) {
    case 2:
        Read3DPolyline(0, flags, handle, colour, layer, comment, horizon, pattern, backgroundColour);
        break;
    case 3:
        ReadPolyfaceMesh(flags, handle, colour, layer, extrusion, comment, horizon);
        break;
    case 4:
        ReadPolygonMesh(flags, handle, colour, layer, comment, horizon, mCount, nCount, 0, 0, 0);
        break;
    default:
        Read2DPolyline(flags, handle, colour, layer, extrusion, comment, horizon, pattern, backgroundColour);
        break;
    }
    return true;
}

// The polyline steps of the core pass the vertices over: the first one (its
// "VERTEX" line already read), then every further one up to "SEQEND".
bool impDxfBase::PassVertices(bool twoDimensional)
{
    impVertex vertex;
    int flags = 0;
    if (twoDimensional)
        Read2DVertex(vertex, flags);
    else
        ReadVertex(vertex, flags);
    char line[lineSize];
    while (!m_in.eof()) {
        GetCountedLine(line, lineSize);
        if (same(line, "VERTEX")) {
            if (twoDimensional)
                Read2DVertex(vertex, flags);
            else
                ReadVertex(vertex, flags);
        } else if (same(line, "SEQEND")) {
            return true;
        } else if (!IsZeroLine(line) && !PassOverValue(line) && EndOfDxfFile()) {
            return false;
        }
    }
    return true;
}

bool impDxfBase::Read2DPolyline(int, int handle, unsigned, const std::string&, const impVertex&,
    const std::string&, const std::string&, int, int)
{
    Report("2D Polyline %d not loaded\n", handle);
    std::printf("2D Polyline %d not loaded\n", handle);
    return PassVertices(true);
}

bool impDxfBase::Read3DPolyline(
    int, int, int handle, unsigned, const std::string&, const std::string&, const std::string&, int, int)
{
    Report("3D Polyline %d not loaded\n", handle);
    std::printf("3D Polyline %d not loaded\n", handle);
    return PassVertices(false);
}

bool impDxfBase::ReadPolyfaceMesh(
    int, int handle, unsigned, const std::string&, const impVertex&, const std::string&, const std::string&)
{
    Report("Polyface Mesh %d not loaded\n", handle);
    std::printf("Polyface Mesh %d not loaded\n", handle);
    return PassVertices(false);
}

bool impDxfBase::ReadPolygonMesh(int, int handle, unsigned, const std::string&, const std::string&,
    const std::string&, int, int, int, int, int)
{
    if (handle != 0)
        Report("Polygon Mesh %d not loaded\n", handle);
    else
        Report("A polygon Mesh not loaded\n");
    std::printf("Polygon Mesh %d not loaded\n", handle);
    return PassVertices(false);
}
