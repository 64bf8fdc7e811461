#include "readers/text/impLocaceReader.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <locale>
#include <sstream>
#include <vector>

namespace {

// The unit code of a unit word whose first character is the opening quote
// of a quoted name: "m" metres, "km" kilometres, "ft" feet, "in" inches,
// "mi" and "ml" miles. A closing quote lost to the line's right trim leaves
// "mi" three characters long: metres then.
int unitCode(const std::string& word)
{
    if (word.size() < 3)
        return 1;
    switch (word[1]) {
    case 'k':
        return 5;
    case 'f':
        return 2;
    case 'i':
        return 0;
    default:
        break;
    }
    if (word.size() >= 4 && word[1] == 'm' && (word[2] == 'l' || word[2] == 'i'))
        return 3;
    return 1;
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
        if (first == "units")
            readUnits(lines, builder, line);
        else if (first == "segment")
            readLine(lines, builder, group, line);
    }
    if (m_stopped)
        return false;

    if (builder->getCurrentObject() != group)
        builder->finishObj();
    if (m_badPoints.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badPoints.first,
            std::to_string(m_badPoints.count)
                + " point value(s) are not numbers; their points were skipped (this is the first line)."));
    return true;
}

bool impLocaceReader::readUnits(impLineReader& lines, impGeoBuilder* builder, const std::string& unitsLine)
{
    std::string trimmed = unitsLine;
    rkStrUtils::stripWhiteSpace(trimmed);
    std::string xyWord;
    std::string zWord;
    if (!trimmed.empty() && trimmed.back() == '{') {
        if (nextLine(lines, builder)) {
            const std::vector<std::string> words = impTextFields::words(lines.line());
            xyWord = words.size() > 0 ? words[0] : std::string();
            zWord = words.size() > 1 ? words[1] : std::string();
        }
    } else {
        const std::vector<std::string> words = impTextFields::words(unitsLine);
        xyWord = words.size() > 2 ? words[2] : std::string();
        zWord = words.size() > 3 ? words[3] : std::string();
    }
    m_locaceUnits.setUnits(unitCode(xyWord), unitCode(xyWord), unitCode(zWord), rkUnits::DEPTH);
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

    bool inBlock = true;
    while (inBlock && nextLine(lines, builder)) {
        const std::string line = lines.line();
        const std::vector<std::string> words = impTextFields::words(line);
        if (words.empty())
            continue;
        const std::string& first = words.front();
        if (first == "}") {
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
