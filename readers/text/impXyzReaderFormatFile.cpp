// The readings of impXyzReader that follow a Landmark layout (LMFormat): one
// point a line in fixed character columns, or one deviated well whose
// stations carry measured depth, deviation and azimuth. readWithCancel has
// begun and named the file's group and handed the null value to the builder;
// it finishes the last object after the reading.
//
// Columns are counted from 1, both ends included, in the bytes of the line
// as UTF-8. A field beyond the end of a short line reads as empty, and an
// empty number field as 0, so a short line is still a data line. A field
// that holds text which is no number is another matter: such a line is
// skipped, and the skipped lines are reported once, with their count and the
// first of them, in the builder's error string.
#include "readers/text/impXyzReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"

#include <QColor>
#include <QTextStream>

#include <cfloat>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

// "No value" for dip and dip azimuth.
constexpr double noValue = FLT_MAX;

std::string field(const std::string& line, const LMFormat::Column& column)
{
    std::string text;
    rkStrUtils::getString(line, column.start, column.end, text);
    return text;
}

std::string strippedField(const std::string& line, const LMFormat::Column& column)
{
    std::string text = field(line, column);
    rkStrUtils::stripWhiteSpace(text);
    return text;
}

// The number a text spells, in the C locale; an empty or blank text is 0.
// False for a text that holds anything else.
bool numberOf(const std::string& text, double& value)
{
    std::string stripped = text;
    rkStrUtils::stripWhiteSpace(stripped);
    value = 0.0;
    if (stripped.empty())
        return true;
    std::istringstream in(stripped);
    in.imbue(std::locale::classic());
    double read = 0.0;
    char rest = 0;
    if (!(in >> read) || (in >> rest))
        return false;
    value = read;
    return true;
}

// An AutoCAD colour index as a packed colour; indices above 256 wrap.
int colourOfIndex(int index)
{
    if (index > 256)
        index %= 256;
    return int(rkUtils::AcadToColorRef(index));
}

// Lines skipped for one reason: how many, and the first.
struct Skipped
{
    int count = 0;
    int first = 0;

    void add(int line)
    {
        if (count++ == 0)
            first = line;
    }
};

// The builder attribute indices of one reading; the reader keeps them.
struct Declared
{
    int& type;
    int& dipAzimuth;
    int& dip;
    int& colour;
    int& name;
    int& horizon;
};

void declareAttributes(const LMFormat& format, impGeoBuilder& builder, Declared declared)
{
    if (format.dip.used)
        declared.dip = builder.setAttribute("Dip", 0.0);
    if (format.azimuth.used)
        declared.dipAzimuth = builder.setAttribute("Dip_Azimuth", 0.0);
    if (format.colour.used)
        declared.colour = builder.setAttribute("Colour", QColor());
    if (format.name.used)
        declared.name = builder.setAttribute("Name", "");
    if (format.horizon.used)
        declared.horizon = builder.setAttribute("Horizon", "");
    if (format.textBoundaryCode.used)
        declared.type = builder.setAttribute("Type", "");
}

// The attribute records of the layout, for the vertex just added. With
// `nullTest`, a text equal to the null value adds nothing; without it, an
// empty text adds nothing.
void addRecordAttributes(const std::string& line, const LMFormat& format, impGeoBuilder& builder, bool nullTest)
{
    for (const impAttribute& record : format.attributes) {
        if (record.start <= 0 || record.start >= record.end || record.value.empty())
            continue;
        std::string text;
        rkStrUtils::getString(line, record.start, record.end, text);
        if (nullTest ? builder.nullValue(text) : text.empty())
            continue;
        if (record.type == "double") {
            const int index = builder.setAttribute(record.value.c_str(), 0.0);
            builder.addVertexAttribute(index, std::atof(text.c_str()));
        } else if (record.type == "int") {
            const int index = builder.setAttribute(record.value.c_str(), 0);
            builder.addVertexAttribute(index, std::atoi(text.c_str()));
        } else if (record.type == "string") {
            rkStrUtils::stripWhiteSpace(text);
            const int index = builder.setAttribute(record.value.c_str(), "");
            builder.addVertexAttribute(index, text);
        }
    }
}

} // namespace

