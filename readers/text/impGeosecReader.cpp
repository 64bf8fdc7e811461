#include "readers/text/impGeosecReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"

#include <QColor>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <system_error>

namespace {

// Geosec colour numbers -1 to 48 as packed colours (red in the low byte).
constexpr int geosecColours[]
    = {0xFFFFFF, 0xFFFFFF, 0x000000, 0x696969, 0xD3D3D3, 0x2F4F4F, 0xFF1700, 0x8CE6F0, 0xD8BFD8, 0x2A2AA5,
        0x5C5CCD, 0x2222B2, 0x7280FA, 0x20A5DA, 0x225DA0, 0x0000FF, 0xDDA0DD, 0x00A5FF, 0x00D7FF, 0x00FFFF,
        0x32CD9A, 0x008000, 0x98FB98, 0xFF00FF, 0x006400, 0x32CD32, 0x7FFF00, 0xD4FF7F, 0xD0E040, 0xCCD148,
        0xD1CE00, 0xFF0000, 0xE6D8AD, 0xCD0000, 0xEBCE87, 0xED9564, 0xD670DA, 0xCC3299, 0x0D3094, 0xEE82EE,
        0x9370DB, 0x8515C7, 0xFF00FF, 0x000080, 0x8CB4D2, 0x0B86B8, 0xCBC0FF, 0x0045FF, 0x507FFF, 0xFFFF00};

// The number a text starts with, 0 for none, in the C locale.
double leadingNumber(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

} // namespace

impGeosecReader::impGeosecReader()
{
    m_units.setUnits(1, 1, 1, rkUnits::ELEVATION);
}

impGeosecReader::impGeosecReader(const impGeosecReader&)
    : impGeosecReader()
{
}

impGeosecReader::~impGeosecReader() = default;

impReader* impGeosecReader::clone() const
{
    return new impGeosecReader(*this);
}

const char* impGeosecReader::className() const
{
    return "impGeosecReader";
}

bool impGeosecReader::attachFile(const std::string& name)
{
    return impDataReader::attachFile(name);
}

bool impGeosecReader::read(impGeoBuilder* builder)
{
    return readWithCancel(builder, nullptr);
}

bool impGeosecReader::queryFileType(const std::string& name)
{
    if (name.empty())
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::u8path(name), error))
        return false;
    std::ifstream probe(std::filesystem::u8path(name));
    return probe.is_open();
}

bool impGeosecReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    m_fileLength = getFileLength(m_fileName);
    if (!queryFileType(m_fileName))
        return false;
    std::ifstream file(std::filesystem::u8path(m_fileName), std::ios::binary);
    if (!file.is_open())
        return false;
    // The whole file, with its line ends made line feeds: carriage returns
    // and line feeds, and carriage returns alone (old Macintosh files), end
    // lines as line feeds do.
    std::string text;
    {
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string raw = bytes.str();
        text.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\r')
                text += raw[i];
            else if (i + 1 >= raw.size() || raw[i + 1] != '\n')
                text += '\n';
        }
    }
    file.close();
    if (text.find_first_not_of(" \t\n\v\f") == std::string::npos) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        return false;
    }
    std::istringstream in(text);
    in.imbue(std::locale::classic());

    m_builder = builder;
    m_inputFailed = false;
    m_endedInRecord = false;
    m_records = 0;
    m_cancelled = false;
    // The end of the previous file does not end this one.
    m_end = false;
    m_wellHandBack.clear();

    const std::string suffix = rkStrUtils::getFilenameExtension(m_fileName);
    bool result = false;
    if (suffix == "db") {
        result = readDatabaseFile(in, builder, hook);
    } else if (suffix == "ihf") {
        result = readHorizonFile(in, builder, hook);
    } else if (suffix == "idf") {
        result = readWellFile(in, builder, hook);
    } else {
        std::cerr << "GeoSec import did not reconize file type" << std::endl;
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file name ends in \"" + suffix
                + "\", which is not a Geosec file kind (\"db\", \"ihf\" or \"idf\"); nothing was read."));
    }
    if (result && m_records == 0 && !m_inputFailed && !m_cancelled && !m_endedInRecord) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no Geosec records."));
        result = false;
    }
    if (m_endedInRecord && !m_inputFailed && !m_cancelled) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file ends inside a record, which was not read to its end; the file may have been cut."));
        result = false;
    }
    builder->finishObj();
    m_builder = nullptr;
    return result && !m_inputFailed && !m_cancelled;
}

