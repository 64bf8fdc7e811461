#include "base/qt/photos/Jpeg.h"

#include "base/qt/photos/Exif.h"
#include "base/qt/photos/Iptc.h"
#include "base/qt/photos/PhotoBytes.h"
#include "base/qt/photos/TiffHeader.h"
#include "base/qt/photos/Xmp.h"

#include <QIODevice>

namespace rkBase {

namespace {

// The namespace URI that signs an XMP APP1 segment.
const QLatin1String kXmpSignature("http://ns.adobe.com/xap/1.0/");
constexpr int kIptcResource = 0x0404;

qint64 readNumber(QIODevice* device, int n)
{
    return PhotoBytes::toCount(device->read(n));
}

} // namespace

Jpeg::Jpeg(const QString& path)
    : File(path)
{
    InitMetadata();
}

Jpeg::Jpeg(QByteArray* data)
    : File(data)
{
    InitMetadata();
}

Jpeg::Jpeg(QIODevice* device)
    : File(device)
{
    InitMetadata();
}

bool Jpeg::IsValid()
{
    if (!device() || !device()->isOpen())
        return false;
    if (!device()->seek(0))
        return false;
    return device()->read(2) == QByteArray("\xFF\xD8", 2);
}

bool Jpeg::FindMarker(unsigned char code, const std::function<bool()>& test)
{
    QIODevice* file = device();
    PhotoBytes::seekTo(file, 2);
    char c = 0;
    while (!file->atEnd()) {
        if (!file->getChar(&c))
            break;
        if (static_cast<unsigned char>(c) != 0xFF)
            continue;
        // Fill bytes (FF FF ...) may stand before a marker code.
        while (file->getChar(&c) && static_cast<unsigned char>(c) == 0xFF) { }
        if (static_cast<unsigned char>(c) != code)
            continue;
        if (!test)
            return true;
        // A refused segment is not skipped: the scan goes on through its bytes.
        if (test())
            return true;
    }
    return false;
}

void Jpeg::InitExif()
{
    QIODevice* file = device();
    const bool found = FindMarker(0xE1, [file]() {
        file->read(2); // segment length
        return PhotoBytes::text(file->read(6)) == QLatin1String("Exif");
    });
    if (!found || file->atEnd())
        return;

    auto* header = new TiffHeader(this);
    if (!header->Init(file, file->pos())) {
        delete header;
        return;
    }
    auto* reader = new Exif(this);
    if (reader->Init(file, header))
        m_exif = reader;
    else
        delete reader;
}

void Jpeg::InitIptc()
{
    QIODevice* file = device();
    if (!FindMarker(0xED, nullptr) || file->atEnd())
        return;
    file->read(2); // segment length
    if (PhotoBytes::text(file->read(14)) != QLatin1String("Photoshop 3.0"))
        return;
    if (PhotoBytes::text(file->read(4)) != QLatin1String("8BIM"))
        return;
    for (;;) {
        const qint64 identifier = readNumber(file, 2);
        const QByteArray nameLength = file->read(1);
        if (nameLength.isEmpty())
            return;
        const int length = static_cast<unsigned char>(nameLength.at(0));
        // The name field (length byte and name) is padded to an even length.
        const int rest = length == 0 ? 1 : (length % 2 == 1 ? length : length + 1);
        PhotoBytes::seekTo(file, file->pos() + rest);
        const qint64 size = readNumber(file, 4);
        if (identifier == kIptcResource)
            break;
        // seekTo stops at the end of the device, whatever a damaged size says.
        PhotoBytes::seekTo(file, file->pos() + size + (size % 2));
        if (PhotoBytes::text(file->read(4)) != QLatin1String("8BIM"))
            return;
    }
    auto* reader = new Iptc(this);
    if (reader->Init(file, file->pos()))
        m_iptc = reader;
    else
        delete reader;
}

void Jpeg::InitXmp()
{
    QIODevice* file = device();
    const bool found = FindMarker(0xE1, [file]() {
        file->read(2); // segment length
        return PhotoBytes::text(file->read(29)) == kXmpSignature;
    });
    if (!found || file->atEnd())
        return;
    auto* reader = new Xmp(this);
    if (reader->Init(file, file->pos()))
        m_xmp = reader;
    else
        delete reader;
}

} // namespace rkBase
