// Loading an indexed cube into memory, down-sampled volumes and the amplitude
// percentiles of a cube.

#include "readers/segy/SegyFileInfo.h"

#include "readers/segy/SegyCubeLoad.h"
#include "readers/segy/SegyFileReader.h"
#include "readers/segy/SegySamples.h"
#include "readers/segy/SegyTrace.h"
#include "readers/segy/SimpleDataCube.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

namespace {

// The index is not trusted beyond this many grid positions per trace of the
// file: a larger grid cannot come from indexing the file and would only
// allocate memory for positions that do not exist.
constexpr std::int64_t kMaxGridPerTrace = 10;

// Bytes of neighbouring traces read with one call while loading a cube.
constexpr std::int64_t kBatchBytes = 256 << 10;
// Threads that load a cube, and the least values each is given.
constexpr std::size_t kMaxLoadThreads = 8;
constexpr std::size_t kMinValuesPerThread = 1 << 20;

bool multiplyFits(std::size_t a, std::size_t b, std::size_t& product)
{
    if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a)
        return false;
    product = a * b;
    return true;
}

} // namespace

bool SegyFileInfo::readIndexedTraces(SimpleDataCube& cube, SegyFileReader& file, int firstRow, int rowCount,
    std::uint64_t firstPosition, SegyCubeLoad& load) const
{
    const int sampleBytes = SegySamples::sizeOf(m_nDataFormat);
    if (sampleBytes == 0 || m_nSampleInterval <= 0)
        return false;
    long max, min;
    unsigned long umax, umin;
    float fmin, fmax;
    rangeLimits(max, min, umax, umin, fmin, fmax);
    SegySamples::Limits limits;
    limits.max = max;
    limits.min = min;
    limits.umax = umax;
    limits.umin = umin;
    limits.fmin = fmin;
    limits.fmax = fmax;
    const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
    const int n = m_nSamplesPerTrace / m_nSampleInterval;
    // Traces that follow one another in the file are read together, a few
    // megabytes at a time; only the samples of each are decoded.
    const std::int64_t dataBytes = std::int64_t(m_nSamplesPerTrace) * sampleBytes;
    const std::int64_t traceSize = traceBytes();
    const std::int64_t batchTraces = std::max<std::int64_t>(1, kBatchBytes / std::max<std::int64_t>(traceSize, 1));
    std::uint64_t write = firstPosition;
    for (int i = firstRow; i < firstRow + rowCount; ++i) {
        const std::vector<std::int64_t>& row = m_tracePositions[std::size_t(i)];
        std::size_t j = 0;
        while (j < row.size()) {
            const std::int64_t offset = row[j];
            if (offset == -1) {
                write += std::uint64_t(n);
                ++j;
                continue;
            }
            std::size_t end = j + 1;
            while (end < row.size() && std::int64_t(end - j) < batchTraces && row[end] == row[end - 1] + traceSize)
                ++end;
            const unsigned char* run = file.bytes(offset, std::int64_t(end - j) * traceSize);
            if (run == nullptr) {
                // The run reaches beyond the end: read its traces one by one
                // to find the first that is not there.
                end = j + 1;
                run = file.bytes(offset, traceSize);
            }
            if (run == nullptr) {
                std::cerr << "SegyFileInfo::ReadCubeIntoMemory trace at " << offset
                          << " lies beyond the end of " << m_fileName.toLocal8Bit().constData() << std::endl;
                return false;
            }
            for (std::size_t t = j; t < end; ++t) {
                decodeSamplesIntoCube(m_nDataFormat, n, run + std::int64_t(t - j) * traceSize + m_nTraceHeaderSize,
                    long(dataBytes), scale, limits, cube, write, sampleBytes, m_nSampleInterval, m_bReverseData,
                    load);
            }
            j = end;
        }
    }
    return true;
}

