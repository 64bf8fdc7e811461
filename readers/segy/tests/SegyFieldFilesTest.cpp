// SEG-Y files as another program writes them (python3-segyio, see the
// fixtures' README): extended textual headers, little-endian IBM floats,
// format codes, precise coordinates and scalers, header-byte detection,
// surveys that are no cube, and textual headers in EBCDIC and ASCII.

#include "readers/CancelHook.h"
#include "readers/segy/SegyBinaryHeader.h"
#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SegyTextHeader.h"
#include "readers/segy/SimpleDataCube.h"
#include "readers/tests/SegyTestFile.h"
#include "tests/support/TestData.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

QString fixture(const char* name)
{
    return quarex_test::dataPath(QStringLiteral("segy/") + QString::fromLatin1(name));
}

// Sets up a file as the import does for a file without a configuration:
// settings from the binary header, then the scan with detection.
void open(SegyFileInfo& info, const char* name)
{
    info.m_bVerbose = false;
    info.SetFileName(fixture(name));
    info.setupSegyValues();
}

// A file described by setupSegyValues, indexed as a cube.
void openCube(SegyFileInfo& info, const char* name)
{
    open(info, name);
    info.m_nType = 2;
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    ASSERT_TRUE(info.ReadStartEndPositions(false));
    ASSERT_TRUE(info.IndexCube()) << info.summaryText().toStdString();
}

// The fixtures' sample k of trace (inline index i, crossline index j).
double fixtureValue(int i, int j, int k)
{
    return 100.0 * i + 10.0 * j + k + 0.25;
}

} // namespace

TEST(SegyFieldFiles, ExtendedTextualRecordsAreSkippedAndKeptWithTheText)
{
    SegyFileInfo info;
    openCube(info, "ext_headers.sgy");
    EXPECT_EQ(info.m_nHeaderSize, 3600u + 2u * 3200u);
    EXPECT_EQ(info.m_nSamplesPerTrace, 6);
    EXPECT_EQ(info.m_nTotalTraces, 12);
    ASSERT_EQ(info.m_inlines, (std::vector<int> {100, 101, 102}));
    ASSERT_EQ(info.m_xlines, (std::vector<int> {10, 11, 12, 13}));

    SimpleDataCube cube;
    cube.setUseFloatData(true);
    ASSERT_TRUE(info.ReadCubeIntoMemory(cube));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 6; ++k)
                EXPECT_FLOAT_EQ(cube.m_floatData[std::size_t((i * 4 + j) * 6 + k)], float(fixtureValue(i, j, k)))
                    << i << " " << j << " " << k;

    // Read() finds the binary header after the first record, not at the end
    // of the longer file header.
    SegyFileInfo again;
    again.m_bVerbose = false;
    again.SetFileName(fixture("ext_headers.sgy"));
    again.m_nHeaderSize = 3600 + 2 * 3200;
    again.SetCurrentFormat(4);
    ASSERT_TRUE(again.Read());
    EXPECT_EQ(again.m_nSamplesPerTrace, 6);
    EXPECT_EQ(again.m_nNumTraces, 12);

    QString text;
    info.GetTextualHeader(text);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3 * 40);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("C 1 MAIN HEADER")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("C 2 SECOND LINE")));
    EXPECT_TRUE(lines[40].startsWith(QStringLiteral("C 1 FIRST EXTENDED RECORD")));
    EXPECT_TRUE(lines[80].startsWith(QStringLiteral("C 1 SECOND EXTENDED RECORD ((SEG: EndText))")));
}

