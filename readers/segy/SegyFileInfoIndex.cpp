// Line and trace numbers, the cube index of trace offsets and the time slices.

#include "readers/segy/SegyFileInfo.h"

#include "readers/CancelHook.h"
#include "readers/segy/SegyFileReader.h"
#include "readers/segy/SegyTrace.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

const char* const kWrongBytes
    = "Selected Inline and Xline byte values appear to be incorrect\nor file is not a 3D segy file";

// A grid with more positions than this many times the traces of the file is
// taken for wrongly chosen header positions rather than allocated.
constexpr std::int64_t kMaxGridPerTrace = 10;

struct TraceRecord
{
    int inlineNumber;
    int xlineNumber;
    std::int64_t offset;
};

// What the index scan takes from one trace header.
struct HeaderRecord
{
    int inlineNumber = 0;
    int xlineNumber = 0;
    bool hasPosition = false;
    double x = 0.0;
    double y = 0.0;
};

// The traces first to last - 1 of the index scan as one thread reads them,
// with the value range of its sampled traces.
struct ScanPart
{
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::vector<HeaderRecord> read;
    long max = LONG_MIN;
    long min = LONG_MAX;
    unsigned long umax = 0;
    unsigned long umin = 2147483647UL;
    float fmin = 3.4028235e38f;
    float fmax = -3.4028235e38f;
};

// Files of at least this many traces are scanned by up to this many threads.
constexpr std::int64_t kMinTracesForThreadedScan = 8192;
constexpr int kMaxScanThreads = 4;

} // namespace

bool SegyFileInfo::IndexCube()
{
    if (m_bIsZGY)
        return true;
    return IndexCube2013();
}

bool SegyFileInfo::IndexCube2013()
{
    if (m_bCubeIndexed) {
        ReadTimeSliceNumbers();
        return false;
    }
    if (!ReadLineNumbers2013(false))
        return false;
    ReadTimeSliceNumbers();
    m_bCubeIndexed = true;
    return true;
}

void SegyFileInfo::ReadTimeSliceNumbers()
{
    m_timeSlices.clear();
    if (m_nSamplesPerTrace <= 0)
        return;
    m_timeSlices.reserve(std::size_t(m_nSamplesPerTrace));
    double time = 0.0;
    for (int k = 0; k < m_nSamplesPerTrace; ++k) {
        m_timeSlices.push_back(time);
        time += m_nTimePerSample;
    }
}

int SegyFileInfo::GetInlineIndex(double number) const
{
    for (std::size_t i = 0; i < m_inlines.size(); ++i) {
        if (m_inlines[i] == number)
            return int(i);
    }
    return -1;
}

int SegyFileInfo::GetXlineIndex(double number) const
{
    for (std::size_t i = 0; i < m_xlines.size(); ++i) {
        if (m_xlines[i] == number)
            return int(i);
    }
    return -1;
}

int SegyFileInfo::GetTimeSliceIndex(double time) const
{
    for (std::size_t i = 0; i < m_timeSlices.size(); ++i) {
        if (m_timeSlices[i] == time)
            return int(i);
    }
    return -1;
}

bool SegyFileInfo::ReadLineNumbers2013(bool)
{
    // The index grows with the file; a file that claims more traces than
    // memory holds gives a failed index, not a failed program.
    try {
        return buildCubeIndex();
    } catch (const std::bad_alloc&) {
        m_inlines.clear();
        m_xlines.clear();
        m_tracePositions.clear();
        std::cerr << "Not enough memory to index " << m_fileName.toLocal8Bit().constData() << std::endl;
        ClearFileMsgWnd();
        return false;
    }
}

