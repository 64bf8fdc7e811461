#include "base/qt/photos/Exif.h"
#include "base/qt/photos/ExifData.h"
#include "base/qt/photos/Iptc.h"
#include "base/qt/photos/TiffHeader.h"
#include "base/qt/photos/Xmp.h"
#include "base/qt/tests/TiffBytes.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using photo_test::TiffBytes;
using rkBase::Exif;
using rkBase::ExifData;
using rkBase::Iptc;
using rkBase::TiffHeader;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A TIFF structure in memory with its walker and EXIF reader.
struct ExifCase
{
    ExifCase(const QByteArray& bytes, qint64 start)
        : data(bytes)
        , buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly);
        headerOk = header.Init(&buffer, start);
        exifOk = headerOk && exif.Init(&buffer, &header);
    }
    QByteArray data;
    QBuffer buffer;
    TiffHeader header;
    Exif exif;
    bool headerOk = false;
    bool exifOk = false;
};

QByteArray iptcDataset(int record, int number, const QByteArray& data)
{
    QByteArray bytes;
    bytes += '\x1C';
    bytes += static_cast<char>(record);
    bytes += static_cast<char>(number);
    bytes += static_cast<char>((data.size() >> 8) & 0xff);
    bytes += static_cast<char>(data.size() & 0xff);
    return bytes + data;
}

struct IptcCase
{
    explicit IptcCase(const QByteArray& bytes, qint64 start = 0)
        : data(bytes)
        , buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly);
        ok = iptc.Init(&buffer, start);
    }
    QByteArray data;
    QBuffer buffer;
    Iptc iptc;
    bool ok = false;
};

bool xmpAccepts(const QByteArray& bytes, qint64 start = 0)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    rkBase::Xmp xmp;
    return xmp.Init(&buffer, start);
}

} // namespace

TEST(ExifData, ConvertsTextAndNumbers)
{
    EXPECT_EQ(ExifData(QByteArray("2023:07:14 09:30:05\0", 20)).ToString(), "2023:07:14 09:30:05");
    EXPECT_EQ(ExifData(QByteArray("G\xC3\xA9ologue")).ToString(), QString::fromUtf8("G\xC3\xA9ologue"));
    EXPECT_EQ(ExifData(hex("0006")).ToInt(), 6);
    EXPECT_EQ(ExifData(hex("0006")).ToUInt(), 6u);
    EXPECT_EQ(ExifData(hex("FFFF")).ToInt(), 65535); // 2 bytes carry no sign
    EXPECT_EQ(ExifData(hex("FFFFFFFB")).ToInt(), -5); // an SLONG of -5
    EXPECT_EQ(ExifData(hex("FFFFFFFB")).ToUInt(), 4294967291u);
    EXPECT_EQ(ExifData(hex("0100000000")).ToUInt(), 0u); // 2^32 does not fit
    EXPECT_EQ(ExifData(hex("0080000000")).ToInt(), 0); // 2^31 in 5 bytes does not fit
    EXPECT_EQ(ExifData(QByteArray()).ToInt(), 0);
    EXPECT_EQ(ExifData(QByteArray()).ToString(), QString());
}

TEST(ExifData, ConvertsRationals)
{
    EXPECT_DOUBLE_EQ(ExifData(hex("0000004800000001")).ToDouble(), 72.0);
    EXPECT_EQ(ExifData(hex("0000004800000000")).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ExifData(QByteArray()).ToDouble()));
    EXPECT_TRUE(std::isnan(ExifData(QByteArray()).ToFloat()));
    // An unsigned rational with the top bit set stays positive.
    EXPECT_DOUBLE_EQ(ExifData(hex("8000000000000002")).ToDouble(), 1073741824.0);

    EXPECT_FLOAT_EQ(ExifData(hex("000000070000000A")).ToFloat(), 0.7f);
    // Signed rationals read their halves in two's complement.
    EXPECT_FLOAT_EQ(ExifData(hex("FFFFFFF90000000A")).ToFloat(), -0.7f);
    EXPECT_FLOAT_EQ(ExifData(hex("00000007FFFFFFF6")).ToFloat(), -0.7f);
    EXPECT_FLOAT_EQ(ExifData(hex("FFFFFFF9FFFFFFF6")).ToFloat(), 0.7f);

    // Three rationals of a GPS position: the rest after the first numerator
    // does not fit 32 bits, so the whole reads as a division by 0; the units
    // are split through bytes().
    const ExifData latitude(hex("00000039000000010000000800000001"
                                "00000BEA00000064"));
    EXPECT_EQ(latitude.ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(ExifData(latitude.bytes().mid(16, 8)).ToDouble(), 30.5);
}

