#include "readers/dxf/impDxfBase.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "readers/CancelHook.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

const unsigned white = 0x00FFFFFFu;

bool same(const char* line, const char* text)
{
    return std::strcmp(line, text) == 0;
}

} // namespace

impDxfBase::impDxfBase() = default;

impDxfBase::~impDxfBase()
{
    DeleteLayers();
    if (m_in.is_open())
        m_in.close();
    if (m_report.is_open())
        m_report.close();
}

void impDxfBase::GetLine(char* buffer, int size)
{
    if (buffer != nullptr && size > 0)
        buffer[0] = '\0';
}

// ---- Lines, codes and values -------------------------------------------------

void impDxfBase::GetCountedLine(char* buffer, int size)
{
    GetLine(buffer, size);
    if (buffer[0] == '\0')
        ++m_emptyLines;
    else
        m_emptyLines = 0;
}

int impDxfBase::GroupCode(const char* line)
{
    // A code is a decimal integer, written by different programs in three,
    // four or no columns: blanks around it do not matter.
    while (*line == ' ' || *line == '\t')
        ++line;
    if (*line < '0' || *line > '9')
        return -1;
    long code = 0;
    while (*line >= '0' && *line <= '9') {
        code = code * 10 + (*line - '0');
        if (code > 100000)
            return -1;
        ++line;
    }
    while (*line == ' ' || *line == '\t')
        ++line;
    return *line == '\0' ? int(code) : -1;
}

bool impDxfBase::IsCode(const char* line, int code, int) const
{
    return GroupCode(line) == code;
}

bool impDxfBase::IsZeroLine(const char* line) const
{
    return GroupCode(line) == 0;
}

bool impDxfBase::PassOverValue(const char* line)
{
    const int code = GroupCode(line);
    if (code <= 0)
        return false;
    // Values of codes no step knows may be longer than the lines a step
    // reads (extended data, binary chunks); they are dropped whole.
    char value[valueSkipSize];
    GetLine(value, valueSkipSize);
    return true;
}

namespace {

const char* skipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

} // namespace

bool impDxfBase::ReadIntValue(int& value)
{
    char line[lineSize];
    GetLine(line, lineSize);
    const char* text = skipBlanks(line);
    if (*text == '+')
        ++text;
    int read = 0;
    const auto result = std::from_chars(text, text + std::strlen(text), read);
    if (result.ec == std::errc() && result.ptr != text) {
        value = read;
        return true;
    }
    ValueIsNotANumber(line);
    return false;
}

bool impDxfBase::ReadDoubleValue(double& value)
{
    char line[lineSize];
    GetLine(line, lineSize);
    const char* text = skipBlanks(line);
    if (*text == '+')
        ++text;
    double read = 0.0;
    const auto result = std::from_chars(text, text + std::strlen(text), read);
    if (result.ec == std::errc() && result.ptr != text && std::isfinite(read)) {
        value = read;
        return true;
    }
    ValueIsNotANumber(line);
    return false;
}

void impDxfBase::ValueIsNotANumber(const char* line)
{
    // A file cut off after its code line has no value: that is the end of
    // the input, not a bad number.
    if (line[0] == '\0' && m_in.eof())
        return;
    // Otherwise the pairs that follow can no longer be trusted, so the input
    // ends here, and the reader says where.
    if (m_badValueAfter == 0 && m_longLine == 0)
        m_badValueAfter = m_lineNumber > 1 ? m_lineNumber - 1 : 1;
    m_in.setstate(std::ios::failbit);
}

std::string impDxfBase::ReadTextValue(int size)
{
    std::vector<char> buffer(std::size_t(size), '\0');
    GetLine(buffer.data(), size);
    return std::string(buffer.data());
}

bool impDxfBase::PollHook(int& counter, CancelHook* hook)
{
    if (++counter < 100)
        return true;
    counter = 0;
    if (hook == nullptr)
        return true;
    if (hook->isCancelled()) {
        m_cancelled = true;
        return false;
    }
    // A failed stream has no position, and an empty file no share to report.
    const std::streamoff position = m_in.tellg();
    if (position >= 0 && m_fileLength > 0)
        hook->progress(double(position) * 100.0 / double(m_fileLength));
    return true;
}

