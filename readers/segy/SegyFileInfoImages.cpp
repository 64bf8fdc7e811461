// Section and slice images read straight from a SEG-Y file.

#include "readers/segy/SegyFileInfo.h"

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileReader.h"
#include "readers/segy/SegySamples.h"
#include "readers/segy/SegyTrace.h"

#include "base/core/rkUnits.h"
#include "base/qt/matrixdata/RKColormap.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Time slices of at least this many traces are drawn by up to this many
// threads.
constexpr std::int64_t kMinTracesForThreads = 8192;
constexpr int kMaxSliceThreads = 4;

// The range pairs of a scan before any sample widened them.
struct ScanRange
{
    long max = LONG_MIN;
    long min = LONG_MAX;
    unsigned long umax = 0;
    unsigned long umin = 2147483647UL;
    float fmin = 3.4028235e38f;
    float fmax = -3.4028235e38f;
};

struct Limits
{
    long max = 0;
    long min = 0;
    unsigned long umax = 0;
    unsigned long umin = 0;
    float fmin = 0.0f;
    float fmax = 0.0f;
};

SegySamples::Limits samplesLimits(const Limits& l)
{
    SegySamples::Limits s;
    s.max = l.max;
    s.min = l.min;
    s.umax = l.umax;
    s.umin = l.umin;
    s.fmin = l.fmin;
    s.fmax = l.fmax;
    return s;
}

// An image being drawn: unless it is kept, leaving the builder (cancelled,
// a trace that cannot be read) deletes it, so that no half-drawn picture is
// taken for the section.
class PartialImage
{
public:
    explicit PartialImage(QImage*& image)
        : m_image(image)
    {
    }
    ~PartialImage()
    {
        if (!m_kept) {
            delete m_image;
            m_image = nullptr;
        }
    }
    PartialImage(const PartialImage&) = delete;
    PartialImage& operator=(const PartialImage&) = delete;
    QImage* keep()
    {
        m_kept = true;
        return m_image;
    }

private:
    QImage*& m_image;
    bool m_kept = false;
};

} // namespace

void SegyFileInfo::SetColourRange(int colours, const QColor& top, const QColor& mid, const QColor& base)
{
    m_topColour = top;
    m_midColour = mid;
    m_baseColour = base;
    RKColormap::setColourRange(m_pImage, colours, top, mid, base, true);
}

void SegyFileInfo::addNullTrace(int count, SegyTrace&, int column)
{
    const int nullIndex = m_nSegyColours - 1 > 0 ? m_nSegyColours - 1 : 0;
    bool marker = false;
    if (m_bCreateWatermark && m_nCurrentTrace >= 0
        && std::size_t(m_nCurrentTrace) < m_positionTraceNumbers.size()) {
        const double number = std::trunc(m_positionTraceNumbers[std::size_t(m_nCurrentTrace)]);
        marker = number > 0.0 && std::fmod(number, 100.0) == 0.0;
    }
    const int index = marker ? std::min(1, nullIndex) : nullIndex;
    for (int k = 0; k < count; ++k)
        setImagePixel(column, k, index);
}

