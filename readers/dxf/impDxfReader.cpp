#include "readers/dxf/impDxfReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"

#include <QColor>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool same(const char* line, const char* text)
{
    return std::strcmp(line, text) == 0;
}

// The unit code of a unit word of the writer's "Units=" comment, in any
// letter case ("METRES", "Metres"); -1 for a word that names no unit.
// Lengths serve both axes; times only z.
int lengthUnitCode(std::string word)
{
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (word == "METRES")
        return 1;
    if (word == "KILOMETRES")
        return 5;
    if (word == "INCHES")
        return 0;
    if (word == "FEET")
        return 2;
    if (word == "MILES")
        return 3;
    return -1;
}

int zUnitCode(std::string word)
{
    const int length = lengthUnitCode(word);
    if (length != -1)
        return length;
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (word == "MILLISECONDS" || word == "MILLISECS")
        return 7;
    if (word == "SECONDS")
        return 6;
    return -1;
}

} // namespace

impDxfReader::impDxfReader() = default;

impDxfReader::~impDxfReader()
{
    DeleteLayers();
}

impReader* impDxfReader::clone() const
{
    return new impDxfReader();
}

const char* impDxfReader::className() const
{
    return "impDxfReader";
}

bool impDxfReader::read(impGeoBuilder* target)
{
    return readWithCancel(target, nullptr);
}

bool impDxfReader::queryFileType(const std::string&)
{
    return true;
}

void impDxfReader::GetLine(char* buffer, int size)
{
    if (!m_in.good()) {
        rkStrUtils::getLine(m_in, buffer, size);
        return;
    }
    rkStrUtils::getLine(m_in, buffer, size);
    ++m_lineNumber;
    // The stream fails without reaching its end only on a line that does not
    // fit the buffer.
    if (m_in.fail() && !m_in.eof() && m_longLine == 0)
        m_longLine = m_lineNumber;
}

std::string impDxfReader::failureText() const
{
    if (m_longLine > 0)
        return impReaderFrame::lineMessage(m_fileName, m_longLine,
            "the line is longer than " + std::to_string(lineSize - 1) + " characters; reading stopped there");
    if (m_badValueAfter > 0)
        return impReaderFrame::lineMessage(
            m_fileName, m_badValueAfter + 1, "a group value is not a number; reading stopped there");
    if (m_fileLength == 0)
        return impReaderFrame::fileMessage(m_fileName, "the file is empty");
    if (m_emptyLines > 9)
        return impReaderFrame::fileMessage(m_fileName, "ten empty lines in a row; reading stopped there");
    return impReaderFrame::fileMessage(m_fileName, "the file ends without its EOF record");
}

// ---- The read -----------------------------------------------------------------

bool impDxfReader::readWithCancel(impGeoBuilder* target, CancelHook* hook)
{
    if (target == nullptr || m_fileName.empty())
        return false;
    m_fileLength = getFileLength(m_fileName);
    builder = target;
    parentObject = builder->getCurrentObject();
    ForgetMissingLayers();

    const bool result = ReadFile(m_fileName, hook);
    // A drawing that could not be read to its end is reported; one that
    // could not be opened, or a cancel, is the caller's to report.
    if (!result && m_fileOpened && !m_cancelled)
        builder->addToErrorString(failureText());

    builder->setCurrentObject(parentObject);
    builder->finishObj();

    nameCounter = 0;
    m_handles = false;
    sectionType1.clear();
    sectionType2.clear();
    orientation.clear();
    xyUnitsName.clear();
    zUnitsName.clear();
    hasSurveyPoints = false;
    dialectVersion = 2;
    builder = nullptr;
    wellNames.clear();
    wellObjects.clear();
    wellNumbers.clear();
    return result;
}

