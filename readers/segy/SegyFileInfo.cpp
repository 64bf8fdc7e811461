#include "readers/segy/SegyFileInfo.h"

#include "readers/segy/SegyBinaryHeader.h"
#include "readers/segy/SegyFileReader.h"
#include "readers/segy/SegySamples.h"
#include "readers/segy/SegyTextHeader.h"
#include "readers/segy/SegyTrace.h"

#include "base/core/rkUnits.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cmath>
#include <iostream>
#include <memory>
#include <new>

namespace {

// Byte offsets of the binary-header values inside the 400-byte binary header.
constexpr int kTracesPerEnsemble = 12;
constexpr int kSampleInterval = 16;
constexpr int kSamplesPerTrace = 20;
constexpr int kFormatCode = 24;
constexpr int kMeasurementSystem = 54;
constexpr int kNumberOfTraces = 60;

constexpr int kBinaryHeaderBytes = 400;
constexpr int kTextHeaderBytes = 3200;

short binaryShort(const unsigned char* header, int offset, bool littleEndian)
{
    return static_cast<short>(SegySamples::read16(header + offset, littleEndian));
}

} // namespace

SegyFileInfo::SegyFileInfo()
{
    SetDefaults();
}

SegyFileInfo::SegyFileInfo(const SegyFileInfo& other)
{
    SetDefaults();
    CopySettings(&other, true);
}

void SegyFileInfo::operator=(const SegyFileInfo& other)
{
    CopySettings(&other, true);
}

SegyFileInfo::~SegyFileInfo()
{
    delete m_pImage;
}