TEST(Exif, ReadsTagsOfIfd0AndItsSubIfds)
{
    TiffBytes t(true, 12);
    const int ifd0 = t.addIfd({{0x010F, TiffHeader::Ascii, 7, QByteArray("Quarex\0", 7)},
        {0x0112, TiffHeader::Short, 1, t.u16(6)}, {0x011A, TiffHeader::Rational, 1, t.rational(72, 1)},
        {0x8769, TiffHeader::Long, 1, t.u32(0)}, {0x8825, TiffHeader::Long, 1, t.u32(0)}});
    const int exifIfd = t.addIfd({{0x9003, TiffHeader::Ascii, 20, QByteArray("2023:07:14 09:30:05\0", 20)},
        {0x9204, TiffHeader::SRational, 1, t.rational(static_cast<quint32>(-7), 10)},
        {0xA005, TiffHeader::Long, 1, t.u32(0)}, {0x1234, TiffHeader::Short, 1, t.u16(1)}});
    const int gpsIfd = t.addIfd({{0x0001, TiffHeader::Ascii, 2, QByteArray("N\0", 2)},
        {0x0002, TiffHeader::Rational, 3, t.rational(57, 1) + t.rational(8, 1) + t.rational(3050, 100)}});
    // An Interoperability IFD whose entries must not be read.
    const int interop = t.addIfd({{0x0110, TiffHeader::Ascii, 4, QByteArray("BAD\0", 4)}});
    t.put(ifd0 + 2 + 3 * 12 + 8, t.u32(exifIfd));
    t.put(ifd0 + 2 + 4 * 12 + 8, t.u32(gpsIfd));
    t.put(exifIfd + 2 + 2 * 12 + 8, t.u32(interop));

    ExifCase c(t.bytes(), 12);
    ASSERT_TRUE(c.exifOk);
    EXPECT_EQ(c.exif.Value(Exif::Make).ToString(), "Quarex");
    EXPECT_EQ(c.exif.Value(Exif::Orientation).ToInt(), 6);
    EXPECT_EQ(c.exif.Value(Exif::Orientation).ToUInt(), 6u);
    EXPECT_DOUBLE_EQ(c.exif.Value(Exif::XResolution).ToDouble(), 72.0);
    EXPECT_EQ(c.exif.Value(Exif::DateTimeOriginal).ToString(), "2023:07:14 09:30:05");
    EXPECT_FLOAT_EQ(c.exif.Value(Exif::ExposureBias).ToFloat(), -0.7f);
    EXPECT_EQ(c.exif.Value(Exif::GPSLatitudeRef).ToString(), "N");
    EXPECT_EQ(c.exif.Value(Exif::GPSLatitude).bytes().size(), 24);
    EXPECT_EQ(c.exif.Value(Exif::InteroperabilityIFDPointer).ToUInt(), static_cast<unsigned>(interop));
    EXPECT_TRUE(c.exif.Value(Exif::Model).bytes().isEmpty()); // the Interoperability IFD was not read
    EXPECT_EQ(c.exif.tag_names().value(Exif::FocalLengthIn35mmFilm), "Focal Length In 35mm Film");
    EXPECT_EQ(c.exif.tag_names().size(), 120);
}

TEST(Exif, TheEntryReadLastWins)
{
    TiffBytes t(false);
    const int ifd0 = t.addIfd({{0x011A, TiffHeader::Rational, 1, t.rational(300, 1)}});
    const int ifd1 = t.addIfd({{0x011A, TiffHeader::Rational, 1, t.rational(72, 1)}});
    t.setLink(ifd0, 1, ifd1);
    ExifCase c(t.bytes(), 0);
    ASSERT_TRUE(c.exifOk);
    EXPECT_DOUBLE_EQ(c.exif.Value(Exif::XResolution).ToDouble(), 72.0);
}

