#include "readers/grids/impGridTextSource.h"

#include "base/core/rkStrUtils.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"

#include <cstring>
#include <sys/stat.h>

namespace {

constexpr std::size_t blockSize = std::size_t(1) << 18;

bool isTrailingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

impGridTextSource::impGridTextSource(CancelHook* hook)
    : m_hook(hook)
{
}

impGridTextSource::~impGridTextSource()
{
    close();
}

bool impGridTextSource::open(const std::string& fileName, std::int64_t fileLength)
{
    close();
    m_fileName = fileName;
    m_fileLength = fileLength > 0 ? fileLength : 0;
    struct stat status {};
    if (fileName.empty() || ::stat(fileName.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return false;
    m_file = std::fopen(fileName.c_str(), "rb");
    if (m_file == nullptr)
        return false;
    if (m_buffer.size() < blockSize)
        m_buffer.resize(blockSize);
    return rewind();
}

bool impGridTextSource::rewind()
{
    if (m_file == nullptr || std::fseek(m_file, 0, SEEK_SET) != 0)
        return false;
    std::clearerr(m_file);
    m_begin = m_end = 0;
    m_eof = false;
    m_line = std::string_view();
    m_failure.clear();
    m_failed = false;
    m_lineEnded = false;
    m_counter = 0;
    m_lineNumber = 0;
    m_emptyLines = 0;
    m_consumed = 0;
    return true;
}

void impGridTextSource::close()
{
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = nullptr;
}

std::int64_t impGridTextSource::bytesLeft() const
{
    return m_fileLength > m_consumed ? m_fileLength - m_consumed : 0;
}

int impGridTextSource::percentRead() const
{
    if (m_fileLength <= 0)
        return 0;
    const std::int64_t read = m_consumed < m_fileLength ? m_consumed : m_fileLength;
    return int(read * 100 / m_fileLength);
}

bool impGridTextSource::fill()
{
    if (m_eof || m_file == nullptr)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const std::size_t got = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file);
    m_end += got;
    if (got == 0) {
        m_eof = true;
        if (std::ferror(m_file) != 0)
            fail(impReaderFrame::lineMessage(m_fileName, m_lineNumber + 1, "the file cannot be read on."));
        return false;
    }
    return true;
}

impGridTextSource::Step impGridTextSource::fail(const std::string& text)
{
    m_failed = true;
    m_failure = text;
    m_line = std::string_view();
    return Failed;
}

impGridTextSource::Step impGridTextSource::next()
{
    if (++m_counter >= checkInterval) {
        m_counter = 0;
        if (m_hook != nullptr) {
            if (m_hook->isCancelled()) {
                m_line = std::string_view();
                return Cancelled;
            }
            if (m_fileLength > 0)
                m_hook->progress(double(percentRead()));
        }
    }
    return readLine();
}

impGridTextSource::Step impGridTextSource::readLine()
{
    if (m_failed)
        return Failed;
    std::size_t scanned = m_begin;
    std::size_t lineEnd = std::string_view::npos;
    for (;;) {
        const char* start = m_buffer.data() + scanned;
        const std::size_t length = m_end - scanned;
        const char* found = nullptr;
        // A lone carriage return ends a line too; look for either end.
        for (const char* p = start; p != start + length; ++p)
            if (*p == '\n' || *p == '\r') {
                found = p;
                break;
            }
        if (found != nullptr) {
            lineEnd = std::size_t(found - m_buffer.data());
            // A carriage return at the buffer's end may be followed by a line feed.
            if (*found == '\r' && lineEnd + 1 == m_end && !m_eof) {
                const std::size_t offset = lineEnd - m_begin;
                fill();
                if (m_failed)
                    return Failed;
                lineEnd = m_begin + offset;
            }
            break;
        }
        if (m_end - m_begin > m_lineLimit)
            break;
        // Everything held so far is scanned; read on after it.
        const std::size_t have = m_end - m_begin;
        if (!fill()) {
            if (m_failed)
                return Failed;
            break;
        }
        scanned = m_begin + have;
    }

    if (lineEnd == std::string_view::npos) {
        if (m_begin == m_end) {
            m_line = std::string_view();
            m_lineEnded = false;
            return End;
        }
        lineEnd = m_end;
    }
    const char* first = m_buffer.data() + m_begin;
    std::size_t length = lineEnd - m_begin;
    if (length > m_lineLimit)
        return fail(impReaderFrame::lineMessage(m_fileName, m_lineNumber + 1,
            "the line is longer than " + std::to_string(m_lineLimit)
                + " characters, more than a line of this format holds; reading stopped there."));
    std::size_t next = lineEnd;
    m_lineEnded = lineEnd < m_end;
    if (m_lineEnded) {
        ++next;
        if (m_buffer[lineEnd] == '\r' && next < m_end && m_buffer[next] == '\n')
            ++next;
    }
    ++m_lineNumber;
    if (std::memchr(first, '\0', length) != nullptr)
        return fail(impReaderFrame::lineMessage(
            m_fileName, m_lineNumber, "the line holds a NUL byte; this is no text file of the format."));
    while (length > 0 && isTrailingBlank(first[length - 1]))
        --length;
    m_line = std::string_view(first, length);
    m_consumed += std::int64_t(next - m_begin);
    m_begin = next;
    m_emptyLines = length == 0 ? m_emptyLines + 1 : 0;
    return Line;
}

bool impGridTextSource::readRawLine(std::istream& in, std::string& line, bool& ended)
{
    line.clear();
    ended = false;
    std::streambuf* buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr)
        return false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') {
            ended = true;
            return true;
        }
        if (c == '\r') {
            if (buffer->sgetc() == '\n')
                buffer->sbumpc();
            ended = true;
            return true;
        }
        line.push_back(char(c));
    }
}

bool impGridTextSource::getLine(std::istream& in, std::string& line)
{
    bool ended = false;
    const bool read = readRawLine(in, line, ended);
    rkStrUtils::trimRight(line);
    return read;
}

bool impGridTextSource::isEmptyFile(const std::string& fileName)
{
    struct stat status {};
    return !fileName.empty() && ::stat(fileName.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && status.st_size == 0;
}
