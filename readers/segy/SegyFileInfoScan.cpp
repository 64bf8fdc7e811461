// The geometry scan: trace counts, the selected traces, the header layout,
// world positions and the position line.

#include "readers/segy/SegyFileInfo.h"

#include "readers/CancelHook.h"
#include "readers/segy/SegySamples.h"
#include "readers/segy/SegyTrace.h"

#include "base/core/rkUnits.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <memory>

namespace {

// Coordinates of the first and last selected trace as one reading gives them.
struct CoordinateReading
{
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

bool inRange(double v)
{
    return v > -1e10 && v < 1e10;
}

// Both points in range, not both near the origin, and apart.
bool acceptable(const CoordinateReading& r)
{
    if (!inRange(r.x1) || !inRange(r.y1) || !inRange(r.x2) || !inRange(r.y2))
        return false;
    const double sx = r.x1 + r.x2;
    const double sy = r.y1 + r.y2;
    const bool notNearZero = sx > 10.0 || sy > 10.0 || sx < -10.0 || sy < -10.0;
    const bool distinct = r.x1 != r.x2 || r.y1 != r.y2;
    return notNearZero && distinct;
}

// Numbers of the first and last trace that can identify the traces.
bool usableNumbers(double first, double last)
{
    return first < 1e7 && last < 1e7 && first != last && (first > 1.0 || last > 1.0);
}

std::int64_t progressStep(int totalTraces)
{
    if (totalTraces <= 10000)
        return 10;
    if (totalTraces <= 100000)
        return 100;
    return 1000;
}

} // namespace

bool SegyFileInfo::CalculateNumberOfTraces()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::int64_t fileSize = file.size();
    file.close();

    if (m_nType == 2)
        m_nNumTraces = 0;
    const std::int64_t headerBytes = m_nHeaderSize;
    const std::int64_t traceHeaderBytes = m_nTraceHeaderSize;
    const std::int64_t sampleBytes = SegySamples::sizeOf(m_nDataFormat);
    if (sampleBytes == 0) {
        std::cerr << "File " << m_fileName.toLocal8Bit().constData() << " has no readable sample format ("
                  << m_nDataFormat << ")" << std::endl;
        m_nTotalTraces = 0;
        return false;
    }
    const QString name = QFileInfo(m_fileName).fileName();
    if (fileSize < headerBytes) {
        m_summaryText = QStringLiteral("The file %1 holds %2 bytes, fewer than the %3 bytes of a SEG-Y file "
                                       "header: it is not a SEG-Y file or it was cut short.")
                            .arg(name)
                            .arg(fileSize)
                            .arg(headerBytes);
        std::cerr << m_summaryText.toLocal8Bit().constData() << std::endl;
        m_nTotalTraces = 0;
        return false;
    }
    if (traceHeaderBytes > 0xFFFF) {
        std::cerr << "Trace header size " << traceHeaderBytes << " is too large" << std::endl;
        m_nTotalTraces = 0;
        return false;
    }
    const std::int64_t dataBytes = fileSize - headerBytes;