unsigned impDxfBase::ColourOf(int colourNumber, const std::string& layer)
{
    if (colourNumber == 256)
        return FindLayerColor(layer);
    return rkUtils::AcadToColorRef(colourNumber);
}

bool impDxfBase::ReadToNextZero()
{
    char line[lineSize];
    for (;;) {
        if (m_in.eof()) {
            m_endOfFile = true;
            return true;
        }
        GetCountedLine(line, lineSize);
        if (m_emptyLines > 9) {
            m_endOfFile = true;
            return true;
        }
        if (IsZeroLine(line))
            return true;
        if (same(line, "EOF")) {
            m_endOfFile = true;
            return true;
        }
        PassOverValue(line);
    }
}

bool impDxfBase::EndOfDxfFile()
{
    if (m_in.eof())
        m_endOfFile = true;
    return m_endOfFile || m_emptyLines > 9;
}

// ---- Report file --------------------------------------------------------------

void impDxfBase::OpenReportFile()
{
    if (m_report.is_open())
        m_report.close();
    m_report.clear();
    m_report.open(ReportFile(), std::ios::out | std::ios::trunc);
    m_reportCount = 0;
}

void impDxfBase::CloseReportFile()
{
    if (m_report.is_open()) {
        m_report.flush();
        m_report.close();
    }
}

const char* impDxfBase::ReportFile()
{
    return "dxflog.txt";
}

void impDxfBase::Report(const char* text)
{
    if (text == nullptr || !m_report.is_open() || !m_report.good())
        return;
    m_report << text;
    ++m_reportCount;
}

void impDxfBase::Report(const char* format, int value)
{
    char message[272];
    std::snprintf(message, sizeof message, format, value);
    Report(message);
}

void impDxfBase::Report(const char* format, const char* text)
{
    char message[272];
    std::snprintf(message, sizeof message, format, text);
    Report(message);
}

bool impDxfBase::ReportStatus()
{
    return m_reportCount > 0;
}

// ---- Sections -----------------------------------------------------------------

bool impDxfBase::ReadFile(const std::string& path)
{
    m_fileLength = getFileLength(path);
    if (m_in.is_open())
        m_in.close();
    m_in.clear();
    m_in.open(path);
    if (!m_in.is_open())
        return false;
    m_endOfFile = false;
    m_emptyLines = 0;

    bool result = true;
    int emptyLines = 0;
    char line[lineSize];
    for (;;) {
        GetCountedLine(line, lineSize);
        if (line[0] == '\0') {
            if (++emptyLines >= 10) {
                result = false;
                break;
            }
        } else {
            emptyLines = 0;
        }
        bool stepResult = true;
        if (same(line, "HEADER"))
            stepResult = ReadHeader(nullptr);
        else if (same(line, "TABLES"))
            stepResult = ReadTables();
        else if (same(line, "ENTITIES"))
            stepResult = ReadEntities(false);
        else if (same(line, "EOF"))
            break;
        if (!stepResult) {
            result = false;
            break;
        }
        if (m_in.eof()) {
            m_endOfFile = true;
            break;
        }
        if (m_endOfFile || m_emptyLines >= 10)
            break;
    }
    m_in.close();
    return result;
}

bool impDxfBase::ReadHeader(CancelHook* hook)
{
    char line[lineSize];
    int counter = 0;
    for (;;) {
        if (!PollHook(counter, hook))
            return false;
        GetCountedLine(line, lineSize);
        if (same(line, "$ACADVER")) {
            ReadTextValue();
            m_versionText = ReadTextValue();
        } else if (same(line, "$HANDLING")) {
            ReadTextValue();
            int value = 0;
            if (ReadIntValue(value) && value != 0)
                m_handles = true;
        } else if (same(line, "ENDSEC")) {
            return true;
        } else if (same(line, "$DIMSCALE") || same(line, "$ELEVATION")) {
            ReadTextValue();
            int unused = 0;
            ReadIntValue(unused);
        } else {
            if (m_in.eof())
                m_endOfFile = true;
            if (m_endOfFile || m_emptyLines > 9)
                return false;
            continue;
        }
        if (m_in.eof())
            return true;
    }
}