QImage* SegyFileInfo::CreateImageFromSegy()
{
    std::cerr << "Attempting to read segy " << m_fileName.toLocal8Bit().constData() << std::endl;
    if (m_nDataFormat == 20) {
        ClearFileMsgWnd();
        return m_pImage;
    }
    if (m_nSampleInterval <= 0 || m_nTraceInterval <= 0 || m_nTracesInRange <= 0)
        return nullptr;
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const std::int64_t fileSize = file.size();
    std::unique_ptr<SegyTrace> trace(newTrace(fileSize));
    if (!trace) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const int columns = (m_nTracesInRange + m_nTraceInterval - 1) / m_nTraceInterval;
    const int height = m_nSamplesPerTrace / m_nSampleInterval;
    const auto traceIndex
        = [this](int c) { return std::int64_t(m_nFirstTrace) + std::int64_t(c) * m_nTraceInterval; };
    const auto cancelled = [this, &file](std::int64_t done, double base, double share, std::int64_t size) {
        if (m_pCancelHook == nullptr || done % 10 != 0)
            return false;
        if (m_pCancelHook->isCancelled()) {
            file.close();
            ClearFileMsgWnd();
            return true;
        }
        m_pCancelHook->progress(std::floor(base + double(file.pos()) * share / double(size)));
        return false;
    };

    int width = columns;
    if (m_dMinRange == m_dMaxRange) {
        ScanRange r;
        m_nShotPointType = 1;
        ShowFileMsgWnd();
        for (int c = 0; c < columns; ++c) {
            if (cancelled(c, 0.0, 50.0, fileSize))
                return nullptr;
            if (!readTraceAt(file, traceIndex(c), *trace)) {
                HideFileMsgWnd();
                ClearFileMsgWnd();
                return nullptr;
            }
            double number;
            if (m_nType == 2)
                number = headerInt(*trace, m_nTraceByte);
            else if (m_bValidTraceNumbers)
                number = headerNumber(*trace, m_nTraceNumByte, m_nTraceType);
            else
                number = c;
            const int which = c == 0 ? -1 : (c == columns - 1 ? 1 : 0);
            SetShotPoint(*trace, which, float(number), c, m_nTracesInRange);
            SetMinMaxFromTrace(m_nSamplesPerTrace, *trace, r.max, r.min, r.umax, r.umin, r.fmin, r.fmax);
        }
        HideFileMsgWnd();
        storeValueRange(r.max, r.min, r.umax, r.umin, r.fmin, r.fmax);
        if (!m_positionPoints.empty())
            width = int(m_positionPoints.size());
    }

    Limits l;
    rangeLimits(l.max, l.min, l.umax, l.umin, l.fmin, l.fmax);
    const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
    std::cerr << "sample results " << columns << " " << m_positionTraceNumbers.size() << std::endl;
    if (!makeImage(width, height)) {
        ClearFileMsgWnd();
        return nullptr;
    }
    PartialImage drawing(m_pImage);
    for (int c = 0; c < columns; ++c) {
        if (cancelled(c, 50.0, 50.0, fileSize))
            return nullptr;
        UpdateFileMsgWnd2(int(traceIndex(c)));
        if (!readTraceAt(file, traceIndex(c), *trace)) {
            ClearFileMsgWnd();
            return nullptr;
        }
        m_nCurrentTrace = c;
        ReadTrace(height, *trace, c, scale, l.max, l.min, l.umax, l.umin, l.fmin, l.fmax);
    }
    file.close();
    ClearFileMsgWnd();
    return drawing.keep();
}

QImage* SegyFileInfo::CreateImageFromLineNumber(int index, bool crossline)
{
    return CreateImageFromLineNumber2013(index, crossline);
}

