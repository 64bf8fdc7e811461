#include "readers/interpretation/impGocadReader.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <locale>

namespace {

constexpr int maxEmptyLines = 10;
constexpr int pollInterval = 100;
constexpr int white = 0xffffff;

std::istringstream wordsOf(const std::string& line)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    return words;
}

// The number a word begins with (0 for none), in the C locale.
double leadingNumber(const std::string& word)
{
    std::istringstream in = wordsOf(word);
    double value = 0.0;
    if (!(in >> value))
        return 0.0;
    return value;
}

bool startsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The colour of a header line after a prefix of `prefix` characters: three
// components from 0 to 1 (an opacity after them is ignored), or a colour name.
int colourFrom(const std::string& line, std::size_t prefix)
{
    if (prefix < line.size() && std::isdigit(static_cast<unsigned char>(line[prefix]))) {
        std::istringstream numbers = wordsOf(line.substr(prefix));
        double red = 0.0, green = 0.0, blue = 0.0;
        numbers >> red >> green >> blue;
        // A component times 255, truncated; a value no int holds gives 0.
        const auto level = [](double component) {
            const double value = component * 255.0;
            return value > -2147483648.0 && value < 2147483647.0 ? static_cast<int>(value) : 0;
        };
        return rkUtils::rgb(level(red), level(green), level(blue));
    }
    return rkUtils::convertMotifTextToColour(prefix < line.size() ? line.substr(prefix) : std::string());
}

// The unit code of an "AXIS_UNIT" word, its double quotes taken off; -1 when
// it names no unit of the table (seconds and milliseconds only for z).
int unitCode(std::string word, bool zAxis)
{
    if (!word.empty() && word.front() == '"')
        word.erase(0, 1);
    if (!word.empty() && word.back() == '"')
        word.pop_back();
    if (word == "m")
        return 1;
    if (word == "ft")
        return 2;
    if (word == "km")
        return 5;
    if (zAxis && word == "s")
        return 6;
    if (zAxis && word == "ms")
        return 7;
    return -1;
}

} // namespace

impGocadReader::impGocadReader()
    : m_coordinateKeyword("GOCAD_ORIGINAL_COORDINATE_SYSTEM")
{
}

impGocadReader::impGocadReader(const impGocadReader&)
    : impDataReader()
    , m_coordinateKeyword("GOCAD_ORIGINAL_COORDINATE_SYSTEM")
{
}

impGocadReader::~impGocadReader() = default;

impReader* impGocadReader::clone() const
{
    return new impGocadReader(*this);
}

const char* impGocadReader::className() const
{
    return "impGocadReader";
}

bool impGocadReader::attachFile(const std::string& name)
{
    return impDataReader::attachFile(name);
}

bool impGocadReader::read(impGeoBuilder* builder)
{
    return impDataReader::read(builder);
}

bool impGocadReader::queryFileType(const std::string& name)
{
    if (getSuffix(name) == "ts")
        return true;
    std::ifstream file(name);
    return file.is_open();
}

// Lines, hooks and messages

impGocadReader::LineResult impGocadReader::nextLine(impLineReader& lines, Loop& loop, CancelHook* hook)
{
    if (m_stopped)
        return Stop;
    if (++loop.counter >= pollInterval) {
        loop.counter = 0;
        if (hook != nullptr) {
            if (hook->isCancelled()) {
                m_stopped = true;
                return Stop;
            }
            if (m_fileLength > 0)
                hook->progress(static_cast<double>(lines.position()) * 100.0 / m_fileLength);
        }
    }
    switch (lines.readLine()) {
    case impLineReader::End:
        if (m_objectOpen && !m_cut) {
            m_cut = true;
            m_cutLine = lines.lineNumber();
        }
        return EndOfInput;
    case impLineReader::Failed:
        // Reported once, by the top level.
        m_stopped = true;
        return Stop;
    default:
        break;
    }
    if (lines.line().empty()) {
        if (++loop.emptyLines >= maxEmptyLines)
            return EndOfInput;
    } else {
        loop.emptyLines = 0;
    }
    std::istringstream words = wordsOf(lines.line());
    std::string keyword;
    words >> keyword;
    if (keyword == "GOCAD")
        m_objectOpen = true;
    else if (keyword == "END")
        m_objectOpen = false;
    if (!lines.lineEnded() && recordIsCut(lines.line(), keyword)) {
        // What the end of the file left of a record is not read.
        m_cut = true;
        m_cutLine = lines.lineNumber();
        return EndOfInput;
    }
    return GotLine;
}