    if (m_nSamplesPerTrace <= 0) {
        if (m_nNumTraces <= 0) {
            std::cerr << "No values for traces or samples" << std::endl;
            return false;
        }
        const std::int64_t samples = (dataBytes / m_nNumTraces - traceHeaderBytes) / sampleBytes;
        std::cerr << "Sample size set to " << samples << std::endl;
        if (samples <= 0 || samples > INT_MAX) {
            std::cerr << "No complete trace of " << m_nNumTraces << " traces in file" << std::endl;
            return false;
        }
        m_nSamplesPerTrace = int(samples);
    } else {
        const std::int64_t oneTrace = sampleBytes * m_nSamplesPerTrace + traceHeaderBytes;
        const auto fitting = [&]() { return int(std::min<std::int64_t>(dataBytes / oneTrace, INT_MAX)); };
        if (m_nNumTraces <= 0) {
            m_nNumTraces = fitting();
            std::cerr << "Number of traces set to " << m_nNumTraces << std::endl;
        }
        std::cerr << "traces " << m_nNumTraces << " sample size " << m_nSamplesPerTrace << std::endl;
        if (fileSize < headerBytes + oneTrace * m_nNumTraces) {
            // A file shorter than its trace count says is cut (or the count
            // is wrong): the whole traces it holds are read. The sample size
            // is the format's; taking another because the sizes happen to
            // fit would misread a file cut short.
            m_nNumTraces = fitting();
            std::cerr << "Attempted read beyond file end, trace reset to " << m_nNumTraces << std::endl;
        }
    }
    m_nTotalTraces = m_nNumTraces;
    if (m_nNumTraces <= 0) {
        m_summaryText = QStringLiteral("The SEG-Y file %1 holds no complete trace of %2 samples after its "
                                       "%3-byte file header.")
                            .arg(name)
                            .arg(m_nSamplesPerTrace)
                            .arg(headerBytes);
        std::cerr << m_summaryText.toLocal8Bit().constData() << std::endl;
        return false;
    }
    return true;
}

bool SegyFileInfo::ReadTraceInfo(std::int64_t)
{
    if (!CalculateNumberOfTraces())
        return false;
    return ReadStartEndPositions(true);
}