bool impXyzReader::readWithFormatFile(QTextStream& stream, const LMFormat& format, const impOptions& options,
    int group, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    if (!format.x.used && !format.y.used && !format.z1.used) {
        std::cerr << "Only files with x, y and/or z value can be loaded" << std::endl;
        builder->addToErrorString(impReaderFrame::fileMessage(
            m_fileName, "the format file gives no x, y or z columns; nothing was read."));
        return false;
    }
    for (int z = 2; z <= 8; ++z)
        if (format.zColumn(z)->used) {
            std::cerr << "Ascii import only handles one z column, other z columns will not be loaded"
                      << std::endl;
            break;
        }
    declareAttributes(format, *builder,
        {m_typeIndex, m_dipAzimuthIndex, m_dipIndex, m_colourIndex, m_nameIndex, m_horizonIndex});

    bool newObjectFlag = true;
    int colour = 1;
    int lastColour = 1;
    std::string name, lastName, lineId, lastLineId, horizon, lastHorizon, type;
    std::string objectName, lastObjectName;
    int nameCounter = 1;
    int emptyLines = 0;
    int lineNumber = 0;
    Skipped withoutNumbers;
    impReadProgress progress(hook, m_fileLength);

    bool result = true;
    for (;;) {
        if (!progress.step(stream)) {
            result = false;
            break;
        }
        const QString read = stream.readLine();
        if (read.isNull())
            break;
        ++lineNumber;
        const std::string line = read.toStdString();

        if (line.empty()) {
            if (++emptyLines >= 100)
                break;
            if (!format.lineBreak) {
                newObjectFlag = true;
                continue;
            }
        } else {
            emptyLines = 0;
            if (line[0] == '#') {
                newObjectFlag = true;
                continue;
            }
        }

        // A data line.
        std::string zText = "0.0";
        double x = 0.0, y = 0.0, z = 0.0;
        double dip = noValue, dipAzimuth = noValue;
        bool numbers = true;
        if (format.dip.used) {
            const std::string text = field(line, format.dip);
            if (!builder->nullValue(text))
                numbers = numberOf(text, dip) && numbers;
        }
        if (format.azimuth.used) {
            const std::string text = field(line, format.azimuth);
            if (!builder->nullValue(text))
                numbers = numberOf(text, dipAzimuth) && numbers;
        }
        if (format.colour.used)
            colour = rkStrUtils::getInt(line, format.colour.start, format.colour.end);
        if (format.lineId.used)
            lineId = strippedField(line, format.lineId);
        if (format.name.used)
            name = strippedField(line, format.name);
        if (format.horizon.used)
            horizon = strippedField(line, format.horizon);
        if (format.textBoundaryCode.used)
            type = strippedField(line, format.textBoundaryCode);
        if (format.x.used)
            numbers = numberOf(field(line, format.x), x) && numbers;
        if (format.y.used)
            numbers = numberOf(field(line, format.y), y) && numbers;
        if (format.z1.used)
            zText = field(line, format.z1);
        const bool nullZ = builder->nullValue(zText);
        if (!nullZ)
            numbers = numberOf(zText, z) && numbers;
        if (!numbers) {
            withoutNumbers.add(lineNumber);
            continue;
        }

        // The object key: the name, and outside well reads also the line
        // identifier and the horizon.
        const bool keyChanged = name != lastName
            || (options.mode != 4 && (lineId != lastLineId || horizon != lastHorizon));
        if (keyChanged) {
            objectName = format.name.used ? name : std::string();
            if (format.lineId.used) {
                if (format.name.used)
                    objectName += "-";
                objectName += lineId;
            }
            if (objectName == lastObjectName) {
                // The same name again: the object before becomes "-1".
                lastObjectName += "-1";
                builder->setName(lastObjectName, true);
                objectName += "-2";
                nameCounter = 3;
            } else {
                if (options.mode != 4)
                    objectName += "-" + std::to_string(nameCounter);
                ++nameCounter;
            }
            lastLineId = lineId;
            lastName = name;
            lastHorizon = horizon;
            newObjectFlag = true;
        }
        if (colour != lastColour && options.mode != 4) {
            newObjectFlag = true;
            lastColour = colour;
        }
        if (nullZ) {
            if (options.mode == 2 || options.mode == 4)
                newObjectFlag = true;
            continue;
        }
        if (newObjectFlag) {
            newObject(options, group, builder);
            if (!objectName.empty()) {
                builder->setName(objectName, true);
                lastObjectName = objectName;
            }
            newObjectFlag = false;
            if (format.colour.used)
                builder->setColour(colourOfIndex(colour));
        }
        builder->pushVertex(x, y, z);

        if (options.mode == 4) {
            if (dipAzimuth != noValue && dipAzimuth >= 0.0 && dipAzimuth <= 360.0)
                builder->addVertexAttribute(m_dipAzimuthIndex, dipAzimuth);
            if (dip != noValue)
                builder->addVertexAttribute(m_dipIndex, dip);
            if (!type.empty())
                builder->addVertexAttribute(m_typeIndex, type);
            if (!name.empty())
                builder->addVertexAttribute(m_nameIndex, name);
            if (format.colour.used && colour >= 0)
                builder->addVertexAttribute(m_colourIndex, colourOfIndex(colour));
        }
        addRecordAttributes(line, format, *builder, true);
    }

    if (withoutNumbers.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, withoutNumbers.first,
            std::to_string(withoutNumbers.count)
                + " line(s) hold text that is no number in a number column of the format file and were "
                  "skipped (this is the first)."));
    return result;
}

