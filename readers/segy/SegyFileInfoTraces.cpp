// Decoding traces and mapping their samples onto colour-table indices and cube values.

#include "readers/segy/SegyFileInfo.h"

#include "readers/segy/SegyCubeLoad.h"

#include "readers/segy/SegySamples.h"
#include "readers/segy/SegyTrace.h"
#include "readers/segy/SimpleDataCube.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <vector>

namespace {

SegySamples::Limits limitsOf(
    long max, long min, unsigned long umax, unsigned long umin, float fmin, float fmax)
{
    SegySamples::Limits limits;
    limits.max = max;
    limits.min = min;
    limits.umax = umax;
    limits.umin = umin;
    limits.fmin = fmin;
    limits.fmax = fmax;
    return limits;
}

} // namespace

int SegyFileInfo::samplesInBuffer(long dataBytes, int format, long step)
{
    const int size = SegySamples::sizeOf(format);
    if (size == 0 || dataBytes < size)
        return 0;
    if (step <= 0)
        return INT_MAX;
    const long fitting = (dataBytes - size) / step + 1;
    return fitting > INT_MAX ? INT_MAX : int(fitting);
}

void SegyFileInfo::decodeSamplesIntoCube(int format, int count, const unsigned char* data, long dataBytes,
    float scale, const SegySamples::Limits& limits, SimpleDataCube& cube, std::uint64_t& position,
    int sampleBytes, int sampleInterval, bool littleEndian, SegyCubeLoad& load)
{
    if (count <= 0)
        return;
    const bool bytes = cube.m_bByteData;
    const std::size_t size = bytes ? cube.binnedDataSize() : cube.m_floatData.size();
    const long step = long(sampleBytes) * long(sampleInterval > 0 ? sampleInterval : 1);
    int n = data != nullptr ? std::min(count, samplesInBuffer(dataBytes, format, step)) : 0;
    if (position >= size)
        n = 0;
    else if (std::uint64_t(n) > size - position)
        n = int(size - position);
    if (n > 0) {
        const unsigned char* p = data;
        if (bytes) {
            std::uint8_t* out = cube.m_byteData + position;
            std::uint64_t clipped = 0;
            SegySamples::withReader(format, littleEndian, [&](auto read) {
                for (int k = 0; k < n; ++k) {
                    const auto v = read(p + long(k) * step);
                    clipped += SegySamples::outside(v, limits) ? 1 : 0;
                    out[k] = SegySamples::cubeByte(SegySamples::offsetOf(v, limits), scale);
                }
            });
            load.clipped += clipped;
        } else {
            // The float store keeps the true values; the range in use is for
            // display only. Values without a number are stored as the cube's
            // null value.
            // Decoded into a contiguous buffer first, then copied into the
            // store block by block.
            thread_local std::vector<float> decoded;
            if (decoded.size() < std::size_t(n))
                decoded.resize(std::size_t(n));
            float* out = decoded.data();
            const float null = cube.m_fNullValue;
            float low = load.min, high = load.max;
            bool missing = false;
            SegySamples::withReader(format, littleEndian, [&](auto read) {
                for (int k = 0; k < n; ++k) {
                    const float v = float(read(p + long(k) * step));
                    out[k] = v;
                    low = v < low ? v : low;
                    high = v > high ? v : high;
                    missing |= v != v;
                }
            });
            if (missing)
                std::replace_if(out, out + n, [](float v) { return v != v; }, null);
            std::copy(out, out + n, cube.m_floatData.begin() + std::ptrdiff_t(position));
            load.min = low;
            load.max = high;
        }
        load.values += std::uint64_t(n);
    }
    position += std::uint64_t(count);
}

const SegyFileInfo::ReadTraceFunc SegyFileInfo::m_readTraceFuncs[13] = {
    &SegyFileInfo::ReadTrace_8BIT,
    &SegyFileInfo::ReadTrace_16BIT,
    &SegyFileInfo::ReadTrace_32BIT,
    &SegyFileInfo::ReadTrace_FLOAT,
    &SegyFileInfo::ReadTrace_IEEE,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &SegyFileInfo::ReadTrace_8BITU,
    &SegyFileInfo::ReadTrace_16BITU,
    &SegyFileInfo::ReadTrace_32BITU,
};

#define SEGY_CUBE_DECODER(NAME, FORMAT)                                                                      \
    void SegyFileInfo::NAME(int count, SegyTrace& trace, int, float scale, long max, long min,               \
        unsigned long umax, unsigned long umin, float fmin, float fmax, SimpleDataCube& cube,                \
        std::uint64_t& position, int sampleBytes, int sampleInterval, bool littleEndian)                     \
    {                                                                                                        \
        SegyCubeLoad load;                                                                                   \
        decodeSamplesIntoCube(FORMAT, count, trace.m_pData.get(), trace.m_nDataBytes, scale,                 \
            limitsOf(max, min, umax, umin, fmin, fmax), cube, position, sampleBytes, sampleInterval,         \
            littleEndian, load);                                                                             \
    }

