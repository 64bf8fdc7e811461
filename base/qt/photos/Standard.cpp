#include "base/qt/photos/Standard.h"

namespace rkBase {

Standard::Standard(QObject* parent)
    : QObject(parent)
{
}

QIODevice* Standard::file() const
{
    return m_file;
}

qint64 Standard::file_start_offset() const
{
    return m_fileStartOffset;
}

void Standard::set_file(QIODevice* file)
{
    m_file = file;
}

void Standard::set_file_start_offset(qint64 offset)
{
    m_fileStartOffset = offset;
}

} // namespace rkBase