// Reading conventions

bool impGeosecReader::readLine(std::istream& in, std::string& line, int size)
{
    line.clear();
    if (in.fail() || in.peek() == std::char_traits<char>::eof())
        return false;
    if (size > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
        rkStrUtils::getLine(in, buffer.data(), size);
        line = buffer.data();
        // The buffer filled up before the line end: the line was longer.
        if (in.fail() && !in.bad())
            inputProblem("a line is longer than " + std::to_string(size - 1)
                + " characters; reading stopped there (it begins \"" + line.substr(0, 40) + "\").");
    } else {
        rkStrUtils::getLine(in, line);
    }
    return true;
}

std::string impGeosecReader::readWord(std::istream& in)
{
    std::string word;
    in >> word;
    // A word asked for where the file has already ended.
    if (in.fail() && in.eof() && !in.bad())
        m_endedInRecord = true;
    return word;
}

int impGeosecReader::readInt(std::istream& in)
{
    int value = 0;
    in >> value;
    checkTokens(in);
    return in.fail() ? 0 : value;
}

double impGeosecReader::readDouble(std::istream& in)
{
    double value = 0.0;
    in >> value;
    checkTokens(in);
    return in.fail() ? 0.0 : value;
}

void impGeosecReader::checkTokens(std::istream& in)
{
    // A number asked for where the file has already ended: the file ends
    // inside a record. Reported at the end of the read unless a more
    // precise message was given.
    if (in.fail() && in.eof() && !in.bad())
        m_endedInRecord = true;
    if (!in.fail() || in.eof() || in.bad() || m_inputFailed)
        return;
    in.clear();
    std::string word;
    const std::streamoff at = in.tellg();
    in >> word;
    in.setstate(std::ios::failbit);
    inputProblem("the text \"" + word + "\" stands where a number was expected (byte "
        + std::to_string(static_cast<long long>(at)) + "); reading stopped there.");
}

bool impGeosecReader::atEnd(std::istream& in)
{
    return in.fail() || in.peek() == std::char_traits<char>::eof();
}

bool impGeosecReader::EndOfGeosecFile(std::istream& in)
{
    if (atEnd(in))
        m_end = true;
    return m_end;
}

bool impGeosecReader::checkHook(int& counter, std::istream& in, CancelHook* hook, bool everyCall)
{
    ++counter;
    if (hook == nullptr || (!everyCall && counter % 100 != 0))
        return true;
    if (hook->isCancelled()) {
        m_cancelled = true;
        return false;
    }
    if (m_fileLength > 0) {
        std::streamoff position = in.good() ? static_cast<std::streamoff>(in.tellg()) : std::streamoff(-1);
        if (position < 0)
            position = static_cast<std::streamoff>(m_fileLength);
        hook->progress(static_cast<double>(position) * 100.0 / static_cast<double>(m_fileLength));
    }
    return true;
}

void impGeosecReader::inputProblem(const std::string& text)
{
    m_end = true;
    if (m_inputFailed)
        return;
    m_inputFailed = true;
    if (m_builder != nullptr)
        m_builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, text));
}

// Codes and colours

void impGeosecReader::SetGeosecUnits(int& xyUnits, int& zUnits) const
{
    switch (xyUnits) {
    case 0:
        xyUnits = 1;
        break;
    case 3:
        xyUnits = 5;
        break;
    case 10:
        xyUnits = 2;
        break;
    case 20:
        xyUnits = 3;
        break;
    default:
        break;
    }
    switch (zUnits) {
    case 0:
        zUnits = 1;
        break;
    case 3:
        zUnits = 5;
        break;
    case 10:
        zUnits = 2;
        break;
    case 20:
        zUnits = 3;
        break;
    case 30:
        zUnits = 6;
        break;
    case 35:
        zUnits = 7;
        break;
    default:
        break;
    }
}

int impGeosecReader::GeosecColourToRGB(int colour) const
{
    if (colour < -1 || colour > 48)
        return 0;
    return geosecColours[colour + 1];
}

int impGeosecReader::GeosecPatternToRkx(int pattern) const
{
    // In a wider type: the smallest int has no predecessor.
    if (pattern <= 6)
        return static_cast<int>(std::max<long long>(static_cast<long long>(pattern) - 1, INT_MIN));
    return (pattern - 7) % 6;
}