int impDxfReader::ReadFileID(const std::string& fileName)
{
    std::ifstream in(fileName);
    if (!in.is_open())
        return -2;
    fileBaseName = fileName;
    rkStrUtils::stripFilename(fileBaseName);

    bool unitsRead = false;
    int emptyLines = 0;
    char line[lineSize];
    int linesRead = 0;
    while (linesRead < 100 && !in.eof()) {
        rkStrUtils::getLine(in, line, lineSize);
        ++linesRead;
        if (line[0] == '\0') {
            if (++emptyLines >= 10)
                break;
            continue;
        }
        emptyLines = 0;
        if (!same(line, "999"))
            continue;
        rkStrUtils::getLine(in, line, lineSize);
        ++linesRead;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "0")
            break;
        if (word == "Kestrane") {
            dialectVersion = 2;
        } else if (word == "Version") {
            int number = 0;
            if (words >> number)
                dialectVersion = number;
        } else if (word == "SectionType=") {
            words >> sectionType1 >> sectionType2;
        } else if (word == "Orientation=") {
            words >> orientation;
        } else if (word == "Units=") {
            words >> xyUnitsName >> zUnitsName;
            unitsRead = true;
        } else if (word == "Survey_One" || word == "Survey_Two" || word == "Survey_Three") {
            const int pair = word == "Survey_One" ? 0 : word == "Survey_Two" ? 1 : 2;
            double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
            words >> a >> b >> c >> d;
            surveyPoints[pair].second.x = a;
            surveyPoints[pair].second.y = b;
            surveyPoints[pair].first.x = c;
            surveyPoints[pair].first.y = d;
            if (pair == 2)
                hasSurveyPoints = true;
        }
    }
    in.close();
    return unitsRead ? 0 : -1;
}

bool impDxfReader::ReadFile(const std::string& fileName, CancelHook* hook)
{
    // The steps below build through the builder of a read under way.
    if (builder == nullptr)
        return false;
    const int id = ReadFileID(fileName);
    if (id == 0) {
        // The system's own dialect: its section type, units and survey.
        if (sectionType1 == "MapSection")
            sectionType2 = "Map";
        if (sectionType2 == "Model")
            useLayers = true;

        if (builder->getXUnits() == 1 && builder->getZUnits() == 1 && builder->getZPolicy() == 64) {
            const int xy = lengthUnitCode(xyUnitsName);
            if (xy != -1) {
                builder->setXUnits(xy);
                builder->setYUnits(xy);
            }
            const int z = zUnitCode(zUnitsName);
            if (z != -1)
                builder->setZUnits(z);
            builder->setZPolicy(64);
            std::cerr << "Using file units" << std::endl;
        } else {
            std::cerr << "Ignoring file units" << std::endl;
        }

        if (hasSurveyPoints) {
            for (const auto& pair : surveyPoints)
                builder->addCoordinatePoint(pair.second.x, pair.second.y, pair.first.x, pair.first.y);
            builder->setSurveyCoordinateSystem();
        }
    }

    m_units.setUnits(builder->getXUnits(), builder->getYUnits(), builder->getZUnits(), builder->getZPolicy());

    std::string groupName = fileName;
    rkStrUtils::stripFilename(groupName);
    if (builder->getCurrentObject() != parentObject)
        builder->finishObj();
    builder->setCurrentObject(parentObject);
    builder->newGroup();
    builder->setName(groupName, true);
    fileGroup = builder->getCurrentObject();

    typeAttribute = builder->setAttribute("Type", "type");
    dipAttribute = builder->setAttribute("Dip", 0.0);
    dipAzimuthAttribute = builder->setAttribute("Dip_Azimuth", 0.0);
    colourAttribute = builder->setAttribute("Colour", QColor());
    nameAttribute = builder->setAttribute("Name", "Name");
    horizonAttribute = builder->setAttribute("Horizon", "Horizon");
    attribute1Attribute = builder->setAttribute("Attribute1", "Attribute1");
    attribute2Attribute = builder->setAttribute("Attribute2", "Attribute2");
    attribute3Attribute = builder->setAttribute("Attribute3", "Attribute3");

    OpenReportFile();

    if (m_in.is_open())
        m_in.close();
    m_in.clear();
    m_endOfFile = false;
    m_emptyLines = 0;
    m_lineNumber = 0;
    m_longLine = 0;
    m_badValueAfter = 0;
    m_cancelled = false;
    m_fileOpened = false;
    m_in.open(fileName);
    if (!m_in.is_open()) {
        CloseReportFile();
        return false;
    }
    m_fileOpened = true;

    bool result = false;
    int counter = 0;
    char line[lineSize];
    for (;;) {
        if (!PollHook(counter, hook))
            break;
        GetCountedLine(line, lineSize);
        if (same(line, "HEADER")) {
            if (!ReadHeader(hook))
                break;
        } else if (same(line, "TABLES")) {
            if (!ReadTables(hook))
                break;
        } else if (same(line, "BLOCKS")) {
            if (!ReadBlocks(hook))
                break;
        } else if (same(line, "ENTITIES")) {
            if (!ReadEntities(false, hook))
                break;
        } else if (same(line, "EOF")) {
            result = true;
            break;
        } else if (EndOfDxfFile() || m_in.eof()) {
            break;
        }
    }

    m_in.close();
    CloseReportFile();
    return result;
}

