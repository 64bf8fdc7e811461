#include "readers/interpretation/LMFormat.h"

#include "base/core/rkStrUtils.h"

#include <QSettings>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The white-space-separated words of a keyword line, taken one after another.
class Words
{
public:
    explicit Words(const std::string& line)
    {
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && isBlank(line[at]))
                ++at;
            const std::size_t start = at;
            while (at < line.size() && !isBlank(line[at]))
                ++at;
            if (at > start)
                m_words.push_back(line.substr(start, at - start));
        }
    }

    bool more() const { return m_next < m_words.size(); }
    // The next word; empty when the words have run out.
    std::string take() { return more() ? m_words[m_next++] : std::string(); }

    // Reads the next word as a decimal integer into value. A word that holds
    // no number is used up and leaves value as it was; with no word left
    // nothing happens. True when value was set.
    bool takeInt(int& value)
    {
        if (!more())
            return false;
        const std::string word = take();
        errno = 0;
        char* end = nullptr;
        const long number = std::strtol(word.c_str(), &end, 10);
        if (end == word.c_str() || errno == ERANGE || number > INT_MAX || number < INT_MIN)
            return false;
        value = static_cast<int>(number);
        return true;
    }

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

void place(LMFormat::Column& column, int start, int end, int precision = 0)
{
    column.used = true;
    column.start = start;
    column.end = end;
    column.precision = precision;
}

// "start end [precision]".
void readStartEndPrecision(LMFormat::Column& column, Words& words)
{
    column.used = true;
    words.takeInt(column.start);
    words.takeInt(column.end);
    if (words.more())
        words.takeInt(column.precision);
}

// "start end".
void readStartEnd(LMFormat::Column& column, Words& words)
{
    column.used = true;
    words.takeInt(column.start);
    words.takeInt(column.end);
}

// "start [end]", the end defaulting to the start.
void readStartOptionalEnd(LMFormat::Column& column, Words& words)
{
    column.used = true;
    words.takeInt(column.start);
    if (words.more())
        words.takeInt(column.end);
    else
        column.end = column.start;
}

void writeColumn(std::ostream& out, const char* keyword, const LMFormat::Column& column, bool withPrecision)
{
    out << keyword << '\t' << column.start << '\t' << column.end;
    if (withPrecision)
        out << '\t' << column.precision;
    out << '\n';
}

void writeIfUsed(std::ostream& out, const char* keyword, const LMFormat::Column& column, bool withPrecision)
{
    if (column.used)
        writeColumn(out, keyword, column, withPrecision);
}

impAttribute attributeFromColumn(
    const LMFormat::Column& column, const char* value, const char* type, int typeId, int precision, int add)
{
    impAttribute attribute;
    attribute.value = value;
    attribute.type = type;
    attribute.typeId = typeId;
    attribute.start = column.start;
    attribute.end = column.end;
    attribute.precision = precision;
    attribute.addAs = static_cast<impAttribute::AddAsType>(add);
    return attribute;
}

// 1-based inclusive positions to a 0-based offset and a length.
void toOffsetAndLength(LMFormat::Column& column)
{
    const int offset = column.start - 1;
    column.end = column.end - column.start + 1;
    column.start = offset;
}

} // namespace

LMFormat::LMFormat()
{
    setDefaultFaultFormat();
}

LMFormat::~LMFormat() = default;

void LMFormat::readSettings(const std::string&)
{
    QSettings settings;
}

void LMFormat::writeSettings(const std::string&)
{
    QSettings settings;
}

LMFormat::Column* LMFormat::zColumn(int number)
{
    Column* columns[] = {&z1, &z2, &z3, &z4, &z5, &z6, &z7, &z8};
    return number >= 1 && number <= 8 ? columns[number - 1] : nullptr;
}

const LMFormat::Column* LMFormat::zColumn(int number) const
{
    return const_cast<LMFormat*>(this)->zColumn(number);
}

void LMFormat::switchOffKeywordColumns()
{
    for (Column* column : {&lineId, &shotpoint, &line, &trace, &x, &y, &z1, &z2, &z3, &z4, &z5, &z6, &z7, &z8,
             &faultFlag, &name, &faultType, &colour, &pType, &dip, &azimuth, &horizon, &numBoundaryCode,
             &textBoundaryCode, &wellDepth, &wellDeviation, &wellDirection, &wellName, &wellLength})
        column->used = false;
    lineBreak = false;
}