bool impGocadReader::recordIsCut(const std::string& line, const std::string& keyword)
{
    // The words a record needs: its keyword and its numbers.
    static const std::pair<const char*, std::size_t> needs[] = {{"VRTX", 5}, {"PVRTX", 5}, {"TRGL", 4},
        {"SEG", 3}, {"TETRA", 5}, {"ATOM", 3}, {"PATOM", 3}};
    std::istringstream in = wordsOf(line);
    std::size_t count = 0;
    for (std::string word; in >> word;)
        ++count;
    for (const auto& need : needs)
        if (keyword == need.first)
            return count < need.second;
    // A keyword is upper case; anything else at the end of a file is the
    // start of a cut one.
    for (const char c : keyword)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))
                || c == '_' || c == '{' || c == '}' || c == '*' || c == ':' || c == '#'))
            return true;
    return false;
}

void impGocadReader::reportSkipped(const Skipped& skipped, impGeoBuilder* builder) const
{
    if (builder == nullptr)
        return;
    const std::string object = "object \"" + m_objectName + "\"";
    if (skipped.unreadable > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, skipped.firstUnreadable,
            std::to_string(skipped.unreadable) + " line(s) of " + object
                + " hold numbers that could not be read and were skipped (this is the first)."));
    if (skipped.undefined > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, skipped.firstUndefined,
            std::to_string(skipped.undefined) + " element(s) of " + object
                + " name vertices not defined before them in their part and were skipped (this is the "
                  "first)."));
    if (skipped.badSections > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, skipped.firstBadSection,
            std::to_string(skipped.badSections) + " section(s) of " + object
                + " have no section point or an incomplete rib and were skipped (this is the first)."));
}

std::string impGocadReader::partName(int counter) const
{
    return counter > 0 ? m_objectName + "-" + std::to_string(counter) : m_objectName;
}

void impGocadReader::endObject(impGeoBuilder* builder)
{
    builder->finishObj();
    builder->setCurrentObject(m_fileGroup);
}

// The top level

bool impGocadReader::stop(impLineReader& lines, impGeoBuilder* builder)
{
    if (!lines.failureText().empty())
        builder->addToErrorString(lines.failureText());
    return false;
}

bool impGocadReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(nullptr, impLineReader::AnyLength);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    m_colour = white;
    // Handles belong to one builder: every read makes its own file group.
    m_fileGroup = -1;
    m_stopped = false;
    m_objectOpen = false;
    m_cut = false;
    m_cutLine = 0;
    bool result = false;
    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return stop(lines, builder);
        if (next == EndOfInput)
            break;
        const std::string line = lines.line();
        std::istringstream words = wordsOf(line);
        std::string first;
        words >> first;

        bool headerless = first == "VRTX" || first == "PVRTX";
        bool read = false;
        if (first == "GOCAD") {
            m_colour = white;
            if (m_fileGroup == -1) {
                m_fileGroup = builder->newGroup();
                builder->setName(getBasename(m_fileName), true);
            }
            std::string type;
            words >> type;
            m_objectType = type;
            if (type == "HomogeneousGroup")
                read = readGroupHeader(lines, hook);
            else if (type == "TSurf")
                read = readTSurf(lines, builder, hook, nullptr);
            else if (type == "VSet")
                read = readVSet(lines, builder, hook, nullptr);
            else if (type == "PLine")
                read = readPLine(lines, builder, hook, nullptr);
            else if (type == "GShapeBundle")
                read = readGShape(lines, builder, hook, nullptr);
            else if (type == "TSolid")
                read = readTSolid(lines, builder, hook, nullptr);
            else if (type == "Well")
                read = readWell(lines, builder, hook, nullptr);
            else if (type == "Voxet")
                builder->addToErrorString("Importing Voxet's is not currently supported");
            else
                headerless = type == "VRTX" || type == "PVRTX";
        }
        if (headerless && !m_stopped) {
            m_objectName = getBasename(m_fileName);
            read = readTSurf(lines, builder, hook, &line);
        }
        // A cancellation inside an object ends the whole read.
        if (m_stopped)
            return stop(lines, builder);
        if (read)
            result = true;
    }
    builder->finishObj();
    if (m_cut) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_cutLine,
            "the file ends inside an object or a record, which was not read to its end; the file may have been "
            "cut."));
    } else if (!result) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no Gocad object."));
    }
    return result;
}

// Header blocks

bool impGocadReader::readGroupHeader(impLineReader& lines, CancelHook* hook)
{
    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        if (next == EndOfInput || lines.line() == "}")
            return true;
    }
}

bool impGocadReader::readObjectHeader(impLineReader& lines, CancelHook* hook)
{
    m_objectName.clear();
    bool colourSeen = false;
    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        // Ten empty lines close the block as "}" would; the end of the file
        // leaves no object to read.
        if (next == EndOfInput)
            return loop.emptyLines >= maxEmptyLines;
        const std::string& line = lines.line();
        if (line == "}")
            return true;
        if (line.size() >= 6 && startsWith(line, "name")) {
            m_objectName = line.substr(5);
        } else if (line.size() >= 14 && startsWith(line, "*solid*color:")) {
            m_colour = colourFrom(line, 13);
            colourSeen = true;
        } else if (!colourSeen && line.size() >= 14 && startsWith(line, "*atoms*color:")) {
            m_colour = colourFrom(line, 13);
        } else if (line.size() >= 13 && startsWith(line, "*line*color:")) {
            m_colour = colourFrom(line, 12);
            colourSeen = true;
        }
    }
}