TEST(Exif, UnknownTagsOnlyMeansNoReader)
{
    TiffBytes t(true);
    t.addIfd({{0x1234, TiffHeader::Short, 1, t.u16(1)}, {0xC612, TiffHeader::Byte, 4, hex("01040000")}});
    ExifCase c(t.bytes(), 0);
    ASSERT_TRUE(c.headerOk);
    EXPECT_FALSE(c.exifOk);
    EXPECT_TRUE(c.exif.Value(Exif::Make).bytes().isEmpty());
    EXPECT_TRUE(std::isnan(c.exif.Value(Exif::XResolution).ToDouble()));
}

TEST(Exif, PointersLeadingBackDoNotLoop)
{
    // The EXIF pointer leads to IFD0 itself; the GPS sub-IFD's chain links back to it.
    TiffBytes t(true);
    const int ifd0
        = t.addIfd({{0x8769, TiffHeader::Long, 1, t.u32(8)}, {0x8825, TiffHeader::Long, 1, t.u32(0)}});
    const int gps = t.addIfd({{0x0001, TiffHeader::Ascii, 2, QByteArray("S\0", 2)}}, ifd0);
    t.put(ifd0 + 2 + 12 + 8, t.u32(gps));
    ExifCase c(t.bytes(), 0);
    ASSERT_TRUE(c.exifOk);
    EXPECT_EQ(c.exif.Value(Exif::GPSLatitudeRef).ToString(), "S");
}

// A buffer that counts the bytes read through it.
class CountingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        if (n > 0)
            bytesRead += n;
        return n;
    }
};

TEST(Exif, PointerEntriesAreReadByTheirFirstUnitOnly)
{
    // Five hundred EXIF pointers, each claiming 2^31 - 1 LONGs from the start
    // of 200 KB of values: a pointer is one LONG, so the walk reads a few
    // bytes per entry, not the rest of the device per entry (which made a
    // 200 KB file take a minute).
    TiffBytes t(true);
    QVector<TiffBytes::Entry> entries;
    for (int i = 0; i < 500; ++i)
        entries.append({0x8769, TiffHeader::Long, 0x7FFFFFFF, t.u32(0)});
    const int ifd = t.addIfd(entries);
    const int values = t.here();
    t.append(QByteArray(200000, '\0'));
    for (int i = 0; i < 500; ++i)
        t.put(ifd + 2 + 12 * i + 8, t.u32(static_cast<quint32>(values)));
    QByteArray data = t.bytes();
    CountingBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    TiffHeader header;
    ASSERT_TRUE(header.Init(&buffer, 0));
    Exif exif;
    EXPECT_TRUE(exif.Init(&buffer, &header));
    // Each entry costs a few small reads (its fields and one LONG), far less
    // than the 200 KB that follow: the values are not read.
    EXPECT_LT(buffer.bytesRead, qint64(500) * 256) << "bytes read " << buffer.bytesRead;
}

TEST(Exif, ThumbnailIsReadFromTheStructuresStart)
{
    QByteArray jpegBytes(4000, '\0');
    for (int i = 0; i < jpegBytes.size(); ++i)
        jpegBytes[i] = static_cast<char>(i * 7);
    TiffBytes t(true, 12);
    t.addIfd({{0x0201, TiffHeader::Long, 1, t.u32(500)}, {0x0202, TiffHeader::Long, 1, t.u32(4000)}});
    t.append(QByteArray(500 - t.here(), '\0'));
    t.append(jpegBytes);
    ExifCase c(t.bytes(), 12);
    ASSERT_TRUE(c.exifOk);
    EXPECT_EQ(c.exif.Thumbnail(), jpegBytes);

    // A length beyond the device gives what is there.
    TiffBytes cut(true);
    cut.addIfd(
        {{0x0201, TiffHeader::Long, 1, cut.u32(8)}, {0x0202, TiffHeader::Long, 1, cut.u32(0x7FFFFFF0)}});
    ExifCase d(cut.bytes(), 0);
    ASSERT_TRUE(d.exifOk);
    EXPECT_EQ(d.exif.Thumbnail().size(), cut.bytes().size() - 8);

    TiffBytes none(true);
    none.addIfd({{0x0201, TiffHeader::Long, 1, none.u32(8)}});
    ExifCase e(none.bytes(), 0);
    EXPECT_TRUE(e.exif.Thumbnail().isEmpty());
}