QImage* SegyFileInfo::CreateImageFromLineNumber2013(int index, bool crossline)
{
    std::cerr << (crossline ? "Attempting to read Xline number from segy "
                            : "Attempting to read Inline number from segy ")
              << index << " " << m_fileName.toLocal8Bit().constData() << std::endl;
    if (m_nDataFormat == 20) {
        ClearFileMsgWnd();
        return m_pImage;
    }
    if (m_nSampleInterval < 1)
        return nullptr;
    const std::vector<int>& numbers = crossline ? m_xlines : m_inlines;
    if (index < 0 || std::size_t(index) >= numbers.size() || !indexConsistent() || m_nLineNumStep == 0
        || m_nTraceNumStep == 0)
        return nullptr;
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    m_nInlineIndex = crossline ? -1 : index;
    m_nXlineIndex = crossline ? index : -1;
    m_nTimeSliceIndex = -1;

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const std::int64_t fileSize = file.size();
    std::unique_ptr<SegyTrace> trace(newTrace(fileSize));
    if (!trace) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const int number = numbers[std::size_t(index)];
    const long row = crossline ? -1 : (long(number) - m_nMinLineNum) / m_nLineNumStep;
    const long column = crossline ? (long(number) - m_nMinTraceNum) / m_nTraceNumStep : -1;
    if ((!crossline && (row < 0 || std::size_t(row) >= m_inlines.size()))
        || (crossline && (column < 0 || std::size_t(column) >= m_xlines.size()))) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const int columns = int(crossline ? m_inlines.size() : m_xlines.size());
    const int height = m_nSamplesPerTrace / m_nSampleInterval;
    const auto offsetOf = [&](int j) {
        return crossline ? m_tracePositions[std::size_t(j)][std::size_t(column)]
                         : m_tracePositions[std::size_t(row)][std::size_t(j)];
    };
    const auto cancelled = [this, &file, fileSize](int j) {
        if (m_pCancelHook == nullptr || j % 10 != 0)
            return false;
        if (m_pCancelHook->isCancelled()) {
            ClearFileMsgWnd();
            return true;
        }
        m_pCancelHook->progress(std::floor(double(file.pos()) * 100.0 / double(fileSize)));
        return false;
    };

    if (m_dMinRange == m_dMaxRange) {
        ScanRange r;
        for (int j = 0; j < columns; ++j) {
            UpdateFileMsgWnd2(j);
            if (cancelled(j))
                return nullptr;
            const std::int64_t offset = offsetOf(j);
            if (offset != -1 && readTraceAtOffset(file, offset, *trace))
                SetMinMaxFromTrace(m_nSamplesPerTrace, *trace, r.max, r.min, r.umax, r.umin, r.fmin, r.fmax);
        }
        storeValueRange(r.max, r.min, r.umax, r.umin, r.fmin, r.fmax);
    }
    if (m_dMinRange == m_dMaxRange) {
        ClearFileMsgWnd();
        return nullptr;
    }
    Limits l;
    rangeLimits(l.max, l.min, l.umax, l.umin, l.fmin, l.fmax);
    const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
    if (!makeImage(columns, height)) {
        ClearFileMsgWnd();
        return nullptr;
    }
    PartialImage drawing(m_pImage);

    for (int j = 0; j < columns; ++j) {
        UpdateFileMsgWnd2(j);
        if (cancelled(j))
            return nullptr;
        const std::int64_t offset = offsetOf(j);
        m_nCurrentTrace = j;
        if (offset == -1) {
            // No trace here: the grid gives its numbers, the survey its place.
            const double along = crossline ? double(m_nMinLineNum) + double(j) * m_nLineNumStep
                                           : double(m_nMinTraceNum) + double(j) * m_nTraceNumStep;
            if (!validActiveSurvey()) {
                ClearFileMsgWnd();
                return nullptr;
            }
            m_positionPoints.push_back(crossline ? surveyPoint(along, number) : surveyPoint(number, along));
            m_positionTraceNumbers.push_back(along);
            addNullTrace(height, *trace, j);
            continue;
        }
        if (!readTraceAtOffset(file, offset, *trace)) {
            ClearFileMsgWnd();
            return nullptr;
        }
        double inlineNumber = number, xlineNumber = j;
        if (m_nType == 2) {
            inlineNumber = headerInt(*trace, m_nLineByte);
            xlineNumber = headerInt(*trace, m_nTraceByte);
        } else if (m_bValidTraceNumbers) {
            xlineNumber = headerNumber(*trace, m_nTraceNumByte, m_nTraceType);
        }
        const double along = crossline ? inlineNumber : xlineNumber;
        if (m_bUsingExistingSurvey) {
            m_positionPoints.push_back(surveyPoint(inlineNumber, xlineNumber));
            m_positionTraceNumbers.push_back(along);
        } else {
            const int which = j == 0 ? -1 : (j == columns - 1 ? 1 : 0);
            SetShotPoint(*trace, which, float(along), j, columns);
        }
        m_nCurrentTrace = j;
        ReadTrace(height, *trace, j, scale, l.max, l.min, l.umax, l.umin, l.fmin, l.fmax);
    }
    file.close();
    ClearFileMsgWnd();
    return drawing.keep();
}

