// Photographs tagged by exiv2: what the readers give must match both the
// values written into them and what exiv2 itself prints for them.
#include "base/qt/photos/Exif.h"
#include "base/qt/photos/Image.h"
#include "base/qt/photos/Iptc.h"
#include "base/qt/photos/Xmp.h"
#include "tests/support/TestData.h"

#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

using rkBase::Exif;
using rkBase::ExifData;
using rkBase::Image;
using rkBase::Iptc;

namespace {

struct Exiv2Line
{
    int tag;
    QString group;
    QString type;
    QString value;
};

// Runs exiv2 with -P and the given selection (tag number, group, type, raw value).
QVector<Exiv2Line> exiv2Print(const QString& selection, const QString& file)
{
    QVector<Exiv2Line> lines;
    const QString executable = QStandardPaths::findExecutable("exiv2");
    if (executable.isEmpty()) {
        ADD_FAILURE()
            << "exiv2 is missing: install the Debian packages listed in scripts/debian-packages.txt";
        return lines;
    }
    QProcess process;
    process.start(executable, {"-q", "-P" + selection + "xgyv", file});
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "exiv2 did not finish";
        return lines;
    }
    const QStringList output
        = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : output) {
        // "0x010f Image        Ascii      Quarex Field Camera"
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        Exiv2Line parsed;
        bool ok = false;
        parsed.tag = fields.at(0).toInt(&ok, 16);
        if (!ok)
            continue;
        parsed.group = fields.at(1);
        parsed.type = fields.at(2);
        const int valueStart = line.indexOf(parsed.type, line.indexOf(parsed.group) + parsed.group.size())
            + parsed.type.size();
        parsed.value = line.mid(valueStart).trimmed();
        lines.append(parsed);
    }
    return lines;
}

// Our value written as exiv2 prints raw values of that type.
QString asExiv2Prints(const ExifData& data, const QString& type)
{
    const QByteArray& bytes = data.bytes();
    if (type == "Ascii")
        return data.ToString();
    QStringList parts;
    if (type == "Short" || type == "Long") {
        const int unit = type == "Short" ? 2 : 4;
        for (int i = 0; i + unit <= bytes.size(); i += unit)
            parts << QString::number(ExifData(bytes.mid(i, unit)).ToUInt());
    } else if (type == "Rational" || type == "SRational") {
        for (int i = 0; i + 8 <= bytes.size(); i += 8) {
            const ExifData numerator(bytes.mid(i, 4));
            const ExifData denominator(bytes.mid(i + 4, 4));
            if (type == "Rational")
                parts << QString("%1/%2").arg(numerator.ToUInt()).arg(denominator.ToUInt());
            else
                parts << QString("%1/%2").arg(numerator.ToInt()).arg(denominator.ToInt());
        }
    } else {
        for (char c : bytes)
            parts << QString::number(static_cast<unsigned char>(c));
    }
    return parts.join(' ');
}

QList<double> rationals(const ExifData& data)
{
    QList<double> values;
    for (int i = 0; i + 8 <= data.bytes().size(); i += 8)
        values << ExifData(data.bytes().mid(i, 8)).ToDouble();
    return values;
}

class TaggedPhotographs : public ::testing::TestWithParam<const char*>
{
protected:
    QString path() const { return quarex_test::dataPath(QString("photos/") + GetParam()); }
};

} // namespace

TEST_P(TaggedPhotographs, GiveTheValuesWrittenIntoThem)
{
    Image image(path());
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.file_type(), QString(GetParam()).endsWith(".jpg") ? rkBase::JpegFile : rkBase::TiffFile);

    Exif* exif = image.exif();
    ASSERT_NE(exif, nullptr);
    EXPECT_EQ(exif->Value(Exif::Make).ToString(), "Quarex Field Camera");
    EXPECT_EQ(exif->Value(Exif::Model).ToString(), "QFC-1");
    EXPECT_EQ(exif->Value(Exif::Artist).ToString(),
        QString::fromUtf8("Geologist \xC3\x98"
                          "deg\xC3\xA5rd"));
    EXPECT_EQ(exif->Value(Exif::Orientation).ToInt(), 6);
    EXPECT_EQ(exif->Value(Exif::DateTimeOriginal).ToString(), "2023:07:14 09:30:05");
    EXPECT_FLOAT_EQ(exif->Value(Exif::ExposureBias).ToFloat(), -0.7f);
    EXPECT_DOUBLE_EQ(exif->Value(Exif::FocalLength).ToDouble(), 35.0);
    EXPECT_EQ(exif->Value(Exif::GPSLatitudeRef).ToString(), "N");
    EXPECT_EQ(rationals(exif->Value(Exif::GPSLatitude)), (QList<double> {57.0, 8.0, 30.5}));
    EXPECT_EQ(exif->Value(Exif::GPSLongitudeRef).ToString(), "W");
    EXPECT_EQ(rationals(exif->Value(Exif::GPSLongitude)), (QList<double> {5.0, 41.0, 12.34}));
    EXPECT_DOUBLE_EQ(exif->Value(Exif::GPSAltitude).ToDouble(), 312.0);

    Iptc* iptc = image.iptc();
    ASSERT_NE(iptc, nullptr);
    EXPECT_EQ(iptc->Values(Iptc::Keywords), (QList<QByteArray> {"dyke", "fold", "rock"}));
    EXPECT_EQ(iptc->Value(Iptc::Keywords), "dyke");
    EXPECT_EQ(iptc->Value(Iptc::CaptionAbstract), "Folded quartzite at the road cut");
    EXPECT_EQ(iptc->Value(Iptc::City), "Ullapool");

    EXPECT_NE(image.xmp(), nullptr);
}

TEST_P(TaggedPhotographs, MatchWhatExiv2Prints)
{
    Image image(path());
    ASSERT_NE(image.exif(), nullptr);
    ASSERT_NE(image.iptc(), nullptr);
    const QHash<Exif::Tag, QString> exifNames = image.exif()->tag_names();

    int compared = 0;
    for (const Exiv2Line& line : exiv2Print("E", path())) {
        const auto tag = static_cast<Exif::Tag>(line.tag);
        if (!exifNames.contains(tag))
            continue; // tags outside the reader's table are not recorded
        SCOPED_TRACE(QString("%1 0x%2").arg(line.group).arg(line.tag, 4, 16, QChar('0')).toStdString());
        EXPECT_EQ(asExiv2Prints(image.exif()->Value(tag), line.type), line.value);
        ++compared;
    }
    EXPECT_GE(compared, 15);

    QMap<int, QStringList> iptcByDataset;
    for (const Exiv2Line& line : exiv2Print("I", path()))
        iptcByDataset[line.tag] << line.value;
    ASSERT_EQ(iptcByDataset.size(), 3);
    for (auto it = iptcByDataset.begin(); it != iptcByDataset.end(); ++it) {
        SCOPED_TRACE(it.key());
        QStringList ours;
        for (const QByteArray& value : image.iptc()->Values(static_cast<Iptc::Tag>(it.key())))
            ours << QString::fromUtf8(value);
        QStringList theirs = it.value();
        std::sort(theirs.begin(), theirs.end());
        EXPECT_EQ(ours, theirs);
        EXPECT_EQ(
            QString::fromUtf8(image.iptc()->Value(static_cast<Iptc::Tag>(it.key()))), it.value().last());
    }

    EXPECT_EQ(image.xmp() != nullptr, !exiv2Print("X", path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Exiv2, TaggedPhotographs, ::testing::Values("outcrop.jpg", "outcrop.tif"));