bool SegyFileInfo::ReadStartEndPositions(bool detect)
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::int64_t fileSize = file.size();
    std::unique_ptr<SegyTrace> first(newTrace(fileSize));
    std::unique_ptr<SegyTrace> last(newTrace(fileSize));
    std::unique_ptr<SegyTrace> scan(newTrace(fileSize));
    if (!first || !last || !scan) {
        std::cerr << "No complete trace of " << m_nSamplesPerTrace << " samples in "
                  << m_fileName.toLocal8Bit().constData() << std::endl;
        return false;
    }
    const std::int64_t fileTraces = tracesInFile(fileSize);
    const bool rangeGiven = m_nReadFrom != m_nReadTo;
    int n = m_nNumTraces;
    if (rangeGiven) {
        const std::int64_t span = std::llabs(std::int64_t(m_nReadTo) - m_nReadFrom) + 1;
        if (span < n)
            n = int(span);
    }
    const int entryLine = m_nLineNum;
    const std::int64_t step = progressStep(m_nTotalTraces);
    std::int64_t firstIndex = 0;
    std::int64_t lastIndex = 0;
    const auto fail = [this](const char* text) {
        Warning(QString::fromLatin1(text));
        return false;
    };

    if (m_nType == 0) {
        const int number = numberByte();
        if (!rangeGiven) {
            if (!readTraceAt(file, 0, *first))
                return false;
            if (n <= 1 || fileTraces <= 1) {
                last->Copy(*first);
                lastIndex = 0;
            } else if (n < 5) {
                if (!readTraceAt(file, 1, *last))
                    return false;
                lastIndex = 1;
            } else if (readTraceAt(file, n - 1, *last)) {
                lastIndex = n - 1;
            } else {
                if (!readTraceAt(file, 1, *last))
                    return false;
                lastIndex = 0;
            }
        } else {
            ShowFileMsgWnd();
            bool found = false;
            for (std::int64_t i = 0; i < fileTraces && !found; ++i) {
                if (!readTraceAt(file, i, *scan))
                    break;
                const double value = headerNumber(*scan, number, m_nTraceType);
                if (i % step == 0)
                    UpdateFileMsgWnd1(-1, int(value));
                if (value == m_nReadFrom) {
                    first->Copy(*scan);
                    firstIndex = i;
                    found = true;
                }
            }
            if (!found)
                return fail("Unable to find specified start trace number");
            found = false;
            for (std::int64_t i = firstIndex + 1; i < fileTraces && !found; ++i) {
                if (!readTraceAt(file, i, *scan))
                    break;
                const double value = headerNumber(*scan, number, m_nTraceType);
                if (i % step == 0)
                    UpdateFileMsgWnd1(-1, int(value));
                if (value == m_nReadTo) {
                    last->Copy(*scan);
                    lastIndex = i;
                    found = true;
                }
            }
            if (!found)
                return fail("Unable to find specified end trace number");
        }
    } else {
        if (entryLine == 0 && !rangeGiven) {
            if (!readTraceAt(file, 0, *first))
                return false;
            m_nLineNum = headerInt(*first, m_nLineByte);
            firstIndex = 0;
        } else {
            ShowFileMsgWnd();
            bool found = false;
            for (std::int64_t i = 0; i < fileTraces && !found; ++i) {
                if (!readTraceAt(file, i, *scan))
                    break;
                const int line = headerInt(*scan, m_nLineByte);
                const double trace = headerNumber(*scan, m_nTraceByte, m_nTraceType);
                if (i % step == 0)
                    UpdateFileMsgWnd1(line, int(trace));
                if (line == m_nLineNum && (!rangeGiven || trace == m_nReadFrom)) {
                    first->Copy(*scan);
                    firstIndex = i;
                    found = true;
                }
            }
            HideFileMsgWnd();
            if (!found)
                return fail(rangeGiven ? "Unable to find specified start trace number"
                                       : "Unable to find specified line number");
        }

        if (entryLine == 0 && !rangeGiven) {
            lastIndex = (m_nTotalTraces > 0 ? m_nTotalTraces : fileTraces) - 1;
            if (!readTraceAt(file, lastIndex, *last))
                return fail("Unable to find calculated end trace number, possible invalid file?");
        } else {
            ShowFileMsgWnd();
            bool ended = false;
            for (std::int64_t i = firstIndex + 1; i < fileTraces && !ended; ++i) {
                if (!readTraceAt(file, i, *scan))
                    break;
                const int line = headerInt(*scan, m_nLineByte);
                const double trace = headerNumber(*scan, m_nTraceByte, m_nTraceType);
                if (i % step == 0)
                    UpdateFileMsgWnd1(line, int(trace));
                if (line != m_nLineNum) {
                    if (i == firstIndex + 1) {
                        HideFileMsgWnd();
                        return fail("Specified line number contains only a single trace\n unable to read");
                    }
                    if (rangeGiven) {
                        HideFileMsgWnd();
                        return fail("Unable to find specified end trace number");
                    }
                    // The previous trace of the line is already in `last`.
                    ended = true;
                } else if (!rangeGiven) {
                    last->Copy(*scan);
                    lastIndex = i;
                    ended = i == fileTraces - 1;
                } else if (trace == m_nReadTo) {
                    last->Copy(*scan);
                    lastIndex = i;
                    ended = true;
                }
            }
            HideFileMsgWnd();
            if (!ended)
                return fail("Unable to find specified end trace number");
        }
    }
    file.close();

    m_nFirstTrace = int(firstIndex);
    m_nTracesInRange = int(lastIndex - firstIndex + 1);

    // Coordinate units of each trace: 1 (length) when forced or not given.
    const auto unitsOf = [this](const SegyTrace& trace) {
        const int units = headerShort(trace, m_nUnitsByte);
        return (m_bForceHeaderUnits || units == 0) ? 1 : units;
    };
    const int firstUnits = unitsOf(*first);
    const int lastUnits = unitsOf(*last);
    std::cerr << "m_bReverseHeader \t" << m_bReverseHeader << "\nm_bReverseData \t" << m_bReverseData
              << "\nFile \t" << m_fileName.toLocal8Bit().constData() << "\nUnits              " << m_nXYUnits
              << "\nFile Samples       " << m_nSamplesPerTrace << "\nTrace units        " << firstUnits
              << std::endl;

    if (detect) {
        // Candidate (line, trace) positions, tried on the first and last trace.
        // The standard inline and crossline positions come first, so that
        // they win over coordinates (181, 185) that happen to be small
        // integers and give a grid of their own.
        static const int candidates[5][2] = {{189, 193}, {5, 21}, {17, 25}, {185, 181}, {17, 13}};
        const std::int64_t total = m_nTotalTraces;
        int chosenExact = -1, chosenNear = -1, chosenLarger = -1;
        for (int c = 0; c < 5; ++c) {
            const std::int64_t l1 = headerInt(*first, candidates[c][0]);
            const std::int64_t l2 = headerInt(*last, candidates[c][0]);
            const std::int64_t t1 = headerInt(*first, candidates[c][1]);
            const std::int64_t t2 = headerInt(*last, candidates[c][1]);
            const int below1 = (l1 < 1) + (l2 < 1) + (t1 < 1) + (t2 < 1);
            const bool small = l1 < 5000001 && l2 < 5000001 && t1 < 5000001 && t2 < 5000001;
            if (below1 > 2 || !small || l1 == l2 || t1 == t2)
                continue;
            m_nLineByte = candidates[c][0];
            m_nTraceByte = candidates[c][1];
            const std::int64_t grid = (std::llabs(t2 - t1) + 1) * (std::llabs(l2 - l1) + 1);
            if (grid == total && chosenExact < 0)
                chosenExact = c;
            if (total < grid && grid < 10 * total && chosenNear < 0)
                chosenNear = c;
            if (grid > total && grid > total / 2 && chosenLarger < 0)
                chosenLarger = c;
        }
        int chosen = chosenExact >= 0 ? chosenExact : (chosenNear >= 0 ? chosenNear : chosenLarger);
        // A grid at the standard positions that holds the traces, with or
        // without holes, is taken before an exact grid elsewhere.
        if (chosenExact == 0 || chosenNear == 0)
            chosen = 0;
        if (chosen >= 0) {
            m_nLineByte = candidates[chosen][0];
            m_nTraceByte = candidates[chosen][1];
        }
    }
    const int number = numberByte();

    // CDP and trace numbers of the first and last trace in both readings.
    const double cdpInt1 = headerInt(*first, m_nCdpByte), cdpInt2 = headerInt(*last, m_nCdpByte);
    const double cdpFloat1 = headerFloat(*first, m_nCdpByte), cdpFloat2 = headerFloat(*last, m_nCdpByte);
    const double numInt1 = headerInt(*first, number), numInt2 = headerInt(*last, number);
    const double numFloat1 = headerFloat(*first, number), numFloat2 = headerFloat(*last, number);

    // Coordinates: each trace's own units must be lengths; its scaler applies.
    const auto readCoordinates
        = [this](const SegyTrace& trace, int units, int xByte, int yByte, bool floats, double& x, double& y) {
              if (units > 1) {
                  x = y = 0.0;
                  return;
              }
              traceCoordinates(trace.m_pHeader.get(), trace.m_nHeaderBytes, xByte, yByte, floats, x, y);
          };
    const auto pairAt = [&](int xByte, int yByte, bool floats) {
        CoordinateReading r;
        readCoordinates(*first, firstUnits, xByte, yByte, floats, r.x1, r.y1);
        readCoordinates(*last, lastUnits, xByte, yByte, floats, r.x2, r.y2);
        return r;
    };
    const CoordinateReading intPair = pairAt(m_nXByte, m_nYByte, false);
    const CoordinateReading floatPair = pairAt(m_nXByte, m_nYByte, true);

    m_nNumTraces = n;
    m_nReadFrom = headerInt(*first, number);
    m_nReadTo = headerInt(*last, number);
    if (m_nType == 2)
        m_nLineNum = headerInt(*first, m_nLineByte);

    CoordinateReading coordinates = m_nXYType == 1 ? floatPair : intPair;
    double cdp1 = m_nCdpType == 1 ? cdpFloat1 : cdpInt1;
    double cdp2 = m_nCdpType == 1 ? cdpFloat2 : cdpInt2;
    if (detect) {
        m_bValidCdps = false;
        m_bValidTraceNumbers = false;
        m_bValidXYs = false;
        if (acceptable(intPair)) {
            const bool floatsWin = acceptable(floatPair) && std::fabs(floatPair.x2 - floatPair.x1) <= 500000.0
                && std::fabs(floatPair.y2 - floatPair.y1) <= 500000.0;
            m_nXYType = floatsWin ? 1 : 0;
            coordinates = floatsWin ? floatPair : intPair;
            m_bValidXYs = true;
        }
        if (!m_bValidXYs) {
            static const struct
            {
                int x, y;
                bool floats;
            } fallbacks[6] = {{73, 77, true}, {73, 77, false}, {81, 85, true}, {81, 85, false},
                {181, 185, true}, {181, 185, false}};
            for (const auto& f : fallbacks) {
                const CoordinateReading r = pairAt(f.x, f.y, f.floats);
                if (acceptable(r)) {
                    m_bValidXYs = true;
                    m_nXYType = f.floats ? 1 : 0;
                    m_nXByte = f.x;
                    m_nYByte = f.y;
                    coordinates = r;
                    break;
                }
            }
        }
        if (m_nXYType == -1)
            m_nXYType = 0;

        if (m_nCdpType == -1) {
            cdp1 = cdpInt1;
            cdp2 = cdpInt2;
            if (usableNumbers(cdpInt1, cdpInt2)) {
                m_nCdpType = 0;
                m_bValidCdps = true;
            } else if (usableNumbers(cdpFloat1, cdpFloat2)) {
                m_nCdpType = 1;
                m_bValidCdps = true;
                cdp1 = cdpFloat1;
                cdp2 = cdpFloat2;
            } else {
                m_nCdpType = 0;
            }
        } else {
            m_bValidCdps = usableNumbers(cdp1, cdp2);
        }

        if (m_nTraceType == -1) {
            if (usableNumbers(numInt1, numInt2)) {
                m_nTraceType = 0;
                m_bValidTraceNumbers = true;
            } else if (usableNumbers(numFloat1, numFloat2)) {
                m_nTraceType = 1;
                m_bValidTraceNumbers = true;
            } else {
                m_nTraceType = 0;
            }
        } else {
            m_bValidTraceNumbers
                = m_nTraceType == 1 ? usableNumbers(numFloat1, numFloat2) : usableNumbers(numInt1, numInt2);
        }
    }

    if (m_bValidXYs) {
        const double factor = m_nXYUnits == 1 ? GDF_FEET_TO_METRES : 1.0;
        m_start.x() = coordinates.x1 * factor;
        m_start.y() = coordinates.y1 * factor;
        m_end.x() = coordinates.x2 * factor;
        m_end.y() = coordinates.y2 * factor;
    } else {
        m_start.x() = m_start.y() = 0.0;
        m_end.x() = m_end.y() = 0.0;
    }
    if (m_bValidCdps) {
        m_startShotPoint = cdp1;
        m_endShotPoint = cdp2;
    } else {
        m_startShotPoint = m_endShotPoint = 0.0;
    }
    return true;
}