// ---- Sections -----------------------------------------------------------------

bool impDxfReader::ReadTables(CancelHook* hook)
{
    int counter = 0;
    char line[lineSize];
    while (!m_in.eof()) {
        if (!PollHook(counter, hook))
            return false;
        GetCountedLine(line, lineSize);
        if (same(line, "ENDSEC"))
            return true;
        if (same(line, "LAYER"))
            ReadLayer(hook);
        else if (EndOfDxfFile())
            return false;
    }
    return true;
}

bool impDxfReader::ReadLayer(CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    DxfLayer layer;
    // A layer entry without " 62" is drawn in white, the default colour of
    // AutoCAD's layer 0.
    layer.colour = 0x00FFFFFFu;
    if (!impDxfBase::ReadLayer(layer, hook))
        return false;
    for (const DxfLayer& known : layerTable)
        if (known.name == layer.name)
            return true;
    if (builder->getCurrentObject() != parentObject)
        builder->finishObj();
    builder->setCurrentObject(parentObject);
    layer.id = builder->newGroup();
    builder->setName(layer.name, true);
    builder->setColour(int(layer.colour));
    layerTable.push_back(layer);
    return true;
}

bool impDxfReader::ReadBlocks(CancelHook* hook)
{
    int counter = 0;
    char line[lineSize];
    while (!m_in.eof()) {
        if (!PollHook(counter, hook))
            return false;
        GetCountedLine(line, lineSize);
        if (same(line, "ENDSEC"))
            return true;
        if (!same(line, "BLOCK") && EndOfDxfFile())
            return false;
    }
    return true;
}

bool impDxfReader::ReadEntities(bool lineAlreadyRead, CancelHook* hook)
{
    static const char* const reported[]
        = {"ARC", "ATTRIB", "ATTDEF", "BODY", "DTEXT", "DIMENSION", "ELLIPSE", "LEADER", "MLINE", "MTEXT",
            "OLEFRAME", "RAY", "REGION", "SHAPE", "SOLID", "TOLERANCE", "TRACE", "XLINE"};
    pointMap.clear();
    int counter = 0;
    char line[lineSize];
    for (;;) {
        if (!PollHook(counter, hook))
            return false;
        if (lineAlreadyRead)
            lineAlreadyRead = false;
        else
            GetCountedLine(line, lineSize);

        if (IsZeroLine(line)) {
            // The entity name follows.
        } else if (same(line, "POLYLINE")) {
            ReadPolyLine();
        } else if (same(line, "LINE") || same(line, "3DLINE")) {
            ReadLine();
        } else if (same(line, "POINT")) {
            ReadPoint();
        } else if (same(line, "TEXT")) {
            ReadText();
        } else if (same(line, "3DFACE")) {
            if (!Read3DFace(line, hook))
                return false;
            lineAlreadyRead = true;
        } else if (same(line, "LWPOLYLINE") || same(line, "SPLINE") || same(line, "CIRCLE")
            || same(line, "INSERT")) {
            // Passed over without a report.
            ReadToNextZero();
        } else if (same(line, "3DSOLID")) {
            ReadToNextZero();
        } else if (same(line, "ENDSEC") || same(line, "ENDBLK")) {
            AddPointsToBuilder();
            return true;
        } else {
            bool isReported = false;
            for (const char* name : reported)
                if (same(line, name)) {
                    isReported = true;
                    break;
                }
            if (isReported) {
                const std::string name = line;
                ReadToNextZero();
                Report("%s was not loaded\n", name.c_str());
            } else if (PassOverValue(line)) {
                // A pair between entities (a comment): nothing to read.
            } else if (EndOfDxfFile()) {
                return false;
            } else {
                ReadToNextZero();
            }
        }

        if (m_in.eof()) {
            AddPointsToBuilder();
            return true;
        }
    }
}

bool impDxfReader::ReadBlock()
{
    return true;
}

bool impDxfReader::ReadCircle()
{
    return true;
}

bool impDxfReader::ReadInsert()
{
    return true;
}

bool impDxfReader::ReadLwPolyline()
{
    return true;
}

bool impDxfReader::ReadSpline()
{
    return true;
}
