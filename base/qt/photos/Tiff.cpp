#include "base/qt/photos/Tiff.h"

#include "base/qt/photos/Exif.h"
#include "base/qt/photos/Iptc.h"
#include "base/qt/photos/TiffHeader.h"
#include "base/qt/photos/Xmp.h"

namespace rkBase {

namespace {

constexpr int kIptcTag = 33723;
constexpr int kXmpTag = 700;

} // namespace

Tiff::Tiff(QIODevice* device)
    : File(device)
{
    if (device) {
        auto* header = new TiffHeader(this);
        if (header->Init(device, 0))
            m_header = header;
        else
            delete header;
    }
    InitMetadata();
}

bool Tiff::IsValid()
{
    return device() && m_header;
}

void Tiff::InitExif()
{
    auto* reader = new Exif(this);
    if (reader->Init(device(), m_header))
        m_exif = reader;
    else
        delete reader;
}

qint64 Tiff::FindTagValue(int tag)
{
    m_header->ToFirstIfd();
    while (m_header->HasNextIfdEntry()) {
        const qint64 entry = m_header->NextIfdEntryOffset();
        if (entry < 0)
            break;
        if (m_header->IfdEntryTag(entry) == tag)
            return m_header->IfdEntryOffset(entry);
    }
    return -1;
}

void Tiff::InitIptc()
{
    const qint64 position = FindTagValue(kIptcTag);
    if (position == -1)
        return;
    auto* reader = new Iptc(this);
    if (reader->Init(device(), position))
        m_iptc = reader;
    else
        delete reader;
}

void Tiff::InitXmp()
{
    const qint64 position = FindTagValue(kXmpTag);
    if (position == -1)
        return;
    auto* reader = new Xmp(this);
    if (reader->Init(device(), position))
        m_xmp = reader;
    else
        delete reader;
}

} // namespace rkBase