void LMFormat::applyFaultPositions()
{
    place(x, 1, 12, 3);
    place(y, 13, 24, 3);
    place(z1, 25, 36, 3);
    place(colour, 37, 39);
    place(faultType, 40, 41);
    place(pType, 42, 43);
    place(name, 44, 93);
}

// Format files

bool LMFormat::setFormatFile(std::istream& in)
{
    for (Column* column :
        {&lineId, &shotpoint, &line, &trace, &x, &y, &z1, &z2, &z3, &z4, &z5, &z6, &z7, &z8, &faultFlag,
            &name, &faultType, &pType, &colour, &srcId, &dip, &azimuth, &horizon, &numBoundaryCode,
            &textBoundaryCode, &wellDepth, &wellDeviation, &wellDirection, &wellName, &wellLength})
        column->used = false;
    lineBreak = false;
    is2D = true;
    attributes.clear();
    wellDepth.precision = 2;
    wellDeviation.precision = 2;
    wellDirection.precision = 2;
    wellLength.precision = 2;

    char buffer[formatLineBuffer];
    for (;;) {
        rkStrUtils::getLine(in, buffer, formatLineBuffer);
        const std::string text(buffer);
        if (text.empty())
            break;
        if (in.fail() && !in.eof())
            std::cerr << "Format file line longer than " << formatLineBuffer - 1
                      << " characters; reading stopped after it." << std::endl;
        readKeywordLine(text);
        Words words(text);
        if (in.eof() || !words.more())
            break;
    }

    if (lineId.used || shotpoint.used)
        is2D = true;
    if (line.used || trace.used)
        is2D = false;
    setMinMax();
    return true;
}