QImage* SegyFileInfo::CreateImageFromTimeSlice(int slice)
{
    std::cerr << "Attempting to read time slice segy " << slice << " " << m_fileName.toLocal8Bit().constData()
              << std::endl;
    if (m_nDataFormat == 20) {
        ClearFileMsgWnd();
        return m_pImage;
    }
    if (m_inlines.empty() || m_xlines.empty() || m_tracePositions.empty() || m_nSampleInterval <= 0
        || !m_bConstantXlineLengths)
        return nullptr;
    if (!indexConsistent() || slice < 0 || slice >= m_nSamplesPerTrace / m_nSampleInterval)
        return nullptr;
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    m_nInlineIndex = -1;
    m_nXlineIndex = -1;
    m_nTimeSliceIndex = slice;
    if (m_dMinRange == m_dMaxRange) {
        // A slice needs the range of an earlier scan.
        m_bConfigurationFileNeedsUpdated = true;
        return nullptr;
    }

    Limits l;
    rangeLimits(l.max, l.min, l.umax, l.umin, l.fmin, l.fmax);
    const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
    const int rows = int(m_inlines.size());
    const int columns = int(m_xlines.size());
    if (!makeImage(columns, rows)) {
        ClearFileMsgWnd();
        return nullptr;
    }
    PartialImage drawing(m_pImage);
    // One sample of every trace: the file is mapped and each trace is
    // reached at its sample, without its header or other samples; the pages
    // of each row are given back once the row is drawn, so that the slice
    // does not hold a page of every trace in memory.
    SegyFileReader file(m_fileName, SegyFileReader::Access::Map);
    const int sampleBytes = SegySamples::sizeOf(m_nDataFormat);
    if (!file.isOpen() || sampleBytes == 0 || tracesInFile(file.size()) <= 0) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const std::int64_t fileSize = file.size();

    double depth = slice * m_nTimePerSample;
    if (m_bInDepth)
        depth = rkUnits(1, 1, m_nDepthUnits, 64).u2mZ(depth);
    const double z = m_nTop - depth;
    m_sliceCorners.assign(4, gdfVertex());
    if (!validActiveSurvey()) {
        ClearFileMsgWnd();
        return nullptr;
    }
    const int firstInline = m_inlines.front(), lastInline = m_inlines.back();
    const int firstXline = m_xlines.front(), lastXline = m_xlines.back();
    const std::pair<int, int> corners[4] = {{firstInline, firstXline}, {firstInline, lastXline},
        {lastInline, lastXline}, {lastInline, firstXline}};
    for (int c = 0; c < 4; ++c) {
        m_sliceCorners[std::size_t(c)] = surveyPoint(corners[c].first, corners[c].second);
        m_sliceCorners[std::size_t(c)].z() = z;
    }

    if (m_bVerbose)
        std::cerr << "reading " << rows << "\t" << columns << "\t" << std::int64_t(rows) * columns << std::endl;
    const auto missing = static_cast<uchar>(m_nSegyColours < 128 ? std::max(0, m_nSegyColours - 1) : 127);
    const SegySamples::Limits limits = samplesLimits(l);
    const int colours = m_nSegyColours;
    const std::int64_t sampleAt = std::int64_t(m_nTraceHeaderSize)
        + std::int64_t(slice) * sampleBytes * std::int64_t(m_nSampleInterval);
    const std::int64_t lastStart = fileSize - traceBytes();
    uchar* const bits = m_pImage->bits();
    const qsizetype line = m_pImage->bytesPerLine();
    // Rows are drawn by a few threads, sharing the mapping (or each with its
    // own reading when the file could not be mapped); each thread draws
    // whole rows of the image. Only the calling thread reports progress and
    // asks the cancel hook, and the others stop when it says so.
    const int chunk = 1;
    const int threads = std::int64_t(rows) * columns >= kMinTracesForThreads
        ? std::max(1, std::min({int(std::thread::hardware_concurrency()), kMaxSliceThreads, rows / chunk}))
        : 1;
    std::atomic<int> nextRow {0};
    std::atomic<bool> stop {false};
    bool cancelled = false;
    const auto draw = [&](bool caller) {
        SegyFileReader own(caller || file.isMapped() ? QString() : m_fileName);
        SegyFileReader& reader = caller || file.isMapped() ? file : own;
        if (!reader.isOpen())
            return;
        SegySamples::withReader(m_nDataFormat, m_bReverseData, [&](auto read) {
            for (;;) {
                const int first = nextRow.fetch_add(chunk);
                if (first >= rows || stop.load(std::memory_order_relaxed))
                    return;
                if (caller && m_pCancelHook != nullptr) {
                    if (m_pCancelHook->isCancelled()) {
                        cancelled = true;
                        stop = true;
                        return;
                    }
                    const std::int64_t at = m_tracePositions[std::size_t(first)].front();
                    m_pCancelHook->progress(
                        std::floor(double(std::max<std::int64_t>(at, 0)) * 100.0 / double(fileSize)));
                }
                // The pages of the chunk's traces are given back together
                // (each return costs every thread's processor a flush).
                std::int64_t chunkLow = fileSize, chunkHigh = -1;
                for (int i = first; i < std::min(rows, first + chunk); ++i) {
                    if (caller)
                        UpdateFileMsgWnd2(i);
                    // Traces are reached through the index even without
                    // holes, so a file that is not sorted by inline still
                    // gives the right map.
                    const std::int64_t* offsets = m_tracePositions[std::size_t(i)].data();
                    uchar* row = bits + i * line;
                    std::int64_t low = fileSize, high = -1;
                    for (int x = 0; x < columns; ++x) {
                        const std::int64_t offset = offsets[x];
                        // A trace that does not lie wholly inside the file is missing.
                        const unsigned char* p
                            = offset < 0 || offset > lastStart ? nullptr : reader.bytes(offset + sampleAt, sampleBytes);
                        if (p == nullptr) {
                            row[x] = missing;
                            continue;
                        }
                        const int index
                            = SegySamples::colourIndex(SegySamples::offsetOf(read(p), limits), scale, colours);
                        row[x] = static_cast<uchar>(index < 0 ? 0 : (index > 255 ? 255 : index));
                        low = std::min(low, offset);
                        high = std::max(high, offset);
                    }
                    chunkLow = std::min(chunkLow, low);
                    chunkHigh = std::max(chunkHigh, high);
                }
                if (chunkHigh >= chunkLow)
                    reader.dropPages(chunkLow + sampleAt, chunkHigh - chunkLow + sampleBytes);
            }
        });
    };
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(draw, false);
    } catch (const std::system_error&) {
        // Fewer helpers: the calling thread draws what they leave.
    }
    draw(true);
    for (std::thread& t : helpers)
        t.join();
    if (cancelled) {
        ClearFileMsgWnd();
        return nullptr;
    }
    ClearFileMsgWnd();
    return drawing.keep();
}