TEST(Iptc, RepeatableDatasetsKeepEveryValue)
{
    IptcCase c(iptcDataset(2, 25, "rock") + iptcDataset(2, 25, "fold") + iptcDataset(2, 25, "dyke")
        + iptcDataset(2, 105, "first headline") + iptcDataset(2, 105, "second headline")
        + iptcDataset(2, 20, "folding") + iptcDataset(2, 20, "fold") + iptcDataset(2, 20, ""));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.iptc.Value(Iptc::Keywords), "dyke");
    EXPECT_EQ(c.iptc.Values(Iptc::Keywords), (QList<QByteArray> {"dyke", "fold", "rock"}));
    EXPECT_EQ(c.iptc.Value(Iptc::Headline), "second headline");
    EXPECT_EQ(c.iptc.Values(Iptc::Headline), (QList<QByteArray> {"second headline"}));
    EXPECT_EQ(c.iptc.Values(Iptc::SupplementalCategory), (QList<QByteArray> {"", "fold", "folding"}));
    EXPECT_TRUE(c.iptc.Value(Iptc::City).isEmpty());
    EXPECT_TRUE(c.iptc.Values(Iptc::City).isEmpty());
    EXPECT_EQ(c.iptc.tag_names().size(), 57);
}

TEST(Iptc, LongDatasetsAndTheEndOfTheBlock)
{
    const QByteArray caption(300, 'c');
    const QByteArray big(32772, 'b');
    QByteArray bigDataset = iptcDataset(2, 202, big);
    ASSERT_EQ(static_cast<unsigned char>(bigDataset[3]), 0x80u); // size field 0x8004
    IptcCase c(QByteArray(7, 'x') + iptcDataset(2, 120, caption) + iptcDataset(2, 116, "(c) Survey")
            + bigDataset + iptcDataset(1, 90, "record 1 ends the walk") + iptcDataset(2, 90, "never read"),
        7);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.iptc.Value(Iptc::CaptionAbstract), caption);
    EXPECT_EQ(c.iptc.Value(Iptc::CopyrightNotice), "(c) Survey");
    EXPECT_EQ(c.iptc.Value(Iptc::ObjectDataPreviewData), big);
    EXPECT_TRUE(c.iptc.Value(Iptc::City).isEmpty());

    // A dataset cut short by the end of the device gives what is there.
    QByteArray cut = iptcDataset(2, 120, caption);
    cut.chop(100);
    IptcCase d(cut);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.iptc.Value(Iptc::CaptionAbstract), caption.left(200));
}

TEST(Iptc, UnknownDatasetsArePassedOverByTheirSize)
{
    // Dataset 2:99 is not in the table; its data must not be taken for markers.
    IptcCase c(iptcDataset(2, 25, "rock")
        + iptcDataset(2, 99,
            QByteArray("\x1C\x02\x19\x00\x03"
                       "bad",
                8))
        + iptcDataset(2, 90, "Ullapool"));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.iptc.Value(Iptc::City), "Ullapool");
    EXPECT_EQ(c.iptc.Values(Iptc::Keywords), (QList<QByteArray> {"rock"}));
}

TEST(Iptc, BlocksNotOfRecordTwoAreRefused)
{
    EXPECT_FALSE(IptcCase(iptcDataset(1, 90, "x") + iptcDataset(2, 90, "y")).ok);
    EXPECT_FALSE(IptcCase(QByteArray()).ok);
    EXPECT_FALSE(IptcCase(iptcDataset(2, 90, "y"), 1000).ok); // a start past the end
}

TEST(Xmp, ChecksThePacketWrapper)
{
    const QByteArray header
        = QByteArray("<?xpacket begin=\"") + "\xEF\xBB\xBF" + "\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>";
    const QByteArray body = "\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>\n";
    EXPECT_TRUE(xmpAccepts(header + body + "<?xpacket end=\"w\"?>"));
    EXPECT_TRUE(xmpAccepts(QByteArray(5, ' ') + header + body + "<?xpacket end=\"w\"?>", 5));
    EXPECT_FALSE(xmpAccepts(header + body + "<?xpacket end=\"r\"?>"));
    EXPECT_TRUE(xmpAccepts(body)); // no wrapper: accepted as it stands
    EXPECT_TRUE(xmpAccepts("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>" + body));
    EXPECT_FALSE(xmpAccepts(header.left(header.size() - 2) + "?>"));
    EXPECT_FALSE(xmpAccepts(header.left(header.size() - 2)));
    EXPECT_FALSE(xmpAccepts(header + body));
}