SEGY_CUBE_DECODER(ReadTrace_8BIT, 0)
SEGY_CUBE_DECODER(ReadTrace_16BIT, 1)
SEGY_CUBE_DECODER(ReadTrace_32BIT, 2)
SEGY_CUBE_DECODER(ReadTrace_FLOAT, 3)
SEGY_CUBE_DECODER(ReadTrace_IEEE, 4)
SEGY_CUBE_DECODER(ReadTrace_8BITU, 10)
SEGY_CUBE_DECODER(ReadTrace_16BITU, 11)
SEGY_CUBE_DECODER(ReadTrace_32BITU, 12)

#undef SEGY_CUBE_DECODER

void SegyFileInfo::ReadTrace(int count, SegyTrace& trace, int column, float scale, long max, long min,
    unsigned long umax, unsigned long umin, float fmin, float fmax)
{
    drawTraceColumn(count, trace.m_pData.get(), trace.m_nDataBytes, column, scale,
        limitsOf(max, min, umax, umin, fmin, fmax));
}

void SegyFileInfo::drawTraceColumn(
    int count, const unsigned char* data, long dataBytes, int column, float scale, const SegySamples::Limits& limits)
{
    if (m_pImage == nullptr || m_pImage->format() != QImage::Format_Indexed8 || column < 0
        || column >= m_pImage->width() || count <= 0)
        return;
    const int rows = std::min(count, m_pImage->height());
    const int sampleBytes = SegySamples::sizeOf(m_nDataFormat);
    const long step = long(sampleBytes) * long(m_nSampleInterval > 0 ? m_nSampleInterval : 1);
    const bool watermark = m_bCreateWatermark && m_nCurrentTrace >= 0
        && std::size_t(m_nCurrentTrace) < m_positionTraceNumbers.size() && [this]() {
               const double number = m_positionTraceNumbers[std::size_t(m_nCurrentTrace)];
               return number > 0.0 && std::fmod(number, 100.0) == 0.0;
           }();
    // Row pointers are taken once: the image is detached and owned here.
    uchar* bits = m_pImage->bits() + column;
    const qsizetype line = m_pImage->bytesPerLine();
    if (watermark) {
        const auto marker = static_cast<uchar>(std::min(1, std::max(0, m_nSegyColours - 1)));
        for (int k = 0; k < rows; ++k)
            bits[k * line] = marker;
        return;
    }
    const int n = data != nullptr ? std::min(rows, samplesInBuffer(dataBytes, m_nDataFormat, step)) : 0;
    const int colours = m_nSegyColours;
    SegySamples::withReader(m_nDataFormat, m_bReverseData, [&](auto read) {
        for (int k = 0; k < n; ++k) {
            const int index
                = SegySamples::colourIndex(SegySamples::offsetOf(read(data + long(k) * step), limits), scale, colours);
            bits[k * line] = static_cast<uchar>(index < 0 ? 0 : (index > 255 ? 255 : index));
        }
    });
}

void SegyFileInfo::ReadTrace(int, SegyTrace& trace, int x, int y, int sample, float scale, long max, long min,
    unsigned long umax, unsigned long umin, float fmin, float fmax)
{
    const SegySamples::Limits limits = limitsOf(max, min, umax, umin, fmin, fmax);
    const long step
        = long(SegySamples::sizeOf(m_nDataFormat)) * long(m_nSampleInterval > 0 ? m_nSampleInterval : 1);
    SegySamples::Sample value;
    if (SegySamples::decode(trace.m_pData.get(), trace.m_nDataBytes, m_nDataFormat, long(sample) * step,
            m_bReverseData, value))
        setImagePixel(x, y,
            SegySamples::colourIndex(SegySamples::offsetFromMinimum(value, limits), scale, m_nSegyColours));
}

void SegyFileInfo::SetMinMaxFromTrace(int count, SegyTrace& trace, long& max, long& min, unsigned long& umax,
    unsigned long& umin, float& fmin, float& fmax)
{
    widenRange(count, trace.m_pData.get(), trace.m_nDataBytes, max, min, umax, umin, fmin, fmax);
}