void SegyFileInfo::CopySettings(const SegyFileInfo* other, bool withFiles)
{
    if (other == nullptr || other == this)
        return;
    if (withFiles) {
        m_positionPoints = other->m_positionPoints;
        m_positionLineNumbers = other->m_positionLineNumbers;
        m_positionTraceNumbers = other->m_positionTraceNumbers;
        m_positionCdpNumbers = other->m_positionCdpNumbers;
        m_fileName = other->m_fileName;
        m_baseFileName = other->m_baseFileName;
        m_configFileName = other->m_configFileName;
    }
    m_tracePositions = other->m_tracePositions;
    m_nMinLineNum = other->m_nMinLineNum;
    m_nMinTraceNum = other->m_nMinTraceNum;
    m_nLineNumStep = other->m_nLineNumStep;
    m_nTraceNumStep = other->m_nTraceNumStep;
    m_bNullTracesExist = other->m_bNullTracesExist;
    m_inlines = other->m_inlines;
    m_lineFirstTraces = other->m_lineFirstTraces;
    m_lineLastTraces = other->m_lineLastTraces;
    m_lineTraceCounts = other->m_lineTraceCounts;
    m_lineOffsets = other->m_lineOffsets;
    m_xlines = other->m_xlines;
    m_timeSlices = other->m_timeSlices;
    m_bCubeIndexed = other->m_bCubeIndexed;
    m_sliceCorners = other->m_sliceCorners;
    m_surveyOne = other->m_surveyOne;
    m_surveyTwo = other->m_surveyTwo;
    m_surveyThree = other->m_surveyThree;
    m_nLongestLine = other->m_nLongestLine;
    m_bConstantXlineLengths = other->m_bConstantXlineLengths;
    m_bContiguousXlineNumbers = other->m_bContiguousXlineNumbers;
    m_nInlineIndex = other->m_nInlineIndex;
    m_nXlineIndex = other->m_nXlineIndex;
    m_nTimeSliceIndex = other->m_nTimeSliceIndex;
    m_activeSurvey = other->m_activeSurvey;
    m_bUsingExistingSurvey = other->m_bUsingExistingSurvey;
    m_bUsingCorrectedSurvey = other->m_bUsingCorrectedSurvey;
    m_nStartTraceNum = other->m_nStartTraceNum;
    m_nReadFrom = other->m_nReadFrom;
    m_nReadTo = other->m_nReadTo;
    m_nLineNum = other->m_nLineNum;
    m_nFirstTrace = other->m_nFirstTrace;
    m_nTracesInRange = other->m_nTracesInRange;
    m_nNumTraces = other->m_nNumTraces;
    m_nTotalTraces = other->m_nTotalTraces;
    m_nSamplesPerTrace = other->m_nSamplesPerTrace;
    m_nTraceInterval = other->m_nTraceInterval;
    m_nSampleInterval = other->m_nSampleInterval;
    m_dMin = other->m_dMin;
    m_dMax = other->m_dMax;
    m_dMinRange = other->m_dMinRange;
    m_dMaxRange = other->m_dMaxRange;
    m_dP10 = other->m_dP10;
    m_dP50 = other->m_dP50;
    m_dP90 = other->m_dP90;
    m_bReverseHeader = other->m_bReverseHeader;
    m_bReverseData = other->m_bReverseData;
    m_nHeaderSize = other->m_nHeaderSize;
    m_nTraceHeaderSize = other->m_nTraceHeaderSize;
    m_nTimePerSample = other->m_nTimePerSample;
    m_nXYUnits = other->m_nXYUnits;
    m_nCdpType = other->m_nCdpType;
    m_nTraceType = other->m_nTraceType;
    m_nXYType = other->m_nXYType;
    m_nType = other->m_nType;
    m_nLineByte = other->m_nLineByte;
    m_nTraceByte = other->m_nTraceByte;
    m_nTraceNumByte = other->m_nTraceNumByte;
    m_nXByte = other->m_nXByte;
    m_nYByte = other->m_nYByte;
    m_nCdpByte = other->m_nCdpByte;
    m_nScalarByte = other->m_nScalarByte;
    m_nUnitsByte = other->m_nUnitsByte;
    m_bForceHeaderUnits = other->m_bForceHeaderUnits;
    m_bIgnoreScalarUnits = other->m_bIgnoreScalarUnits;
    m_bInDepth = other->m_bInDepth;
    m_nDepthUnits = other->m_nDepthUnits;
    m_nDepthDirection = other->m_nDepthDirection;
    m_bIgnoreTraceNumbers = other->m_bIgnoreTraceNumbers;
    m_bReverseScalarUnits = other->m_bReverseScalarUnits;
    m_bValidCdps = other->m_bValidCdps;
    m_bValidTraceNumbers = other->m_bValidTraceNumbers;
    m_bValidXYs = other->m_bValidXYs;
    m_nCoordinateType = other->m_nCoordinateType;
    m_start = other->m_start;
    m_end = other->m_end;
    m_nTop = other->m_nTop;
    m_dBase = other->m_dBase;
    m_nSegyColours = other->m_nSegyColours;
    m_startShotPoint = other->m_startShotPoint;
    m_endShotPoint = other->m_endShotPoint;
    m_nOriginalFormat = other->m_nOriginalFormat;
    m_nDataFormat = other->m_nDataFormat;
    m_bReadAll = other->m_bReadAll;
    m_bReadSelected = other->m_bReadSelected;
    m_bConfigurationFileNeedsUpdated = other->m_bConfigurationFileNeedsUpdated;
    m_bIsZGY = other->m_bIsZGY;
    m_dataAttributeType = other->m_dataAttributeType;
    m_summaryText = other->m_summaryText;
    m_nCurrentTrace = other->m_nCurrentTrace;
    m_bCreateWatermark = other->m_bCreateWatermark;
}

void SegyFileInfo::Warning(const QString&)
{
}
void SegyFileInfo::HideFileMsgWnd()
{
}
void SegyFileInfo::ShowFileMsgWnd()
{
}
void SegyFileInfo::UpdateFileMsgWnd1(int, int)
{
}
void SegyFileInfo::UpdateFileMsgWnd2(int)
{
}
void SegyFileInfo::ClearFileMsgWnd()
{
}

void SegyFileInfo::setReadAll(bool on)
{
    m_bReadAll = on;
    if (on)
        m_bReadSelected = false;
}

void SegyFileInfo::setReadSelected(bool on)
{
    m_bReadSelected = on;
    if (on)
        m_bReadAll = false;
}

void SegyFileInfo::clearActiveSurvey()
{
    m_activeSurvey.SetDefaults();
    m_bUsingExistingSurvey = false;
}

void SegyFileInfo::GetSegyType(int code, QString& text)
{
    switch (code) {
    case 0:
        text = QStringLiteral("8 Bit signed");
        break;
    case 1:
        text = QStringLiteral("16 Bit signed");
        break;
    case 2:
        text = QStringLiteral("32 Bit signed");
        break;
    case 3:
    case 4:
        text = QStringLiteral("Floating point");
        break;
    case 10:
        text = QStringLiteral("8 Bit unsigned");
        break;
    case 11:
        text = QStringLiteral("16 Bit unsigned");
        break;
    case 12:
        text = QStringLiteral("32 Bit unsigned");
        break;
    case 20:
        text = QStringLiteral("Image file");
        break;
    default:
        break;
    }
}

