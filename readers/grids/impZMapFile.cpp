#include "readers/grids/impZMapFile.h"

#include "readers/grids/impGridTextSource.h"

#include "base/core/rkStrUtils.h"
#include "readers/CancelHook.h"
#include "readers/grids/impZMapItems.h"
#include "readers/text/rkParseRecord.h"

#include <algorithm>
#include <iostream>

namespace {

// A run of this many empty lines ends every reading loop, as the end of the
// file would.
constexpr int maximumEmptyLines = 10;
// Records between two questions to the cancel hook.
constexpr int pollInterval = 100;

// The next line, trimmed at its end; false when the stream has nothing more.
bool nextLine(std::istream& in, std::string& line)
{
    return impGridTextSource::getLine(in, line);
}

} // namespace

impZMapFile::impZMapFile() = default;

impZMapFile::~impZMapFile() = default;

impReader* impZMapFile::clone() const
{
    return new impZMapFile();
}

const char* impZMapFile::className() const
{
    return "impZMapFile";
}

bool impZMapFile::read(impGeoBuilder*)
{
    return false;
}

void impZMapFile::readDescriptionLine(const std::string& line)
{
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, line.c_str());
    impZMapItems::readText(*record, 1, description.name);
    if (impZMapItems::readText(*record, 2, description.type))
        rkStrUtils::stripWhiteSpace(description.type);
    if (description.type == "GRID") {
        impZMapItems::readInt(*record, 3, description.nodesPerLine);
        impZMapItems::readText(*record, 4, description.trailingText);
    } else {
        impZMapItems::readInt(*record, 3, description.recordLength);
        impZMapItems::readInt(*record, 4, description.linesPerRecord);
        impZMapItems::readText(*record, 5, description.trailingText);
    }
}

bool impZMapFile::readDescription(const std::string& fileName)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    std::string line;
    int emptyLines = 0;
    bool opened = false;
    while (nextLine(in, line)) {
        if (line.empty()) {
            if (++emptyLines >= maximumEmptyLines)
                return false;
        } else {
            emptyLines = 0;
        }
        if (!line.empty() && line[0] == '!')
            continue;
        if (!line.empty() && line[0] == '@') {
            if (!opened) {
                readDescriptionLine(line);
                opened = true;
                continue;
            }
            int largest = 0;
            for (const auto& field : fieldDescriptions)
                largest = std::max(largest, field->line);
            if (description.linesPerRecord < largest) {
                std::cerr << "The data appears to use more lines per record than\n"
                          << "stated in the file Description Parameters. File may not load correctly"
                          << std::endl;
                description.linesPerRecord = largest;
            }
            return true;
        }
        fieldDescriptions.push_back(std::make_unique<impZMapFieldDescription>(line.c_str()));
    }
    return false;
}

bool impZMapFile::skipDescription(const std::string&, std::ifstream& stream)
{
    std::string line;
    int emptyLines = 0;
    int atLines = 0;
    while (nextLine(stream, line)) {
        if (line.empty()) {
            if (++emptyLines >= maximumEmptyLines)
                return false;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '@' && ++atLines == 2)
            return true;
    }
    if (atLines == 0) {
        // Values only: the description came from another file.
        stream.clear();
        stream.seekg(0);
        return true;
    }
    return false;
}

bool impZMapFile::readRecords(const std::string&, const impOptions&, impGeoBuilder*, CancelHook*)
{
    return false;
}

bool impZMapFile::allZValuesNull(const std::string& fileName, impGeoBuilder*, CancelHook* hook)
{
    m_fileLength = getFileLength(fileName);
    std::ifstream in(fileName);
    if (!in || !skipDescription(fileName, in))
        return false;

    const int linesPerRecord = std::max(1, description.linesPerRecord);
    std::vector<std::string> lines(static_cast<std::size_t>(linesPerRecord));
    bool firstLine = true;
    int recordCount = 0;
    while (true) {
        if (++recordCount >= pollInterval) {
            recordCount = 0;
            if (hook) {
                if (hook->isCancelled())
                    return false;
                const double position = double(in.tellg());
                hook->progress(m_fileLength > 0 ? position * 100.0 / double(m_fileLength) : 0.0);
            }
        }
        for (std::string& line : lines) {
            if (!nextLine(in, line))
                return true;
            // Comments and continuation marks only right after the header.
            while (firstLine && !line.empty() && (line[0] == '!' || line[0] == '+')) {
                if (!nextLine(in, line))
                    return true;
            }
            firstLine = false;
            if (line.empty())
                return true;
        }
        for (const auto& field : fieldDescriptions) {
            if (field->type != 3)
                continue;
            std::string text;
            if (field->line >= 1 && field->line <= linesPerRecord)
                rkStrUtils::getString(
                    lines[std::size_t(field->line - 1)], field->startColumn, field->endColumn, text);
            if (!rkStrUtils::nullValue(text, field->nullText))
                return false;
        }
    }
}