void SegyFileInfo::traceCoordinates(const unsigned char* header, int headerBytes, int xByte, int yByte,
    bool floats, double& x, double& y) const
{
    // Survey coordinates need double precision: a single holds 620197.2 as
    // 620197.1875.
    x = floats ? double(headerFloat(header, headerBytes, xByte)) : double(headerInt(header, headerBytes, xByte));
    y = floats ? double(headerFloat(header, headerBytes, yByte)) : double(headerInt(header, headerBytes, yByte));
    if (m_bIgnoreScalarUnits)
        return;
    int scaler = headerShort(header, headerBytes, m_nScalarByte);
    if (m_bReverseScalarUnits)
        scaler = -scaler;
    // Any scaler applies: positive multiplies, negative divides, 0 is none.
    if (scaler > 0) {
        x *= scaler;
        y *= scaler;
    } else if (scaler < 0) {
        x /= -double(scaler);
        y /= -double(scaler);
    }
}

bool SegyFileInfo::traceXY(const unsigned char* header, int headerBytes, gdfVertex& point) const
{
    if (!m_bValidXYs)
        return false;
    double x, y;
    traceCoordinates(header, headerBytes, m_nXByte, m_nYByte, m_nXYType == 1, x, y);
    const double factor = m_nXYUnits == 1 ? GDF_FEET_TO_METRES : 1.0;
    point.x() = x * factor;
    point.y() = y * factor;
    return true;
}

