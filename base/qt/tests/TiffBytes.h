#pragma once

#include <QByteArray>
#include <QVector>

#include <cstring>

namespace photo_test {

// Builds TIFF structures byte by byte for the metadata tests: a header at a
// chosen start offset, IFDs with their entries, and values stored after them.
// Offsets inside the structure count from the header, as in real files.
class TiffBytes
{
public:
    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray value; // in file order; inline when 4 bytes or less
    };

    explicit TiffBytes(bool little, int start = 0)
        : m_little(little)
        , m_start(start)
    {
        m_bytes = QByteArray(start, '\x5a');
        m_bytes += little ? "II" : "MM";
        m_bytes += u16(42);
        m_bytes += u32(8);
    }

    QByteArray u16(quint16 v) const
    {
        QByteArray b(2, 0);
        b[m_little ? 0 : 1] = static_cast<char>(v & 0xff);
        b[m_little ? 1 : 0] = static_cast<char>(v >> 8);
        return b;
    }
    QByteArray u32(quint32 v) const
    {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[m_little ? i : 3 - i] = static_cast<char>((v >> (8 * i)) & 0xff);
        return b;
    }
    QByteArray rational(quint32 numerator, quint32 denominator) const
    {
        return u32(numerator) + u32(denominator);
    }

    // Relative offset of the next byte appended.
    int here() const { return m_bytes.size() - m_start; }
    int absolute(int relative) const { return m_start + relative; }

    void setFirstIfd(quint32 relative) { put(4, u32(relative)); }

    // Appends an IFD with its out-of-line values; returns its relative offset.
    int addIfd(const QVector<Entry>& entries, quint32 link = 0)
    {
        const int ifd = here();
        const int valuesStart = ifd + 2 + 12 * entries.size() + 4;
        QByteArray values;
        m_bytes += u16(static_cast<quint16>(entries.size()));
        for (const Entry& e : entries) {
            m_bytes += u16(e.tag) + u16(e.type) + u32(e.count);
            if (e.value.size() <= 4) {
                m_bytes += e.value + QByteArray(4 - e.value.size(), 0);
            } else {
                m_bytes += u32(static_cast<quint32>(valuesStart + values.size()));
                values += e.value;
                if (values.size() % 2)
                    values += '\0';
            }
        }
        m_bytes += u32(link);
        m_bytes += values;
        return ifd;
    }

    // Relative position of an IFD's link to the next IFD.
    static int linkOf(int ifd, int entryCount) { return ifd + 2 + 12 * entryCount; }
    void setLink(int ifd, int entryCount, quint32 next) { put(linkOf(ifd, entryCount), u32(next)); }
    void put(int relative, const QByteArray& bytes)
    {
        std::memcpy(
            m_bytes.data() + m_start + relative, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    void append(const QByteArray& bytes) { m_bytes += bytes; }

    const QByteArray& bytes() const { return m_bytes; }

private:
    bool m_little;
    int m_start;
    QByteArray m_bytes;
};

} // namespace photo_test