std::string impGeosecReader::BoundaryCodeName(int code) const
{
    switch (code) {
    case 0:
        return "Undefined";
    case 90:
        return "Marker";
    case 400:
        return "Sea Level";
    case 500:
        return "Topography";
    case 600:
        return "Unconformity";
    case 700:
        return "Fault";
    case 800:
        return "IntraFormational";
    case 900:
        return "Top";
    default:
        return std::string();
    }
}

int impGeosecReader::ColourFromId(const std::string& name)
{
    for (std::size_t i = 0; i < m_colourNames.size(); ++i)
        if (m_colourNames[i] == name)
            return static_cast<int>(i) + 2;
    m_colourNames.push_back(name);
    return static_cast<int>(m_colourNames.size()) - 1 + 2;
}

int impGeosecReader::GetColourFromStratColumn(const std::string& name)
{
    if (m_stratColumns.empty())
        return rkUtils::getColourFromInt(ColourFromId(name));
    for (const GeosecStratColumn& column : m_stratColumns)
        for (const GeosecStratUnit& unit : column.units)
            if (unit.name == name)
                return GeosecColourToRGB(unit.colour);
    return 0;
}

void impGeosecReader::registerAttributes(impGeoBuilder* builder)
{
    m_attrDip = builder->setAttribute("Dip", 0.0);
    m_attrDipAzimuth = builder->setAttribute("Dip_Azimuth", 0.0);
    m_attrColour = builder->setAttribute("Colour", QColor());
    m_attrName = builder->setAttribute("Name", "Name");
    m_attrHorizon = builder->setAttribute("Horizon", "Horizon");
    m_attrType = builder->setAttribute("Type", "type");
    m_attrAge = builder->setAttribute("Age", 0.0);
    m_attrPattern = builder->setAttribute("Pattern", 0);
    m_attrThickness = builder->setAttribute("Thickness", 100.0);
    m_attrBackgroundColour = builder->setAttribute("Background_colour", QColor());
}

// The database file

bool impGeosecReader::readDatabaseFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    registerAttributes(builder);
    int counter = 0;
    int emptyLines = 0;
    std::string pending;
    std::string line;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (!pending.empty()) {
            line = pending;
        } else {
            readLine(in, line, 0);
        }
        pending.clear();

        if (line.empty()) {
            if (++emptyLines >= 10)
                return true;
        } else {
            emptyLines = 0;
        }

        if (line == "PROJECT" || line == "STRATIGRAPHIC_COLUMN" || line == "WELL_3D" || line == "SEGMENT"
            || line == "SECTION_LINE" || line == "SECTION" || line == "WELL_2D")
            ++m_records;
        if (line == "PROJECT")
            ReadProjectHeader(in);
        if (line == "STRATIGRAPHIC_COLUMN" && !ReadStratColumn(in, builder, hook))
            return true;
        if (line == "WELL_3D") {
            m_well2D = false;
            if (!ReadWell(in, builder, hook))
                return true;
            builder->finishObj();
            // A keyword line that ended the well is read next.
            if (!m_wellHandBack.empty()) {
                pending = m_wellHandBack;
                m_wellHandBack.clear();
                continue;
            }
        }
        if (line == "SEGMENT") {
            if (!ReadMapData(in, builder, line, hook))
                return true;
            // A 3D well right after the map data is read next.
            if (line == "WELL_3D") {
                pending = line;
                continue;
            }
        }
        if (line == "SECTION_LINE" && !ReadSectionLine(in, builder, pending, hook))
            return true;
        if (EndOfGeosecFile(in))
            return true;
    }
}

bool impGeosecReader::ReadProjectHeader(std::istream& in)
{
    readInt(in);
    m_projectName = readWord(in);
    readInt(in);
    readInt(in);
    readWord(in);
    readWord(in);
    readDouble(in);
    readWord(in);
    if (readWord(in) == "DATA_VERSION")
        m_dataVersion = readDouble(in);
    else
        readWord(in);
    readInt(in);
    readInt(in);
    readInt(in);
    m_mapSegments = readInt(in);
    m_mapSurfaces = readInt(in);
    m_mapRegions = readInt(in);
    readInt(in);
    int xy = readInt(in);
    int z = readInt(in);
    SetGeosecUnits(xy, z);
    m_xyUnits = xy;
    m_zUnits = z;
    m_units.setUnits(xy, xy, z, rkUnits::ELEVATION);
    m_units.setZDirection(rkUnits::ELEVATION);
    return true;
}