bool SegyFileInfo::GetTraceXY(SegyTrace& trace, gdfVertex& point)
{
    return traceXY(trace.m_pHeader.get(), trace.m_nHeaderBytes, point);
}

void SegyFileInfo::SetShotPoint(SegyTrace& trace, int which, float traceNumber, int index, int count)
{
    if (m_bValidCdps || m_bValidXYs) {
        const double cdp
            = m_nCdpType == 1 ? double(headerFloat(trace, m_nCdpByte)) : headerInt(trace, m_nCdpByte);
        gdfVertex point;
        GetTraceXY(trace, point);
        point.z() = 0.0;
        const auto farFrom = [&point](const gdfVertex& v) {
            return std::fabs(point.x() - v.x()) > 1.0 || std::fabs(point.y() - v.y()) > 1.0;
        };
        if ((which == -1 && farFrom(m_start)) || (which == 1 && farFrom(m_end)))
            m_bValidCdps = false;
        if (m_bValidXYs)
            m_positionPoints.push_back(point);
        if (m_bValidCdps)
            m_positionCdpNumbers.push_back(cdp);
        if (m_bValidXYs) {
            m_positionTraceNumbers.push_back(traceNumber);
            return;
        }
    }
    const double fraction = count != 0 ? double(index) / count : 0.0;
    m_positionPoints.emplace_back(m_start.x() + (m_end.x() - m_start.x()) * fraction,
        m_start.y() + (m_end.y() - m_start.y()) * fraction, 0.0);
    m_positionTraceNumbers.push_back(traceNumber);
}

