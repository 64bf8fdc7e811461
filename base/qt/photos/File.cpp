#include "base/qt/photos/File.h"

#include <QBuffer>
#include <QFile>

namespace rkBase {

File::File(const QString& path)
{
    auto* file = new QFile(path, this);
    if (file->open(QIODevice::ReadOnly))
        m_device = file;
}

File::File(QByteArray* data)
{
    auto* buffer = new QBuffer(data, this);
    if (data && buffer->open(QIODevice::ReadOnly))
        m_device = buffer;
}

File::File(QIODevice* device)
    : m_device(device)
{
}

Exif* File::exif() const
{
    return m_exif;
}

QIODevice* File::device() const
{
    return m_device;
}

Iptc* File::iptc() const
{
    return m_iptc;
}

Xmp* File::xmp() const
{
    return m_xmp;
}

bool File::IsValid()
{
    return false;
}

void File::InitMetadata()
{
    if (!IsValid())
        return;
    InitExif();
    InitIptc();
    InitXmp();
}

void File::InitExif()
{
}

void File::InitIptc()
{
}

void File::InitXmp()
{
}

} // namespace rkBase
