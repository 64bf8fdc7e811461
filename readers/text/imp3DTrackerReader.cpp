#include "readers/text/imp3DTrackerReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUnits.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impLineReader.h"

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// x, y and z as the first three words; a missing one reads as 0. False when
// one of the three is a word that is no number.
bool pointOf(const std::string& line, double& x, double& y, double& z)
{
    const std::vector<std::string> words = wordsOf(line);
    double* values[] = {&x, &y, &z};
    for (std::size_t i = 0; i < 3; ++i) {
        *values[i] = 0.0;
        if (i >= words.size())
            continue;
        std::istringstream in(words[i]);
        in.imbue(std::locale::classic());
        char rest = 0;
        if (!(in >> *values[i]) || (in >> rest))
            return false;
    }
    return true;
}

int integerOf(const std::string& word, int fallback)
{
    std::istringstream in(word);
    int value = 0;
    return in >> value ? value : fallback;
}

} // namespace

imp3DTrackerReader::imp3DTrackerReader() = default;

imp3DTrackerReader::imp3DTrackerReader(const imp3DTrackerReader&)
    : impDataReader()
{
}

imp3DTrackerReader::~imp3DTrackerReader() = default;

impReader* imp3DTrackerReader::clone() const
{
    return new imp3DTrackerReader(*this);
}

const char* imp3DTrackerReader::className() const
{
    return "imp3DTrackerReader";
}

void imp3DTrackerReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void imp3DTrackerReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool imp3DTrackerReader::queryFileType(const std::string&)
{
    return true;
}

bool imp3DTrackerReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    return impReaderFrame::runEntry(*builder, [&] { return readFile(builder, hook); });
}

bool imp3DTrackerReader::readFile(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::string lineName = m_fileName;
    rkStrUtils::stripFilename(lineName);
    const int group = impReaderFrame::startTopGroup(*builder, lineName);

    bool tracked = false;
    int emptyLines = 0;
    int skippedPoints = 0;
    int firstSkipped = 0;
    auto failed = [&] {
        builder->addToErrorString(lines.failureText());
        return false;
    };
    auto reportSkipped = [&] {
        if (skippedPoints > 0)
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, firstSkipped,
                std::to_string(skippedPoints)
                    + " point line(s) hold a word that is no number and were skipped (this is the first)."));
    };

    for (;;) {
        const impLineReader::Step step = lines.next();
        if (step == impLineReader::Cancelled)
            return false;
        if (step == impLineReader::Failed) {
            reportSkipped();
            return failed();
        }
        if (step == impLineReader::End)
            break;
        const std::string& line = lines.line();
        if (line.empty()) {
            if (++emptyLines >= 10) {
                reportSkipped();
                builder->addToErrorString(impReaderFrame::lineMessage(
                    m_fileName, lines.lineNumber(), "ten empty lines in a row; reading stopped there."));
                return false;
            }
            continue;
        }
        emptyLines = 0;

        const std::vector<std::string> words = wordsOf(line);
        // A line of tabs and the like holds no word: passed over.
        if (words.empty())
            continue;
        const std::string& first = words.front();
        if (first == "Model") {
            if (words.size() >= 3) {
                builder->setName(words[2], true);
                lineName = words[2];
            }
        } else if (first == "Units:") {
            if (words.size() >= 2) {
                const int unit = rkUnits::textToUnit(words[1].c_str());
                builder->setXUnits(unit);
                builder->setYUnits(unit);
                builder->setZUnits(words.size() >= 3 ? rkUnits::textToUnit(words[2].c_str()) : unit);
                builder->setZPolicy(words.size() >= 4 && words[3] == "Depth" ? 128 : 64);
            }
        } else if (first == "Tracked") {
            tracked = true;
            builder->newLine();
            if (words.size() >= 4)
                lineName = words[3];
            // The colour, count and passed-over lines are taken as they come.
            int colour = 0;
            int count = 0;
            impLineReader::Step header = lines.readLine();
            if (header == impLineReader::Line) {
                const std::vector<std::string> colourWords = wordsOf(lines.line());
                if (colourWords.size() >= 3)
                    colour = rkStrUtils::hexStringToInt(colourWords[2].c_str());
            }
            builder->setName(lineName, true);
            builder->setColour(colour);
            if (header == impLineReader::Line)
                header = lines.readLine();
            if (header == impLineReader::Line) {
                const std::vector<std::string> countWords = wordsOf(lines.line());
                if (countWords.size() >= 4)
                    count = integerOf(countWords[3], 0);
            }
            if (header == impLineReader::Line)
                header = lines.readLine();
            for (int i = 0; i < count && header == impLineReader::Line; ++i) {
                header = lines.readLine();
                if (header != impLineReader::Line || lines.line().empty())
                    break;
                double x = 0.0, y = 0.0, z = 0.0;
                if (!pointOf(lines.line(), x, y, z)) {
                    if (skippedPoints++ == 0)
                        firstSkipped = lines.lineNumber();
                    continue;
                }
                builder->addVertex(x, y, z);
            }
            builder->finishObj();
            if (header == impLineReader::Failed) {
                reportSkipped();
                return failed();
            }
        }
    }

    if (builder->getCurrentObject() != group)
        builder->finishObj();
    reportSkipped();
    if (!tracked)
        builder->addToErrorString(
            impReaderFrame::fileMessage(m_fileName, "the file holds no \"Tracked\" block; nothing was read."));
    return tracked;
}