void LMFormat::readKeywordLine(const std::string& text)
{
    Words words(text);
    const std::string keyword = words.take();
    if (keyword.empty())
        return;

    if (keyword == "FLTTYP" || keyword == "FAULT_TYPE") {
        readStartOptionalEnd(faultType, words);
    } else if (keyword == "PTYPE" || keyword == "FAULT_PTYPE") {
        readStartOptionalEnd(pType, words);
    } else if (keyword == "FLTNAM" || keyword == "FAULT_NAME" || keyword == "NAME") {
        readStartEnd(name, words);
    } else if (keyword == "LINEID" || keyword == "FAULT_LINEID") {
        readStartOptionalEnd(lineId, words);
    } else if (keyword == "LINE" || keyword == "FAULT_LINE") {
        readStartEndPrecision(line, words);
    } else if (keyword == "LINEBREAK") {
        lineBreak = true;
    } else if (keyword == "TRACE" || keyword == "FAULT_TRACE") {
        readStartEndPrecision(trace, words);
    } else if (keyword == "SHOTPT") {
        readStartEndPrecision(shotpoint, words);
    } else if (keyword == "FLTFLG") {
        readStartOptionalEnd(faultFlag, words);
        // A flag is one or a few characters; an end before the start or far
        // beyond any line is taken for a slip and the flag kept to one column.
        if (faultFlag.end < faultFlag.start || faultFlag.end > 256)
            faultFlag.end = faultFlag.start;
    } else if (keyword == "COLOR" || keyword == "FAULT_COLOR" || keyword == "COLOUR"
        || keyword == "FAULT_COLOUR") {
        readStartOptionalEnd(colour, words);
    } else if (keyword == "X" || keyword == "FAULT_X") {
        readStartEndPrecision(x, words);
    } else if (keyword == "Y" || keyword == "FAULT_Y") {
        readStartEndPrecision(y, words);
    } else if (keyword == "Z1" || keyword == "Z" || keyword == "FAULT_Z") {
        readStartEndPrecision(z1, words);
    } else if (keyword.size() == 2 && keyword[0] == 'Z' && keyword[1] >= '2' && keyword[1] <= '8') {
        readStartEndPrecision(*zColumn(keyword[1] - '0'), words);
    } else if (keyword == "DIP") {
        dip.precision = 0;
        readStartEndPrecision(dip, words);
    } else if (keyword == "AZIMUTH") {
        azimuth.precision = 0;
        readStartEndPrecision(azimuth, words);
    } else if (keyword == "HORIZON") {
        readStartEnd(horizon, words);
    } else if (keyword == "TEXT_BOUNDARY_CODE" || keyword == "TYPE") {
        readStartEnd(textBoundaryCode, words);
    } else if (keyword == "NUM_BOUNDARY_CODE") {
        readStartEnd(numBoundaryCode, words);
    } else if (keyword == "WELL_DEPTH") {
        readStartEndPrecision(wellDepth, words);
    } else if (keyword == "WELL_DEVIATION") {
        readStartEndPrecision(wellDeviation, words);
    } else if (keyword == "WELL_DIRECTION" || keyword == "WELL_AZIMUTH") {
        readStartEndPrecision(wellDirection, words);
    } else if (keyword == "WELL_NAME") {
        readStartEnd(wellName, words);
    } else if (keyword == "WELL_LENGTH") {
        readStartEndPrecision(wellLength, words);
    } else if (keyword == "ATTRIBUTE") {
        impAttribute attribute;
        if (!words.more())
            return;
        attribute.value = words.take();
        if (!words.more()) {
            std::cerr << "There is an invalid attribute in the format file -" << std::endl
                      << '\t' << text << std::endl;
            return;
        }
        std::string type = words.take();
        std::transform(type.begin(), type.end(), type.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        attribute.type = type;
        words.takeInt(attribute.start);
        words.takeInt(attribute.end);
        if (words.more())
            words.takeInt(attribute.precision);
        if (attribute.end < attribute.start) {
            std::cerr << "invalid attribute read" << std::endl;
            return;
        }
        if (type == "double")
            attribute.typeId = impAttribute::doubleType;
        else if (type == "int")
            attribute.typeId = impAttribute::intType;
        else if (type == "string")
            attribute.typeId = impAttribute::stringType;
        else {
            std::cerr << "invalid attribute read" << std::endl;
            return;
        }
        attributes.push_back(attribute);
    }
}

bool LMFormat::saveFormatFile(std::ostream& out)
{
    writeIfUsed(out, "FAULT_TYPE", faultType, false);
    writeIfUsed(out, "FAULT_PTYPE", pType, false);
    writeIfUsed(out, "NAME", name, false);
    writeIfUsed(out, "FAULT_LINEID", lineId, false);

    writeIfUsed(out, "LINE", line, true);
    if (lineBreak)
        out << "LINEBREAK\n";
    writeIfUsed(out, "TRACE", trace, true);
    writeIfUsed(out, "SHOTPT", shotpoint, true);

    writeIfUsed(out, "FLTFLG", faultFlag, false);
    writeIfUsed(out, "COLOR", colour, false);

    writeIfUsed(out, "X", x, true);
    writeIfUsed(out, "Y", y, true);
    writeIfUsed(out, "Z1", z1, true);
    const char* zKeywords[] = {"Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"};
    for (int k = 2; k <= 8; ++k)
        writeIfUsed(out, zKeywords[k - 2], *zColumn(k), true);

    // Angles are written as whole degrees.
    if (dip.used) {
        dip.precision = 0;
        writeColumn(out, "DIP", dip, true);
    }
    if (azimuth.used) {
        azimuth.precision = 0;
        writeColumn(out, "AZIMUTH", azimuth, true);
    }

    writeIfUsed(out, "HORIZON", horizon, false);
    writeIfUsed(out, "TEXT_BOUNDARY_CODE", textBoundaryCode, false);
    writeIfUsed(out, "NUM_BOUNDARY_CODE", numBoundaryCode, false);
    writeIfUsed(out, "WELL_DEPTH", wellDepth, false);
    writeIfUsed(out, "WELL_DEVIATION", wellDeviation, false);
    writeIfUsed(out, "WELL_DIRECTION", wellDirection, false);
    writeIfUsed(out, "WELL_NAME", wellName, false);
    writeIfUsed(out, "WELL_LENGTH", wellLength, false);

    for (const impAttribute& attribute : attributes) {
        // Converted coordinates are written as their keyword lines, from the
        // positions the coordinate columns kept.
        if (attribute.typeId == impAttribute::zRole)
            writeColumn(out, "Z", z1, true);
        else if (attribute.typeId == impAttribute::yRole)
            writeColumn(out, "Y", y, true);
        else if (attribute.typeId == impAttribute::xRole)
            writeColumn(out, "X", x, true);
        else
            out << "ATTRIBUTE\t" << attribute.value << '\t' << attribute.type << '\t' << attribute.start
                << '\t' << attribute.end << '\t' << attribute.precision << '\n';
    }
    return true;
}

// Built-in layouts

void LMFormat::setDefaultFaultFormat()
{
    switchOffKeywordColumns();
    applyFaultPositions();
    attributes.clear();
    deviated = false;
    srcId = Column();
    digSrc = Column();
    wellDepth.precision = 2;
    wellDeviation.precision = 2;
    wellDirection.precision = 2;
    wellLength.precision = 2;
    maxColumn = 0;
    maxStartColumn = 0;
}

void LMFormat::setR5000FaultFormat()
{
    setDefaultFaultFormat();
    place(x, 1, 12, 3);
    place(y, 13, 24, 3);
    place(z1, 25, 36, 3);
    place(faultType, 40, 41);
    place(pType, 52, 53);
    place(name, 54, 93);
    colour.used = false;
}

void LMFormat::setDefault2DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    is2D = true;
    place(lineId, 1, 30);
    place(shotpoint, 31, 40, 2);
    place(x, 41, 52, 2);
    place(y, 53, 64, 2);
    place(z1, 65, 76, 3);
    place(faultFlag, 80, 80);
    maxColumn = 80;
    maxStartColumn = 65;
}

