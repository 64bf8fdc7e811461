#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

class QIODevice;

namespace rkBase {

enum Endianness
{
    LittleEndian = 0, // "II"
    BigEndian = 1 // "MM"
};

// Walks the TIFF structure that TIFF files and the EXIF block of JPEG files are
// made of: the 8-byte header, the chain of image file directories (IFDs) and
// their 12-byte entries. It hands out entry positions across the whole chain
// and turns an entry into the bytes of its value, each unit most significant
// byte first; it gives no meaning to any tag.
//
// Positions taken and returned are absolute in the device; offsets stored in
// the structure count from the header's first byte. The device is shared and
// not owned: every operation seeks before it reads. Damaged structures cannot
// make it loop or allocate beyond the device: an IFD is walked at most once per
// walk, and entry counts and values are cut at the end of the device.
class TiffHeader : public QObject
{
    Q_OBJECT

public:
    // The field types of TIFF 6.0.
    enum Type
    {
        // Any number outside 1-12 that a file holds; it has no unit size.
        Unknown = 0,
        Byte = 1,
        Ascii = 2,
        Short = 3,
        Long = 4,
        Rational = 5,
        SByte = 6,
        Undefined = 7,
        SShort = 8,
        SLong = 9,
        SRational = 10,
        Float = 11,
        Double = 12
    };

    explicit TiffHeader(QObject* parent = nullptr);

    // Reads the header at start; false for an unknown byte-order mark or a
    // magic number other than 42. On success IFD0 is current.
    bool Init(QIODevice* file, qint64 start);
    void ToFirstIfd();
    // Makes the IFD at the absolute position current, with no entry handed out.
    void ToIfd(qint64 position);
    bool HasNextIfdEntry();
    // The absolute position of the next entry, following the link to the next
    // IFD after the last entry of one; -1 when the walk is over.
    qint64 NextIfdEntryOffset();
    int IfdEntryTag(qint64 entry);
    // Unknown for a stored type outside 1-12.
    Type IfdEntryType(qint64 entry);
    // The value's bytes: 1-byte units in file order, larger units each most
    // significant byte first (8-byte units as two 4-byte halves). Empty for a
    // type outside the table; short when the device ends first. At most
    // maxUnits units are read (a pointer needs its first only), in one read.
    QByteArray IfdEntryValue(qint64 entry, qint64 maxUnits = -1);
    // The absolute position of a value stored outside its entry, or -1.
    qint64 IfdEntryOffset(qint64 entry);

    qint64 current_ifd_offset() const;
    qint64 file_start_offset() const;

private:
    QByteArray ReadFromFile(int n);
    qint64 ReadNumber(int n);
    void InitTypeByteUnit();
    // Makes an IFD current; its entry count is cut to the entries the device holds.
    void EnterIfd(qint64 position);

    int current_entry_count() const;
    int current_entry_number() const;
    Endianness endianness() const;
    QIODevice* file() const;
    qint64 first_ifd_offset() const;
    QHash<Type, int> type_byte_unit() const;
    void set_current_entry_count(int count);
    void set_current_entry_number(int number);
    void set_current_ifd_offset(qint64 offset);
    void set_endianness(Endianness endianness);
    void set_file(QIODevice* file);
    void set_file_start_offset(qint64 offset);
    void set_first_ifd_offset(qint64 offset);
    void set_type_byte_unit(QHash<Type, int> units);

    int m_currentEntryCount = 0;
    int m_currentEntryNumber = 0;
    qint64 m_currentIfdOffset = 0;
    Endianness m_endianness = LittleEndian;
    QIODevice* m_file = nullptr;
    qint64 m_fileStartOffset = 0;
    qint64 m_firstIfdOffset = 0;
    QHash<Type, int> m_typeByteUnit;
    // IFDs entered in the current walk, so that a link back ends it.
    QSet<qint64> m_walked;
};

} // namespace rkBase