bool impXyzReader::readDeviatedWellWithFormatFile(QTextStream& stream, const LMFormat& format,
    const impOptions& options, int group, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    std::cerr << "impXyzReader::readDeviatedWellWithFormatFile" << std::endl;
    // Depths, deviations and azimuths are turned into positions here, in
    // metres below the top.
    builder->setXUnits(1);
    builder->setYUnits(1);
    builder->setZUnits(1);
    builder->setZPolicy(128);
    declareAttributes(format, *builder,
        {m_typeIndex, m_dipAzimuthIndex, m_dipIndex, m_colourIndex, m_nameIndex, m_horizonIndex});

    double posX = m_vertex.x, posY = m_vertex.y, posZ = m_vertex.z;
    double previousInterval = 0.0, previousDeviation = 0.0, previousAzimuth = 0.0;
    double previousDepth = 0.0;
    bool firstLine = true;
    bool newWell = true;
    bool atOrigin = true;
    int emptyLines = 0;
    int lineNumber = 0;
    Skipped withoutNumbers;
    impReadProgress progress(hook, m_fileLength);

    // A station column: false for a null value (the line adds nothing);
    // `numeric` turns false for text that is no number.
    auto station = [&](const std::string& line, const LMFormat::Column& column, double& value, bool& numeric) {
        value = 0.0;
        if (!column.used)
            return true;
        const std::string text = field(line, column);
        if (builder->nullValue(text))
            return false;
        numeric = numberOf(text, value) && numeric;
        return true;
    };

    bool result = true;
    for (;;) {
        if (!progress.step(stream)) {
            result = false;
            break;
        }
        const QString read = stream.readLine();
        if (read.isNull())
            break;
        ++lineNumber;
        const std::string line = read.toStdString();

        if (line.empty()) {
            if (++emptyLines >= 10)
                break;
            if (!format.lineBreak)
                continue;
        } else {
            emptyLines = 0;
            if (line[0] == '#')
                continue;
        }

        double depth = 0.0, deviation = 0.0, azimuth = 0.0;
        bool numeric = true;
        if (!station(line, format.wellDepth, depth, numeric) || !station(line, format.wellDeviation, deviation, numeric)
            || !station(line, format.wellDirection, azimuth, numeric))
            continue;
        if (!numeric) {
            withoutNumbers.add(lineNumber);
            continue;
        }

        double vx = 0.0, vy = 0.0, vz = 0.0;
        if (firstLine && deviation > 360.0 && azimuth > 360.0) {
            // The well's top: x, y and z as the first three words.
            firstLine = false;
            std::istringstream words(line);
            std::string tx, ty, tz;
            words >> tx >> ty >> tz;
            double x = 0.0, y = 0.0, z = 0.0;
            // A top without a position (a null value among the three) adds
            // nothing: the well starts at the origin.
            if (builder->nullValue(tx) || builder->nullValue(ty) || builder->nullValue(tz))
                continue;
            if (tz.empty() || !numberOf(tx, x) || !numberOf(ty, y) || !numberOf(tz, z)) {
                withoutNumbers.add(lineNumber);
                continue;
            }
            m_units.convert(x, y, z);
            posX = vx = x;
            posY = vy = y;
            posZ = vz = z;
            atOrigin = false;
        } else {
            firstLine = false;
            depth = m_units.convertZ(depth);
            if (depth < previousDepth)
                continue;
            double interval = depth - previousDepth;
            previousDepth = depth;
            const double thisInterval = interval, thisDeviation = deviation, thisAzimuth = azimuth;
            rkUtils::convertToXyz(previousInterval, previousDeviation, previousAzimuth, interval, deviation,
                azimuth, options.wellCurveConvention);
            previousInterval = thisInterval;
            previousDeviation = thisDeviation;
            previousAzimuth = thisAzimuth;
            posX = vx = posX + interval;
            posY = vy = posY + deviation;
            posZ = vz = posZ + azimuth;
        }

        if (newWell) {
            newObject(options, group, builder);
            newWell = false;
            if (atOrigin)
                builder->pushVertex(0.0, 0.0, 0.0);
        }
        builder->pushVertex(vx, vy, vz);

        if (format.dip.used) {
            const std::string text = field(line, format.dip);
            const double dip = rkStrUtils::getFloat(line, format.dip.start, format.dip.end);
            if (!builder->nullValue(text) && dip != noValue)
                builder->addVertexAttribute(m_dipIndex, dip);
        }
        if (format.azimuth.used) {
            const std::string text = field(line, format.azimuth);
            const double dipAzimuth = rkStrUtils::getFloat(line, format.azimuth.start, format.azimuth.end);
            if (!builder->nullValue(text) && dipAzimuth != noValue && dipAzimuth >= 0.0 && dipAzimuth <= 360.0)
                builder->addVertexAttribute(m_dipAzimuthIndex, dipAzimuth);
        }
        int colour = -1;
        if (format.colour.used && !strippedField(line, format.colour).empty())
            colour = rkStrUtils::getInt(line, format.colour.start, format.colour.end);
        const std::string horizon = format.horizon.used ? strippedField(line, format.horizon) : std::string();
        const std::string type
            = format.textBoundaryCode.used ? strippedField(line, format.textBoundaryCode) : std::string();
        if (!type.empty())
            builder->addVertexAttribute(m_typeIndex, type);
        if (!horizon.empty())
            builder->addVertexAttribute(m_horizonIndex, horizon);
        if (colour >= 0)
            builder->addVertexAttribute(m_colourIndex, colourOfIndex(colour));
        addRecordAttributes(line, format, *builder, false);
    }

    if (withoutNumbers.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, withoutNumbers.first,
            std::to_string(withoutNumbers.count)
                + " line(s) hold text that is no number in a number column of the format file and were "
                  "skipped (this is the first)."));
    return result;
}
