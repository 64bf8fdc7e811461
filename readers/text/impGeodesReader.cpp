#include "readers/text/impGeodesReader.h"

#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"
#include "readers/impVertex.h"

#include <QColor>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>

namespace {

// The fields a section line gives, in order.
enum Field
{
    Ignored,
    MeasuredDepth,
    Z,
    X,
    Y,
    Dip,
    Azimuth,
    Horizon,
    ColourName
};

struct Section
{
    const char* key;
    const char* type;
    int colour;
    std::vector<Field> fields;
};

const std::vector<Section>& sections()
{
    static const std::vector<Section> table = {
        {"@ZAD", "ZAD", 16711680, {Ignored, MeasuredDepth, Z, X, Y, Dip, Azimuth}},
        {"@TOP", "Top", -1, {Ignored, MeasuredDepth, Z, X, Y, Dip, Azimuth, Horizon, ColourName}},
        {"@FL ", "FL", 255, {Ignored, MeasuredDepth, Z, X, Y, Dip, Azimuth}},
        {"@IS ", "IS", 16711935, {Ignored, MeasuredDepth, Z, X, Y, Dip, Azimuth}},
        {"@HS ", "HS", 65280, {Ignored, MeasuredDepth, Z, X, Y, Dip, Azimuth}},
        {"@DIP", "", -1, {MeasuredDepth, Z, X, Y, Dip, Azimuth, Ignored, Ignored}},
        {"@DEV", "", -1, {MeasuredDepth, Z, X, Y}},
    };
    return table;
}

bool readNumber(const std::string& word, double& value)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double read = 0.0;
    in >> read;
    if (in.fail())
        return false;
    value = read;
    return true;
}

// The first number among the words after "GEODES", leading letters of a
// word (as in "V2.4") passed over; false when there is none.
bool versionNumber(const std::vector<std::string>& words, double& version)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::size_t at = 0;
        while (at < words[i].size() && std::isalpha(static_cast<unsigned char>(words[i][at])))
            ++at;
        if (readNumber(words[i].substr(at), version))
            return true;
    }
    return false;
}

} // namespace

impGeodesReader::impGeodesReader() = default;

impGeodesReader::impGeodesReader(const impGeodesReader&)
    : impDataReader()
{
}

impGeodesReader::~impGeodesReader() = default;

impReader* impGeodesReader::clone() const
{
    return new impGeodesReader(*this);
}

const char* impGeodesReader::className() const
{
    return "impGeodesReader";
}

bool impGeodesReader::attachFile(const std::string& name)
{
    return impDataReader::attachFile(name);
}

bool impGeodesReader::read(impGeoBuilder* builder)
{
    return readWithCancel(builder, nullptr);
}

bool impGeodesReader::queryFileType(const std::string& fileName)
{
    impLineReader probe;
    return probe.open(fileName, 0);
}

bool impGeodesReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    if (!queryFileType(m_fileName))
        return false;
    if (readHeader(m_fileName, builder)) {
        std::cerr << "unable to read this version of Geodes file" << std::endl;
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file is of Geodes version 2.4 or later, which this reader cannot read; nothing was read."));
        return false;
    }
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    const bool result = readFile(lines, builder, hook);
    lines.close();
    builder->finishObj();
    return result;
}

bool impGeodesReader::readHeader(const std::string& fileName, impGeoBuilder* builder)
{
    impLineReader lines;
    if (!lines.open(fileName, 0)) {
        std::cerr << "Geodes import routine unable to open file " << fileName << std::endl;
        return false;
    }
    bool refused = false;
    std::string units;
    while (lines.readLine() == impLineReader::Line) {
        if (lines.line().empty()) {
            if (lines.emptyLineLimitReached())
                break;
            continue;
        }
        const std::vector<std::string> words = impTextFields::words(lines.line());
        if (words.empty())
            continue;
        double version = 0.0;
        if (words[0] == "GEODES" && versionNumber(words, version) && version >= 2.4)
            refused = true;
        if (words[0] == "UNITS" || impTextFields::startsWith(words[0], "UNITS:")) {
            // "UNITS :FEET", "UNITS : FEET", "UNITS: feet" and the like: the
            // word after the keyword and its colon, in any case.
            std::string rest = lines.line().substr(lines.line().find("UNITS") + 5);
            for (char& c : rest)
                c = (c == ':') ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::vector<std::string> given = impTextFields::words(rest);
            units = given.empty() ? std::string() : given.front();
            break;
        }
    }
    lines.close();
    const bool feet = units == "FEET" || units == "FOOT" || units == "FT";
    const bool metres = units.empty() || units == "METERS" || units == "METRES" || units == "METER"
        || units == "METRE" || units == "M";
    if (!feet && !metres) {
        builder->addToErrorString(impReaderFrame::fileMessage(
            fileName, "the units \"" + units + "\" are not known; the file was read in metres."));
    }
    const int code = feet ? 2 : 1;
    builder->setXUnits(code);
    builder->setYUnits(code);
    builder->setZUnits(code);
    return refused;
}

