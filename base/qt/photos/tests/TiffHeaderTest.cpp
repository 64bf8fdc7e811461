#include "base/qt/photos/TiffHeader.h"
#include "base/qt/tests/TiffBytes.h"

#include <QBuffer>

#include <gtest/gtest.h>

using photo_test::TiffBytes;
using rkBase::TiffHeader;

namespace {

// Opens a buffer over a copy of the bytes and reads the header at start.
struct Walker
{
    Walker(const QByteArray& bytes, qint64 start)
        : data(bytes)
        , buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly);
        ok = header.Init(&buffer, start);
    }
    QVector<qint64> walk()
    {
        QVector<qint64> entries;
        header.ToFirstIfd();
        while (header.HasNextIfdEntry())
            entries.append(header.NextIfdEntryOffset());
        return entries;
    }
    QByteArray data;
    QBuffer buffer;
    TiffHeader header;
    bool ok = false;
};

TiffBytes::Entry shortEntry(const TiffBytes& t, quint16 tag, quint16 value)
{
    return {tag, TiffHeader::Short, 1, t.u16(value)};
}

} // namespace

TEST(TiffHeader, OffsetsCountFromTheHeadersStart)
{
    TiffBytes big(false, 12);
    big.addIfd({shortEntry(big, 0x0112, 6)});
    Walker bigWalker(big.bytes(), 12);
    ASSERT_TRUE(bigWalker.ok);
    EXPECT_EQ(bigWalker.header.current_ifd_offset(), 20);
    EXPECT_EQ(bigWalker.header.file_start_offset(), 12);
    EXPECT_EQ(bigWalker.walk(), (QVector<qint64> {22}));
    EXPECT_EQ(bigWalker.header.IfdEntryTag(22), 0x0112);

    TiffBytes little(true, 6);
    little.append(QByteArray(18, 0)); // IFD0 at relative 26
    little.setFirstIfd(26);
    little.addIfd({shortEntry(little, 0x0112, 3)});
    Walker littleWalker(little.bytes(), 6);
    ASSERT_TRUE(littleWalker.ok);
    EXPECT_EQ(littleWalker.header.current_ifd_offset(), 32);
    EXPECT_EQ(littleWalker.header.IfdEntryValue(34), QByteArray("\x00\x03", 2));
}

TEST(TiffHeader, RefusesUnknownMarksAndMagicNumbers)
{
    TiffBytes t(true);
    t.addIfd({});
    QByteArray mark = t.bytes();
    mark[1] = 'M';
    EXPECT_FALSE(Walker(mark, 0).ok);
    QByteArray magic = t.bytes();
    magic[2] = 43;
    EXPECT_FALSE(Walker(magic, 0).ok);
    EXPECT_FALSE(Walker(QByteArray(), 0).ok);
    EXPECT_TRUE(Walker(t.bytes(), 0).ok);
}

TEST(TiffHeader, WalksTheWholeChainOfIfds)
{
    TiffBytes t(true);
    const int ifd0 = t.addIfd({shortEntry(t, 1, 0), shortEntry(t, 2, 0)});
    const int ifd1 = t.addIfd({shortEntry(t, 3, 0), shortEntry(t, 4, 0), shortEntry(t, 5, 0)}, 0);
    t.setLink(ifd0, 2, ifd1);
    Walker w(t.bytes(), 0);
    ASSERT_TRUE(w.ok);
    QVector<int> tags;
    for (qint64 entry : w.walk())
        tags.append(w.header.IfdEntryTag(entry));
    EXPECT_EQ(tags, (QVector<int> {1, 2, 3, 4, 5}));
    EXPECT_FALSE(w.header.HasNextIfdEntry());
    EXPECT_EQ(w.header.NextIfdEntryOffset(), -1);
}

TEST(TiffHeader, AnEmptyIfdEndsTheWalkWithoutFollowingItsLink)
{
    TiffBytes t(true);
    const int ifd0 = t.addIfd({});
    const int ifd1 = t.addIfd({shortEntry(t, 7, 0)});
    t.setLink(ifd0, 0, ifd1);
    Walker w(t.bytes(), 0);
    ASSERT_TRUE(w.ok);
    EXPECT_FALSE(w.header.HasNextIfdEntry());
    EXPECT_TRUE(w.walk().isEmpty());
}

TEST(TiffHeader, LinksLeadingBackEndTheWalk)
{
    // IFD1 links back to IFD0, and a lone IFD links to itself.
    TiffBytes t(true);
    const int ifd0 = t.addIfd({shortEntry(t, 1, 0), shortEntry(t, 2, 0)});
    const int ifd1 = t.addIfd({shortEntry(t, 3, 0)}, ifd0);
    t.setLink(ifd0, 2, ifd1);
    Walker w(t.bytes(), 0);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.walk().size(), 3);
    EXPECT_EQ(w.walk().size(), 3); // and again from the start

    TiffBytes self(false);
    const int lone = self.addIfd({shortEntry(self, 1, 0)});
    self.setLink(lone, 1, lone);
    Walker s(self.bytes(), 0);
    EXPECT_EQ(s.walk().size(), 1);
}

TEST(TiffHeader, EntryCountsAreCutAtTheEndOfTheDevice)
{
    TiffBytes t(true);
    t.addIfd({shortEntry(t, 0x0112, 1), shortEntry(t, 0x0112, 2)});
    t.put(8, t.u16(0xFFFF)); // the count claims 65535 entries
    QByteArray bytes = t.bytes();
    bytes.chop(4); // and the link is missing
    Walker w(bytes, 0);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.walk().size(), 2);
}