int SegyFileInfo::GetDataSize() const
{
    const int size = SegySamples::sizeOf(m_nDataFormat);
    if (size > 0)
        return size;
    std::cerr << "GetDataSize:  m_nDataFormat in invalid!" << std::endl;
    return 1;
}

void SegyFileInfo::SetSampleInterval(int value)
{
    if (!m_bInDepth) {
        const double ms = value / 1000.0;
        m_nTimePerSample = ms > 0.0 ? ms : 4.0;
        return;
    }
    const rkUnits units(1, 1, m_nDepthUnits, 64);
    const auto fits = [&units](double v) {
        const double c = std::fabs(units.u2mZ(v));
        return c > 0.0 && c < 10.0;
    };
    if (fits(value))
        m_nTimePerSample = std::fabs(double(value));
    else if (fits(value / 1000.0))
        m_nTimePerSample = std::fabs(value / 1000.0);
    else
        m_nTimePerSample = 4.0;
}

std::int64_t SegyFileInfo::binaryHeaderOffset(QFile& file) const
{
    // A file header of the standard 3600 bytes and k extended textual
    // records keeps its binary header after the first textual record, and
    // that binary header declares the k records.
    const std::int64_t size = m_nHeaderSize;
    const std::int64_t standard = kTextHeaderBytes + kBinaryHeaderBytes;
    if (size > standard && (size - standard) % kTextHeaderBytes == 0 && file.size() >= standard) {
        unsigned char header[kBinaryHeaderBytes];
        if (file.seek(kTextHeaderBytes)
            && file.read(reinterpret_cast<char*>(header), kBinaryHeaderBytes) == kBinaryHeaderBytes) {
            const int records = int((size - standard) / kTextHeaderBytes);
            for (bool little : {false, true}) {
                const int declared = SegyBinaryHeader::declaredExtendedRecords(header, little);
                if (declared == records || declared == -1)
                    return kTextHeaderBytes;
            }
        }
    }
    return size - kBinaryHeaderBytes;
}

int SegyFileInfo::extendedTextRecords(QFile& file, const unsigned char* header, bool littleEndian) const
{
    const int declared = SegyBinaryHeader::declaredExtendedRecords(header, littleEndian);
    if (declared == 0 || declared < -1)
        return 0;
    const std::int64_t standard = kTextHeaderBytes + kBinaryHeaderBytes;
    const std::int64_t fileSize = file.size();
    // A variable count ends with the record that holds the end stanza; a
    // count of records that are not text (an unassigned field of an older
    // file) is no count.
    const int limit = declared == -1 ? 100 : declared;
    unsigned char record[kTextHeaderBytes];
    for (int r = 0; r < limit; ++r) {
        const std::int64_t at = standard + std::int64_t(r) * kTextHeaderBytes;
        if (at + kTextHeaderBytes > fileSize || !file.seek(at)
            || file.read(reinterpret_cast<char*>(record), kTextHeaderBytes) != kTextHeaderBytes
            || !SegyTextHeader::looksLikeText(record))
            return 0;
        if (declared == -1 && SegyTextHeader::isEndRecord(record))
            return r + 1;
    }
    return declared == -1 ? 0 : declared;
}

void SegyFileInfo::adoptExtendedTextRecords(QFile& file, const unsigned char* header, bool littleEndian)
{
    if (m_nHeaderSize != unsigned(kTextHeaderBytes + kBinaryHeaderBytes))
        return;
    const int records = extendedTextRecords(file, header, littleEndian);
    if (records > 0)
        m_nHeaderSize += unsigned(records) * unsigned(kTextHeaderBytes);
}

void SegyFileInfo::DetectExtendedTextRecords()
{
    QFile file(m_fileName);
    unsigned char header[kBinaryHeaderBytes];
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kTextHeaderBytes)
        || file.read(reinterpret_cast<char*>(header), kBinaryHeaderBytes) != kBinaryHeaderBytes)
        return;
    adoptExtendedTextRecords(file, header, m_bReverseHeader);
}

