#include "readers/text/impLocaceReader.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <sstream>
#include <vector>

namespace {

// The unit code of a unit word, quoted or not, in any case: "m" metres,
// "km" kilometres, "ft" feet, "in" inches, "mi" and "ml" miles (and their
// long names). -1 for a word that names no unit.
int unitCode(std::string word)
{
    std::string bare;
    for (const char c : word)
        if (c != '"')
            bare += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (bare == "m" || bare == "metre" || bare == "metres" || bare == "meter" || bare == "meters")
        return 1;
    if (bare == "km" || bare == "kilometre" || bare == "kilometres" || bare == "kilometer" || bare == "kilometers")
        return 5;
    if (bare == "ft" || bare == "foot" || bare == "feet")
        return 2;
    if (bare == "in" || bare == "inch" || bare == "inches")
        return 0;
    if (bare == "mi" || bare == "ml" || bare == "mile" || bare == "miles")
        return 3;
    return -1;
}

// The word of a "label" or "type" line: after the keyword the first
// non-blank character (the opening quote) is dropped and the word up to the
// next blank taken.
std::string quotedWord(const std::string& line, const std::string& keyword)
{
    std::size_t at = line.find(keyword);
    at = at == std::string::npos ? line.size() : at + keyword.size();
    while (at < line.size() && impTextFields::isBlank(line[at]))
        ++at;
    if (at < line.size())
        ++at;
    std::size_t end = at;
    while (end < line.size() && !impTextFields::isBlank(line[end]))
        ++end;
    return line.substr(at, end - at);
}

bool number(const std::string& word, double& value)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail();
}

bool endsTheList(const std::string& word)
{
    return word == "indexcolor" || word == "RGBcolor" || word == "label" || word == "type";
}

std::string firstWordOf(const std::string& line)
{
    const std::vector<std::string> words = impTextFields::words(line);
    return words.empty() ? std::string() : words.front();
}

} // namespace

impLocaceReader::impLocaceReader()
{
    m_locaceUnits.setUnits(1, 1, 1, rkUnits::ELEVATION);
}

impLocaceReader::impLocaceReader(const impLocaceReader&)
    : impLocaceReader()
{
}

impLocaceReader::~impLocaceReader() = default;

impReader* impLocaceReader::clone() const
{
    return new impLocaceReader(*this);
}

const char* impLocaceReader::className() const
{
    return "impLocaceReader";
}

void impLocaceReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impLocaceReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impLocaceReader::queryFileType(const std::string&)
{
    return true;
}

bool impLocaceReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    return impReaderFrame::runEntry(*builder, [&] { return readFile(builder, hook); });
}

bool impLocaceReader::nextLine(impLineReader& lines, impGeoBuilder* builder)
{
    const impLineReader::Step step = lines.next();
    if (step == impLineReader::Line)
        return true;
    if (step == impLineReader::End)
        return false;
    if (step == impLineReader::Failed)
        builder->addToErrorString(lines.failureText());
    m_stopped = true;
    return false;
}

bool impLocaceReader::readFile(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook, impLineReader::AnyLength);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    m_stopped = false;
    m_cut = false;
    m_segments = 0;
    m_badPoints = impTextFields::SkippedLines();

    m_useTransform = false;
    if (!m_options.location.empty()) {
        const gdfVertex& origin = m_options.location.front();
        m_transform.setToIdentity();
        m_transform.rotateZ(-origin.z() * GDF_DEGREEStoRADIANS);
        m_transform.translate(origin.x(), origin.y(), 0.0);
        m_useTransform = true;
    }

    std::string name = m_fileName;
    rkStrUtils::stripFilename(name);
    const int group = builder->newGroup();
    builder->setName(name, true);

    while (nextLine(lines, builder)) {
        const std::string& line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached())
                break;
            continue;
        }
        if (line[0] == '#')
            continue;
        const std::string first = firstWordOf(line);
        if (first == "units") {
            readUnits(lines, builder, line);
        } else if (first == "segment") {
            readLine(lines, builder, group, line);
            ++m_segments;
        } else if (!lines.lineEnded()) {
            // The last line, without a line end, is no block: a cut keyword.
            m_cut = true;
        }
    }
    if (m_stopped)
        return false;
    if (m_cut) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the file ends inside a block, which was not read to its end; the file may have been cut."));
    }

    if (builder->getCurrentObject() != group)
        builder->finishObj();
    if (m_badPoints.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badPoints.first,
            std::to_string(m_badPoints.count)
                + " point value(s) are not numbers; their points were skipped (this is the first line)."));
    if (m_segments == 0) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no segments."));
        return false;
    }
    return true;
}

