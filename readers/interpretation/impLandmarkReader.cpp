#include "readers/interpretation/impLandmarkReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/text/impLineReader.h"
#include "readers/text/impTextFields.h"
#include "readers/impReaderFrame.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

namespace {

// Fault and horizon lines pass through a buffer of this size.
constexpr std::size_t faultLineBuffer = 1012;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool usesXYZ(const LMFormat& layout)
{
    return layout.x.used && layout.y.used && layout.z1.used;
}

} // namespace

impLandmarkReader::impLandmarkReader() = default;

impLandmarkReader::impLandmarkReader(const impLandmarkReader&)
    : impDataReader()
{
}

impLandmarkReader::~impLandmarkReader() = default;

impReader* impLandmarkReader::clone() const
{
    return new impLandmarkReader(*this);
}

const char* impLandmarkReader::className() const
{
    return "impLandmarkReader";
}

void impLandmarkReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impLandmarkReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impLandmarkReader::queryFileType(const std::string&)
{
    return true;
}

void impLandmarkReader::setFormatFile(const LMFormat& format)
{
    m_format = format;
}

void impLandmarkReader::disableSupportForMultipleZColumns()
{
    m_multipleZDisabled = true;
}

void impLandmarkReader::reportError(impGeoBuilder* builder, const std::string& text) const
{
    if (builder != nullptr)
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, text));
}

impLandmarkReader::LineStatus impLandmarkReader::takeLine(
    impLineReader& lines, std::size_t bufferSize, impGeoBuilder* builder)
{
    for (;;) {
        const impLineReader::Step step = lines.readLine();
        if (step == impLineReader::End)
            return NoMoreLines;
        if (step == impLineReader::Failed) {
            if (builder != nullptr)
                builder->addToErrorString(lines.failureText());
            return BadLine;
        }
        if (lines.truncated() || lines.line().size() >= bufferSize) {
            // Reading on would take the rest of the line for the next lines.
            if (builder != nullptr)
                builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
                    "the line is longer than " + std::to_string(bufferSize - 1)
                        + " characters; reading stopped there."));
            return BadLine;
        }
        const std::string& line = lines.line();
        if (lineIsCut(lines)) {
            if (builder != nullptr)
                builder->addToErrorString(impReaderFrame::lineMessage(
                    m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
            return BadLine;
        }
        m_previousLine = line;
        const bool header = line.empty() || line[0] == '#' || line[0] == '@' || line.size() <= 1
            || line == "EOD" || line == "EOF";
        if (m_layout != nullptr && !header) {
            if (!impTextFields::fieldHoldsNumber(line, m_layout->x.start, m_layout->x.end)
                || !impTextFields::fieldHoldsNumber(line, m_layout->y.start, m_layout->y.end)) {
                m_linesWithoutNumbers.insert(lines.lineNumber());
                continue;
            }
            ++m_dataLines;
        } else if (m_layout == nullptr && impTextFields::startsWith(line, "WELL")) {
            ++m_dataLines;
        }
        return GotLine;
    }
}

bool impLandmarkReader::lineIsCut(const impLineReader& lines) const
{
    if (lines.lineEnded())
        return false;
    const std::string& line = lines.line();
    // Records end in a value, not in blanks; blanks at the end of the file
    // are the padding of a record that was cut.
    int recordLength = int(faultLineBuffer);
    if (m_layout != nullptr) {
        const LMFormat& layout = *m_layout;
        recordLength = 0;
        for (const LMFormat::Column* column : {&layout.lineId, &layout.shotpoint, &layout.line, &layout.trace,
                 &layout.x, &layout.y, &layout.z1, &layout.z2, &layout.z3, &layout.z4, &layout.z5, &layout.z6,
                 &layout.z7, &layout.z8, &layout.name, &layout.pType, &layout.faultFlag}) {
            if (!column->used)
                continue;
            if (lines.cutInside(column->start, column->end))
                return true;
            recordLength = std::max(recordLength, column->end);
        }
    }
    if (lines.cutInPadding(recordLength))
        return true;
    // A record shorter than the record of its kind before it (the same first
    // word, or data lines of a column file) ends too early.
    if (line.empty() || m_previousLine.empty())
        return false;
    const auto firstWord = [](const std::string& text) { return text.substr(0, text.find(' ')); };
    const bool sameKind = m_layout != nullptr ? line[0] != '#' && m_previousLine[0] != '#'
                                              : firstWord(line) == firstWord(m_previousLine);
    return sameKind && line.size() < m_previousLine.size();
}