bool impDxfBase::ReadEntities(bool)
{
    static const char* const passedOver[] = {"ARC", "ATTRIB", "ATTDEF", "BLOCK", "BODY", "CIRCLE", "DTEXT",
        "DIMENSION", "ELLIPSE", "INSERT", "LEADER", "MLINE", "MTEXT", "OLEFRAME", "RAY", "REGION", "SHAPE",
        "SPLINE", "SOLID", "TOLERANCE", "TRACE", "XLINE", "3DFACE", "3DLINE", "3DSOLID"};
    char line[lineSize];
    for (;;) {
        GetCountedLine(line, lineSize);
        if (IsZeroLine(line)) {
            // The entity name follows.
        } else if (same(line, "POLYLINE")) {
            ReadPolyLine();
        } else if (same(line, "LINE")) {
            ReadLine();
        } else if (same(line, "TEXT")) {
            ReadText();
        } else if (same(line, "POINT")) {
            ReadPoint();
        } else if (same(line, "ENDSEC")) {
            return true;
        } else if (same(line, "EOF")) {
            m_endOfFile = true;
            return false;
        } else {
            bool known = false;
            for (const char* name : passedOver)
                if (same(line, name)) {
                    known = true;
                    break;
                }
            if (known) {
                const std::string name = line;
                ReadToNextZero();
                Report("%s was not loaded\n", name.c_str());
                std::printf("A %s in the dxf file was not loaded\n", name.c_str());
            } else if (PassOverValue(line)) {
                // A pair between entities (a comment): nothing to read.
            } else if (EndOfDxfFile()) {
                return false;
            } else {
                ReadToNextZero();
            }
        }
        if (m_in.eof())
            return true;
    }
}

bool impDxfBase::ReadTables()
{
    char line[lineSize];
    for (;;) {
        GetCountedLine(line, lineSize);
        if (same(line, "ENDSEC"))
            return true;
        if (m_in.eof())
            m_endOfFile = true;
        if (m_endOfFile || m_emptyLines > 9)
            return false;
    }
}

bool impDxfBase::ReadLayer(DxfLayer& layer, CancelHook* hook)
{
    char line[lineSize];
    int counter = 0;
    bool named = false;
    for (;;) {
        if (!PollHook(counter, hook))
            return false;
        if (m_in.eof())
            break;
        GetCountedLine(line, lineSize);
        if (IsCode(line, 2, ThreeColumns)) {
            layer.name = ReadTextValue();
            named = true;
        } else if (IsCode(line, 62, ThreeColumns)) {
            int number = 0;
            if (ReadIntValue(number)) {
                // A negative number marks a layer switched off; its colour is the same.
                if (number < 0)
                    number = number == INT_MIN ? INT_MAX : -number;
                layer.colour = rkUtils::AcadToColorRef(number);
            }
        } else if (IsZeroLine(line)) {
            break;
        } else if (!PassOverValue(line)) {
            if (m_in.eof())
                m_endOfFile = true;
            if (m_endOfFile || m_emptyLines > 9)
                return false;
        }
    }
    return named;
}

bool impDxfBase::ReadLine()
{
    return ReadToNextZero();
}

bool impDxfBase::ReadPoint()
{
    return ReadToNextZero();
}

bool impDxfBase::ReadText()
{
    return ReadToNextZero();
}

// ---- Layers and release -------------------------------------------------------

namespace {

const DxfLayer* findLayer(const std::vector<DxfLayer>& table, const std::string& name, std::size_t& index)
{
    for (index = 0; index < table.size(); ++index)
        if (table[index].name == name)
            return &table[index];
    return nullptr;
}

} // namespace

void impDxfBase::ReportMissingLayer(const std::string& name)
{
    // Files without a layer table, or whose entities name layers the table
    // lacks, are common; once per name is enough for the user.
    if (!m_missingLayers.insert(name).second)
        return;
    Report("Layer %s not found\n", name.c_str());
}