bool impGeodesReader::readFile(impLineReader& lines, impGeoBuilder* builder, CancelHook*)
{
    m_badLines = impTextFields::SkippedLines();
    impVertex point;
    std::vector<impVertex> points;
    std::string wellName;
    double datum = 0.0;

    const auto failed = [&] {
        builder->addToErrorString(lines.failureText());
        return false;
    };

    for (;;) {
        const impLineReader::Step step = lines.next();
        if (step == impLineReader::End)
            break;
        if (step == impLineReader::Cancelled)
            return false;
        if (step == impLineReader::Failed)
            return failed();
        const std::string line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached())
                break;
            continue;
        }
        if (impTextFields::startsWith(line, "CLR"))
            continue;

        if (line[0] != '@') {
            const std::vector<std::string> words = impTextFields::words(line);
            if (words.empty())
                continue;
            if (words[0] == "WELLNAME") {
                // One non-blank character after the keyword separates it from
                // the name.
                std::size_t at = line.find("WELLNAME") + 8;
                while (at < line.size() && impTextFields::isBlank(line[at]))
                    ++at;
                if (at < line.size())
                    ++at;
                const std::vector<std::string> rest = impTextFields::words(line.substr(at));
                if (!rest.empty())
                    wellName = rest.front();
            } else if (words[0] == "ELEV" && words.size() >= 5 && words[1] == "@" && words[2] == "MDEP"
                && words[3] == "=") {
                readNumber(words[4], datum);
            }
            continue;
        }

        // Trailing blanks are trimmed from every line, so "@FL " stands as
        // "@FL" when nothing follows the key.
        if (line.size() < 3)
            continue;
        const std::string key = (line + " ").substr(0, 4);
        const auto section = std::find_if(
            sections().begin(), sections().end(), [&](const Section& s) { return key == s.key; });
        if (section == sections().end())
            continue;
        point.type = section->type;
        point.horizon.clear();
        point.colour = section->colour;

        // The section's lines, up to the next empty line.
        for (;;) {
            const impLineReader::Step inner = lines.readLine();
            if (inner == impLineReader::Failed)
                return failed();
            if (inner != impLineReader::Line || lines.line().empty())
                break;
            const std::vector<std::string> words = impTextFields::words(lines.line());
            if (!lines.lineEnded()
                && (words.size() < section->fields.size() || impTextFields::isBlank(lines.line().back())
                    || lines.cutInPadding(impLineReader::bufferSize))) {
                // The file ends in this point line, short of its fields: cut.
                builder->addToErrorString(impReaderFrame::lineMessage(
                    m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
                break;
            }
            std::size_t given = 0;
            bool bad = false;
            for (const Field field : section->fields) {
                if (given >= words.size())
                    break;
                const std::string& word = words[given];
                double value = 0.0;
                if (field == Horizon) {
                    point.horizon = word;
                } else if (field == ColourName) {
                    if (!word.empty())
                        point.colour = rkUtils::convertTextToColour(word);
                } else if (!readNumber(word, value)) {
                    bad = true;
                    break;
                } else if (field == MeasuredDepth) {
                    point.measuredDepth = value;
                } else if (field == Z) {
                    point.z = value;
                } else if (field == X) {
                    point.x = value;
                } else if (field == Y) {
                    point.y = value;
                } else if (field == Dip) {
                    point.dip = value;
                } else if (field == Azimuth) {
                    point.azimuth = value;
                }
                ++given;
            }
            if (bad)
                m_badLines.add(lines.lineNumber());
            if (given > 0)
                points.push_back(point);
        }
    }

    if (m_badLines.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badLines.first,
            std::to_string(m_badLines.count)
                + " well point line(s) hold text where numbers are due; what they give up to there was read "
                  "(this is the first)."));
    std::cerr << "Number of objects read = " << points.size() << std::endl;
    if (points.empty()) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no well points."));
        return false;
    }

    std::stable_sort(points.begin(), points.end(),
        [](const impVertex& a, const impVertex& b) { return a.measuredDepth < b.measuredDepth; });
    const int dipId = builder->setAttribute("Dip", 0.0);
    const int azimuthId = builder->setAttribute("Dip_Azimuth", 0.0);
    const int colourId = builder->setAttribute("Colour", QColor());
    builder->setAttribute("Name", "Name");
    const int horizonId = builder->setAttribute("Horizon", "Horizon");
    const int typeId = builder->setAttribute("Type", "type");

    builder->newWell();
    if (!wellName.empty())
        builder->setName(wellName, true);
    for (const impVertex& p : points) {
        builder->pushVertex(p.x, p.y, p.z - datum);
        if (p.dip != impVertex::notGiven && p.azimuth != impVertex::notGiven) {
            builder->addVertexAttribute(dipId, p.dip);
            builder->addVertexAttribute(azimuthId, p.azimuth);
        }
        if (!p.type.empty())
            builder->addVertexAttribute(typeId, p.type);
        if (!p.horizon.empty())
            builder->addVertexAttribute(horizonId, p.horizon);
        if (p.colour >= 0)
            builder->addVertexAttribute(colourId, p.colour);
    }
    builder->finishObj();
    return true;
}