bool impLandmarkReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;

    LMFormat layout;
    const int importType = m_options.importType;
    if (m_options.formatFileName.empty() || importType == 6 || importType == 13)
        m_options.formatFileName = "default";

    if (lowerCase(m_options.formatFileName) != "default") {
        std::ifstream formatFile(m_options.formatFileName);
        if (!formatFile.is_open()) {
            std::cerr << "Unable to open format file for reading." << std::endl;
            reportError(
                builder, "the column format file \"" + m_options.formatFileName + "\" could not be opened.");
            return false;
        }
        layout.setFormatFile(formatFile);
    } else {
        switch (importType) {
        case 1:
            layout.setDefaultFaultFormat();
            break;
        case 2:
            layout.setDefault2DFormat();
            break;
        case 3:
            layout.setDefault3DFormat();
            break;
        case 8:
            layout.setR5000Legacy2DFormat();
            break;
        case 9:
            layout.setR5000Legacy3DFormat();
            break;
        case 10:
            layout.setR5000Default2DFormat();
            break;
        case 11:
            layout.setR5000Default3DFormat();
            break;
        case 12:
            layout.setR5000FaultFormat();
            break;
        default:
            break;
        }
    }

    if (!usesXYZ(layout)) {
        std::cerr << "Quarex requires landmark files to have x, y and at least one z value" << std::endl;
        reportError(builder, "the column layout must have x, y and at least one z column.");
        return false;
    }
    m_multipleZRefused = false;
    if (m_multipleZDisabled) {
        for (int k = 2; k <= 8; ++k) {
            if (layout.zColumn(k)->used) {
                m_multipleZRefused = true;
                std::cerr << "Quarex does not currently support landmark files with multiple z values"
                          << std::endl;
                reportError(builder, "files with more than one z column are not supported here.");
                return false;
            }
        }
    }

    const bool faults = importType == 1 || importType == 12;
    const bool horizons = importType == 2 || importType == 3 || (importType >= 8 && importType <= 11);
    const bool wells = importType == 6 || importType == 13;
    if (!faults && !horizons && !wells) {
        reportError(builder, "unknown kind of Landmark file (" + std::to_string(importType) + ").");
        return false;
    }
    if ((faults || horizons) && (m_options.mode < 1 || m_options.mode > 3)) {
        reportError(builder,
            "faults and horizons are read as points, lines or surfaces, not in mode "
                + std::to_string(m_options.mode) + ".");
        return false;
    }

    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(nullptr, wells ? impLineReader::AnyLength : impLineReader::FixedBuffer);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::vector<char> name(m_fileName.begin(), m_fileName.end());
    name.push_back('\0');
    rkStrUtils::stripFilenameFromChar(name.data());
    m_baseName = name.data();

    m_layout = wells ? nullptr : &layout;
    m_dataLines = 0;
    m_linesWithoutNumbers.clear();
    m_previousLine.clear();
    bool result = impReaderFrame::runEntry(*builder, [&] {
        const int object = builder->getCurrentObject();
        if (faults)
            return readFaultFile(lines, layout, m_options, object, builder, hook);
        if (horizons)
            return readHorizonFile2011(lines, layout, m_options, object, builder, hook);
        return readLandmarkWellFormat(lines, m_options, object, builder, hook);
    });
    m_layout = nullptr;
    if (!m_linesWithoutNumbers.empty()) {
        const int count = int(m_linesWithoutNumbers.size());
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, *m_linesWithoutNumbers.begin(),
            count == 1 ? std::string("the x or y column holds no number; the line was passed over.")
                       : std::to_string(count)
                    + " lines hold no number in their x or y column and were passed over (this is the first)."));
    }
    if (m_dataLines == 0) {
        reportError(builder, wells ? "the file holds no well." : "the file holds no data line.");
        result = false;
    }
    return result;
}

// Small helpers by mode

int impLandmarkReader::newGroup(const impOptions& options, impGeoBuilder* builder)
{
    return builder == nullptr ? -1 : impReaderFrame::newGroup(options, *builder);
}

int impLandmarkReader::newLine(int container, const impOptions& options, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return -1;
    switch (options.mode) {
    case 1:
    case 3:
        builder->setCurrentObject(container);
        return container;
    case 2:
        builder->setCurrentObject(container);
        return builder->newLine();
    default:
        return -1;
    }
}