unsigned impDxfBase::FindLayerColor(const std::string& name)
{
    std::size_t index = 0;
    if (const DxfLayer* layer = findLayer(layerTable, name, index))
        return layer->colour == unsigned(RGB_BLACK) ? white : layer->colour;
    ReportMissingLayer(name);
    return white;
}

int impDxfBase::FindLayerId(const std::string& name)
{
    std::size_t index = 0;
    if (const DxfLayer* layer = findLayer(layerTable, name, index))
        return layer->id == -1 ? int(index) : layer->id;
    ReportMissingLayer(name);
    return -1;
}

void impDxfBase::DeleteLayers()
{
    layerTable.clear();
    m_missingLayers.clear();
}

std::string impDxfBase::version() const
{
    static const struct
    {
        const char* text;
        const char* release;
    } releases[] = {{"AC1006", "R10"}, {"AC1009", "R12"}, {"AC1012", "R13"}, {"AC1013", "R14"},
        {"AC1014", "R14"}, {"AC1015", "2000"}, {"AC1018", "2004"}, {"AC1021", "2007"}, {"AC1024", "2010"},
        {"AC1027", "2013"}};
    for (const auto& entry : releases)
        if (m_versionText == entry.text)
            return entry.release;
    return std::string();
}

bool impDxfBase::fullySupportedVersion() const
{
    return m_versionText == "AC1006" || m_versionText == "AC1009" || m_versionText == "AC1012"
        || m_versionText == "AC1013" || m_versionText == "AC1014";
}

// ---- Axes ---------------------------------------------------------------------

namespace {

void cross(const impVertex& a, const impVertex& b, impVertex& out)
{
    const double x = a.y * b.z - a.z * b.y;
    const double y = a.z * b.x - a.x * b.z;
    const double z = a.x * b.y - a.y * b.x;
    out.x = x;
    out.y = y;
    out.z = z;
}

// Unit length, with the rounding noise of an axis-aligned result snapped to
// the exact axis; a vector shorter than the single-precision 1e-6 becomes zero.
void normalise(impVertex& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < double(1e-6f)) {
        v.x = v.y = v.z = 0.0;
        return;
    }
    v.x /= length;
    v.y /= length;
    v.z /= length;
    auto set = [&v](double x, double y, double z) {
        v.x = x;
        v.y = y;
        v.z = z;
    };
    if (v.x >= 1.0)
        set(1.0, 0.0, 0.0);
    else if (v.y >= 1.0)
        set(0.0, 1.0, 0.0);
    else if (v.z >= 1.0)
        set(0.0, 0.0, 1.0);
    else if (v.x <= -1.0)
        set(-1.0, 0.0, 0.0);
    else if (v.y <= -1.0)
        set(0.0, -1.0, 0.0);
    else if (v.z <= -1.0)
        set(0.0, 0.0, -1.0);
}

} // namespace

int impDxfBase::ProcessPolyLineFlags(int flags)
{
    if ((flags & 8) != 0)
        return 2;
    if ((flags & 64) != 0)
        return 3;
    if ((flags & 16) != 0)
        return 4;
    return 1;
}

void impDxfBase::DxfAxisAlgorithm(impVertex& ax, impVertex& ay, impVertex& normal)
{
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0) {
        ax.x = 1.0, ax.y = 0.0, ax.z = 0.0;
        ay.x = 0.0, ay.y = 1.0, ay.z = 0.0;
        normal.z = 1.0;
        return;
    }
    const double limit = 1.0 / 64.0;
    impVertex worldAxis;
    if (std::fabs(normal.x) < limit && std::fabs(normal.y) < limit)
        worldAxis.y = 1.0;
    else
        worldAxis.z = 1.0;
    cross(worldAxis, normal, ax);
    normalise(ax);
    cross(normal, ax, ay);
    normalise(ay);
}

void impDxfBase::Convert2DVertex(
    const impVertex& ax, const impVertex& ay, const impVertex& normal, impVertex& point)
{
    const double x = point.x * ax.x + point.y * ay.x + point.z * normal.x;
    const double y = point.x * ax.y + point.y * ay.y + point.z * normal.y;
    const double z = point.x * ax.z + point.y * ay.z + point.z * normal.z;
    point.clear();
    point.x = x;
    point.y = y;
    point.z = z;
}
