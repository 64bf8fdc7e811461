#include "base/qt/photos/PhotoBytes.h"

#include <QIODevice>

namespace rkBase {
namespace PhotoBytes {

namespace {

// The big-endian value of the group; false when it needs more than 64 bits.
bool value(const QByteArray& bytes, quint64& result)
{
    result = 0;
    int i = 0;
    while (i < bytes.size() && bytes.at(i) == 0)
        ++i;
    if (bytes.size() - i > 8)
        return false;
    for (; i < bytes.size(); ++i)
        result = (result << 8) | static_cast<unsigned char>(bytes.at(i));
    return true;
}

} // namespace

qint32 toInt32(const QByteArray& bytes)
{
    quint64 v = 0;
    if (!value(bytes, v))
        return 0;
    if (bytes.size() == 4)
        return static_cast<qint32>(static_cast<quint32>(v));
    return v < 0x80000000ULL ? static_cast<qint32>(v) : 0;
}

quint32 toUInt32(const QByteArray& bytes)
{
    quint64 v = 0;
    if (!value(bytes, v))
        return 0;
    return v <= 0xFFFFFFFFULL ? static_cast<quint32>(v) : 0;
}

qint64 toCount(const QByteArray& bytes)
{
    quint64 v = 0;
    if (!value(bytes, v))
        return 0;
    return v < 0x80000000ULL ? static_cast<qint64>(v) : 0;
}

QString text(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

void seekTo(QIODevice* device, qint64 position)
{
    if (!device || !device->isOpen())
        return;
    if (!device->isSequential() && (position < 0 || position > device->size()))
        position = device->size();
    device->seek(position);
}

qint64 bytesLeft(QIODevice* device, qint64 position)
{
    if (!device)
        return 0;
    if (device->isSequential())
        return device->bytesAvailable();
    return qMax<qint64>(0, device->size() - position);
}

QByteArray readBounded(QIODevice* device, qint64 count)
{
    if (!device || count <= 0)
        return QByteArray();
    return device->read(qMin(count, bytesLeft(device, device->pos())));
}

} // namespace PhotoBytes
} // namespace rkBase