void SegyFileInfo::GetTextualHeader(QString& text)
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return;
    }
    unsigned char record[kTextHeaderBytes];
    if (file.read(reinterpret_cast<char*>(record), kTextHeaderBytes) != kTextHeaderBytes)
        return;
    SegyTextHeader::appendRecord(record, text);
    // Extended textual records lie between the binary header and the first
    // trace when the file header holds them.
    const std::int64_t standard = kTextHeaderBytes + kBinaryHeaderBytes;
    if (binaryHeaderOffset(file) != kTextHeaderBytes)
        return;
    for (std::int64_t at = standard; at + kTextHeaderBytes <= std::int64_t(m_nHeaderSize);
         at += kTextHeaderBytes) {
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(record), kTextHeaderBytes) != kTextHeaderBytes)
            return;
        text += QStringLiteral("\r\n");
        SegyTextHeader::appendRecord(record, text);
    }
}

bool SegyFileInfo::Read()
{
    delete m_pImage;
    m_pImage = new (std::nothrow) QImage();
    if (m_pImage == nullptr)
        return false;

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() < qint64(m_nHeaderSize)) {
        std::cerr << "Short file\n";
        return false;
    }
    unsigned char header[kBinaryHeaderBytes];
    const std::int64_t binaryAt = binaryHeaderOffset(file);
    if (m_nHeaderSize < unsigned(kBinaryHeaderBytes) || !file.seek(binaryAt)
        || file.read(reinterpret_cast<char*>(header), kBinaryHeaderBytes) != kBinaryHeaderBytes) {
        std::cerr << "Read Failure for BINARYHDR\n";
        return false;
    }

    if (m_nSamplesPerTrace == 0 || m_nNumTraces == 0) {
        if (m_bVerbose) {
            std::cerr << "Filename : " << m_fileName.toLocal8Bit().constData() << '\n'
                      << "Header Format : " << m_nDataFormat << '\n'
                      << "Data Format : " << m_nDataFormat << '\n';
        }
        if (SegyBinaryHeader::isLittleEndian(header)) {
            m_bReverseHeader = true;
            m_bReverseData = true;
        }
        adoptExtendedTextRecords(file, header, m_bReverseHeader);
        if (m_bVerbose) {
            const auto report = [this, &header](const char* name, int offset) {
                const short swapped = binaryShort(header, offset, false);
                const short stored = binaryShort(header, offset, true);
                std::cerr << name << swapped << " rconvert : " << stored
                          << " final : " << (m_bReverseHeader ? stored : swapped) << '\n';
            };
            report("Traces1 convert : ", kTracesPerEnsemble);
            report("Traces2 convert : ", kNumberOfTraces);
            std::cerr << "Samples : " << SegySamples::read16(header + kSamplesPerTrace, false) << " : "
                      << SegySamples::read16(header + kSamplesPerTrace, true) << '\n';
        }
        m_nSamplesPerTrace = SegySamples::read16(header + kSamplesPerTrace, m_bReverseHeader);
        if (m_bVerbose)
            std::cerr << "final : " << m_nSamplesPerTrace << '\n';
        file.close();
        CalculateNumberOfTraces();
    }
    file.close();
    GetDataSize();
    return m_nNumTraces != 0;
}

void SegyFileInfo::GetBinaryHeader(QString& text)
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return;
    }
    unsigned char header[kBinaryHeaderBytes];
    if (file.size() < kTextHeaderBytes + kBinaryHeaderBytes || !file.seek(kTextHeaderBytes)
        || file.read(reinterpret_cast<char*>(header), kBinaryHeaderBytes) != kBinaryHeaderBytes) {
        std::cerr << "File appears to be too short!\n";
        return;
    }
    const bool little = m_bReverseData;
    const auto entry = [&text](const QString& value, const char* label) {
        text += value;
        text += QLatin1String(label);
        text += QStringLiteral("\r\n");
    };
    text += QStringLiteral("Binary Header\r\n");
    const short interval = binaryShort(header, kSampleInterval, little);
    if (m_bInDepth) {
        const char* label = m_nDepthUnits == 1 ? "\t\tSample interval in metres"
            : m_nDepthUnits == 2               ? "\t\tSample interval in feet"
                                               : "\t\tSample interval in decimetres";
        entry(QString::asprintf(" 17-18       %10.2f", double(interval)), label);
    } else {
        entry(
            QString::asprintf(" 17-18       %10.2f", interval / 1000.0), "\t\tSample interval in millisecs");
    }
    entry(QString::asprintf(" 21-22       %10d", int(binaryShort(header, kSamplesPerTrace, little))),
        "\t\tSamples per trace");
    entry(QString::asprintf(" 25-26       %10d", int(binaryShort(header, kFormatCode, little))),
        "\t\tData samples format code");
    entry(QString::asprintf(" 25-26       %10d", int(binaryShort(header, kFormatCode, !little))),
        "\t\tData samples alternative format code");
    entry(QString::asprintf(" 55-56       %10d", int(binaryShort(header, kMeasurementSystem, little))),
        "\t\tMeasurement system (1 = metres / 2 = feet)");
    entry(QString::asprintf(" 61-62       %10d", int(binaryShort(header, kNumberOfTraces, little))),
        "\t\tNumber of traces");
    text += QStringLiteral("\r\n");
}

