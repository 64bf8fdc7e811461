#include "readers/text/impSegpReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/interpretation/LMFormat.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impTextFields.h"

#include <algorithm>
#include <cctype>

namespace {

bool isColumnHeader(const std::string& line)
{
    return line.size() >= 2 && (line[0] == '<' || line[1] == '<');
}

bool isPassedOver(const std::string& line)
{
    return !line.empty() && (line[0] == '#' || line[0] == 'H');
}

std::string upper(const std::string& text)
{
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

} // namespace

impSegpReader::impSegpReader() = default;

impSegpReader::impSegpReader(const impSegpReader&)
    : impDataReader()
{
}

impSegpReader::~impSegpReader() = default;

impReader* impSegpReader::clone() const
{
    return new impSegpReader(*this);
}

const char* impSegpReader::className() const
{
    return "impSegpReader";
}

void impSegpReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impSegpReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impSegpReader::queryFileType(const std::string&)
{
    return true;
}

bool impSegpReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    return impReaderFrame::runEntry(*builder, [&] { return readFile(builder, hook); });
}

bool impSegpReader::readFile(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook, impLineReader::AnyLength);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::string name = m_fileName;
    rkStrUtils::stripFilename(name);
    const int group = builder->newGroup();
    builder->setName(name, true);
    m_shotAttribute = builder->setAttribute("shot_num", 0.0);

    bool result = false;
    for (;;) {
        const impLineReader::Step step = lines.next();
        if (step == impLineReader::Cancelled)
            break;
        if (step == impLineReader::End) {
            builder->addToErrorString(
                impReaderFrame::fileMessage(m_fileName, "the file holds no SEG-P1 records."));
            break;
        }
        if (step == impLineReader::Failed) {
            builder->addToErrorString(lines.failureText());
            break;
        }
        std::string line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached()) {
                builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
                    "ten empty lines in a row before the first record; reading stopped there."));
                break;
            }
            continue;
        }
        if (isPassedOver(line))
            continue;
        result = ReadLine(builder, lines, group, line);
        break;
    }
    if (builder->getCurrentObject() != group)
        builder->finishObj();
    return result;
}

namespace {

// Records are 80 columns wide.
constexpr int recordLength = 80;

} // namespace

bool impSegpReader::ReadLine(impGeoBuilder* builder, impLineReader& lines, int group, std::string& line)
{
    LMFormat format;
    format.name.start = 2;
    format.name.end = 17;
    format.shotpoint.start = 18;
    format.shotpoint.end = 25;
    format.x.start = 46;
    format.x.end = 53;
    format.y.start = 54;
    format.y.end = 61;
    format.z1.start = 62;
    format.z1.end = 66;

    impTextFields::SkippedLines skipped;
    std::string previousName;
    bool stopped = false;
    for (;;) {
        if (line.empty()) {
            if (lines.emptyLines() >= 10) {
                // The line after the tenth empty one ends the read unseen.
                lines.next();
                break;
            }
        } else if (isColumnHeader(line)) {
            ReadHeaderLine(line, format);
        } else if (!isPassedOver(line)
            && (lines.cutInside(format.name.start, format.name.end)
                || lines.cutInside(format.shotpoint.start, format.shotpoint.end)
                || lines.cutInside(format.x.start, format.x.end) || lines.cutInside(format.y.start, format.y.end)
                || lines.cutInside(format.z1.start, format.z1.end) || lines.cutInPadding(recordLength))) {
            builder->addToErrorString(
                impReaderFrame::lineMessage(m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
        } else if (!isPassedOver(line)) {
            std::string name;
            rkStrUtils::getString(line, format.name.start, format.name.end, name);
            rkStrUtils::stripWhiteSpace(name);

            const auto field = [&](const LMFormat::Column& column, double& value) {
                std::string text;
                rkStrUtils::getString(line, column.start, column.end, text);
                if (rkStrUtils::nullValue(text, m_options.nullValue))
                    return false;
                value = rkStrUtils::getFloat(line, column.start, column.end);
                return true;
            };
            double shot = 0.0;
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            const bool hasZ = format.z1.start < static_cast<int>(line.size());
            if (!field(format.shotpoint, shot) || !field(format.x, x) || !field(format.y, y)
                || (hasZ && !field(format.z1, z))) {
                skipped.add(lines.lineNumber());
            } else {
                if (builder->getCurrentObject() == group || name != previousName) {
                    previousName = name;
                    if (builder->getCurrentObject() != group)
                        builder->finishObj();
                    builder->setCurrentObject(group);
                    builder->newPositionLine();
                    builder->setColour(RGB_RED);
                    builder->setName(name, true);
                    builder->addToSectionSet(name);
                }
                builder->addVertex(x, y, z);
                builder->addVertexAttribute(m_shotAttribute, shot);
            }
        }

        const impLineReader::Step step = lines.next();
        if (step == impLineReader::End)
            break;
        if (step != impLineReader::Line) {
            if (step == impLineReader::Failed)
                builder->addToErrorString(lines.failureText());
            stopped = true;
            break;
        }
        line = lines.line();
    }
    if (skipped.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, skipped.first,
            std::to_string(skipped.count)
                + " record(s) have an empty shot point, x, y or elevation field, one that is not a number, "
                  "or "
                  "the null value; they were skipped (this is the first)."));
    return !stopped;
}

bool impSegpReader::ReadHeaderLine(std::string& line, LMFormat& format)
{
    int start = 1;
    std::size_t from = 0;
    for (;;) {
        const std::size_t close = line.find('>', from);
        const std::size_t to = close == std::string::npos ? line.size() : close + 1;
        const std::string piece = upper(line.substr(from, to - from));
        const int end = static_cast<int>(to);
        LMFormat::Column* column = nullptr;
        if (piece.find("LINE") != std::string::npos)
            column = &format.name;
        else if (piece.find("SP") != std::string::npos)
            column = &format.shotpoint;
        else if (piece.find("EA") != std::string::npos)
            column = &format.x;
        else if (piece.find("NO") != std::string::npos)
            column = &format.y;
        else if (piece.find("ELV") != std::string::npos || piece.find("ELE") != std::string::npos)
            column = &format.z1;
        if (column != nullptr && end >= start) {
            column->start = start;
            column->end = end;
            column->used = true;
        }
        if (close == std::string::npos)
            break;
        from = close + 1;
        start = static_cast<int>(from) + 1;
    }
    return format.x.used && format.y.used && format.z1.used;
}
