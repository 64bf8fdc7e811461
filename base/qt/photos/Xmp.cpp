#include "base/qt/photos/Xmp.h"

#include "base/qt/photos/PhotoBytes.h"

#include <QIODevice>

namespace rkBase {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF", 3);
const QByteArray kPacketId("\" id=\"W5M0MpCehiHzreSzNTczkc9d\"");

char readByte(QIODevice* device)
{
    char c = 0;
    if (!device->getChar(&c))
        return 0;
    return c;
}

} // namespace

Xmp::Xmp(QObject* parent)
    : Standard(parent)
{
}

bool Xmp::Init(QIODevice* file, qint64 start)
{
    set_file(file);
    set_file_start_offset(start);
    if (!file)
        return false;
    PhotoBytes::seekTo(file, start);

    bool fullHeader = PhotoBytes::text(file->read(17)) == QLatin1String("<?xpacket begin=\"");
    if (fullHeader)
        fullHeader = file->read(3) == kByteOrderMark;
    if (fullHeader)
        fullHeader = file->read(kPacketId.size()) == kPacketId;
    if (!fullHeader)
        return true;

    if (file->atEnd())
        return false;
    // The end of the header, "?>".
    for (;;) {
        bool found = false;
        if (readByte(file) == '?')
            found = readByte(file) == '>';
        if (file->atEnd())
            return false;
        if (found)
            break;
    }
    // The trailer of a writable packet.
    for (;;) {
        if (readByte(file) == '<' && readByte(file) == '?') {
            if (PhotoBytes::text(file->read(17)) == QLatin1String("xpacket end=\"w\"?>"))
                return true;
        }
        if (file->atEnd())
            return false;
    }
}

} // namespace rkBase