void SegyFileInfo::GetTraceHeader(QString& text, int trace)
{
    if (trace < 0 || trace > m_nTotalTraces - 1)
        return;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return;
    }
    std::unique_ptr<SegyTrace> buffer(newTrace(file.size()));
    if (!buffer || !readTraceAt(file, trace, *buffer))
        return;
    appendTraceHeaderText(text, *buffer, trace);
}

void SegyFileInfo::GetFirstTraceHeader(QString& text)
{
    for (int i = 0; i < 3; ++i)
        GetTraceHeader(text, i);
}

void SegyFileInfo::GetLastTraceHeader(QString& text)
{
    GetTraceHeader(text, m_nTotalTraces - 1);
}

void SegyFileInfo::appendTraceHeaderText(QString& text, SegyTrace& trace, int index) const
{
    const auto entry = [&text](const QString& value, const char* label) {
        text += value;
        text += QLatin1String(label);
        text += QStringLiteral("\r\n");
    };
    const auto i32 = [&](const char* format, int position, const char* label) {
        entry(QString::asprintf(format, long(headerInt(trace, position))), label);
    };
    const auto user32 = [&](int position, const char* label) {
        entry(
            QString::asprintf("%d-%d        %10ld", position, position + 3, long(headerInt(trace, position))),
            label);
    };
    const auto user16 = [&](int position, const char* label) {
        entry(
            QString::asprintf("%d-%d        %10d", position, position + 1, int(headerShort(trace, position))),
            label);
    };
    const auto f32 = [&](const char* format, int position, const char* label) {
        entry(QString::asprintf(format, double(headerFloat(trace, position))), label);
    };
    const auto userF = [&](int position, const char* label) {
        entry(QString::asprintf(
                  "%d-%d        %10.2f", position, position + 3, double(headerFloat(trace, position))),
            label);
    };

    text += QString(83, QLatin1Char('-'));
    text += QStringLiteral("\r\n");
    text += QString::asprintf("Trace %d\r\n", index);
    i32(" 1- 4        %10ld", 1, "\t\tTrace sequence number within line");
    i32(" 5- 8        %10ld", 5, "\t\tTrace sequence number within SEG Y file");
    i32(" 9-12        %10ld", 9, "\t\tOriginal field record (line) number");
    if (m_nLineByte != 9)
        user32(m_nLineByte, "\t\tUser selected field record (line) number");
    i32("17-20        %10ld", 17, "\t\tOriginal field record number");
    i32("21-24        %10ld", 21, "\t\tCDP ensemble number");
    if (m_nCdpByte != 21)
        user32(m_nCdpByte, "\t\tUser selected CDP ensemble number");
    if (m_nTraceByte != 21 && m_nTraceByte != m_nCdpByte)
        user32(m_nTraceByte, "\t\tUser selected trace number");
    if (m_nTraceNumByte != 1)
        user32(m_nTraceNumByte, "\t\tUser selected trace sequence number");
    i32("25-28        %10ld", 25, "\t\tAlternative CDP ensemble number");
    i32("45-48        %10ld", 45, "\t\tSurface elevation at source");
    i32("53-56        %10ld", 53, "\t\tDatum elevation at source");
    i32("61-64        %10ld", 61, "\t\tAlternative line byte");
    i32("65-68        %10ld", 65, "\t\tAlternative line byte");
    i32("189-192        %10ld", 189, "\t\tAlternative line byte");
    i32("193-196        %10ld", 193, "\t\tAlternative line byte");
    i32("209-212        %10ld", 209, "\t\tAlternative line byte");
    i32("213-216        %10ld", 213, "\t\tAlternative line byte");
    entry(QString::asprintf("71-72        %10d", int(headerShort(trace, 71))),
        "\t\tScaler to be applied to all co-ordinates");
    if (m_nScalarByte != 71)
        user16(m_nScalarByte, "\t\tUser selected scaler value");

    text += QStringLiteral("\r\nCo-ordinate values read as integers\r\n");
    i32("73-76        %10ld", 73, "\t\tDefault source co-ordinate - X");
    i32("77-80        %10ld", 77, "\t\tDefault source co-ordinate - Y");
    i32("181-184        %10ld", 181, "\t\tAlternative source co-ordinate - X");
    i32("185-188        %10ld", 185, "\t\tAlternative source co-ordinate - Y");
    if (m_nXByte != 73)
        user32(m_nXByte, "\t\tUser selected source co-ordinate - X");
    if (m_nYByte != 77)
        user32(m_nYByte, "\t\tUser selected source co-ordinate - Y");

    text += QStringLiteral("\r\nCo-ordinate values read as floating point numbers\r\n");
    f32("73-76        %10.2f", 73, "\t\tDefault source co-ordinate - X");
    f32("77-80        %10.2f", 77, "\t\tDefault source co-ordinate - Y");
    f32("181-184        %10.2f", 181, "\t\tAlternative source co-ordinate - X");
    f32("185-188        %10.2f", 185, "\t\tAlternative source co-ordinate - Y");
    if (m_nXByte != 73)
        userF(m_nXByte, "\t\tUser selected source co-ordinate - X");
    if (m_nYByte != 77)
        userF(m_nYByte, "\t\tUser selected source co-ordinate - Y");

    text += QStringLiteral("\r\n");
    entry(QString::asprintf("89-90        %10d", int(headerShort(trace, 89))), "\t\tCo-ordinate Units");
    if (m_nUnitsByte != 89)
        user16(m_nUnitsByte, "\t\tUser selected co-ordinate Units");
    entry(QString::asprintf("115-116      %10d", int(headerShort(trace, 115))),
        "\t\tNumber of samples in this trace");
    text += QStringLiteral("\r\n");
}