void SegyFileInfo::ReadPositionLine(int count)
{
    std::cerr << "Attempting to read segy position line " << m_fileName.toLocal8Bit().constData()
              << std::endl;
    if (m_nSampleInterval <= 0)
        return;
    m_positionPoints.clear();
    m_positionLineNumbers.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClearFileMsgWnd();
        return;
    }
    std::unique_ptr<SegyTrace> trace(newTrace(file.size()));
    if (!trace) {
        ClearFileMsgWnd();
        return;
    }
    m_nShotPointType = 1;
    m_nFirstTrace = 0;
    const std::int64_t total = tracesInFile(file.size());
    std::int64_t wanted = count < 0 ? total : std::min<std::int64_t>(count, total);
    const std::int64_t pollEvery = wanted < 100 ? 1 : wanted / 100;

    ShowFileMsgWnd();
    for (std::int64_t i = 0; i < wanted; ++i) {
        if (m_pCancelHook != nullptr && i % pollEvery == 0) {
            if (m_pCancelHook->isCancelled()) {
                file.close();
                ClearFileMsgWnd();
                return;
            }
            m_pCancelHook->progress(double(i * 100 / total));
        }
        if (!readTraceAt(file, i, *trace))
            break;
        const double line = headerNumber(*trace, m_nLineByte, m_nTraceType);
        m_positionLineNumbers.push_back(std::trunc(line));
        double number;
        if (m_nType == 2)
            number = headerInt(*trace, m_nTraceByte);
        else if (m_bValidTraceNumbers)
            number = headerNumber(*trace, m_nTraceNumByte, m_nTraceType);
        else
            number = double(i);
        SetShotPoint(*trace, 0, float(number), int(i), int(wanted));
    }
    file.close();
    HideFileMsgWnd();
}
