#include "readers/grids/impZMapRecordSource.h"

#include "base/core/rkStrUtils.h"
#include "readers/CancelHook.h"
#include "readers/impReadProgress.h"
#include "readers/grids/impZMapFieldDescription.h"
#include "readers/grids/impZMapFile.h"
#include "readers/grids/impGridTextSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int checkInterval = 100;

} // namespace

impZMapRecordSource::impZMapRecordSource(impZMapFile& file, CancelHook* hook)
    : m_file(file)
    , m_hook(hook)
{
}

bool impZMapRecordSource::open(const std::string& fileName, std::int64_t fileLength)
{
    m_fileLength = fileLength > 0 ? fileLength : 0;
    m_lines.assign(std::size_t(std::max(1, m_file.description.linesPerRecord)), std::string());
    if (!impReadProgress::open(fileName, m_in))
        return false;
    return m_file.skipDescription(fileName, m_in);
}

impZMapRecordSource::Step impZMapRecordSource::next()
{
    if (m_ended)
        return End;
    if (++m_counter >= checkInterval) {
        m_counter = 0;
        if (m_hook != nullptr) {
            if (m_hook->isCancelled())
                return Cancelled;
            if (m_fileLength > 0)
                m_hook->progress(double(percentRead()));
        }
    }
    for (std::string& line : m_lines) {
        for (;;) {
            if (!impGridTextSource::getLine(m_in, line)) {
                m_ended = true;
                return End;
            }
            const bool comment = m_firstLine && !line.empty() && (line[0] == '!' || line[0] == '+');
            if (!comment)
                break;
        }
        m_firstLine = false;
        if (line.empty()) {
            m_ended = true;
            return End;
        }
    }
    ++m_records;
    return Record;
}

std::string impZMapRecordSource::text(const impZMapFieldDescription& field) const
{
    std::string result;
    if (field.line >= 1 && field.line <= int(m_lines.size()))
        rkStrUtils::getString(
            m_lines[std::size_t(field.line - 1)], field.startColumn, field.endColumn, result);
    return result;
}

double impZMapRecordSource::number(const impZMapFieldDescription& field) const
{
    const std::string value = text(field);
    return value.empty() ? 0.0 : rkStrUtils::getFloat(value, 1, int(value.size()));
}

bool impZMapRecordSource::isNull(const impZMapFieldDescription& field) const
{
    return rkStrUtils::nullValue(text(field), field.nullText);
}

bool impZMapRecordSource::askOwner(impReader* owner)
{
    if (++m_ownerCounter < checkInterval)
        return false;
    m_ownerCounter = 0;
    return owner != nullptr && owner->importCancelled(percentRead());
}

int impZMapRecordSource::percentRead()
{
    if (m_fileLength <= 0)
        return 0;
    const std::streamoff position = m_in.good() ? std::streamoff(m_in.tellg()) : -1;
    const std::int64_t read = position >= 0 ? std::int64_t(position) : m_fileLength;
    return int(read * 100 / m_fileLength);
}

std::string impZMapRecordSource::baseName(const std::string& path)
{
    char buffer[1024] = {};
    std::strncpy(buffer, path.c_str(), sizeof buffer - 1);
    rkStrUtils::stripFilenameFromChar(buffer);
    return buffer;
}

double impZMapRecordSource::toDouble(const std::string& text)
{
    return text.empty() ? 0.0 : rkStrUtils::getDouble(text, 1, int(text.size()));
}

std::string impZMapRecordSource::keyName(double key)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", key);
    return buffer;
}
