#include "readers/segy/SegyFileReader.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

SegyFileReader::SegyFileReader(const QString& path, Access access)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return;
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    struct stat status;
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = std::int64_t(status.st_size);
    if (access == Access::Map && m_size > 0) {
        void* map = ::mmap(nullptr, std::size_t(m_size), PROT_READ, MAP_SHARED, m_fd, 0);
        if (map != MAP_FAILED)
            m_map = static_cast<unsigned char*>(map);
    }
}

SegyFileReader::~SegyFileReader()
{
    if (m_map != nullptr)
        ::munmap(m_map, std::size_t(m_size));
    if (m_fd >= 0)
        ::close(m_fd);
}

const unsigned char* SegyFileReader::bytes(std::int64_t offset, std::int64_t length)
{
    if (m_fd < 0 || offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
        return nullptr;
    if (m_map != nullptr)
        return m_map + offset;
    if (m_buffer.size() < std::size_t(length))
        m_buffer.resize(std::size_t(length));
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t got
            = ::pread(m_fd, m_buffer.data() + done, std::size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return nullptr;
        done += got;
    }
    return m_buffer.data();
}

void SegyFileReader::dropPages(std::int64_t offset, std::int64_t length) const
{
    if (m_map == nullptr || offset < 0 || length <= 0 || offset >= m_size)
        return;
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    const std::int64_t first = offset / page * page;
    const std::int64_t end = std::min(m_size, offset + length);
    ::madvise(m_map + first, std::size_t(end - first), MADV_DONTNEED);
}
