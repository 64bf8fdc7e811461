#include "readers/interpretation/impCharismaHorReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/text/impLineReader.h"
#include "readers/impOptions.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impTextFields.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

void explainMissingHeader(std::ostream& out, int horizons)
{
    out << std::endl << "\tNo header line found as the first line (as # has not been found)." << std::endl;
    if (horizons >= 1) {
        out << "\tCalculated " << horizons << " horizons" << std::endl;
        return;
    }
    out << "\tUnable to calculate number of columns" << std::endl;
    out << std::endl
        << "\tAn Example of a header line for 2 horizons would be :" << std::endl
        << "\t#HorizonName1-surfaceName1 HorizonName2-SurfaceName2" << std::endl
        << std::endl
        << "\t If you intend to read multiple horizons, you may want to add an " << std::endl
        << "\t appropriate header line at the beginning of the file and try again." << std::endl
        << std::endl;
}

} // namespace

impCharismaHorReader::impCharismaHorReader() = default;

impCharismaHorReader::impCharismaHorReader(const impCharismaHorReader&)
    : impDataReader()
{
}

impCharismaHorReader::~impCharismaHorReader() = default;

impReader* impCharismaHorReader::clone() const
{
    return new impCharismaHorReader(*this);
}

const char* impCharismaHorReader::className() const
{
    return "impCharismaHorReader";
}

bool impCharismaHorReader::queryFileType(const std::string& name)
{
    if (name.empty())
        return false;
    impLineReader probe;
    return probe.open(name, 0);
}

bool impCharismaHorReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines;
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    m_streamFailed = false;

    const std::string baseName = getBasename(m_fileName);
    const int topGroup = impReaderFrame::startTopGroup(*builder, baseName);

    if (lines.readLine() == impLineReader::Failed) {
        builder->addToErrorString(lines.failureText());
        return false;
    }
    const std::string first = lines.line();
    lines.close();

    std::vector<std::string> names;
    std::string lastWord;
    std::size_t at = 0;
    while (at < first.size() && impTextFields::isBlank(first[at]))
        ++at;
    if (at < first.size() && first[at] == '#') {
        for (const std::string& word : impTextFields::words(first.substr(at + 1))) {
            lastWord = word;
            const std::string name = word.substr(0, word.find('-'));
            if (!name.empty())
                names.push_back(name);
        }
    } else {
        const int horizons = (static_cast<int>(first.size()) - 45) / 9;
        if (horizons >= 1) {
            for (int i = 0; i < horizons; ++i)
                names.push_back(baseName + "_Z" + std::to_string(i));
        } else {
            names.push_back(baseName);
        }
        explainMissingHeader(std::cerr, horizons);
    }
    if (names.empty()) {
        std::cerr << "Error while reading the header line, with horizon name:" << lastWord
                  << ". Using default name" << std::endl;
        names.push_back(baseName + "_Z1");
    }

    m_segmentsStarted = 0;
    m_horizonCount = static_cast<int>(names.size());
    m_cut = false;
    m_unreadLines.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (hook != nullptr && hook->isCancelled())
            return false;
        if (!readHorizon(static_cast<int>(i), names[i], builder, topGroup, hook))
            std::cerr << "Error while reading horizon " << i << std::endl;
    }

    impReaderFrame::finishGroups(*builder, m_horizons, topGroup);
    if (!m_unreadLines.empty()) {
        const int count = static_cast<int>(m_unreadLines.size());
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, *m_unreadLines.begin(),
            count == 1 ? std::string("the line position, x, y or z column holds no number; it was passed over.")
                       : std::to_string(count)
                    + " lines hold no number in their position, x, y or z columns and were passed over (this is "
                      "the first)."));
    }
    if (m_cut) {
        builder->addToErrorString(
            impReaderFrame::fileMessage(m_fileName, "the file ends inside its last record, which was not read; "
                                                    "the file may have been cut."));
    }
    if (m_segmentsStarted == 0 && !m_streamFailed) {
        builder->addToErrorString(
            impReaderFrame::fileMessage(m_fileName, "the file holds no horizon positions to read."));
        return false;
    }
    return !m_streamFailed;
}