bool SegyFileInfo::CreateClippedSegyImage(double min, double max)
{
    m_dMinRange = min;
    m_dMaxRange = max;
    if (!(min < max)) {
        m_dMinRange = m_dMin;
        m_dMaxRange = m_dMax;
    }
    m_dMinRange = std::min(std::max(m_dMinRange, m_dMin), m_dMax);
    m_dMaxRange = std::min(std::max(m_dMaxRange, m_dMin), m_dMax);
    QImage* image;
    if (m_nInlineIndex >= 0)
        image = CreateImageFromLineNumber2013(m_nInlineIndex, false);
    else if (m_nXlineIndex >= 0)
        image = CreateImageFromLineNumber2013(m_nXlineIndex, true);
    else if (m_nTimeSliceIndex >= 0)
        image = CreateImageFromTimeSlice(m_nTimeSliceIndex);
    else
        image = CreateImageFromSegy();
    return image != nullptr;
}

void SegyFileInfo::DisplayTrace(SegyTrace& trace, bool littleEndian)
{
    const auto i32 = [&](int position) { return long(trace.GetHeaderInt(position - 1, littleEndian)); };
    const auto f32 = [&](int position) { return double(trace.GetHeaderFloat(position - 1, littleEndian)); };
    std::cerr << '\n'
              << "1-4          " << i32(1) << '\n'
              << "5-8          " << i32(5) << '\n'
              << "9-12         " << i32(9) << '\n'
              << "17-20        " << i32(17) << '\n'
              << "21-24        " << i32(21) << '\n'
              << "25-28        " << i32(25) << '\n'
              << "45-48 Elev   " << i32(45) << '\n'
              << "53-56 Elev   " << i32(53) << '\n'
              << "61-64    " << i32(61) << '\n'
              << "65-68    " << i32(65) << '\n'
              << "189-192    " << i32(189) << '\n'
              << "193-196    " << i32(193) << '\n'
              << "209-212   " << i32(209) << '\n'
              << "213-216   " << i32(213) << '\n'
              << "Shotpoint - l      " << i32(21) << '\n'
              << "Shotpoint - f      " << f32(21) << '\n'
              << "X Position         " << i32(73) << '\n'
              << "Y Position         " << i32(77) << '\n'
              << "XF Position         " << f32(73) << '\n'
              << "YF Position         " << f32(77) << '\n'
              << "XG Position        " << i32(81) << '\n'
              << "YG Position        " << i32(85) << '\n'
              << "XGF Position        " << f32(81) << '\n'
              << "YGF Position        " << f32(85) << '\n'
              << '\n'
              << "5 Position         " << i32(5) << '\n'
              << "21 Position        " << i32(21) << '\n'
              << "17 Position        " << i32(17) << '\n'
              << "25 Position        " << i32(25) << '\n'
              << "185 Position       " << i32(185) << '\n'
              << "181 Position       " << i32(181) << '\n'
              << "189 Position       " << i32(189) << '\n'
              << "193 Position       " << i32(193) << '\n'
              << std::endl;
}