void SegyFileInfo::GetPositionLine(QString& text, int count)
{
    ReadPositionLine(count);
    const std::size_t n = m_positionPoints.size();
    const bool lines = m_positionLineNumbers.size() == n;
    const bool traces = m_positionTraceNumbers.size() == n;
    const bool cdps = m_positionCdpNumbers.size() == n;

    QString out;
    QTextStream stream(&out);
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    stream.setRealNumberPrecision(2);
    stream << "Index\t";
    if (lines)
        stream << "Line\t";
    if (traces)
        stream << "Trace\t";
    if (cdps)
        stream << "CDP\t";
    stream << "X\t"
           << "Y"
           << "\r\n"
           << "\r\n";
    for (std::size_t i = 0; i < n; ++i) {
        stream << int(i) << "\t";
        if (lines)
            stream << m_positionLineNumbers[i] << "\t";
        if (traces)
            stream << m_positionTraceNumbers[i] << "\t";
        if (cdps)
            stream << m_positionCdpNumbers[i] << "\t";
        stream << m_positionPoints[i].x() << "\t" << m_positionPoints[i].y() << "\r\n";
    }
    stream.flush();
    text = out;
}

// Trace access shared by the scans.

std::int64_t SegyFileInfo::traceBytes() const
{
    // Without a known sample size no trace can be placed: a guessed size
    // would misplace every trace after the first.
    const int size = SegySamples::sizeOf(m_nDataFormat);
    if (m_nSamplesPerTrace <= 0 || m_nTraceHeaderSize > 0xFFFF || size == 0)
        return 0;
    const std::int64_t sampleBytes = std::int64_t(m_nSamplesPerTrace) * size;
    if (sampleBytes > INT32_MAX)
        return 0;
    return std::int64_t(m_nTraceHeaderSize) + sampleBytes;
}

