#include "platform/xferlib/BIOStream.h"

#include <QFile>

namespace xferlib {

BIOStream::BIOStream(int mode)
    : m_mode(mode)
{
}

BIOStream::~BIOStream()
{
    close();
}

bool BIOStream::open(const QString& path)
{
    close();
    m_path = path;
    QIODevice::OpenMode openMode;
    if (m_mode & Create)
        openMode = QIODevice::WriteOnly | QIODevice::Truncate;
    else if (m_mode & Write)
        // Without Create the stream writes into the file as it is.
        openMode = QIODevice::ReadWrite;
    if (m_mode & Read)
        openMode |= QIODevice::ReadOnly;
    if (openMode == QIODevice::NotOpen)
        return false;
    // Reading alone never makes a file.
    if (!(m_mode & (Create | Write)) && !QFile::exists(path))
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(openMode))
        return false;
    m_file = std::move(file);
    m_bookmark = 0;
    return true;
}

bool BIOStream::open(const char* path)
{
    return path ? open(QFile::decodeName(path)) : false;
}

bool BIOStream::isOpen() const
{
    return m_file && m_file->isOpen();
}

bool BIOStream::close()
{
    if (!m_file)
        return true;
    const bool flushed = !m_file->isWritable() || m_file->flush();
    m_file->close();
    const bool ok = flushed && m_file->error() == QFileDevice::NoError;
    m_file.reset();
    return ok;
}

int BIOStream::read(unsigned char* data, int count)
{
    if (!isOpen() || !m_file->isReadable() || !data || count < 0)
        return -1;
    const qint64 got = m_file->read(reinterpret_cast<char*>(data), count);
    return got < 0 ? -1 : static_cast<int>(got);
}

int BIOStream::write(const unsigned char* data, int count)
{
    if (!isOpen() || !m_file->isWritable() || count < 0)
        return -1;
    if (count == 0)
        return 0;
    if (!data)
        return -1;
    const qint64 put = m_file->write(reinterpret_cast<const char*>(data), count);
    return put < 0 ? -1 : static_cast<int>(put);
}

int64_t BIOStream::size() const
{
    return isOpen() ? m_file->size() : -1;
}

int64_t BIOStream::position() const
{
    return isOpen() ? m_file->pos() : -1;
}

bool BIOStream::seek(int64_t offset)
{
    return isOpen() && offset >= 0 && m_file->seek(offset);
}

void BIOStream::bookmark()
{
    m_bookmark = position() < 0 ? 0 : position();
}

bool BIOStream::toBookmark()
{
    return seek(m_bookmark);
}

} // namespace xferlib