int impLandmarkReader::setCurrentObject(
    int container, int line, const impOptions& options, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return -1;
    switch (options.mode) {
    case 1:
    case 3:
        return builder->setCurrentObject(container) ? 1 : 0;
    case 2:
        return builder->setCurrentObject(line) ? 1 : 0;
    default:
        return -1;
    }
}

void impLandmarkReader::createSectionName(const impOptions& options, const std::string& key, std::string& out)
{
    char text[32];
    // The leading integer of the key, held to the range of an int.
    const long long number = std::strtoll(key.c_str(), nullptr, 10);
    const int clamped = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
    std::snprintf(text, sizeof text, options.inlines ? "Inline-%04d" : "Xline-%04d", clamped);
    out = text;
}

// Fault sticks

bool impLandmarkReader::readFaultFile(impLineReader& stream, const LMFormat& layout,
    const impOptions& options, int object, impGeoBuilder* builder, CancelHook* hook)
{
    if (!layout.x.used || !layout.y.used || !layout.pType.used) {
        reportError(builder, "a fault file needs x, y and point type columns.");
        return false;
    }
    return readFaultFile_as_lines(stream, layout, options, object, builder, hook);
}

bool impLandmarkReader::readFaultFile_as_lines(impLineReader& stream, const LMFormat& layout,
    const impOptions& options, int /*object*/, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    std::cerr << "impLandmarkReader::readFaultFile_as_lines" << std::endl;

    const int group = builder->getCurrentObject();
    std::string lastName;
    int fault = -1;
    int stick = 0;
    bool started = false;
    std::vector<std::pair<std::string, int>> faults;

    std::int64_t characters = 0;
    int lineCounter = 0;
    int pointLines = 0;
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
        const LineStatus status = takeLine(stream, faultLineBuffer, builder);
        if (status == BadLine)
            return false;
        if (status == NoMoreLines)
            return true;
        const std::string& line = stream.line();
        if (line.empty())
            return true;
        std::string trimmed = line;
        rkStrUtils::stripWhiteSpace(trimmed);
        if (trimmed.empty())
            return true;
        characters += static_cast<std::int64_t>(trimmed.size());
        // A line of one character closes the file; it holds no point.
        if (line.size() == 1)
            return true;

        if (rkStrUtils::getIntFromChar(line.c_str(), layout.pType.start, layout.pType.end) == 1) {
            std::string name;
            if (layout.name.used) {
                rkStrUtils::getStringFromChar(line.c_str(), layout.name.start, layout.name.end, name);
                rkStrUtils::stripWhiteSpace(name);
            }
            if (name.empty())
                name = "LandmarkFault";

            if (name != lastName) {
                lastName = name;
                stick = 0;
                started = true;
                const auto known = std::find_if(faults.begin(), faults.end(),
                    [&](const std::pair<std::string, int>& entry) { return entry.first == name; });
                if (known != faults.end()) {
                    builder->setCurrentObject(known->second);
                    fault = known->second;
                } else {
                    builder->setCurrentObject(group);
                    fault = newGroup(options, builder);
                    builder->setName(name, true);
                    faults.emplace_back(name, fault);
                }
            }
            ++stick;
            if (options.mode == 2) {
                builder->setCurrentObject(fault);
                builder->newLine();
                builder->setName(name + "-" + std::to_string(stick), true);
                builder->addToFaultSet(name);
            }
        }

        if (started) {
            const double x = rkStrUtils::getFloatFromChar(line.c_str(), layout.x.start, layout.x.end);
            const double y = rkStrUtils::getFloatFromChar(line.c_str(), layout.y.start, layout.y.end);
            double z = 0.0;
            if (layout.z1.used) {
                std::string zText;
                rkStrUtils::getStringFromChar(line.c_str(), layout.z1.start, layout.z1.end, zText);
                if (!rkStrUtils::nullValue(zText, options.nullValue))
                    z = rkStrUtils::getFloatFromChar(line.c_str(), layout.z1.start, layout.z1.end);
            }
            builder->addVertex(x, y, z);
        }

        if (++pointLines % 100 == 0 && m_fileLength > 0
            && importCancelled(static_cast<int>(characters * 100 / m_fileLength))) {
            std::cerr << "Import cancelled at Landmark reader" << std::endl;
            return false;
        }
    }
}
