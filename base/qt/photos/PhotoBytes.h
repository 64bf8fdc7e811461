#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace rkBase {

// Number and text conventions shared by the photo metadata readers. Numbers
// arrive most significant byte first; a group too large for the result reads
// as 0, as does an empty group read at the end of a device.
namespace PhotoBytes {

// The group as a signed 32-bit number: a 4-byte group is read as two's
// complement; a longer group (leading zero bytes) must stay below 2^31.
qint32 toInt32(const QByteArray& bytes);
// The group as an unsigned 32-bit number; 2^32 or more reads as 0.
quint32 toUInt32(const QByteArray& bytes);
// The group's value below 2^31, or 0; how the structures' own counts, offsets
// and links are read, so that no damaged number reaches 2^31.
qint64 toCount(const QByteArray& bytes);
// The bytes up to the first NUL (or all of them), decoded as UTF-8.
QString text(const QByteArray& bytes);

// Seeks to position, or to the end of the device when position lies beyond it,
// so that later reads give nothing instead of reading at the old position.
void seekTo(QIODevice* device, qint64 position);
// How many bytes can still be read from position on (bounded by the size of a
// random-access device; a sequential device answers its bytes available).
qint64 bytesLeft(QIODevice* device, qint64 position);
// Reads up to count bytes, never more than the device holds.
QByteArray readBounded(QIODevice* device, qint64 count);

} // namespace PhotoBytes
} // namespace rkBase
