#include "base/qt/photos/TiffHeader.h"

#include "base/qt/photos/PhotoBytes.h"

#include <QIODevice>

#include <algorithm>

namespace rkBase {

namespace {

constexpr int kEntrySize = 12;

} // namespace

TiffHeader::TiffHeader(QObject* parent)
    : QObject(parent)
{
    InitTypeByteUnit();
}

void TiffHeader::InitTypeByteUnit()
{
    QHash<Type, int> units;
    units.insert(Byte, 1);
    units.insert(Ascii, 1);
    units.insert(Short, 2);
    units.insert(Long, 4);
    units.insert(Rational, 8);
    units.insert(SByte, 1);
    units.insert(Undefined, 1);
    units.insert(SShort, 2);
    units.insert(SLong, 4);
    units.insert(SRational, 8);
    units.insert(Float, 4);
    units.insert(Double, 8);
    set_type_byte_unit(units);
}

bool TiffHeader::Init(QIODevice* file, qint64 start)
{
    set_file(file);
    if (!file || !file->isOpen())
        return false;
    PhotoBytes::seekTo(file, start);
    const QByteArray mark = file->read(2);
    if (mark == "II")
        set_endianness(LittleEndian);
    else if (mark == "MM")
        set_endianness(BigEndian);
    else
        return false;
    if (ReadNumber(2) != 42)
        return false;
    const qint64 firstIfd = ReadNumber(4);
    set_file_start_offset(start);
    set_first_ifd_offset(start + firstIfd);
    ToIfd(first_ifd_offset());
    return true;
}

void TiffHeader::ToFirstIfd()
{
    ToIfd(first_ifd_offset());
}

void TiffHeader::ToIfd(qint64 position)
{
    m_walked.clear();
    EnterIfd(position);
}

void TiffHeader::EnterIfd(qint64 position)
{
    m_walked.insert(position);
    PhotoBytes::seekTo(file(), position);
    set_current_ifd_offset(position);
    const qint64 declared = ReadNumber(2);
    // Entries past the end of the device would read as tag 0, type 0.
    const qint64 fitting = PhotoBytes::bytesLeft(file(), position + 2) / kEntrySize;
    set_current_entry_count(static_cast<int>(std::min(declared, fitting)));
    set_current_entry_number(0);
}

bool TiffHeader::HasNextIfdEntry()
{
    return current_entry_number() < current_entry_count();
}

qint64 TiffHeader::NextIfdEntryOffset()
{
    if (current_entry_number() >= current_entry_count())
        return -1;
    const qint64 ifd = current_ifd_offset();
    const int index = current_entry_number();
    set_current_entry_number(index + 1);
    if (current_entry_number() == current_entry_count()) {
        PhotoBytes::seekTo(file(), ifd + 2 + qint64(kEntrySize) * current_entry_count());
        const qint64 link = ReadNumber(4);
        if (link != 0) {
            const qint64 next = file_start_offset() + link;
            // A link back to an IFD of this walk would make it endless.
            if (!m_walked.contains(next))
                EnterIfd(next);
        }
    }
    return ifd + 2 + qint64(kEntrySize) * index;
}

int TiffHeader::IfdEntryTag(qint64 entry)
{
    PhotoBytes::seekTo(file(), entry);
    return static_cast<int>(ReadNumber(2));
}

TiffHeader::Type TiffHeader::IfdEntryType(qint64 entry)
{
    PhotoBytes::seekTo(file(), entry + 2);
    const qint64 stored = ReadNumber(2);
    // A number outside the table is not cast into the enumeration.
    if (stored < Byte || stored > Double)
        return Unknown;
    return static_cast<Type>(stored);
}

QByteArray TiffHeader::IfdEntryValue(qint64 entry, qint64 maxUnits)
{
    const Type type = IfdEntryType(entry);
    const qint64 count = ReadNumber(4);
    const int unit = type_byte_unit().value(type, 0);
    if (unit == 0)
        return QByteArray();
    if (count * unit > 4) {
        const qint64 offset = ReadNumber(4);
        PhotoBytes::seekTo(file(), file_start_offset() + offset);
    }
    // The entry's own count bounds the read, and so does the device: a damaged
    // count cannot make the value larger than what the device holds. The
    // bytes come in one read, not unit by unit.
    qint64 units = std::min(count, PhotoBytes::bytesLeft(file(), file()->pos()) / unit);
    if (maxUnits >= 0)
        units = std::min(units, maxUnits);
    QByteArray value = PhotoBytes::readBounded(file(), units * unit);
    if (unit == 1)
        return value;
    value.truncate(value.size() / unit * unit);
    if (endianness() == LittleEndian) {
        // Each unit (each 4-byte half of an 8-byte unit) most significant byte first.
        const int group = std::min(unit, 4);
        for (int at = 0; at + group <= value.size(); at += group)
            std::reverse(value.begin() + at, value.begin() + at + group);
    }
    return value;
}

qint64 TiffHeader::IfdEntryOffset(qint64 entry)
{
    const Type type = IfdEntryType(entry);
    const qint64 count = ReadNumber(4);
    const int unit = type_byte_unit().value(type, 0);
    if (count * unit < 5)
        return -1;
    return file_start_offset() + ReadNumber(4);
}

QByteArray TiffHeader::ReadFromFile(int n)
{
    QByteArray bytes = file() ? file()->read(n) : QByteArray();
    if (endianness() == LittleEndian)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

qint64 TiffHeader::ReadNumber(int n)
{
    return PhotoBytes::toCount(ReadFromFile(n));
}

qint64 TiffHeader::current_ifd_offset() const
{
    return m_currentIfdOffset;
}

qint64 TiffHeader::file_start_offset() const
{
    return m_fileStartOffset;
}

int TiffHeader::current_entry_count() const
{
    return m_currentEntryCount;
}

int TiffHeader::current_entry_number() const
{
    return m_currentEntryNumber;
}

Endianness TiffHeader::endianness() const
{
    return m_endianness;
}

QIODevice* TiffHeader::file() const
{
    return m_file;
}

qint64 TiffHeader::first_ifd_offset() const
{
    return m_firstIfdOffset;
}

QHash<TiffHeader::Type, int> TiffHeader::type_byte_unit() const
{
    return m_typeByteUnit;
}

void TiffHeader::set_current_entry_count(int count)
{
    m_currentEntryCount = count;
}

void TiffHeader::set_current_entry_number(int number)
{
    m_currentEntryNumber = number;
}

void TiffHeader::set_current_ifd_offset(qint64 offset)
{
    m_currentIfdOffset = offset;
}

void TiffHeader::set_endianness(Endianness endianness)
{
    m_endianness = endianness;
}

void TiffHeader::set_file(QIODevice* file)
{
    m_file = file;
}

void TiffHeader::set_file_start_offset(qint64 offset)
{
    m_fileStartOffset = offset;
}

void TiffHeader::set_first_ifd_offset(qint64 offset)
{
    m_firstIfdOffset = offset;
}

void TiffHeader::set_type_byte_unit(QHash<Type, int> units)
{
    m_typeByteUnit = units;
}

} // namespace rkBase
