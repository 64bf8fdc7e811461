#include "base/qt/matrixdata/MatrixDataTextLines.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace rkBase {

namespace {

constexpr std::int64_t windowBytes = 1 << 20;

// Reads up to `length` bytes at `offset`; the number read (short at the end).
std::int64_t readAt(int handle, char* data, std::int64_t length, std::int64_t offset)
{
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(handle, data + done, static_cast<size_t>(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

bool startsWith(const char* data, std::int64_t length, const char* mark, int markLength)
{
    return length >= markLength && std::memcmp(data, mark, static_cast<size_t>(markLength)) == 0;
}

} // namespace

MatrixDataTextLines::MatrixDataTextLines(QFile& file)
{
    const int handle = file.handle();
    m_handle = handle >= 0 ? ::dup(handle) : -1;

    char head[4] = {};
    const std::int64_t headLength = m_handle >= 0 ? readAt(m_handle, head, 4, 0) : 0;
    // Text in UTF-16 or UTF-32, or a file without a handle of its own (a
    // resource), is decoded as a whole, as a text stream would read it.
    const bool wide = startsWith(head, headLength, "\xFF\xFE", 2) || startsWith(head, headLength, "\xFE\xFF", 2)
        || startsWith(head, headLength, "\x00\x00\xFE\xFF", 4);
    if (m_handle < 0 || wide) {
        if (m_handle >= 0) {
            ::close(m_handle);
            m_handle = -1;
        }
        file.seek(0);
        QTextStream in(&file);
        in.setCodec("UTF-8");
        QString text = in.readAll();
        text.remove(QLatin1Char('\r'));
        m_memory = text.toUtf8();
        indexMemory();
        return;
    }

    const std::int64_t begin = startsWith(head, headLength, "\xEF\xBB\xBF", 3) ? 3 : 0;
    QByteArray chunk(int(windowBytes), Qt::Uninitialized);
    m_starts.push_back(begin);
    std::int64_t end = begin;
    for (std::int64_t n; (n = readAt(m_handle, chunk.data(), windowBytes, end)) > 0; end += n) {
        const char* data = chunk.constData();
        for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + n - p))));)
            m_starts.push_back(end + (++p - data));
        if (!m_carriageReturns && std::memchr(data, '\r', static_cast<size_t>(n)))
            m_carriageReturns = true;
    }
    // The offsets take no more room than they need.
    m_starts.push_back(end + 1);
    m_starts.shrink_to_fit();
}

MatrixDataTextLines::~MatrixDataTextLines()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

void MatrixDataTextLines::indexMemory()
{
    const char* data = m_memory.constData();
    const std::int64_t size = m_memory.size();
    m_starts.reserve(static_cast<size_t>(std::count(data, data + size, '\n')) + 2);
    m_starts.push_back(0);
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + size - p))));)
        m_starts.push_back(++p - data);
    m_starts.push_back(size + 1);
}

const char* MatrixDataTextLines::window(std::int64_t offset, std::int64_t length) const
{
    if (m_handle < 0)
        return m_memory.constData() + offset;
    if (offset < m_windowStart || offset + length > m_windowStart + m_window.size()) {
        m_window.resize(int(std::max(windowBytes, length)));
        m_window.resize(int(readAt(m_handle, m_window.data(), m_window.size(), offset)));
        m_windowStart = offset;
    }
    return m_window.constData() + (offset - m_windowStart);
}

int MatrixDataTextLines::length(int i) const
{
    return int(m_starts[size_t(i) + 1] - m_starts[size_t(i)] - 1);
}

const char* MatrixDataTextLines::bytes(int i, int& length) const
{
    const std::int64_t offset = m_starts[size_t(i)];
    length = this->length(i);
    const char* data = window(offset, length);
    if (m_handle >= 0) {
        // A file that shrank since it was indexed gives what is left.
        length = int(std::min<std::int64_t>(length, m_windowStart + m_window.size() - offset));
        length = std::max(length, 0);
    }
    if (!m_carriageReturns || !std::memchr(data, '\r', size_t(length)))
        return data;
    m_line = QByteArray(data, length);
    m_line.replace("\r", "");
    length = m_line.size();
    return m_line.constData();
}

bool MatrixDataTextLines::isEmpty(int i) const
{
    if (length(i) == 0)
        return true;
    if (!m_carriageReturns)
        return false;
    int n = 0;
    bytes(i, n);
    return n == 0;
}

QString MatrixDataTextLines::at(int i) const
{
    int n = 0;
    const char* data = bytes(i, n);
    unsigned char bits = 0;
    for (int k = 0; k < n; ++k)
        bits |= static_cast<unsigned char>(data[k]);
    if (bits < 0x80) {
        // ASCII, the usual line: widened into the text of the previous line,
        // whose buffer is free again once the caller has let go of it.
        m_text.resize(n);
        ushort* text = reinterpret_cast<ushort*>(m_text.data());
        for (int k = 0; k < n; ++k)
            text[k] = static_cast<unsigned char>(data[k]);
        return m_text;
    }
    if (n < 3 || std::memcmp(data, "\xEF\xBB\xBF", 3) != 0)
        return QString::fromUtf8(data, n);
    // QString::fromUtf8 would drop a byte-order mark that begins the line; in
    // the middle of a text it is a character like any other.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForMib(106)->toUnicode(data, n, &state);
}

QString MatrixDataTextLines::value(int i) const
{
    return i >= 0 && i < size() ? at(i) : QString();
}

} // namespace rkBase
