// The well reading of impLandmarkReader: well, location, path, survey, pick,
// dipmeter and fault-cut records, the placing of held picks and the header
// check of well files.

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"
#include "readers/interpretation/impLandmarkReader.h"
#include "readers/text/impLineReader.h"
#include "readers/text/impTextFields.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Well lines pass through a buffer of this size.
constexpr std::size_t wellLineBuffer = 1056;
constexpr int maxEmptyLines = 10;

std::string text(const std::string& line, int first, int last)
{
    std::string field;
    rkStrUtils::getStringFromChar(line.c_str(), first, last, field);
    rkStrUtils::stripWhiteSpace(field);
    return field;
}

double number(const std::string& line, int first, int last)
{
    return rkStrUtils::getDoubleFromChar(line.c_str(), first, last);
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool given(double value)
{
    return value != impVertex::notGiven;
}

} // namespace

bool impLandmarkReader::readLandmarkWellFormat(
    impLineReader& stream, const impOptions& options, int object, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;

    builder->setXUnits(1);
    builder->setYUnits(1);
    builder->setZUnits(1);
    builder->setZPolicy(rkUnits::DEPTH);
    m_typeAttribute = builder->setAttribute("Type", "type");
    m_dipAttribute = builder->setAttribute("Dip", 0.0);
    m_dipAzimuthAttribute = builder->setAttribute("Dip_Azimuth", 0.0);
    m_colourAttribute = builder->setAttribute("Colour", QColor());
    m_horizonAttribute = builder->setAttribute("Horizon", "Horizon");
    m_interpreterAttribute = builder->setAttribute("Interpreter", "Interpreter");
    m_confidenceAttribute = builder->setAttribute("Confidence", "Confidence");
    m_confidenceNumberAttribute = builder->setAttribute("Confidence_Number", "Confidence_Number");

    int well = -1;
    std::string wellId;
    std::string wellKey;
    gdfVertex top;
    gdfVertex reference;
    double elevationOffset = 0.0;
    double lastDepth = 0.0;
    double previousStep = 0.0;
    double previousInclination = 0.0;
    double previousAzimuth = 0.0;
    double verticalDepth = 0.0;
    std::vector<impVertex> picks;
    bool pathOrSurvey = false;
    bool pathRead = false;
    bool surveyRead = false;
    bool freePoints = false;
    std::string pickName, pickInterpreter, pickConfidence, pickType;

    const auto flushPicks = [&] {
        if (freePoints) {
            addStoredPickArray(builder, picks);
        } else {
            addStoredArray(builder, picks, pathOrSurvey, verticalDepth, top);
            freePoints = false;
        }
    };

    int emptyLines = 0;
    int lineCounter = 0;
    for (;;) {
        if (++lineCounter >= 100) {
            lineCounter = 0;
            if (hook != nullptr) {
                if (hook->isCancelled())
                    return false;
                if (m_fileLength > 0)
                    hook->progress(static_cast<double>(stream.position()) * 100.0 / m_fileLength);
            }
        }
        const LineStatus status = takeLine(stream, wellLineBuffer, builder);
        if (status == BadLine)
            return false;
        if (status == NoMoreLines)
            break;
        const std::string& line = stream.line();
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines)
                break;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '#')
            continue;

        const std::vector<std::string> words = wordsOf(line);
        const std::string keyword = words.empty() ? std::string() : words[0];
        if (!stream.lineEnded()) {
            // The last line of a file without a line end: a record that is
            // no record of a well file, or the header of a well that never
            // gets its position, is what is left of a cut record.
            // The columns of each record's fields: a file that ends inside
            // one of them cut the field.
            struct Fields
            {
                const char* keyword;
                std::vector<std::pair<int, int>> columns;
            };
            static const Fields known[] = {{"WELL", {}}, {"3WELL", {}}, {"4WELL", {{9, 20}, {22, 33}}},
                {"PLG1", {}}, {"PLG2", {}}, {"PLG4", {{19, 31}, {32, 44}, {45, 57}, {58, 70}}},
                {"DSV1", {{11, 36}}}, {"DSV2", {}}, {"DSV7", {{6, 18}, {19, 31}, {32, 44}}},
                {"PICK", {{6, 45}, {47, 51}, {72, 73}, {86, 125}}},
                {"2PICK", {{21, 32}, {71, 81}, {84, 95}, {97, 108}, {110, 121}}},
                {"DIPM", {{51, 63}, {65, 76}, {104, 118}}},
                {"FAULT", {{6, 27}, {41, 52}, {53, 64}, {65, 81}, {83, 99}, {101, 112}}}};
            const std::string kind = line.compare(0, 5, "FAULT") == 0 ? std::string("FAULT") : keyword;
            const Fields* fields = nullptr;
            for (const Fields& candidate : known)
                if (kind == candidate.keyword)
                    fields = &candidate;
            bool cut = fields == nullptr || kind == "WELL" || kind == "3WELL";
            for (std::size_t i = 0; fields != nullptr && i < fields->columns.size(); ++i)
                cut = cut || stream.cutInside(fields->columns[i].first, fields->columns[i].second);
            if (cut) {
                builder->addToErrorString(impReaderFrame::lineMessage(
                    m_fileName, stream.lineNumber(), impTextFields::fileEndsInRecordText));
                break;
            }
        }

        if (line.compare(0, 5, "FAULT") == 0) {
            double x = number(line, 65, 81);
            double y = number(line, 83, 99);
            double z = number(line, 101, 112);
            // A cut without a position has nowhere to go.
            if (x == 0.0 && y == 0.0 && z == 0.0)
                continue;
            m_units.convert(x, y, z);
            z += elevationOffset;
            const std::string name = text(line, 6, 27);
            const bool haveDip = !text(line, 41, 52).empty();
            const bool haveAzimuth = !text(line, 53, 64).empty();
            const int vertex = builder->insertAlong(x, y, z);
            if (vertex != -1) {
                builder->addVertexAttribute(vertex, m_typeAttribute, "FAULT");
                builder->addVertexAttribute(vertex, m_colourAttribute, RGB_WHITE);
                if (!name.empty())
                    builder->addVertexAttribute(vertex, m_horizonAttribute, name);
                if (haveDip && haveAzimuth) {
                    builder->addVertexAttribute(
                        vertex, m_dipAttribute, rkStrUtils::getFloatFromChar(line.c_str(), 41, 52));
                    builder->addVertexAttribute(
                        vertex, m_dipAzimuthAttribute, rkStrUtils::getFloatFromChar(line.c_str(), 53, 64));
                }
            }
        } else if (keyword == "WELL") {
            if (well != -1)
                flushPicks();
            const std::string id = text(line, 6, 31);
            builder->setCurrentObject(object);
            well = builder->newWell();
            builder->addObjectAttribute("UWI", id);
            builder->setName(id, true);
            wellId = id;
            picks.clear();
            reference = gdfVertex();
            lastDepth = 0.0;
            previousStep = previousInclination = previousAzimuth = 0.0;
            elevationOffset = 0.0;
            pathOrSurvey = pathRead = surveyRead = freePoints = false;
        } else if (keyword == "3WELL") {
            top.x() = number(line, 6, 20);
            top.y() = number(line, 22, 36);
        } else if (keyword == "4WELL") {
            const double elevation = number(line, 9, 20);
            top.z() = -elevation;
            m_units.convert(top);
            elevationOffset = m_units.convertZ(-elevation);
            verticalDepth = m_units.convertZ(number(line, 22, 33));
            reference = top;
            builder->pushVertex(top.x(), top.y(), top.z());
        } else if (keyword == "PLG1") {
            if (words.size() > 2)
                wellKey = words[2];
        } else if (keyword == "DSV1") {
            wellKey = text(line, 11, 36);
        } else if (keyword == "PLG2" || (keyword == "DSV2" && !pathRead)) {
            if (well != -1 && wellKey != wellId)
                flushPicks();
            builder->setWellTop(top.x(), top.y(), top.z());
            reference = top;
        } else if (keyword == "PLG4") {
            if (surveyRead) {
                m_pathIgnoredAfterSurvey = true;
                continue;
            }
            builder->setColour(RGB_RED);
            pathOrSurvey = true;
            const bool second = options.importType == 13;
            double x = second ? number(line, 45, 57) : number(line, 32, 44);
            double y = second ? number(line, 58, 70) : number(line, 46, 57);
            double z = number(line, 19, 31);
            m_units.convert(x, y, z);
            const gdfVertex point(x + top.x(), y + top.y(), z + top.z());
            if (!(point == top))
                builder->pushVertex(point.x(), point.y(), point.z());
            pathRead = true;
            freePoints = false;
        } else if (keyword == "DSV7") {
            if (pathRead) {
                m_surveyIgnoredAfterPath = true;
                continue;
            }
            builder->setColour(RGB_BLACK);
            surveyRead = pathOrSurvey = true;
            const double depth = m_units.convertZ(number(line, 6, 18));
            freePoints = false;
            if (depth > lastDepth) {
                const double inclination = number(line, 19, 31);
                double azimuth = number(line, 32, 44);
                // Whole turns change no direction; a wild azimuth is brought
                // into one turn before the path is followed.
                if (std::fabs(azimuth) >= 360.0)
                    azimuth = std::fmod(azimuth, 360.0);
                // Step, inclination and azimuth in; east, north and down out.
                double dx = depth - lastDepth;
                double dy = inclination;
                double dz = azimuth;
                rkUtils::convertToXyz(previousStep, previousInclination, previousAzimuth, dx, dy, dz,
                    options.wellCurveConvention);
                previousStep = depth - lastDepth;
                previousInclination = inclination;
                previousAzimuth = azimuth;
                reference += gdfVertex(dx, dy, dz);
                builder->pushVertex(reference.x(), reference.y(), reference.z());
                lastDepth = depth;
            }
        } else if (keyword == "PICK") {
            pickName = text(line, 6, 45);
            pickInterpreter = text(line, 47, 51);
            pickConfidence = text(line, 72, 73);
            pickType = text(line, 86, 125);
        } else if (keyword == "2PICK") {
            if (!pathOrSurvey) {
                builder->setColour(RGB_BLUE);
                freePoints = true;
            }
            impVertex pick;
            pick.z = number(line, 21, 32);
            const bool havePosition = !text(line, 71, 81).empty();
            if (havePosition) {
                pick.x = number(line, 71, 81);
            } else {
                pick.x = impVertex::notGiven;
                freePoints = false;
            }
            pick.y = number(line, 84, 95);
            if (havePosition)
                m_units.convert(pick.x, pick.y, pick.z);
            pick.z += elevationOffset;
            if (!text(line, 97, 108).empty())
                pick.dip = rkStrUtils::getFloatFromChar(line.c_str(), 97, 108);
            if (!text(line, 110, 121).empty())
                pick.azimuth = rkStrUtils::getFloatFromChar(line.c_str(), 110, 121);
            pick.measuredDepth = m_units.convertZ(number(line, 7, 18));
            pick.name = pickName;
            pick.type = pickType.empty() ? std::string("Pick") : pickType;
            pick.interpreter = pickInterpreter;
            pick.confidence = pickConfidence;
            if (pick.measuredDepth >= 0.0) {
                const auto after = std::upper_bound(picks.begin(), picks.end(), pick,
                    [](const impVertex& a, const impVertex& b) { return a.measuredDepth < b.measuredDepth; });
                picks.insert(after, pick);
            }
        } else if (keyword == "DIPM") {
            if (!picks.empty())
                flushPicks();
            const double depth = m_units.convertZ(number(line, 25, 37));
            const std::string azimuthText = text(line, 51, 63);
            const std::string dipText = text(line, 65, 76);
            const std::string interpreter = text(line, 79, 99);
            const std::string confidence = text(line, 102, 103);
            const std::string confidenceNumber = text(line, 104, 118);
            const int vertex = builder->insertAlong(std::fabs(depth));
            if (vertex != -1) {
                if (!dipText.empty() && !azimuthText.empty()) {
                    builder->addVertexAttribute(
                        vertex, m_dipAttribute, rkStrUtils::getFloatFromChar(line.c_str(), 65, 76));
                    builder->addVertexAttribute(
                        vertex, m_dipAzimuthAttribute, rkStrUtils::getFloatFromChar(line.c_str(), 51, 63));
                }
                if (!interpreter.empty())
                    builder->addVertexAttribute(vertex, m_interpreterAttribute, interpreter);
                if (!confidence.empty())
                    builder->addVertexAttribute(vertex, m_confidenceAttribute, confidence);
                if (!confidenceNumber.empty())
                    builder->addVertexAttribute(vertex, m_confidenceNumberAttribute,
                        rkStrUtils::getFloatFromChar(line.c_str(), 104, 118));
            }
        }
    }

    if (well != -1)
        flushPicks();
    return true;
}