bool SegyFileInfo::ReadCubeIntoMemory(SimpleDataCube& cube)
{
    if (m_inlines.empty() || m_xlines.empty())
        return false;
    if (m_nSampleInterval <= 0) {
        std::cerr << "SegyFileInfo::ReadCubeIntoMemory sample == 0" << std::endl;
        return false;
    }
    if (!indexConsistent() || SegySamples::sizeOf(m_nDataFormat) == 0) {
        std::cerr
            << "SegyFileInfo::ReadCubeIntoMemory the cube index does not fit the inline and crossline lists"
            << std::endl;
        return false;
    }
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    m_nInlineIndex = m_nXlineIndex = m_nTimeSliceIndex = -1;
    const int n = m_nSamplesPerTrace / m_nSampleInterval;

    SegyFileReader file(m_fileName);
    if (!file.isOpen()) {
        std::cerr << "SegyFileInfo::ReadCubeIntoMemory unable to open file" << std::endl;
        ClearFileMsgWnd();
        return false;
    }
    const std::int64_t traces = tracesInFile(file.size());
    const std::size_t rows = m_tracePositions.size();
    const std::size_t columns = rows > 0 ? m_tracePositions.front().size() : 0;
    std::size_t positions = 0, count = 0;
    if (traces <= 0 || n <= 0 || !multiplyFits(rows, columns, positions)
        || std::int64_t(positions) > kMaxGridPerTrace * traces
        || !multiplyFits(positions, std::size_t(n), count)) {
        std::cerr << "SegyFileInfo::ReadCubeIntoMemory the cube index or sample count does not fit "
                  << m_fileName.toLocal8Bit().constData() << std::endl;
        return false;
    }

    cube.m_nNullByte = static_cast<std::uint8_t>(m_nSegyColours - 1);
    cube.clearBinnedData();
    // Give back the old store before the new one is made, so that reloading
    // never holds two cubes at once.
    std::vector<float>().swap(cube.m_floatData);
    if (cube.m_bByteData) {
        cube.assignBinnedData(count, cube.m_nNullByte);
        if (cube.binnedDataSize() < count) {
            std::cerr << "SegyCube::loadSeismicIntoMemory exception" << std::endl;
            return false;
        }
    } else {
        try {
            cube.m_floatData.assign(count, cube.m_fNullValue);
        } catch (const std::exception&) {
            std::vector<float>().swap(cube.m_floatData);
            std::cerr << "SegyCube::loadSeismicIntoMemory exception" << std::endl;
            return false;
        }
    }
    if (m_dMinRange == m_dMaxRange)
        return false;

    cube.m_fMin = float(m_dMin);
    cube.m_fMax = float(m_dMax);
    cube.m_fRangeMin = float(m_dMinRange);
    cube.m_fRangeMax = float(m_dMaxRange);
    cube.m_nISize = int(m_inlines.size());
    cube.m_nJSize = int(m_xlines.size());
    // With a sample step the cube keeps the samples that are read, so the
    // linear index of every sample stays (i × J + j) × K + k.
    cube.m_nKSize = n;
    // Rows are shared out to a few threads, each with its own reading of
    // the file; they write disjoint ranges of the store and nothing else.
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>({rows, hardware, kMaxLoadThreads,
        std::max<std::size_t>(1, count / kMinValuesPerThread)});
    std::vector<SegyCubeLoad> loads(workers);
    std::vector<char> done(workers, 0);
    const auto work = [&](std::size_t w) {
        const std::size_t first = rows * w / workers;
        const std::size_t last = rows * (w + 1) / workers;
        SegyFileReader own(w == 0 ? QString() : m_fileName);
        SegyFileReader& reader = w == 0 ? file : own;
        done[w] = (w == 0 || own.isOpen())
            && readIndexedTraces(cube, reader, int(first), int(last - first),
                std::uint64_t(first) * columns * std::uint64_t(n), loads[w]);
    };
    std::vector<std::thread> threads;
    try {
        for (std::size_t w = 1; w < workers; ++w)
            threads.emplace_back(work, w);
    } catch (const std::system_error&) {
        // Fewer threads than planned: the rows of the missing ones stay
        // unread and the load fails below.
    }
    work(0);
    for (std::thread& t : threads)
        t.join();
    m_nCurrentTrace = int(columns) - 1;
    SegyCubeLoad load;
    for (std::size_t w = 0; w < workers; ++w) {
        if (!done[w])
            return false;
        load.min = std::min(load.min, loads[w].min);
        load.max = std::max(load.max, loads[w].max);
        load.clipped += loads[w].clipped;
        load.values += loads[w].values;
    }
    if (!cube.m_bByteData && load.values > 0 && load.min <= load.max) {
        // The range above came from sampled traces; the float cube holds
        // every value, so its extremes are those of all traces loaded.
        cube.m_fMin = load.min;
        cube.m_fMax = load.max;
        m_dMin = std::min(m_dMin, double(load.min));
        m_dMax = std::max(m_dMax, double(load.max));
    }
    if (load.clipped > 0) {
        m_summaryText = QStringLiteral("%1 of the %2 sample values of %3 lay outside the value range %4 to %5 "
                                       "and were clipped to it.")
                            .arg(load.clipped)
                            .arg(load.values)
                            .arg(QFileInfo(m_fileName).fileName())
                            .arg(m_dMinRange)
                            .arg(m_dMaxRange);
        std::cerr << m_summaryText.toLocal8Bit().constData() << std::endl;
    }
    return true;
}