bool impGocadReader::parseHeaderLine(const std::string& line, std::vector<std::string>& pieces)
{
    if (pieces.empty() || line.empty() || line[0] != '*')
        return false;
    std::size_t piece = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '*' || c == ':') {
            if (++piece >= pieces.size())
                break;
        } else {
            pieces[piece] += c;
        }
    }
    return true;
}

void impGocadReader::read_coordinates_and_z_policy(impLineReader& lines, impGeoBuilder* builder)
{
    int blankLines = 0;
    for (;;) {
        if (lines.readLine() != impLineReader::Line)
            return;
        const std::string& line = lines.line();
        std::istringstream words = wordsOf(line);
        std::string first;
        words >> first;
        if (first == "AXIS_UNIT") {
            std::string xWord, yWord, zWord;
            words >> xWord >> yWord >> zWord;
            const int xCode = unitCode(xWord, false);
            if (xCode != -1) {
                builder->setXUnits(xCode);
                builder->setYUnits(xCode);
                m_units.setXYUnits(xCode);
            }
            const int yCode = unitCode(yWord, false);
            if (yCode != -1) {
                builder->setYUnits(yCode);
                m_units.setYUnits(yCode);
            }
            const int zCode = unitCode(zWord, true);
            if (zCode != -1) {
                builder->setZUnits(zCode);
                m_units.setZUnits(zCode);
            }
        } else if (first == "ZPOSITIVE") {
            std::string direction;
            words >> direction;
            const int policy = direction == "Elevation" ? rkUnits::ELEVATION
                : direction == "Depth"                  ? rkUnits::DEPTH
                                                        : -1;
            if (policy != -1) {
                builder->setZPolicy(policy);
                m_units.setZDirection(policy);
            }
        } else if (first == "END") {
            return;
        } else if (first.empty()) {
            if (++blankLines >= maxEmptyLines)
                return;
        } else if (line == "END_ORIGINAL_COORDINATE_SYSTEM") {
            return;
        }
    }
}

// Properties

bool impGocadReader::declareProperties(const std::string& keyword, std::istringstream& words,
    Properties& properties, impGeoBuilder* builder, bool keepNames)
{
    if (keyword == "PROPERTIES") {
        std::string previous;
        std::string word;
        bool first = true;
        while (words >> word) {
            // A repeated word ends the list.
            if (!first && word == previous)
                break;
            first = false;
            previous = word;
            impAttribute entry;
            entry.type = "double";
            entry.typeId = builder->setAttribute(word.c_str(), 0.0);
            entry.width = 1;
            if (keepNames)
                entry.name = word;
            properties.entries.push_back(entry);
        }
        properties.has = !properties.entries.empty();
        return true;
    }
    if (keyword == "PROP_LEGAL_RANGES")
        return true;
    if (keyword == "ESIZES") {
        for (impAttribute& entry : properties.entries) {
            int count = 0;
            if (!(words >> count))
                break;
            entry.width = count;
        }
        return true;
    }
    if (keyword == "NO_DATA_VALUES") {
        for (impAttribute& entry : properties.entries) {
            std::string word;
            if (!(words >> word))
                break;
            entry.value = word;
        }
        return true;
    }
    return false;
}

void impGocadReader::addPropertyValues(
    std::istringstream& words, const Properties& properties, impGeoBuilder* builder, bool singlePrecision)
{
    if (!properties.has)
        return;
    std::string word;
    for (const impAttribute& entry : properties.entries) {
        if (entry.width == 1) {
            if (!(words >> word))
                return;
            if (entry.typeId == -1 || (!entry.value.empty() && entry.value == word))
                continue;
            const double value = leadingNumber(word);
            if (singlePrecision && std::fabs(value) <= FLT_MAX) {
                const float single = static_cast<float>(value);
                if (single == -1e30f)
                    continue;
                builder->addVertexAttribute(entry.typeId, static_cast<double>(single));
            } else {
                builder->addVertexAttribute(entry.typeId, value);
            }
        } else {
            // Values of several elements are passed over; the words run out
            // long before an absurd count would.
            for (int i = 0; i < entry.width; ++i)
                if (!(words >> word))
                    return;
        }
    }
}

double impGocadReader::azimuthDegrees(double dx, double dy)
{
    if (dx == 0.0)
        return dy > 0.0 ? 0.0 : 180.0;
    if (dy == 0.0)
        return dx > 0.0 ? 90.0 : 270.0;
    const double a = std::atan(dy / dx) * GDF_RADIANStoDEGREES;
    return dx > 0.0 ? 90.0 - a : 270.0 - a;
}