void impLandmarkReader::addStoredArray(impGeoBuilder* builder, std::vector<impVertex>& picks,
    bool& pathExists, double depth, const gdfVertex& top)
{
    if (builder == nullptr)
        return;
    if (!pathExists) {
        const bool anyPosition
            = std::any_of(picks.begin(), picks.end(), [](const impVertex& pick) { return given(pick.x); });
        // Picks known only by depth hang on a vertical path down from the top.
        if (!anyPosition)
            builder->pushVertex(top.x(), top.y(), top.z() + depth);
        pathExists = true;
    }
    const double length = builder->objLength();

    const auto describe = [&](int vertex, const impVertex& pick) {
        if (given(pick.dip))
            builder->addVertexAttribute(vertex, m_dipAttribute, pick.dip);
        if (given(pick.azimuth))
            builder->addVertexAttribute(vertex, m_dipAzimuthAttribute, pick.azimuth);
        if (!pick.type.empty())
            builder->addVertexAttribute(vertex, m_typeAttribute, pick.type);
        if (!pick.name.empty())
            builder->addVertexAttribute(vertex, m_horizonAttribute, pick.name);
        if (pick.colour != -1)
            builder->addVertexAttribute(vertex, m_colourAttribute, pick.colour);
    };
    const auto describeCurrent = [&](const impVertex& pick) {
        if (!pick.interpreter.empty())
            builder->addVertexAttribute(m_interpreterAttribute, pick.interpreter);
        if (!pick.confidence.empty())
            builder->addVertexAttribute(m_confidenceAttribute, pick.confidence);
        if (given(pick.confidenceValue))
            builder->addVertexAttribute(m_confidenceNumberAttribute, pick.confidenceValue);
    };

    std::size_t i = 0;
    for (; i < picks.size() && picks[i].measuredDepth <= length; ++i) {
        const int vertex = builder->insertAlong(picks[i].measuredDepth);
        if (vertex == -1)
            continue;
        describe(vertex, picks[i]);
        describeCurrent(picks[i]);
    }
    for (; i < picks.size(); ++i) {
        const impVertex& pick = picks[i];
        if (!given(pick.x))
            continue;
        if (length > 0.0) {
            const int vertex = builder->insertAlong(pick.measuredDepth);
            if (vertex == -1)
                continue;
            describe(vertex, pick);
        } else {
            builder->pushVertex(pick.x, pick.y, pick.z);
            if (given(pick.dip))
                builder->addVertexAttribute(m_dipAttribute, pick.dip);
            if (given(pick.azimuth))
                builder->addVertexAttribute(m_dipAzimuthAttribute, pick.azimuth);
            if (!pick.type.empty())
                builder->addVertexAttribute(m_typeAttribute, pick.type);
            if (!pick.name.empty())
                builder->addVertexAttribute(m_horizonAttribute, pick.name);
            if (pick.colour != -1)
                builder->addVertexAttribute(m_colourAttribute, pick.colour);
        }
        describeCurrent(pick);
    }
    picks.clear();
}