void SegyFileInfo::widenRange(int count, const unsigned char* data, long dataBytes, long& max, long& min,
    unsigned long& umax, unsigned long& umin, float& fmin, float& fmax) const
{
    const int size = SegySamples::sizeOf(m_nDataFormat);
    if (size == 0 || data == nullptr)
        return;
    const int n = std::min(count, samplesInBuffer(dataBytes, m_nDataFormat, size));
    if (n <= 0)
        return;
    struct Widen
    {
        long& max;
        long& min;
        unsigned long& umax;
        unsigned long& umin;
        float& fmin;
        float& fmax;
        void operator()(long v) const
        {
            max = v > max ? v : max;
            min = v < min ? v : min;
        }
        void operator()(unsigned long v) const
        {
            umax = v > umax ? v : umax;
            umin = v < umin ? v : umin;
        }
        // Not-a-number samples carry no amplitude.
        void operator()(float v) const
        {
            if (v != v)
                return;
            fmax = v > fmax ? v : fmax;
            fmin = v < fmin ? v : fmin;
        }
    };
    SegySamples::withReader(m_nDataFormat, m_bReverseData, [&](auto read) {
        using Value = decltype(read(data));
        Value low = read(data), high = low;
        bool any = !(low != low);
        for (int k = 1; k < n; ++k) {
            const Value v = read(data + long(k) * size);
            if (v != v)
                continue;
            if (!any) {
                low = high = v;
                any = true;
                continue;
            }
            low = v < low ? v : low;
            high = v > high ? v : high;
        }
        if (any) {
            const Widen widen {max, min, umax, umin, fmin, fmax};
            widen(low);
            widen(high);
        }
    });
}

double SegyFileInfo::CalculateScale(double range, int format, int colours) const
{
    const int c = colours < 255 ? colours : 255;
    const int b = c - 1;
    const bool floats = format == 3 || format == 4;
    if (range > b || floats) {
        // An empty or inverted range has nothing to spread over the colours.
        if (!(range > 0.0) || !std::isfinite(range))
            return 1.0;
        return b / range;
    }
    if (SegySamples::kindOf(format) == SegySamples::Kind::Signed
        || SegySamples::kindOf(format) == SegySamples::Kind::Unsigned) {
        for (int factor : {16, 8, 4, 2}) {
            if (range <= c / factor)
                return factor;
        }
    }
    return 1.0;
}

void SegyFileInfo::storeValueRange(
    long max, long min, unsigned long umax, unsigned long umin, float fmin, float fmax)
{
    double low, high;
    switch (SegySamples::kindOf(m_nDataFormat)) {
    case SegySamples::Kind::Signed:
        low = float(min);
        high = float(max);
        break;
    case SegySamples::Kind::Float:
        low = fmin;
        high = fmax;
        break;
    case SegySamples::Kind::Unsigned:
        low = float(umin);
        high = float(umax);
        break;
    default:
        return;
    }
    // A pair that no sample widened still holds its empty markers; storing
    // them would give a range that runs backwards.
    if (low > high)
        return;
    m_dMin = low;
    m_dMax = high;
    m_dMinRange = low;
    m_dMaxRange = high;
    if (m_bVerbose)
        std::cerr << "Min Max : " << m_dMin << " : " << m_dMax << std::endl;
}

void SegyFileInfo::rangeLimits(
    long& max, long& min, unsigned long& umax, unsigned long& umin, float& fmin, float& fmax) const
{
    const auto toLong = [](double v) {
        if (!(v > double(LONG_MIN)))
            return LONG_MIN;
        if (!(v < double(LONG_MAX)))
            return LONG_MAX;
        return long(v);
    };
    const auto toUnsigned = [](double v) {
        if (!(v > 0.0))
            return 0UL;
        if (!(v < double(ULONG_MAX)))
            return ULONG_MAX;
        return static_cast<unsigned long>(v);
    };
    max = toLong(m_dMaxRange);
    min = toLong(m_dMinRange);
    umax = toUnsigned(m_dMaxRange);
    umin = toUnsigned(m_dMinRange);
    fmin = float(m_dMinRange);
    fmax = float(m_dMaxRange);
}

void SegyFileInfo::setImagePixel(int x, int y, int index)
{
    if (m_pImage == nullptr || m_pImage->format() != QImage::Format_Indexed8 || x < 0 || y < 0
        || x >= m_pImage->width() || y >= m_pImage->height())
        return;
    m_pImage->scanLine(y)[x] = static_cast<uchar>(index < 0 ? 0 : (index > 255 ? 255 : index));
}

bool SegyFileInfo::makeImage(int width, int height)
{
    delete m_pImage;
    m_pImage = nullptr;
    if (width <= 0 || height <= 0)
        return false;
    auto* image = new (std::nothrow) QImage(width, height, QImage::Format_Indexed8);
    if (image == nullptr || image->isNull()) {
        delete image;
        return false;
    }
    image->fill(0);
    m_pImage = image;
    SetColourRange(m_nSegyColours, m_topColour, m_midColour, m_baseColour);
    return true;
}

void SegyFileInfo::SetSegyPixel(int x, int y, unsigned value)
{
    if (value == 0)
        value = 1;
    const unsigned top = m_nSegyColours > 1 ? unsigned(m_nSegyColours - 1) : 0u;
    setImagePixel(x, y, int(value < top ? value : top));
}

bool SegyFileInfo::ValidImage(const QImage* image)
{
    return image != nullptr && !image->isNull() && image->bits() != nullptr;
}