// The well file

bool impGeosecReader::readWellFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    registerAttributes(builder);
    if (!readWellHeader(in)) {
        std::cerr << "Unable to read header for file: " << m_fileName << std::endl;
        inputProblem("the file holds no \"IMPORT_DATA_HEADER\" record; it is not a Geosec well export.");
        return false;
    }
    int counter = 0;
    int emptyLines = 0;
    std::string line;
    std::string pending;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (!pending.empty())
            line = pending;
        else
            readLine(in, line);
        pending.clear();
        if (line.empty()) {
            if (++emptyLines >= 10)
                return true;
        } else {
            emptyLines = 0;
        }

        if (line == "STRATIGRAPHIC_COLUMN" || line == "WELL_3D")
            ++m_records;
        if (line == "DATA_VERSION")
            m_dataVersion = readDouble(in);
        if (line == "WELL_DATA_FORMAT") {
            readLine(in, line);
            m_depthAndDeviation = line == "DEPTH_AND_DEVIATION";
        }
        if (line == "STRATIGRAPHIC_COLUMN" && !ReadStratColumn(in, builder, hook))
            return true;
        if (line == "WELL_3D") {
            m_well2D = false;
            if (!ReadWell(in, builder, hook))
                return true;
            builder->finishObj();
            if (!m_wellHandBack.empty()) {
                pending = m_wellHandBack;
                m_wellHandBack.clear();
                continue;
            }
        }
        if (EndOfGeosecFile(in))
            return true;
    }
}

bool impGeosecReader::readWellHeader(std::istream& in)
{
    std::string line;
    while (readLine(in, line)) {
        if (line == "IMPORT_DATA_HEADER") {
            for (int i = 0; i < 7; ++i)
                readInt(in);
            return true;
        }
    }
    return false;
}

// Stratigraphic columns

bool impGeosecReader::ReadStratColumn(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    GeosecStratColumn column;
    column.name = readWord(in);
    const int units = readInt(in);

    if (m_stratObject == -1) {
        m_stratObject = builder->newStratColumn();
    } else if (!builder->setCurrentObject(m_stratObject)) {
        m_stratObject = builder->newStratColumn();
    }

    int counter = 0;
    for (int i = 0; i < units; ++i) {
        if (!checkHook(counter, in, hook, true))
            return false;
        GeosecStratUnit unit;
        unit.name = readWord(in);
        unit.thickness = readDouble(in);
        unit.pattern = readInt(in);
        unit.second = readInt(in);
        unit.colour = readInt(in);
        unit.backgroundColour = readInt(in);
        unit.third = readInt(in);
        unit.word1 = readWord(in);
        unit.word2 = readWord(in);
        unit.age = readWord(in);
        unit.trailing1 = readInt(in);
        unit.trailing2 = readInt(in);
        if (in.fail()) {
            // Cut off by the end of the file or by text where numbers are
            // due: keep the units read so far.
            if (in.eof())
                inputProblem("the stratigraphic column \"" + column.name + "\" declares "
                    + std::to_string(units) + " units, but the file ends after " + std::to_string(i) + ".");
            builder->finishObj();
            m_stratColumns.push_back(column);
            return false;
        }
        column.units.push_back(unit);

        builder->pushVertex(0.0, 0.0, 0.0);
        builder->addVertexAttribute(m_attrHorizon, unit.name);
        builder->addVertexAttribute(m_attrColour, GeosecColourToRGB(unit.colour));
        if (unit.backgroundColour != unit.colour)
            builder->addVertexAttribute(m_attrBackgroundColour, GeosecColourToRGB(unit.backgroundColour));
        // Negative numbers are no pattern either.
        const int pattern = GeosecPatternToRkx(unit.pattern);
        if (pattern >= 0)
            builder->addVertexAttribute(m_attrPattern, pattern);
        builder->addVertexAttribute(m_attrThickness, unit.thickness);
        const double age = leadingNumber(unit.age);
        if (age > 0.0)
            builder->addVertexAttribute(m_attrAge, age);
    }
    builder->finishObj();
    m_stratColumns.push_back(column);
    return true;
}