TEST(TiffHeader, ValuesComeBackUnitByUnitMostSignificantByteFirst)
{
    struct Case
    {
        const char* what;
        bool little;
        quint16 type;
        quint32 count;
        QByteArray stored; // in file order
        QByteArray expected;
        bool inside;
    };
    const Case cases[] = {
        {"little SHORT x1", true, TiffHeader::Short, 1, QByteArray("\x01\x00\x00\x00", 4),
            QByteArray("\x00\x01", 2), true},
        {"big SHORT x1", false, TiffHeader::Short, 1, QByteArray("\x00\x01\x00\x00", 4),
            QByteArray("\x00\x01", 2), true},
        {"little SHORT x2", true, TiffHeader::Short, 2, QByteArray("\x01\x02\x03\x04", 4),
            QByteArray("\x02\x01\x04\x03", 4), true},
        {"ASCII x4", true, TiffHeader::Ascii, 4, QByteArray("abc\0", 4), QByteArray("abc\0", 4), true},
        {"ASCII x5", true, TiffHeader::Ascii, 5, QByteArray("abcd\0", 5), QByteArray("abcd\0", 5), false},
        {"little LONG", true, TiffHeader::Long, 1, QByteArray("\x01\x02\x03\x04", 4),
            QByteArray("\x04\x03\x02\x01", 4), true},
        {"little RATIONAL", true, TiffHeader::Rational, 1, QByteArray("\x48\x00\x00\x00\x01\x00\x00\x00", 8),
            QByteArray("\x00\x00\x00\x48\x00\x00\x00\x01", 8), false},
        {"little DOUBLE", true, TiffHeader::Double, 1, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8),
            QByteArray("\x04\x03\x02\x01\x08\x07\x06\x05", 8), false},
        {"UNDEFINED x4", true, TiffHeader::Undefined, 4, QByteArray("0230", 4), QByteArray("0230", 4), true},
        {"type 13", true, 13, 1, QByteArray("\x01\x02\x03\x04", 4), QByteArray(), true},
        {"type 0", true, 0, 1, QByteArray("\x01\x02\x03\x04", 4), QByteArray(), true},
        {"type 65535", false, 0xFFFF, 1, QByteArray("\x01\x02\x03\x04", 4), QByteArray(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TiffBytes t(c.little, 4);
        t.addIfd({{0x0100, c.type, c.count, c.stored}});
        Walker w(t.bytes(), 4);
        ASSERT_TRUE(w.ok);
        const qint64 entry = w.header.NextIfdEntryOffset();
        EXPECT_EQ(w.header.IfdEntryValue(entry), c.expected);
        // Types outside the table come back as Unknown, never cast into the enumeration.
        const bool known = c.type >= TiffHeader::Byte && c.type <= TiffHeader::Double;
        EXPECT_EQ(w.header.IfdEntryType(entry), known ? static_cast<TiffHeader::Type>(c.type) : TiffHeader::Unknown);
        const qint64 offset = w.header.IfdEntryOffset(entry);
        // Outside: after the start, the header and an IFD with one entry.
        EXPECT_EQ(offset, c.inside ? -1 : 4 + 8 + 2 + 12 + 4);
    }
}

TEST(TiffHeader, DamagedCountsAndOffsetsStayWithinTheDevice)
{
    // A LONG claiming 2^31 - 1 units, a value offset past the end, and an
    // ASCII claiming 2^31 - 1 bytes: short or empty values, at once.
    TiffBytes t(true);
    t.addIfd({{0x0111, TiffHeader::Long, 0x7FFFFFFF, t.u32(0)}, {0x0112, TiffHeader::Rational, 1, t.u32(0)},
        {0x010E, TiffHeader::Ascii, 0x7FFFFFFF, t.u32(0)}});
    // Point the first two values at the header and past the end.
    const int entries = 8 + 2;
    t.put(entries + 8, t.u32(40));
    t.put(entries + 12 + 8, t.u32(100000));
    Walker w(t.bytes(), 0);
    ASSERT_TRUE(w.ok);
    const QVector<qint64> positions = w.walk();
    ASSERT_EQ(positions.size(), 3);
    const QByteArray longs = w.header.IfdEntryValue(positions[0]);
    EXPECT_EQ(longs.size(), (t.bytes().size() - 40) / 4 * 4);
    EXPECT_TRUE(w.header.IfdEntryValue(positions[1]).isEmpty());
    EXPECT_EQ(w.header.IfdEntryValue(positions[2]).size(), t.bytes().size());
}

TEST(TiffHeader, AValueIsReadUpToItsCountOrTheLimitInOneRead)
{
    // Six SHORTs out of line; a limit of two hands out the first two only.
    TiffBytes t(true);
    t.addIfd({{0x0102, TiffHeader::Short, 6, t.u16(1) + t.u16(2) + t.u16(3) + t.u16(4) + t.u16(5) + t.u16(6)}});
    t.append(QByteArray(4096, '\x7f')); // bytes after the value are not part of it
    Walker w(t.bytes(), 0);
    ASSERT_TRUE(w.ok);
    const qint64 entry = w.header.NextIfdEntryOffset();
    EXPECT_EQ(w.header.IfdEntryValue(entry), QByteArray("\x00\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06", 12));
    EXPECT_EQ(w.header.IfdEntryValue(entry, 2), QByteArray("\x00\x01\x00\x02", 4));
    EXPECT_EQ(w.header.IfdEntryValue(entry, 0), QByteArray());
}