bool SegyFileInfo::ReadSampledVolume(std::size_t si, std::size_t sj, std::size_t sk, std::uint8_t* out) const
{
    if (m_nSampleInterval <= 0 || out == nullptr)
        return false;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (m_dMinRange == m_dMaxRange || !indexConsistent() || m_inlines.empty() || m_xlines.empty())
        return false;
    const ReadTraceFunc decoder
        = (m_nDataFormat >= 0 && m_nDataFormat < 13) ? m_readTraceFuncs[m_nDataFormat] : nullptr;
    std::unique_ptr<SegyTrace> trace(newTrace(file.size()));
    const int n = m_nSamplesPerTrace / m_nSampleInterval;
    if (decoder == nullptr || !trace || n <= 0)
        return false;

    const std::size_t iSize = m_inlines.size(), jSize = m_xlines.size(), kSize = std::size_t(n);
    const std::size_t ci = std::min(si, iSize), cj = std::min(sj, jSize), ck = std::min(sk, kSize);
    if (ci == 0 || cj == 0 || ck == 0)
        return false;

    SimpleDataCube one;
    one.m_nISize = one.m_nJSize = 1;
    one.m_nKSize = n;
    one.assignBinnedData(kSize, 0);
    if (one.binnedDataSize() < kSize)
        return false;
    long max, min;
    unsigned long umax, umin;
    float fmin, fmax;
    rangeLimits(max, min, umax, umin, fmin, fmax);
    const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
    const auto nullByte = static_cast<std::uint8_t>(m_nSegyColours - 1);
    const double kStep = double(kSize) / double(ck);

    for (std::size_t v = 0; v < cj; ++v) {
        for (std::size_t u = 0; u < ci; ++u) {
            const std::size_t i = u * iSize / ci;
            const std::size_t j = v * jSize / cj;
            const std::int64_t offset = m_tracePositions[i][j];
            bool present = offset != -1;
            if (present) {
                present = readTraceAtOffset(file, offset, *trace);
                std::uint64_t position = 0;
                if (present)
                    decoder(n, *trace, 0, scale, max, min, umax, umin, fmin, fmax, one, position,
                        GetDataSize(), m_nSampleInterval, m_bReverseData);
            }
            double k = 0.0;
            for (std::size_t w = 0; w < ck; ++w, k += kStep) {
                const std::size_t source = std::min(std::size_t(k), kSize - 1);
                out[u + ci * (v + cj * w)] = present ? one.m_byteData[source] : nullByte;
            }
        }
    }
    return true;
}

