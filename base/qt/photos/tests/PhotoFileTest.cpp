#include "base/qt/photos/Exif.h"
#include "base/qt/photos/Image.h"
#include "base/qt/photos/Iptc.h"
#include "base/qt/photos/Jpeg.h"
#include "base/qt/photos/TiffHeader.h"
#include "base/qt/photos/Xmp.h"
#include "base/qt/tests/TiffBytes.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using photo_test::TiffBytes;
using rkBase::Exif;
using rkBase::Image;
using rkBase::Iptc;
using rkBase::Jpeg;
using rkBase::TiffHeader;

namespace {

QByteArray be16(int v)
{
    QByteArray b(2, 0);
    b[0] = static_cast<char>((v >> 8) & 0xff);
    b[1] = static_cast<char>(v & 0xff);
    return b;
}

QByteArray be32(quint32 v)
{
    return be16(static_cast<int>(v >> 16)) + be16(static_cast<int>(v & 0xffff));
}

QByteArray segment(unsigned char marker, const QByteArray& payload)
{
    QByteArray bytes;
    bytes += '\xFF';
    bytes += static_cast<char>(marker);
    return bytes + be16(payload.size() + 2) + payload;
}

QByteArray jpeg(const QByteArray& segments)
{
    // A little entropy-coded noise and the end marker after the segments.
    return QByteArray("\xFF\xD8", 2) + segments
        + QByteArray("\xFF\xDA\x00\x02\x12\x34\xFF\x00\x56\xFF\xD9", 11);
}

QByteArray exifTiff(const QString& make)
{
    TiffBytes t(false);
    const QByteArray text = make.toUtf8() + '\0';
    t.addIfd({{0x010F, TiffHeader::Ascii, static_cast<quint32>(text.size()), text},
        {0x0112, TiffHeader::Short, 1, t.u16(6)}});
    return t.bytes();
}

QByteArray exifSegment(const QString& make)
{
    return segment(0xE1, QByteArray("Exif\0\0", 6) + exifTiff(make));
}

const QByteArray kPacket = QByteArray("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>")
    + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>" + "<?xpacket end=\"w\"?>";

QByteArray xmpSegment(const QByteArray& packet = kPacket)
{
    return segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

QByteArray resource(int id, const QByteArray& name, const QByteArray& data)
{
    QByteArray bytes = "8BIM" + be16(id);
    QByteArray nameField = static_cast<char>(name.size()) + name;
    if (nameField.size() % 2)
        nameField += '\0';
    bytes += nameField + be32(static_cast<quint32>(data.size())) + data;
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray iptcBlock()
{
    return QByteArray("\x1C\x02\x19\x00\x04rock", 9) + QByteArray("\x1C\x02\x5A\x00\x08Ullapool", 13);
}

QByteArray app13(const QByteArray& resources)
{
    return segment(0xED, QByteArray("Photoshop 3.0\0", 14) + resources);
}

} // namespace

TEST(Jpeg, FindsExifIptcAndXmpInOnePhotograph)
{
    QByteArray bytes = jpeg(xmpSegment() + exifSegment("Quarex") + app13(resource(0x0404, "", iptcBlock())));
    Jpeg photo(&bytes);
    ASSERT_TRUE(photo.IsValid());
    ASSERT_NE(photo.exif(), nullptr); // the first APP1 (XMP) is refused and scanned through
    EXPECT_EQ(photo.exif()->Value(Exif::Make).ToString(), "Quarex");
    EXPECT_EQ(photo.exif()->Value(Exif::Orientation).ToInt(), 6);
    ASSERT_NE(photo.iptc(), nullptr);
    EXPECT_EQ(photo.iptc()->Value(Iptc::City), "Ullapool");
    EXPECT_NE(photo.xmp(), nullptr);
}

TEST(Jpeg, WithoutStartOfImageNothingIsRead)
{
    QByteArray bytes = jpeg(exifSegment("Quarex"));
    bytes[1] = '\xD9';
    Jpeg photo(&bytes);
    EXPECT_FALSE(photo.IsValid());
    EXPECT_EQ(photo.exif(), nullptr);
    EXPECT_EQ(photo.iptc(), nullptr);
    EXPECT_EQ(photo.xmp(), nullptr);

    Jpeg missing(QStringLiteral("/no/such/photo.jpg"));
    EXPECT_EQ(missing.device(), nullptr);
    EXPECT_FALSE(missing.IsValid());
}

TEST(Jpeg, SegmentsWithoutTheirSignatureGiveNoReader)
{
    QByteArray bytes = jpeg(segment(0xE1, QByteArray("Exig\0\0", 6) + exifTiff("Q"))
        + segment(0xED, QByteArray("Photoshop 2.5\0", 14) + resource(0x0404, "", iptcBlock()))
        + segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.1/\0", 29) + kPacket));
    Jpeg photo(&bytes);
    ASSERT_TRUE(photo.IsValid());
    EXPECT_EQ(photo.exif(), nullptr);
    EXPECT_EQ(photo.iptc(), nullptr);
    EXPECT_EQ(photo.xmp(), nullptr);

    // A damaged TIFF header and a packet without a writable trailer.
    QByteArray damaged = jpeg(segment(0xE1, QByteArray("Exif\0\0", 6) + "XX*\0\0\0\0\x08")
        + xmpSegment(QByteArray(kPacket).replace("end=\"w\"", "end=\"r\"")));
    Jpeg other(&damaged);
    EXPECT_EQ(other.exif(), nullptr);
    EXPECT_EQ(other.xmp(), nullptr);
}

TEST(Jpeg, WalksTheImageResourcesToTheIptcBlock)
{
    struct Case
    {
        const char* what;
        QByteArray resources;
        bool found;
    };
    const Case cases[] = {
        {"even data", resource(0x03ED, "", QByteArray(16, '\x11')) + resource(0x0404, "", iptcBlock()), true},
        {"odd data and its fill byte",
            resource(0x03ED, "", QByteArray(15, '\x11')) + resource(0x0404, "", iptcBlock()), true},
        {"name of three characters",
            resource(0x03ED, "abc", QByteArray(4, '\x11')) + resource(0x0404, "ab", iptcBlock()), true},
        {"broken chain",
            resource(0x03ED, "", QByteArray(4, '\x11')) + "8BIX" + resource(0x0404, "", iptcBlock()).mid(4),
            false},
        {"no IPTC resource", resource(0x03ED, "", QByteArray(4, '\x11')), false},
        {"size beyond the device", "8BIM" + be16(0x03ED) + QByteArray(2, 0) + be32(0x7FFFFFF0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = jpeg(app13(c.resources));
        Jpeg photo(&bytes);
        ASSERT_TRUE(photo.IsValid());
        EXPECT_EQ(photo.iptc() != nullptr, c.found);
        if (photo.iptc()) {
            EXPECT_EQ(photo.iptc()->Values(Iptc::Keywords), (QList<QByteArray> {"rock"}));
        }
    }
}

TEST(Jpeg, MarkersAfterFillBytesAreSeen)
{
    QByteArray bytes = jpeg(QByteArray("\xFF\xFF", 2) + exifSegment("Filled"));
    Jpeg photo(&bytes);
    ASSERT_NE(photo.exif(), nullptr);
    EXPECT_EQ(photo.exif()->Value(Exif::Make).ToString(), "Filled");
}

TEST(Jpeg, BytesInMemoryAndOnDiskGiveTheSameReaders)
{
    QByteArray bytes = jpeg(exifSegment("Same") + app13(resource(0x0404, "", iptcBlock())) + xmpSegment());
    QTemporaryDir dir;
    const QString path = dir.filePath("same.jpg");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Jpeg fromMemory(&bytes);
    Jpeg fromFile(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Jpeg fromDevice(&buffer);
    for (Jpeg* photo : {&fromMemory, &fromFile, &fromDevice}) {
        ASSERT_NE(photo->exif(), nullptr);
        EXPECT_EQ(photo->exif()->Value(Exif::Make).ToString(), "Same");
        ASSERT_NE(photo->iptc(), nullptr);
        EXPECT_EQ(photo->iptc()->Value(Iptc::Keywords), "rock");
        EXPECT_NE(photo->xmp(), nullptr);
    }
}

TEST(Image, RecognisesJpegAndSharesItsReaders)
{
    QByteArray bytes = jpeg(exifSegment("Inner") + xmpSegment());
    Image image(&bytes);
    EXPECT_TRUE(image.IsValid());
    EXPECT_EQ(image.file_type(), rkBase::JpegFile);
    ASSERT_NE(image.exif(), nullptr);
    EXPECT_EQ(image.exif()->Value(Exif::Make).ToString(), "Inner");
    EXPECT_EQ(image.iptc(), nullptr);
    EXPECT_NE(image.xmp(), nullptr);
    // The readers are those of the inner JPEG, which the image owns.
    // (Jpeg has no meta-object of its own, so look through the children by type.)
    QList<Jpeg*> inner;
    for (QObject* child : image.children()) {
        if (auto* photo = dynamic_cast<Jpeg*>(child))
            inner.append(photo);
    }
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.front()->exif(), image.exif());
    EXPECT_EQ(inner.front()->xmp(), image.xmp());
}

TEST(Image, RecognisesTiffAndFindsBlocksThroughTags)
{
    const QByteArray packet = kPacket;
    TiffBytes t(true);
    const QByteArray iptc = iptcBlock() + QByteArray(20 * 4 - iptcBlock().size(), '\0');
    const int ifd0 = t.addIfd({{0x010F, TiffHeader::Ascii, 5, QByteArray("Tiff\0", 5)},
        {0x0112, TiffHeader::Short, 1, t.u16(1)}, {33723, TiffHeader::Long, 20, iptc}});
    // The XMP packet stands in IFD1 only.
    const int ifd1 = t.addIfd({{700, TiffHeader::Byte, static_cast<quint32>(packet.size()), packet}});
    t.setLink(ifd0, 3, ifd1);
    QByteArray bytes = t.bytes();
    Image image(&bytes);
    EXPECT_EQ(image.file_type(), rkBase::TiffFile);
    ASSERT_NE(image.exif(), nullptr);
    EXPECT_EQ(image.exif()->Value(Exif::Make).ToString(), "Tiff");
    ASSERT_NE(image.iptc(), nullptr);
    EXPECT_EQ(image.iptc()->Value(Iptc::City), "Ullapool");
    EXPECT_NE(image.xmp(), nullptr);

    // An IPTC value of 4 bytes lies inside its entry: no reader.
    TiffBytes small(false);
    small.addIfd({{0x010F, TiffHeader::Ascii, 2, QByteArray("S\0", 2)},
        {33723, TiffHeader::Undefined, 4, "\x1C\x02\x19\x00"}});
    QByteArray smallBytes = small.bytes();
    Image smallImage(&smallBytes);
    EXPECT_EQ(smallImage.file_type(), rkBase::TiffFile);
    EXPECT_EQ(smallImage.iptc(), nullptr);
}

TEST(Image, OtherFilesAreInvalid)
{
    QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    Image pngImage(&png);
    EXPECT_FALSE(pngImage.IsValid());
    EXPECT_EQ(pngImage.file_type(), rkBase::InvalidFile);
    EXPECT_EQ(pngImage.exif(), nullptr);

    QByteArray bytes = jpeg(exifSegment("Closed"));
    QBuffer closed(&bytes);
    Image closedImage(&closed);
    EXPECT_EQ(closedImage.file_type(), rkBase::InvalidFile);

    Image missing(QStringLiteral("/no/such/photo.tif"));
    EXPECT_EQ(missing.file_type(), rkBase::InvalidFile);

    QByteArray empty;
    Image emptyImage(&empty);
    EXPECT_EQ(emptyImage.file_type(), rkBase::InvalidFile);
}