void impLandmarkReader::addStoredPickArray(impGeoBuilder* builder, std::vector<impVertex>& picks)
{
    if (builder == nullptr)
        return;
    for (const impVertex& pick : picks) {
        if (!given(pick.x))
            continue;
        builder->pushVertex(pick.x, pick.y, pick.z);
        if (given(pick.dip))
            builder->addVertexAttribute(m_dipAttribute, pick.dip);
        if (given(pick.azimuth))
            builder->addVertexAttribute(m_dipAzimuthAttribute, pick.azimuth);
        if (!pick.type.empty())
            builder->addVertexAttribute(m_typeAttribute, pick.type);
        if (!pick.name.empty())
            builder->addVertexAttribute(m_horizonAttribute, pick.name);
        if (pick.colour != -1)
            builder->addVertexAttribute(m_colourAttribute, pick.colour);
        if (!pick.interpreter.empty())
            builder->addVertexAttribute(m_interpreterAttribute, pick.interpreter);
        if (!pick.confidence.empty())
            builder->addVertexAttribute(m_confidenceAttribute, pick.confidence);
        if (given(pick.confidenceValue))
            builder->addVertexAttribute(m_confidenceNumberAttribute, pick.confidenceValue);
    }
    picks.clear();
}

bool impLandmarkReader::verifyLandmarkWellFormatIsMD()
{
    impLineReader lines(nullptr, impLineReader::AnyLength);
    if (!lines.open(m_fileName, getFileLength(m_fileName)))
        return true;

    const auto unitCode = [](const std::vector<std::string>& words, int& code) {
        if (words.size() < 4)
            return false;
        const std::string& unit
            = words[3] == "common" ? (words.size() > 4 ? words[4] : std::string()) : words[3];
        if (unit == "meters")
            code = 1;
        else if (unit == "feet")
            code = 2;
        else
            return false;
        return true;
    };

    bool measuredDepth = true;
    int emptyLines = 0;
    for (;;) {
        const LineStatus status = takeLine(lines, wellLineBuffer, nullptr);
        if (status != GotLine)
            break;
        const std::string& line = lines.line();
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines)
                break;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '#')
            continue;
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() >= 2 && words[0] == "Depth" && words[1] == "Mode") {
            if (words.size() < 4 || words[3] != "MD")
                measuredDepth = false;
        } else if (words.size() >= 2 && words[0] == "Depth" && words[1] == "Unit") {
            int code = 0;
            if (unitCode(words, code))
                m_units.setZUnits(code);
        } else if (words.size() >= 2 && words[0] == "Distance" && words[1] == "Unit") {
            int code = 0;
            if (unitCode(words, code))
                m_units.setXYUnits(code);
        } else if (!words.empty() && words[0] == "4WELL") {
            if (words.size() >= 4 && std::atof(words[3].c_str()) < 0.0)
                measuredDepth = false;
            break;
        }
    }
    return measuredDepth;
}