bool impCharismaHorReader::readHorizon(
    int index, const std::string& name, impGeoBuilder* builder, int topGroup, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines;
    if (!lines.open(m_fileName, m_fileLength)) {
        std::cerr << "\timpCharismaHorReader::readHorizon(" << index << " " << name << ", " << topGroup << ")"
                  << std::endl
                  << "\tCould not read file " << m_fileName << std::endl;
        return false;
    }

    const int width = m_z1End - m_z1Begin + 2;
    const int zBegin = m_z1Begin + index * width;
    const int zEnd = m_z1End + index * width;

    bool inHeader = true;
    std::string previousId;
    std::string previousZText;
    int segmentNumber = 0;
    int building = -1;
    int perLine = 0;

    for (;;) {
        if (hook != nullptr && hook->isCancelled())
            return false;
        const impLineReader::Step step = lines.readLine();
        if (step == impLineReader::End)
            return true;
        if (step == impLineReader::Failed) {
            if (!m_streamFailed)
                builder->addToErrorString(lines.failureText());
            m_streamFailed = true;
            return false;
        }
        const std::string& line = lines.line();
        if (line.empty() && lines.emptyLineLimitReached())
            return true;
        if (inHeader && !line.empty() && line[0] == '#')
            continue;
        inHeader = false;
        if (!lines.lineEnded()) {
            // The last record of a file without a line end: cut inside a
            // field or its padding, it is not read for any horizon.
            const int width = m_z1End - m_z1Begin + 2;
            const int lastEnd = m_z1End + (m_horizonCount - 1) * width + 1;
            bool cut = lines.cutInPadding(lastEnd) || lines.cutInside(m_lineIdBegin + 1, m_lineIdEnd + 1)
                || lines.cutInside(m_xBegin + 1, m_xEnd + 1) || lines.cutInside(m_yBegin + 1, m_yEnd + 1);
            for (int k = 0; k < m_horizonCount && !cut; ++k)
                cut = lines.cutInside(m_z1Begin + k * width + 1, m_z1End + k * width + 1);
            if (cut) {
                m_cut = true;
                return true;
            }
        }
        if (static_cast<int>(line.size()) <= zBegin)
            continue;
        if (!line.empty()
            && (!impTextFields::fieldHoldsNumber(line, m_xBegin + 1, m_xEnd + 1)
                || !impTextFields::fieldHoldsNumber(line, m_yBegin + 1, m_yEnd + 1))) {
            m_unreadLines.insert(lines.lineNumber());
            continue;
        }

        std::string lineId;
        rkStrUtils::getString(line, m_lineIdBegin + 1, m_lineIdEnd + 1, lineId);
        eraseFromString(lineId, ' ');
        const double x = rkStrUtils::getFloat(line, m_xBegin + 1, m_xEnd + 1);
        const double y = rkStrUtils::getFloat(line, m_yBegin + 1, m_yEnd + 1);
        const double z = rkStrUtils::getFloat(line, zBegin + 1, zEnd + 1);
        std::string zText;
        rkStrUtils::getString(line, zBegin + 1, zEnd + 1, zText);

        const bool isNull = builder->nullValue(zText);
        if (!isNull && !impTextFields::startsWithNumber(zText)) {
            m_unreadLines.insert(lines.lineNumber());
            continue;
        }
        const bool previousNull = builder->nullValue(previousZText);
        if (isNull && previousNull)
            continue;
        const bool segmentExists = building >= 0;
        if (isNull) {
            if (segmentExists)
                ++segmentNumber;
        } else if (lineId != previousId) {
            if (segmentExists) {
                ++segmentNumber;
                perLine = 0;
            }
        }
        previousZText = zText;
        previousId = lineId;

        if (segmentNumber == building) {
            builder->pushVertex(x, y, z);
            continue;
        }

        if (segmentExists)
            builder->finishObj();
        int counter = 0;
        const auto found = m_horizons.find(name);
        if (found == m_horizons.end()) {
            builder->setCurrentObject(topGroup);
            const int group = builder->newGroup();
            builder->setName(name, true);
            m_horizons[name] = group;
        } else {
            builder->setCurrentObject(found->second);
            counter = perLine;
        }
        perLine = counter + 1;
        builder->newLine();
        builder->setColour(getColourFromIndex(index));
        builder->addToHorizonSet(name);
        builder->setName(lineId + "_Z" + std::to_string(index + 1) + "_" + std::to_string(counter + 1), true);
        if (!isNull)
            builder->pushVertex(x, y, z);
        building = segmentNumber;

        if (++m_segmentsStarted % 100 == 0) {
            const int percent
                = m_fileLength > 0 ? static_cast<int>(lines.charactersRead() * 100 / m_fileLength) : 0;
            if (importCancelled(percent)) {
                std::cerr << "Import cancelled at Charisma reader" << std::endl;
                return false;
            }
        }
    }
}

int impCharismaHorReader::newGroup(const impOptions& options, impGeoBuilder* builder)
{
    return builder == nullptr ? -1 : impReaderFrame::newGroup(options, *builder);
}

bool impCharismaHorReader::eraseFromString(std::string& text, char ch) const
{
    if (text.find(ch) == std::string::npos)
        return false;
    std::string kept;
    for (const char c : text)
        if (c != ch)
            kept += c;
    text = kept;
    return true;
}