void LMFormat::setDefault3DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    is2D = false;
    place(line, 21, 30, 2);
    place(trace, 31, 40, 2);
    place(x, 41, 52, 2);
    place(y, 53, 64, 2);
    place(z1, 65, 76, 4);
    place(faultFlag, 77, 80);
    maxColumn = 80;
    maxStartColumn = 65;
}

void LMFormat::setR5000Legacy2DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    is2D = true;
    place(lineId, 1, 30);
    place(shotpoint, 31, 41, 2);
    place(x, 42, 53, 2);
    place(y, 54, 65, 2);
    place(z1, 67, 77, 3);
    place(faultFlag, 80, 81);
    maxColumn = 80;
    maxStartColumn = 65;
}

void LMFormat::setR5000Legacy3DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    is2D = false;
    place(line, 21, 30, 2);
    place(trace, 31, 41, 2);
    place(x, 42, 53, 2);
    place(y, 54, 65, 2);
    place(z1, 67, 77, 4);
    place(faultFlag, 80, 81);
    maxColumn = 80;
    maxStartColumn = 65;
}

void LMFormat::setR5000Default2DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    // The line name of these files stands in the name column.
    is2D = false;
    place(name, 1, 28);
    place(x, 49, 65, 5);
    place(y, 66, 82, 5);
    place(z1, 83, 95, 5);
    maxColumn = 80;
    maxStartColumn = 51;
}

void LMFormat::setR5000Default3DFormat()
{
    switchOffKeywordColumns();
    attributes.clear();
    is2D = false;
    place(line, 1, 8, 2);
    place(trace, 9, 16, 2);
    place(x, 17, 33, 5);
    place(y, 34, 50, 5);
    place(z1, 51, 62, 5);
    maxColumn = 80;
    maxStartColumn = 51;
}

void LMFormat::clear()
{
    for (Column* column : {&x, &y, &z1, &colour, &faultType, &pType, &name, &shotpoint, &lineId, &line,
             &trace, &dip, &azimuth, &horizon, &numBoundaryCode, &textBoundaryCode, &wellDepth,
             &wellDeviation, &wellDirection, &wellName, &wellLength})
        column->used = false;
    lineBreak = false;
    applyFaultPositions();
    for (Column* column : {&x, &y, &z1, &colour, &faultType, &pType, &name})
        column->used = false;
    maxColumn = 93;
    maxStartColumn = 44;
    attributes.clear();
    deviated = false;
    wellDepth.precision = 2;
    wellDeviation.precision = 2;
    wellDirection.precision = 2;
}

void LMFormat::setMinMax()
{
    maxColumn = 0;
    maxStartColumn = 0;
    for (const Column* column : {&x, &y, &z1, &z2, &z3, &z4, &z5, &z6, &z7, &z8, &shotpoint, &line, &trace}) {
        if (!column->used)
            continue;
        maxStartColumn = std::max(maxStartColumn, column->start);
        maxColumn = std::max(maxColumn, column->end);
    }
    for (const Column* column :
        {&faultFlag, &lineId, &colour, &faultType, &pType, &name, &dip, &azimuth, &horizon, &numBoundaryCode,
            &textBoundaryCode, &wellDeviation, &wellDirection, &wellDepth, &wellName, &wellLength}) {
        if (column->used)
            maxColumn = std::max(maxColumn, column->end);
    }
    for (const impAttribute& attribute : attributes)
        maxColumn = std::max(maxColumn, attribute.end);
}