void SegyFileInfo::collectAmplitude(SimpleDataCube& cube, std::vector<double>& histogram)
{
    histogram.assign(256, 0.0);
    if (cube.m_byteData == nullptr || cube.m_nKSize <= 0)
        return;
    const std::size_t k = std::size_t(cube.m_nKSize);
    const std::size_t traces
        = std::size_t(std::max(0, cube.m_nISize)) * std::size_t(std::max(0, cube.m_nJSize));
    const std::size_t size = cube.binnedDataSize();
    double total = 0.0;
    for (std::size_t t = 0; t < traces && (t + 1) * k <= size; ++t) {
        const std::uint8_t* bytes = cube.m_byteData + t * k;
        bool constant = true;
        for (std::size_t s = 1; s < k && constant; ++s)
            constant = bytes[s] == bytes[0];
        if (constant)
            continue;
        for (std::size_t s = 0; s < k; ++s)
            histogram[bytes[s]] += 1.0;
        total += double(k);
    }
    if (total > 0.0) {
        double running = 0.0;
        for (int b = 0; b < 255; ++b) {
            running += histogram[std::size_t(b)] / total;
            histogram[std::size_t(b)] = running;
        }
    }
}

bool SegyFileInfo::calculatePValues()
{
    if (m_tracePositions.empty() || m_nSampleInterval <= 0 || !indexConsistent())
        return false;
    SegyFileReader file(m_fileName);
    if (!file.isOpen()) {
        ClearFileMsgWnd();
        return false;
    }
    const int n = m_nSamplesPerTrace / m_nSampleInterval;
    if (tracesInFile(file.size()) <= 0 || n <= 0 || SegySamples::sizeOf(m_nDataFormat) == 0)
        return false;

    SimpleDataCube line;
    line.m_nNullByte = static_cast<std::uint8_t>(m_nSegyColours - 1);
    const std::size_t count = m_tracePositions.front().size() * std::size_t(n);
    line.assignBinnedData(count, line.m_nNullByte);
    if (line.binnedDataSize() < count) {
        std::cerr << "SegyCube::loadSeismicIntoMemory exception" << std::endl;
        return false;
    }
    if (m_dMinRange == m_dMaxRange)
        return false;
    line.m_nISize = 1;
    line.m_nJSize = int(m_xlines.size());
    line.m_nKSize = n;
    SegyCubeLoad load;
    if (!readIndexedTraces(line, file, int(m_inlines.size() / 2), 1, 0, load))
        return false;

    std::vector<double> histogram(256, 0.0);
    collectAmplitude(line, histogram);
    const auto firstAbove = [&histogram](double threshold, int last, int fallback) {
        for (int b = 1; b <= last; ++b) {
            if (histogram[std::size_t(b)] > threshold)
                return b - 1;
        }
        return fallback;
    };
    const double h = (m_dMaxRange - m_dMinRange) / 256.0;
    double p10 = h * firstAbove(0.025, 254, 0) + m_dMinRange;
    const double p50 = h * firstAbove(0.5, 255, 127) + m_dMinRange;
    double p90 = h * firstAbove(0.975, 255, 255) + m_dMinRange;
    if (p10 > -2.0 && p10 <= 0.0 && p90 >= 0.0 && p90 < 2.0) {
        // Nearly all amplitudes lie close to zero: use the 1 % and 99 % points.
        const int low = firstAbove(0.01, 254, -1);
        const int high = firstAbove(0.99, 255, -1);
        if (low >= 0)
            p10 = h * low + m_dMinRange;
        if (high >= 0)
            p90 = h * high + m_dMinRange;
    }

    m_dP10 = p10;
    m_dP50 = p50;
    m_dP90 = p90;
    // Data about zero gets stops about zero.
    double lower, upper;
    bool bounds = true;
    switch (SegySamples::kindOf(m_nDataFormat)) {
    case SegySamples::Kind::Float:
        lower = float(m_dMinRange);
        upper = float(m_dMaxRange);
        break;
    case SegySamples::Kind::Signed:
        lower = std::trunc(m_dMinRange);
        upper = std::trunc(m_dMaxRange);
        break;
    default:
        bounds = false;
        lower = upper = 0.0;
        break;
    }
    if (bounds && lower < 0.0 && upper > 0.0 && upper > 0.5 * -lower && upper < 2.0 * -lower) {
        if (std::fabs(m_dP90) > std::fabs(m_dP10))
            m_dP10 = -m_dP90;
        else
            m_dP90 = -m_dP10;
        m_dP50 = 0.0;
    }
    return true;
}