TEST(SegyFieldFiles, VariableCountOfExtendedRecordsEndsAtTheEndStanza)
{
    // The same file with the count -1: the records run to the one that
    // holds the end stanza.
    QTemporaryDir dir;
    QFile in(fixture("ext_headers.sgy"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    bytes[3200 + SegyBinaryHeader::kExtendedTextRecords] = char(0xFF);
    bytes[3200 + SegyBinaryHeader::kExtendedTextRecords + 1] = char(0xFF);
    const QString path = dir.filePath(QStringLiteral("variable.sgy"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    SegyFileInfo info;
    info.m_bVerbose = false;
    info.SetFileName(path);
    info.setupSegyValues();
    EXPECT_EQ(info.m_nHeaderSize, 3600u + 2u * 3200u);
    EXPECT_EQ(info.m_nTotalTraces, 12);
}

TEST(SegyFieldFiles, IbmFloatsOfALittleEndianFileFollowItsByteOrder)
{
    SegyFileInfo info;
    openCube(info, "ibm_little.sgy");
    EXPECT_TRUE(info.m_bReverseData);
    EXPECT_EQ(info.CurrentFormat(), 3);
    SimpleDataCube cube;
    cube.setUseFloatData(true);
    ASSERT_TRUE(info.ReadCubeIntoMemory(cube));
    const std::vector<double> expected {-1.5, 100.25, 0.0, 3.0e5, -2.0e-3, 7.0};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            std::vector<double> trace = expected;
            trace[0] -= i;
            trace[1] += j;
            for (int k = 0; k < 6; ++k)
                EXPECT_FLOAT_EQ(cube.m_floatData[std::size_t((i * 3 + j) * 6 + k)], float(trace[std::size_t(k)]))
                    << i << " " << j << " " << k;
        }
    }
}

TEST(SegyFieldFiles, UnreadableFormatCodesAreRefusedByName)
{
    const struct
    {
        const char* file;
        const char* named;
    } cases[] = {{"format6.sgy", "format code 6 (8-byte IEEE float)"},
        {"format4.sgy", "format code 4 (4-byte fixed point with gain)"}};
    for (const auto& c : cases) {
        SegyFileInfo info;
        open(info, c.file);
        EXPECT_EQ(info.CurrentFormat(), -1) << c.file;
        EXPECT_TRUE(info.summaryText().contains(QString::fromLatin1(c.named))) << info.summaryText().toStdString();
        EXPECT_TRUE(info.summaryText().contains(QString::fromLatin1(c.file)));
        // No sample size is guessed: nothing counts, scans or reads.
        EXPECT_EQ(info.m_nTotalTraces, 0);
        EXPECT_FALSE(info.CalculateNumberOfTraces());
        EXPECT_FALSE(info.ReadStartEndPositions(true));
        EXPECT_FALSE(info.Read());
    }
}

TEST(SegyFieldFiles, ByteOrderComesBeforeTheFormatCode)
{
    // Codes read in the order that makes them SEG-Y codes; the revision-2
    // byte-order mark decides first.
    const struct
    {
        int code;
        bool little;
        std::uint32_t mark;
        bool expectLittle;
        int internal;
    } cases[] = {{16, false, 0, false, 10}, {11, false, 0, false, 11}, {10, false, 0, false, 12},
        {5, true, 0, true, 4}, {1, true, 0, true, 3}, {8, false, 0x01020304u, false, 0},
        {3, true, 0x01020304u, true, 1}, {2, false, 0, false, 2}};
    for (const auto& c : cases) {
        unsigned char header[SegyBinaryHeader::kBytes] = {};
        const auto put16 = [&](int at, int v, bool little) {
            header[at + (little ? 0 : 1)] = static_cast<unsigned char>(v & 0xFF);
            header[at + (little ? 1 : 0)] = static_cast<unsigned char>((v >> 8) & 0xFF);
        };
        put16(SegyBinaryHeader::kFormatCode, c.code, c.little);
        if (c.mark != 0) {
            const std::uint32_t stored = c.little ? 0x04030201u : 0x01020304u;
            for (int b = 0; b < 4; ++b)
                header[SegyBinaryHeader::kByteOrderMark + b] = static_cast<unsigned char>(stored >> (24 - 8 * b));
        }
        const bool little = SegyBinaryHeader::isLittleEndian(header);
        EXPECT_EQ(little, c.expectLittle) << c.code;
        EXPECT_EQ(SegyBinaryHeader::internalFormat(SegyBinaryHeader::formatCode(header, little)), c.internal)
            << c.code;
    }
    for (int refused : {0, 4, 6, 7, 9, 12, 15, 17, -1})
        EXPECT_EQ(SegyBinaryHeader::internalFormat(refused), -1) << refused;
}

TEST(SegyFieldFiles, CoordinatesKeepDoublePrecisionAndAnyScaler)
{
    // x = raw × scaler (positive) or raw / -scaler (negative), raw at the
    // first trace and raw + 2 at the last (crossline index 2).
    const struct
    {
        const char* file;
        double x;
        double y;
        double lastX;
    } cases[] = {{"coords_m10.sgy", 620197.2, 5780123.4, 620197.4},
        {"coords_m4.sgy", 620197.25, 5780123.5, 620197.75}, {"coords_p3.sgy", 620196.0, 5780124.0, 620202.0}};
    for (const auto& c : cases) {
        SegyFileInfo info;
        open(info, c.file);
        ASSERT_TRUE(info.m_bValidXYs) << c.file;
        // Exact to the double nearest to the decimal value, far below the
        // 0.0125 m error of single precision at these magnitudes.
        EXPECT_NEAR(info.GetStart().x(), c.x, 1e-9) << c.file;
        EXPECT_NEAR(info.GetStart().y(), c.y, 1e-9) << c.file;
        EXPECT_NEAR(info.GetEnd().x(), c.lastX, 1e-9) << c.file;
    }
}

TEST(SegyFieldFiles, StandardLineBytesWinOverSmallIntegerCoordinates)
{
    SegyFileInfo info;
    open(info, "small_cdp_coords.sgy");
    EXPECT_EQ(info.m_nLineByte, 189);
    EXPECT_EQ(info.m_nTraceByte, 193);
    info.m_nType = 2;
    ASSERT_TRUE(info.IndexCube()) << info.summaryText().toStdString();
    EXPECT_EQ(info.m_inlines, (std::vector<int> {1001, 1002, 1003}));
    EXPECT_EQ(info.m_xlines, (std::vector<int> {2001, 2002, 2003, 2004}));
}

TEST(SegyFieldFiles, SurveysOfOneLineSayWhatTheyHold)
{
    const struct
    {
        const char* file;
        const char* holds;
    } cases[] = {{"one_inline.sgy", "holds one inline (5) with 6 traces on crosslines 1 to 6"},
        {"one_crossline.sgy", "holds one crossline (7) with 6 traces on inlines 1 to 6"}};
    for (const auto& c : cases) {
        SegyFileInfo info;
        open(info, c.file);
        info.m_nType = 2;
        info.m_nLineByte = 189;
        info.m_nTraceByte = 193;
        EXPECT_FALSE(info.IndexCube()) << c.file;
        EXPECT_TRUE(info.summaryText().contains(QString::fromLatin1(c.holds))) << info.summaryText().toStdString();
        EXPECT_TRUE(info.summaryText().contains(QStringLiteral("load the file as a 2D line")));
        EXPECT_FALSE(info.summaryText().contains(QStringLiteral("appear to be incorrect")));
    }

    // Line numbers that are the same on every trace are no line numbers.
    SegyFileInfo info;
    open(info, "one_inline.sgy");
    info.m_nType = 2;
    info.m_nLineByte = 189;
    info.m_nTraceByte = 197;
    EXPECT_FALSE(info.IndexCube());
    EXPECT_TRUE(info.summaryText().contains(QStringLiteral("has no usable line numbers: all 6 traces carry inline "
                                                           "5 and crossline 0")))
        << info.summaryText().toStdString();
}

TEST(SegyFieldFiles, TextualHeadersDecodeEveryByteOfCodePage037)
{
    // The reference decoding comes from Python's cp037 codec.
    QFile reference(fixture("cp037.txt"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList codes = QString::fromLatin1(reference.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(codes.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(int(SegyTextHeader::ebcdicCharacter(static_cast<unsigned char>(b))), codes[b].toInt(nullptr, 16))
            << b;

    // segyio writes '|' as 0x6A, which code page 037 reads as a broken bar:
    // the character stays in its column instead of vanishing.
    SegyFileInfo info;
    info.SetFileName(fixture("ext_headers.sgy"));
    QString text;
    info.GetTextualHeader(text);
    const QString first = text.split(QStringLiteral("\r\n")).front();
    EXPECT_EQ(first.size(), 80);
    EXPECT_EQ(first.mid(16, 3), QString::fromUtf8("a\u00a6b"));
}

TEST(SegyFieldFiles, AsciiTextualHeadersAreRecognised)
{
    SegyFileInfo info;
    info.SetFileName(fixture("ascii_header.sgy"));
    QString text;
    info.GetTextualHeader(text);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("C 1 ASCII TEXT HEADER LINE 1 | x"));
    EXPECT_EQ(lines[39].trimmed(), QStringLiteral("C40 ASCII TEXT HEADER LINE 40 | x"));

    // The EBCDIC writer of the tests gives EBCDIC; a blank EBCDIC record
    // (all 0x40) is EBCDIC too.
    const QByteArray ebcdic = segytest::SegyTestFile().bytes();
    EXPECT_FALSE(SegyTextHeader::isAscii(reinterpret_cast<const unsigned char*>(ebcdic.constData()), 3200));
    const std::vector<unsigned char> blank(3200, 0x40);
    EXPECT_FALSE(SegyTextHeader::isAscii(blank.data(), 3200));
}

TEST(SegyFieldFiles, CancelledImagesLeaveNoHalfPicture)
{
    SegyFileInfo info;
    openCube(info, "ext_headers.sgy");
    info.m_dMinRange = 0.0;
    info.m_dMaxRange = 300.0;
    ASSERT_NE(info.CreateImageFromLineNumber2013(0, false), nullptr);

    // With the range known, the first poll comes after the image is made.
    CancelHook hook;
    hook.cancel();
    info.setCancelHook(&hook);
    for (int kind = 0; kind < 3; ++kind) {
        QImage* image = kind == 0 ? info.CreateImageFromLineNumber2013(0, true)
            : kind == 1           ? info.CreateImageFromTimeSlice(2)
                                  : info.CreateImageFromSegy();
        EXPECT_EQ(image, nullptr) << kind;
        EXPECT_EQ(info.GetImage(), nullptr) << kind;
    }
}

TEST(SegyFieldFiles, FilesCutAtAnyByteGiveWholeTracesOrARefusal)
{
    // The fixture cut after every byte around the ends of the textual,
    // binary and extended headers and of the first traces, and at every
    // 37th byte elsewhere: what remains is read as far as it holds whole
    // traces, and a cut inside the file header is refused.
    QFile in(fixture("ext_headers.sgy"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    const int header = 3600 + 2 * 3200;
    const int trace = 240 + 6 * 4;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.sgy"));
    std::vector<int> sizes;
    for (int size = 0; size <= whole.size(); ++size) {
        const bool nearEnd = (size >= 3190 && size <= 3610) || (size >= header - 10 && size <= header + 2 * trace)
            || size >= whole.size() - trace;
        if (nearEnd || size % 37 == 0)
            sizes.push_back(size);
    }
    for (int size : sizes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(whole.constData(), size);
        out.close();

        SegyFileInfo info;
        info.m_bVerbose = false;
        info.SetFileName(path);
        info.setupSegyValues();
        QString text;
        info.GetTextualHeader(text);
        info.GetBinaryHeader(text);
        const int traces = size >= header ? (size - header) / trace : 0;
        if (size < 3600) {
            EXPECT_FALSE(info.Read()) << size;
            continue;
        }
        // Cut inside the extended records, the count they declare is no
        // longer one the file holds: the traces are then counted from 3600.
        if (size < header)
            continue;
        EXPECT_EQ(info.m_nHeaderSize, unsigned(header)) << size;
        EXPECT_EQ(info.m_nTotalTraces, traces) << size;
        info.m_nType = 2;
        info.m_nLineByte = 189;
        info.m_nTraceByte = 193;
        const bool indexed = traces > 0 && info.ReadStartEndPositions(false) && info.IndexCube();
        // A cube needs two inlines and two crosslines: the first five whole
        // traces (inline 100 and one trace of 101) are the least.
        EXPECT_EQ(indexed, traces >= 5) << size << " " << info.summaryText().toStdString();
        if (!indexed && traces > 0) {
            EXPECT_FALSE(info.summaryText().isEmpty()) << size;
        }
        if (indexed) {
            SimpleDataCube cube;
            cube.setUseFloatData(true);
            ASSERT_TRUE(info.ReadCubeIntoMemory(cube)) << size;
            EXPECT_FLOAT_EQ(cube.m_floatData[5], float(fixtureValue(0, 0, 5))) << size;
            EXPECT_NE(info.CreateImageFromTimeSlice(1), nullptr) << size;
        }
    }
}

TEST(SegyFieldFiles, EmptyShortAndRandomFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    std::uint32_t state = 12345;
    const auto random = [&state](int size) {
        QByteArray bytes(size, '\0');
        for (char& b : bytes) {
            state = state * 1664525u + 1013904223u;
            b = char(state >> 24);
        }
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {{"empty.sgy", QByteArray(), "holds 0 bytes, fewer than the 3600 bytes"},
        {"short.sgy", random(2000), "holds 2000 bytes, fewer than the 3600 bytes"},
        {"random.sgy", random(100000), ""}, {"zeros.sgy", QByteArray(20000, '\0'), "format code 0"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        SegyFileInfo info;
        info.m_bVerbose = false;
        info.SetFileName(path);
        info.setupSegyValues();
        QString text;
        info.GetTextualHeader(text);
        info.GetBinaryHeader(text);
        const bool read = info.Read();
        info.m_nType = 2;
        info.m_nLineByte = 189;
        info.m_nTraceByte = 193;
        const bool indexed = read && info.ReadStartEndPositions(false) && info.IndexCube();
        // Random bytes give no cube; whatever stopped them says why.
        EXPECT_FALSE(indexed) << c.name;
        EXPECT_FALSE(info.summaryText().isEmpty()) << c.name;
        EXPECT_TRUE(info.summaryText().contains(QString::fromLatin1(c.reason))) << c.name << ": "
                                                                              << info.summaryText().toStdString();
    }
}