std::int64_t SegyFileInfo::tracesInFile(std::int64_t fileSize) const
{
    const std::int64_t bytes = traceBytes();
    if (bytes <= 0 || fileSize < std::int64_t(m_nHeaderSize))
        return 0;
    return (fileSize - std::int64_t(m_nHeaderSize)) / bytes;
}

SegyTrace* SegyFileInfo::newTrace(std::int64_t fileSize) const
{
    const std::int64_t bytes = traceBytes();
    // A trace longer than the file is a wrong sample count; refusing it keeps
    // a bad count from allocating a huge buffer.
    if (bytes <= 0 || std::int64_t(m_nHeaderSize) + bytes > fileSize)
        return nullptr;
    auto* trace = new (std::nothrow)
        SegyTrace(static_cast<unsigned short>(m_nTraceHeaderSize), long(bytes - m_nTraceHeaderSize));
    if (trace != nullptr
        && (trace->m_nDataBytes != bytes - std::int64_t(m_nTraceHeaderSize)
            || trace->m_nHeaderBytes != m_nTraceHeaderSize)) {
        delete trace;
        return nullptr;
    }
    return trace;
}

bool SegyFileInfo::readTraceAt(QFile& file, std::int64_t index, SegyTrace& trace) const
{
    const std::int64_t bytes = traceBytes();
    if (index < 0 || bytes <= 0)
        return false;
    return readTraceAtOffset(file, std::int64_t(m_nHeaderSize) + index * bytes, trace);
}

bool SegyFileInfo::readTraceAtOffset(QFile& file, std::int64_t offset, SegyTrace& trace) const
{
    // No size check: a trace beyond the end reads short and is refused
    // below, without asking the file's size for every trace.
    if (offset < 0)
        return false;
    if (file.pos() != offset && !file.seek(offset))
        return false;
    return readNextTrace(file, trace);
}

bool SegyFileInfo::readNextTrace(QFile& file, SegyTrace& trace) const
{
    if (file.read(reinterpret_cast<char*>(trace.m_pHeader.get()), trace.m_nHeaderBytes)
        != trace.m_nHeaderBytes)
        return false;
    if (trace.m_nDataBytes > 0
        && file.read(reinterpret_cast<char*>(trace.m_pData.get()), trace.m_nDataBytes) != trace.m_nDataBytes)
        return false;
    return true;
}

std::int32_t SegyFileInfo::headerInt(const SegyTrace& trace, int position) const
{
    return headerInt(trace.m_pHeader.get(), trace.m_nHeaderBytes, position);
}

float SegyFileInfo::headerFloat(const SegyTrace& trace, int position) const
{
    return headerFloat(trace.m_pHeader.get(), trace.m_nHeaderBytes, position);
}

std::int16_t SegyFileInfo::headerShort(const SegyTrace& trace, int position) const
{
    return headerShort(trace.m_pHeader.get(), trace.m_nHeaderBytes, position);
}

std::int32_t SegyFileInfo::headerInt(const unsigned char* header, int headerBytes, int position) const
{
    if (header == nullptr || position < 1 || position - 1 > headerBytes - 4)
        return 0;
    return static_cast<std::int32_t>(SegySamples::read32(header + position - 1, m_bReverseData));
}

float SegyFileInfo::headerFloat(const unsigned char* header, int headerBytes, int position) const
{
    if (header == nullptr || position < 1 || position - 1 > headerBytes - 4)
        return 0.0f;
    return SegySamples::toFloat(SegySamples::read32(header + position - 1, m_bReverseData));
}

std::int16_t SegyFileInfo::headerShort(const unsigned char* header, int headerBytes, int position) const
{
    if (header == nullptr || position < 1 || position - 1 > headerBytes - 2)
        return 0;
    return static_cast<std::int16_t>(SegySamples::read16(header + position - 1, m_bReverseData));
}

double SegyFileInfo::headerNumber(const SegyTrace& trace, int position, int type) const
{
    if (type == 1)
        return headerFloat(trace, position);
    return headerInt(trace, position);
}

int SegyFileInfo::numberByte() const
{
    return m_nType == 2 ? m_nTraceByte : m_nTraceNumByte;
}

bool SegyFileInfo::indexConsistent() const
{
    if (m_tracePositions.size() != m_inlines.size())
        return false;
    for (const auto& row : m_tracePositions) {
        if (row.size() != m_xlines.size())
            return false;
    }
    return true;
}
