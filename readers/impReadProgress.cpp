#include "readers/impReadProgress.h"

#include "readers/CancelHook.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>
#include <filesystem>
#include <system_error>

impReadProgress::impReadProgress(CancelHook* hook, std::int64_t fileLength)
    : m_hook(hook)
    , m_fileLength(fileLength > 0 ? fileLength : 0)
{
}

bool impReadProgress::step(std::istream& in)
{
    if (++m_counter < checkInterval)
        return true;
    m_counter = 0;
    if (m_hook == nullptr)
        return true;
    if (m_hook->isCancelled())
        return false;
    if (m_fileLength > 0) {
        // tellg() fails on a stream at its end; the whole file has been read then.
        const std::streamoff position = in.good() ? static_cast<std::streamoff>(in.tellg()) : -1;
        const double read = position >= 0 ? static_cast<double>(position) : static_cast<double>(m_fileLength);
        m_hook->progress(read * 100.0 / static_cast<double>(m_fileLength));
    }
    return true;
}

bool impReadProgress::step(QTextStream& in)
{
    if (++m_counter < checkInterval)
        return true;
    m_counter = 0;
    if (m_hook == nullptr)
        return true;
    if (m_hook->isCancelled())
        return false;
    const QIODevice* device = in.device();
    if (m_fileLength > 0 && device != nullptr) {
        const double read = static_cast<double>(std::min<qint64>(device->pos(), m_fileLength));
        m_hook->progress(read * 100.0 / static_cast<double>(m_fileLength));
    }
    return true;
}

bool impReadProgress::open(const std::string& fileName, std::ifstream& in)
{
    if (fileName.empty())
        return false;
    // A folder opens as a stream on this platform but cannot be read.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::u8path(fileName);
    if (std::filesystem::is_directory(path, error))
        return false;
    in.open(path, std::ios::in);
    return in.is_open();
}