bool SegyFileInfo::buildCubeIndex()
{
    m_inlines.clear();
    m_xlines.clear();
    m_lineFirstTraces.clear();
    m_lineLastTraces.clear();
    m_lineTraceCounts.clear();
    m_lineOffsets.clear();
    m_bContiguousXlineNumbers = true;
    m_nLongestLine = 0;
    long max = LONG_MIN, min = LONG_MAX;
    unsigned long umax = 0, umin = 2147483647UL;
    float fmin = 3.4028235e38f, fmax = -3.4028235e38f;

    // Only the trace headers are read, and the samples of the traces taken
    // for the value range.
    SegyFileReader file(m_fileName);
    if (!file.isOpen()) {
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t count = tracesInFile(file.size());
    const std::int64_t traceSize = traceBytes();
    const int headerBytes = int(m_nTraceHeaderSize);
    if (count <= 0) {
        std::cerr << "No complete trace of " << m_nSamplesPerTrace << " samples in "
                  << m_fileName.toLocal8Bit().constData() << std::endl;
        ClearFileMsgWnd();
        return false;
    }
    if (count < m_nNumTraces)
        std::cerr << "Attempted read beyond file end, trace reset to " << m_nNumTraces << std::endl;

    if (!m_bUsingExistingSurvey)
        m_activeSurvey.points = rkSurveyCoordinatePoints();
    const std::int64_t sampleEvery = std::int64_t(std::sqrt(double(count)));

    // The headers are read in a few contiguous parts at once, each part by
    // a thread of its own with its own reading of the file; the parts are
    // then taken in file order, so the index and the survey are those of
    // one pass. Only the calling thread (first part) asks the cancel hook
    // and reports progress; the others stop when it says so.
    const int threads = count >= kMinTracesForThreadedScan
        ? std::max(1, std::min(int(std::thread::hardware_concurrency()), kMaxScanThreads))
        : 1;
    std::vector<ScanPart> parts(static_cast<std::size_t>(threads));
    for (int p = 0; p < threads; ++p) {
        parts[std::size_t(p)].first = count * p / threads;
        parts[std::size_t(p)].last = count * (p + 1) / threads;
    }
    std::atomic<bool> stop {false};
    bool cancelled = false;
    const bool positions = !m_bUsingExistingSurvey;
    const auto readPart = [&](ScanPart& part, bool caller) {
        SegyFileReader own(caller ? QString() : m_fileName);
        SegyFileReader& reader = caller ? file : own;
        if (!reader.isOpen())
            return;
        const std::int64_t length = part.last - part.first;
        const std::int64_t pollEvery = length < 100 ? 1 : length / 100;
        part.read.reserve(std::size_t(length));
        for (std::int64_t t = part.first; t < part.last; ++t) {
            if (caller && m_pCancelHook != nullptr && (t - part.first) % pollEvery == 0) {
                if (m_pCancelHook->isCancelled()) {
                    cancelled = true;
                    stop = true;
                    return;
                }
                m_pCancelHook->progress(double((t - part.first) * 100 / length));
            }
            if (!caller && (t - part.first) % 1024 == 0 && stop.load(std::memory_order_relaxed))
                return;
            const std::int64_t offset = std::int64_t(m_nHeaderSize) + t * traceSize;
            const bool sampled = sampleEvery > 0 && t % (sampleEvery + 1) == sampleEvery;
            const unsigned char* header = reader.bytes(offset, sampled ? traceSize : headerBytes);
            if (header == nullptr)
                return;
            HeaderRecord r;
            r.inlineNumber = headerInt(header, headerBytes, m_nLineByte);
            r.xlineNumber = headerInt(header, headerBytes, m_nTraceByte);
            gdfVertex position;
            r.hasPosition = positions && traceXY(header, headerBytes, position);
            r.x = position.x();
            r.y = position.y();
            if (sampled)
                widenRange(m_nSamplesPerTrace, header + headerBytes, long(traceSize - headerBytes), part.max,
                    part.min, part.umax, part.umin, part.fmin, part.fmax);
            part.read.push_back(r);
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int p = 1; p < threads; ++p)
            helpers.emplace_back(readPart, std::ref(parts[std::size_t(p)]), false);
    } catch (const std::system_error&) {
        // A part without its thread stays unread: the scan ends before it.
    }
    readPart(parts.front(), true);
    for (std::thread& t : helpers)
        t.join();
    if (cancelled) {
        ClearFileMsgWnd();
        return false;
    }

    std::vector<TraceRecord> records;
    records.reserve(std::size_t(count));
    std::int64_t inlineStep = count, xlineStep = count;
    std::int64_t minInline = 0, maxInline = 0, minXline = 0, maxXline = 0;
    for (const ScanPart& part : parts) {
        max = std::max(max, part.max);
        min = std::min(min, part.min);
        umax = std::max(umax, part.umax);
        umin = std::min(umin, part.umin);
        fmin = std::min(fmin, part.fmin);
        fmax = std::max(fmax, part.fmax);
        std::int64_t t = part.first;
        for (const HeaderRecord& h : part.read) {
            const TraceRecord r {h.inlineNumber, h.xlineNumber, std::int64_t(m_nHeaderSize) + t * traceSize};
            ++t;
            if (h.hasPosition) {
                m_activeSurvey.points.AddPoint(h.x, h.y, r.inlineNumber, r.xlineNumber);
                m_activeSurvey.points.AddStoredPoint(h.x, h.y, r.inlineNumber, r.xlineNumber);
            }
            if (records.empty()) {
                minInline = maxInline = r.inlineNumber;
                minXline = maxXline = r.xlineNumber;
            } else {
                const TraceRecord& previous = records.back();
                if (r.inlineNumber != previous.inlineNumber) {
                    inlineStep = std::min<std::int64_t>(
                        inlineStep, std::llabs(std::int64_t(r.inlineNumber) - previous.inlineNumber));
                    minInline = std::min<std::int64_t>(minInline, r.inlineNumber);
                    maxInline = std::max<std::int64_t>(maxInline, r.inlineNumber);
                }
                if (r.xlineNumber != previous.xlineNumber) {
                    xlineStep = std::min<std::int64_t>(
                        xlineStep, std::llabs(std::int64_t(r.xlineNumber) - previous.xlineNumber));
                    minXline = std::min<std::int64_t>(minXline, r.xlineNumber);
                    maxXline = std::max<std::int64_t>(maxXline, r.xlineNumber);
                }
            }
            records.push_back(r);
        }
        // A part that ended early ends the scan there, as one pass would.
        if (std::int64_t(part.read.size()) < part.last - part.first)
            break;
    }
    storeValueRange(max, min, umax, umin, fmin, fmax);

    const std::int64_t n = std::int64_t(records.size());
    const std::int64_t inlineSpan = inlineStep > 0 ? (maxInline - minInline) / inlineStep : 0;
    const std::int64_t xlineSpan = xlineStep > 0 ? (maxXline - minXline) / xlineStep : 0;
    const bool wrong = inlineSpan == 0 || xlineSpan == 0 || inlineSpan >= n - 1 || xlineSpan >= n - 1
        || (inlineSpan + 1) * (xlineSpan + 1) > kMaxGridPerTrace * n;
    if (wrong) {
        m_inlines.clear();
        m_xlines.clear();
        m_tracePositions.clear();
        m_summaryText = unindexableText(n, minInline, maxInline, minXline, maxXline, inlineSpan, xlineSpan);
        Warning(m_summaryText);
        return false;
    }

    const std::size_t rows = std::size_t(inlineSpan + 1);
    const std::size_t columns = std::size_t(xlineSpan + 1);
    for (std::size_t i = 0; i < rows; ++i)
        m_inlines.push_back(int(minInline + std::int64_t(i) * inlineStep));
    for (std::size_t j = 0; j < columns; ++j)
        m_xlines.push_back(int(minXline + std::int64_t(j) * xlineStep));
    m_tracePositions.assign(rows, std::vector<std::int64_t>(columns, -1));
    for (const TraceRecord& r : records) {
        const std::int64_t i = (r.inlineNumber - minInline) / inlineStep;
        const std::int64_t j = (r.xlineNumber - minXline) / xlineStep;
        if (i >= 0 && j >= 0 && i < std::int64_t(rows) && j < std::int64_t(columns))
            m_tracePositions[std::size_t(i)][std::size_t(j)] = r.offset;
    }
    m_bNullTracesExist = std::int64_t(rows * columns) != n;
    m_nMinLineNum = int(minInline);
    m_nMinTraceNum = int(minXline);
    m_nLineNumStep = int(inlineStep);
    m_nTraceNumStep = int(xlineStep);
    calculatePValues();

    if (!m_bUsingExistingSurvey) {
        m_activeSurvey.points.End();
        bool valid = m_activeSurvey.CalculateSurveyCoordinates() && m_activeSurvey.CalculateTransMatrices();
        if (!valid) {
            if (!m_activeSurvey.RecalculateSurveyCoordinates()) {
                m_summaryText = QStringLiteral(
                    "Invalid or inconsistent survey positions detected in file.\n Quarex has been unable to "
                    "calculate a valid survey system. The file will need to be inserted into a model using "
                    "an "
                    "existing survey");
                m_activeSurvey.ClearStoredSurveyCoordinates();
                return false;
            }
            m_bUsingExistingSurvey = true;
            m_bUsingCorrectedSurvey = true;
            m_summaryText = QStringLiteral(
                "Invalid or inconsistent survey positions detected in file.\n Quarex has attempted to "
                "calculate "
                "the correct coordinates but this should be verified against the original seismic survey");
        }
        m_surveyOne = m_activeSurvey.One();
        m_surveyTwo = m_activeSurvey.Two();
        m_surveyThree = m_activeSurvey.Three();
        m_activeSurvey.ClearStoredSurveyCoordinates();
    }
    m_bConfigurationFileNeedsUpdated = true;
    return true;
}

QString SegyFileInfo::unindexableText(std::int64_t traces, std::int64_t minInline, std::int64_t maxInline,
    std::int64_t minXline, std::int64_t maxXline, std::int64_t inlineSpan, std::int64_t xlineSpan) const
{
    const QString file = QFileInfo(m_fileName).fileName();
    const QString where = QStringLiteral("(inline numbers read at byte %1, crossline numbers at byte %2)")
                              .arg(m_nLineByte)
                              .arg(m_nTraceByte);
    if (traces == 0)
        return QStringLiteral("The SEG-Y file %1 holds no complete trace, so it cannot be indexed as a cube.")
            .arg(file);
    if (inlineSpan == 0 && xlineSpan == 0)
        return QStringLiteral("The SEG-Y file %1 has no usable line numbers: all %2 traces carry inline %3 "
                              "and crossline %4 %5. Choose the header bytes that hold the inline and "
                              "crossline numbers, or load the file as a 2D line.")
            .arg(file)
            .arg(traces)
            .arg(minInline)
            .arg(minXline)
            .arg(where);
    if (inlineSpan == 0)
        return QStringLiteral("The SEG-Y file %1 holds one inline (%2) with %3 traces on crosslines %4 to %5 "
                              "%6. A cube needs at least two inlines and two crosslines; load the file as "
                              "a 2D line instead.")
            .arg(file)
            .arg(minInline)
            .arg(traces)
            .arg(minXline)
            .arg(maxXline)
            .arg(where);
    if (xlineSpan == 0)
        return QStringLiteral("The SEG-Y file %1 holds one crossline (%2) with %3 traces on inlines %4 to %5 "
                              "%6. A cube needs at least two inlines and two crosslines; load the file as "
                              "a 2D line instead.")
            .arg(file)
            .arg(minXline)
            .arg(traces)
            .arg(minInline)
            .arg(maxInline)
            .arg(where);
    return QString::fromLatin1(kWrongBytes)
        + QStringLiteral(": the %1 traces of %2 carry inlines %3 to %4 and crosslines %5 to %6 %7, a grid "
                         "of %8 positions that the traces cannot fill.")
              .arg(traces)
              .arg(file)
              .arg(minInline)
              .arg(maxInline)
              .arg(minXline)
              .arg(maxXline)
              .arg(where)
              // Spans of numbers that are no line numbers can be wide
              // enough to overflow a product of integers.
              .arg(double(inlineSpan + 1) * double(xlineSpan + 1), 0, 'f', 0);
}

bool SegyFileInfo::ReadLineNumbers(bool quick)
{
    try {
        return buildLineList(quick);
    } catch (const std::bad_alloc&) {
        std::cerr << "Not enough memory to list the lines of " << m_fileName.toLocal8Bit().constData()
                  << std::endl;
        ClearFileMsgWnd();
        return false;
    }
}

bool SegyFileInfo::buildLineList(bool quick)
{
    m_inlines.clear();
    m_lineFirstTraces.clear();
    m_lineLastTraces.clear();
    m_lineTraceCounts.clear();
    m_lineOffsets.clear();
    m_bContiguousXlineNumbers = true;
    m_nLongestLine = 0;

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t fileSize = file.size();
    std::unique_ptr<SegyTrace> trace(newTrace(fileSize));
    if (!trace) {
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t count = tracesInFile(fileSize);
    if (count < m_nNumTraces)
        std::cerr << "Attempted read beyond file end, trace reset to " << m_nNumTraces << std::endl;
    if (count < 1 || !readTraceAt(file, 0, *trace)) {
        ClearFileMsgWnd();
        return false;
    }

    const auto surveyPointOf = [this](SegyTrace& t, rkSurveyPoint& p, int line, int number) {
        gdfVertex position;
        if (GetTraceXY(t, position))
            p.Set(position.x(), position.y(), line, number);
    };
    int line = headerInt(*trace, m_nLineByte);
    int firstNumber = headerInt(*trace, m_nTraceByte);
    int previousNumber = firstNumber;
    int lineCount = 1;
    std::int64_t lineOffset = m_nHeaderSize;
    const int firstLine = line;
    int longest = 0;
    int previousCount = -1;
    bool sameLengths = true;
    surveyPointOf(*trace, m_surveyOne, line, firstNumber);
    m_nLineNum = line;

    const auto closeLine = [&]() {
        m_inlines.push_back(m_nLineNum);
        m_lineFirstTraces.push_back(firstNumber);
        m_lineLastTraces.push_back(previousNumber);
        m_lineTraceCounts.push_back(lineCount);
        m_lineOffsets.push_back(lineOffset);
        if (lineCount > longest) {
            longest = lineCount;
            m_nLongestLine = m_nLineNum;
        }
        if (previousNumber - firstNumber != lineCount - 1)
            m_bContiguousXlineNumbers = false;
        if (previousCount >= 0 && lineCount != previousCount)
            sameLengths = false;
        previousCount = lineCount;
    };

    std::int64_t next = 1;
    int closed = 0;
    std::int64_t currentLineStart = 0;
    for (; next < count; ++next) {
        if (m_pCancelHook != nullptr && next % 10 == 0) {
            if (m_pCancelHook->isCancelled()) {
                ClearFileMsgWnd();
                return false;
            }
            m_pCancelHook->progress(double(file.pos() * 100 / fileSize));
        }
        const std::int64_t offset = file.pos();
        if (!readNextTrace(file, *trace))
            break;
        const int traceLine = headerInt(*trace, m_nLineByte);
        const int number = headerInt(*trace, m_nTraceByte);
        if (traceLine != m_nLineNum) {
            closeLine();
            ++closed;
            if (quick && !sameLengths)
                return false;
            m_nLineNum = traceLine;
            firstNumber = number;
            lineCount = 1;
            lineOffset = offset;
            currentLineStart = next;
            surveyPointOf(*trace, m_surveyThree, traceLine, number);
            if (quick && closed >= 6) {
                ++next;
                break;
            }
        } else {
            ++lineCount;
            if (traceLine == firstLine)
                surveyPointOf(*trace, m_surveyTwo, traceLine, number);
        }
        previousNumber = number;
    }

    if (quick && closed >= 6 && m_lineTraceCounts.front() > 0) {
        // Jump from the start of the current line to the start of the next
        // by the first line's length, reading one trace per line.
        const std::int64_t length = m_lineTraceCounts.front();
        for (std::int64_t at = currentLineStart + length; at < count; at += length) {
            if (!readTraceAt(file, at, *trace))
                break;
            const int traceLine = headerInt(*trace, m_nLineByte);
            if (traceLine != m_nLineNum) {
                m_inlines.push_back(m_nLineNum);
                m_nLineNum = traceLine;
                surveyPointOf(*trace, m_surveyThree, traceLine, headerInt(*trace, m_nTraceByte));
            }
        }
        if (m_inlines.empty() || m_inlines.back() != m_nLineNum)
            m_inlines.push_back(m_nLineNum);
    } else {
        closeLine();
        if (quick && !sameLengths)
            return false;
    }
    file.close();
    return true;
}

bool SegyFileInfo::ReadTraceNumbers(int lineIndex)
{
    m_xlines.clear();
    long max = LONG_MIN, min = LONG_MAX;
    unsigned long umax = 0, umin = 2147483647UL;
    float fmin = 3.4028235e38f, fmax = -3.4028235e38f;

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t fileSize = file.size();
    std::unique_ptr<SegyTrace> trace(newTrace(fileSize));
    if (!trace || lineIndex < 0 || (lineIndex != 0 && std::size_t(lineIndex) >= m_lineOffsets.size())
        || (lineIndex != 0 && std::size_t(lineIndex) >= m_lineTraceCounts.size())) {
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t start = lineIndex != 0 ? m_lineOffsets[std::size_t(lineIndex)] : m_nHeaderSize;
    if (!readTraceAtOffset(file, start, *trace)) {
        ClearFileMsgWnd();
        return false;
    }
    m_nLineNum = headerInt(*trace, m_nLineByte);
    m_xlines.push_back(headerInt(*trace, m_nTraceByte));

    std::int64_t limit;
    if (lineIndex != 0) {
        limit = m_lineTraceCounts[std::size_t(lineIndex)];
    } else {
        limit = tracesInFile(fileSize);
        if (limit < m_nNumTraces)
            std::cerr << "Attempted read beyond file end, trace reset to " << m_nNumTraces << std::endl;
    }
    for (std::int64_t read = 1; read < limit; ++read) {
        if (m_pCancelHook != nullptr && read % 10 == 0) {
            if (m_pCancelHook->isCancelled()) {
                ClearFileMsgWnd();
                return false;
            }
            m_pCancelHook->progress(double(file.pos() * 100 / fileSize));
        }
        if (!readNextTrace(file, *trace))
            break;
        if (headerInt(*trace, m_nLineByte) != m_nLineNum)
            break;
        m_xlines.push_back(headerInt(*trace, m_nTraceByte));
        SetMinMaxFromTrace(m_nSamplesPerTrace, *trace, max, min, umax, umin, fmin, fmax);
    }
    file.close();
    storeValueRange(max, min, umax, umin, fmin, fmax);
    return true;
}