bool impLocaceReader::readUnits(impLineReader& lines, impGeoBuilder* builder, const std::string& unitsLine)
{
    // The words after "units" and its brace, on its line and the lines after
    // it up to the closing brace: the first is the unit of x and y, the
    // second that of z.
    std::vector<std::string> words = impTextFields::words(unitsLine);
    words.erase(words.begin());
    const auto closed = [&words] { return std::find(words.begin(), words.end(), "}") != words.end(); };
    while (!closed() && nextLine(lines, builder)) {
        const std::vector<std::string> more = impTextFields::words(lines.line());
        words.insert(words.end(), more.begin(), more.end());
    }
    std::vector<std::string> units;
    for (const std::string& word : words) {
        if (word == "}")
            break;
        if (word != "{")
            units.push_back(word);
    }
    const std::string xyWord = units.size() > 0 ? units[0] : std::string();
    const std::string zWord = units.size() > 1 ? units[1] : std::string();
    int xy = unitCode(xyWord);
    int z = unitCode(zWord);
    if (xy < 0 || z < 0) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the units \"" + xyWord + "\" and \"" + zWord
                + "\" are not both known; metres were taken for the unknown ones."));
        xy = xy < 0 ? 1 : xy;
        z = z < 0 ? 1 : z;
    }
    m_locaceUnits.setUnits(xy, xy, z, rkUnits::DEPTH);
    builder->setXUnits(1);
    builder->setYUnits(1);
    builder->setZUnits(1);
    builder->setZPolicy(rkUnits::ELEVATION);
    return true;
}

bool impLocaceReader::readLine(impLineReader& lines, impGeoBuilder* builder, int group, const std::string&)
{
    if (builder->getCurrentObject() != group) {
        builder->finishObj();
        builder->setCurrentObject(group);
    }
    builder->newLine();

    std::string label;
    std::string type;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;

    const auto addPoint = [&](double a, double b) {
        double x = a;
        double y = 0.0;
        double z = b;
        m_locaceUnits.convert(x, y, z);
        if (m_useTransform) {
            double px = 0.0;
            double py = x;
            double pz = z;
            m_transform.qPreMult(px, py, pz);
            builder->addVertex(px, py, pz);
        } else {
            builder->addVertex(x, 0.0, z);
        }
    };

    bool closed = false;
    while (!closed && nextLine(lines, builder)) {
        const std::string line = lines.line();
        const std::vector<std::string> words = impTextFields::words(line);
        if (words.empty())
            continue;
        const std::string& first = words.front();
        if (first == "}") {
            closed = true;
            break;
        } else if (first == "RGBcolor") {
            std::istringstream in(line.substr(line.find("RGBcolor") + 8));
            in.imbue(std::locale::classic());
            in >> red >> green >> blue;
        } else if (first == "label") {
            label = quotedWord(line, "label");
        } else if (first == "type") {
            type = quotedWord(line, "type");
        } else if (first == "point") {
            // The words after "point", two at a time, whatever the line
            // breaks, up to "}".
            std::vector<std::string> pending(words.begin() + 1, words.end());
            std::size_t at = 0;
            int pointLine = lines.lineNumber();
            const auto nextWord = [&](std::string& word) {
                while (at >= pending.size()) {
                    if (!nextLine(lines, builder))
                        return false;
                    pending = impTextFields::words(lines.line());
                    pointLine = lines.lineNumber();
                    at = 0;
                }
                word = pending[at++];
                return true;
            };
            for (;;) {
                std::string aWord;
                std::string bWord;
                if (!nextWord(aWord) || aWord == "}" || endsTheList(aWord))
                    break;
                if (!nextWord(bWord) || bWord == "}")
                    break;
                double a = 0.0;
                double b = 0.0;
                if (!number(aWord, a) || !number(bWord, b)) {
                    m_badPoints.add(pointLine);
                    continue;
                }
                addPoint(a, b);
            }
            if (m_stopped)
                return false;
        }
    }
    // A segment without its closing brace was cut by the end of the file.
    if (!closed)
        m_cut = true;

    builder->setName(label, true);
    if (type == "fault")
        builder->addToFaultSet(label);
    else if (label == "topo")
        builder->addObjectAttribute("Type", "Topography");
    else
        builder->addToHorizonSet(label);
    std::string section = m_fileName;
    rkStrUtils::stripFilename(section);
    builder->addToSectionSet(section);
    // Each component times 255, truncated, its low byte; values no int holds give 0.
    const auto byte = [](float component) {
        const double value = static_cast<double>(component) * 255.0;
        return value > -2147483648.0 && value < 2147483647.0 ? static_cast<int>(value) & 0xFF : 0;
    };
    builder->setColour(static_cast<int>(0xFF000000u | static_cast<unsigned>(byte(red))
        | static_cast<unsigned>(byte(green)) << 8 | static_cast<unsigned>(byte(blue)) << 16));
    return !m_stopped;
}

bool impLocaceReader::readFormation(impLineReader&, impGeoBuilder*, const std::string&)
{
    return true;
}

bool impLocaceReader::readArea(impLineReader&, impGeoBuilder*, const std::string&)
{
    return true;
}
