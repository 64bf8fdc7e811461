#include "readers/text/impLineReader.h"

#include "base/core/rkStrUtils.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"

#include <filesystem>
#include <system_error>

impLineReader::impLineReader(CancelHook* hook, LineForm form)
    : m_hook(hook)
    , m_form(form)
{
}

bool impLineReader::open(const std::string& fileName, std::int64_t fileLength)
{
    close();
    m_fileName = fileName;
    m_fileLength = fileLength > 0 ? fileLength : 0;
    m_pass = 0;
    m_passCount = 1;
    m_line.clear();
    m_failure.clear();
    m_truncated = false;
    m_failed = false;
    m_counter = 0;
    m_lineNumber = 0;
    m_emptyLines = 0;
    m_charactersRead = 0;
    m_position = 0;
    m_lineEnded = true;

    if (fileName.empty())
        return false;
    // A folder opens as a stream on this platform but cannot be read.
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::u8path(fileName), error))
        return false;
    m_in.open(std::filesystem::u8path(fileName), std::ios::in);
    return m_in.is_open();
}

void impLineReader::close()
{
    if (m_in.is_open())
        m_in.close();
    m_in.clear();
}

void impLineReader::setPass(int pass, int passCount)
{
    m_passCount = passCount > 0 ? passCount : 1;
    m_pass = pass < 0 ? 0 : (pass >= m_passCount ? m_passCount - 1 : pass);
}

impLineReader::Step impLineReader::next()
{
    if (!m_in.is_open() || m_failed) {
        m_line.clear();
        return m_failed ? Failed : End;
    }
    if (m_in.peek() == std::char_traits<char>::eof()) {
        m_line.clear();
        if (m_in.bad()) {
            fail(impReaderFrame::lineMessage(m_fileName, m_lineNumber + 1, "the file could not be read."));
            return Failed;
        }
        return End;
    }

    if (++m_counter >= checkInterval) {
        m_counter = 0;
        if (m_hook != nullptr) {
            if (m_hook->isCancelled()) {
                m_line.clear();
                return Cancelled;
            }
            if (m_fileLength > 0) {
                const double share = static_cast<double>(position()) * 100.0
                    / (static_cast<double>(m_passCount) * static_cast<double>(m_fileLength));
                m_hook->progress(share + 100.0 * m_pass / m_passCount);
            }
        }
    }
    return readLine();
}

impLineReader::Step impLineReader::readLine()
{
    m_line.clear();
    m_truncated = false;
    if (!m_in.is_open())
        return End;
    if (m_failed)
        return Failed;
    if (m_in.peek() == std::char_traits<char>::eof()) {
        if (m_in.bad()) {
            fail(impReaderFrame::lineMessage(m_fileName, m_lineNumber + 1, "the file could not be read."));
            return Failed;
        }
        return End;
    }

    ++m_lineNumber;
    const bool fixed = m_form == FixedBuffer;
    const std::size_t limit = fixed ? std::size_t(bufferSize - 1) : std::string::npos;
    m_lineEnded = false;
    std::streambuf* source = m_in.rdbuf();
    using traits = std::char_traits<char>;
    for (;;) {
        const traits::int_type c = source->sgetc();
        if (traits::eq_int_type(c, traits::eof())) {
            m_in.setstate(std::ios::eofbit);
            break;
        }
        const char ch = traits::to_char_type(c);
        if (ch == '\n' || ch == '\r') {
            // A line feed, a carriage return and line feed, or a carriage
            // return alone (old Macintosh files) end a line.
            source->sbumpc();
            if (ch == '\r' && traits::eq_int_type(source->sgetc(), traits::to_int_type('\n')))
                source->sbumpc();
            m_lineEnded = true;
            break;
        }
        if (m_line.size() >= limit) {
            // The line does not fit the buffer: it is handed out cut and the
            // stream has failed, as a read into a fixed buffer leaves it.
            m_truncated = true;
            // A line cut by the buffer is reported as too long, not as the
            // end of the file.
            m_lineEnded = true;
            m_in.setstate(std::ios::failbit);
            fail(impReaderFrame::lineMessage(m_fileName, m_lineNumber,
                "the line is longer than " + std::to_string(bufferSize - 1)
                    + " characters; reading stopped there."));
            break;
        }
        m_line += ch;
        source->sbumpc();
    }
    m_rawLength = m_line.size();
    if (fixed) {
        // A buffer ends at its first NUL; blanks at the end are trimmed.
        const std::size_t nul = m_line.find('\0');
        if (nul != std::string::npos)
            m_line.resize(nul);
        while (!m_line.empty() && m_line.back() == ' ')
            m_line.pop_back();
    } else {
        rkStrUtils::trimRight(m_line);
    }
    m_charactersRead += static_cast<std::int64_t>(m_line.size());
    m_emptyLines = m_line.empty() ? m_emptyLines + 1 : 0;
    return Line;
}

std::int64_t impLineReader::position()
{
    if (!m_in.is_open())
        return 0;
    if (m_in.good()) {
        const std::streamoff offset = m_in.tellg();
        if (offset >= 0)
            m_position = static_cast<std::int64_t>(offset);
        return m_position;
    }
    // At the end everything was read; after a failure the last known place.
    return m_in.eof() ? m_fileLength : m_position;
}

int impLineReader::percentRead()
{
    if (m_fileLength <= 0)
        return 0;
    const std::int64_t percent = position() * 100 / m_fileLength;
    return static_cast<int>(percent < 0 ? 0 : (percent > 100 ? 100 : percent));
}

void impLineReader::fail(const std::string& text)
{
    m_failed = true;
    if (m_failure.empty())
        m_failure = text;
}