bool LMFormat::attributeExists(const std::string& value) const
{
    return std::any_of(attributes.begin(), attributes.end(),
        [&](const impAttribute& attribute) { return attribute.value == value; });
}

// Conversions

void LMFormat::convertToNewFormat()
{
    deviated = false;

    struct Conversion
    {
        const Column* column;
        const char* value;
        const char* type;
        int typeId;
        // -1: the column's own precision.
        int precision;
        int add;
    };
    const Conversion conversions[] = {
        {&name, "Name", "string", impAttribute::noRole, 2, 0},
        {&lineId, "Id", "int", impAttribute::noRole, 2, 0},
        {&colour, "Colour", "int", impAttribute::noRole, 2, 2},
        {&x, "X", "double", impAttribute::xRole, -1, 0},
        {&y, "Y", "double", impAttribute::yRole, -1, 0},
        {&z1, "Z", "double", impAttribute::zRole, -1, 0},
        {&dip, "Dip", "double", impAttribute::noRole, -1, 1},
        {&azimuth, "Dip_Azimuth", "double", impAttribute::noRole, -1, 1},
        {&horizon, "Horizon", "string", impAttribute::noRole, 2, 2},
        {&textBoundaryCode, "Type", "string", impAttribute::noRole, 2, 0},
        {&wellDeviation, "Well_deviation", "double", impAttribute::wellDeviationRole, -1, 0},
        {&wellDirection, "Well_direction", "double", impAttribute::wellDirectionRole, -1, 0},
        {&wellDepth, "Well_depth", "double", impAttribute::wellDepthRole, -1, 0},
        {&wellName, "Well_name", "double", impAttribute::wellNameRole, 2, 0},
        {&wellLength, "Well_length", "double", impAttribute::wellLengthRole, -1, 0},
    };
    for (const Conversion& conversion : conversions) {
        if (!conversion.column->used || attributeExists(conversion.value))
            continue;
        const int precision = conversion.precision < 0 ? conversion.column->precision : conversion.precision;
        attributes.push_back(attributeFromColumn(*conversion.column, conversion.value, conversion.type,
            conversion.typeId, precision, conversion.add));
    }
    std::stable_sort(attributes.begin(), attributes.end(),
        [](const impAttribute& a, const impAttribute& b) { return a.start < b.start; });

    // The positions stay, so that saving writes the converted coordinates
    // from them.
    for (Column* column : {&x, &y, &z1, &colour, &faultType, &pType, &name, &shotpoint, &lineId, &line,
             &trace, &dip, &azimuth, &horizon, &numBoundaryCode, &textBoundaryCode, &wellDepth,
             &wellDeviation, &wellDirection, &wellName, &wellLength})
        column->used = false;
    lineBreak = false;
}

void LMFormat::updateAttributesFromKeywords()
{
    if (colour.used)
        attributes.push_back(attributeFromColumn(colour, "Colour", "int", impAttribute::intType, 0, 0));
    if (dip.used)
        attributes.push_back(attributeFromColumn(dip, "Dip", "double", impAttribute::doubleType, 2, 0));
    if (azimuth.used) {
        maxColumn = std::max(maxColumn, azimuth.end);
        attributes.push_back(
            attributeFromColumn(azimuth, "Dip_Azimuth", "double", impAttribute::doubleType, 2, 0));
    }
    if (horizon.used)
        attributes.push_back(
            attributeFromColumn(horizon, "Horizon", "string", impAttribute::stringType, 0, 0));
    if (textBoundaryCode.used)
        attributes.push_back(
            attributeFromColumn(textBoundaryCode, "Type", "string", impAttribute::stringType, 0, 0));
}

void LMFormat::convertToCString()
{
    for (Column* column : {&lineId, &shotpoint, &line, &trace, &x, &y, &z2, &z3, &z4, &z5, &z6, &z7, &z8,
             &faultFlag, &name, &faultType, &colour, &pType, &dip, &azimuth, &horizon, &numBoundaryCode,
             &textBoundaryCode, &wellDepth, &wellDeviation, &wellDirection, &wellName, &wellLength})
        toOffsetAndLength(*column);
    // z1 is widened by one character to the left.
    const int offset = z1.start - 2;
    z1.end = z1.end - z1.start + 2;
    z1.start = offset;
    for (impAttribute& attribute : attributes) {
        if (attribute.start > 0)
            attribute.start -= 1;
        attribute.end -= attribute.start;
    }
}
