#include "readers/tests/SegyTestFile.h"

#include "readers/segy/SegyFileInfo.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace segytest {

namespace {

void put16(QByteArray& out, int at, std::uint16_t v, bool little)
{
    unsigned char* p = reinterpret_cast<unsigned char*>(out.data()) + at;
    if (little) {
        p[0] = v & 0xFF;
        p[1] = v >> 8;
    } else {
        p[0] = v >> 8;
        p[1] = v & 0xFF;
    }
}

void put32(QByteArray& out, int at, std::uint32_t v, bool little)
{
    unsigned char* p = reinterpret_cast<unsigned char*>(out.data()) + at;
    for (int i = 0; i < 4; ++i)
        p[i] = (v >> (little ? 8 * i : 8 * (3 - i))) & 0xFF;
}

std::uint32_t floatBits(float f)
{
    std::uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

} // namespace

SegyTestFile::Trace& SegyTestFile::Trace::setInt(int position, std::int32_t value)
{
    ints[position] = value;
    return *this;
}

SegyTestFile::Trace& SegyTestFile::Trace::setShort(int position, std::int16_t value)
{
    shorts[position] = value;
    return *this;
}

SegyTestFile::Trace& SegyTestFile::Trace::setFloat(int position, float value)
{
    floats[position] = value;
    return *this;
}

SegyTestFile::Trace& SegyTestFile::addTrace()
{
    traces.emplace_back();
    traces.back().samples.assign(std::size_t(samplesPerTrace), 0.0);
    return traces.back();
}

int SegyTestFile::sampleSize(int format)
{
    switch (format) {
    case 0:
    case 10:
        return 1;
    case 1:
    case 11:
        return 2;
    default:
        return 4;
    }
}

std::uint32_t SegyTestFile::ibmWord(double value)
{
    if (value == 0.0)
        return 0;
    const std::uint32_t sign = value < 0 ? 0x80000000u : 0;
    // value = fraction × 16^(exponent − 64) with fraction in [1/16, 1).
    int binaryExponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &binaryExponent); // [0.5, 1) × 2^e
    int hexExponent = (binaryExponent + 3) / 4;
    if (binaryExponent <= 0)
        hexExponent = -((-binaryExponent) / 4);
    const double fraction = mantissa * std::ldexp(1.0, binaryExponent - 4 * hexExponent);
    const auto bits = static_cast<std::uint32_t>(std::llround(fraction * 16777216.0)) & 0x00FFFFFFu;
    return sign | (std::uint32_t(hexExponent + 64) << 24) | bits;
}

char SegyTestFile::toEbcdic(char c)
{
    if (c >= 'A' && c <= 'I')
        return char(0xC1 + (c - 'A'));
    if (c >= 'J' && c <= 'R')
        return char(0xD1 + (c - 'J'));
    if (c >= 'S' && c <= 'Z')
        return char(0xE2 + (c - 'S'));
    if (c >= 'a' && c <= 'i')
        return char(0x81 + (c - 'a'));
    if (c >= 'j' && c <= 'r')
        return char(0x91 + (c - 'j'));
    if (c >= 's' && c <= 'z')
        return char(0xA2 + (c - 's'));
    if (c >= '0' && c <= '9')
        return char(0xF0 + (c - '0'));
    switch (c) {
    case '-':
        return char(0x60);
    case '.':
        return char(0x4B);
    case ',':
        return char(0x6B);
    default:
        return char(0x40); // space
    }
}

QByteArray SegyTestFile::bytes() const
{
    const int size = sampleSize(format);
    const int traceBytes = int(traceHeaderSize) + samplesPerTrace * size;
    QByteArray out(int(headerSize) + int(traces.size()) * traceBytes, '\0');

    // Textual header: 40 lines of 80 characters in EBCDIC, blank filled.
    if (headerSize >= 3200) {
        for (int i = 0; i < 3200; ++i)
            out[i] = toEbcdic(i < int(textHeader.size()) ? textHeader[std::size_t(i)] : ' ');
    }
    if (headerSize >= 400) {
        const int b = int(headerSize) - 400;
        put16(out, b + 12, std::uint16_t(tracesPerEnsemble), littleEndian);
        put16(out, b + 16, std::uint16_t(sampleIntervalMicroseconds), littleEndian);
        put16(out, b + 20, std::uint16_t(samplesPerTrace), littleEndian);
        put16(out, b + 24, std::uint16_t(segyFormatCode), littleEndian);
        put16(out, b + 54, std::uint16_t(measurementSystem), littleEndian);
        put16(out, b + 60, std::uint16_t(traces.size()), littleEndian);
    }

    int at = int(headerSize);
    for (const Trace& t : traces) {
        for (const auto& [pos, v] : t.ints)
            put32(out, at + pos - 1, std::uint32_t(v), littleEndian);
        for (const auto& [pos, v] : t.shorts)
            put16(out, at + pos - 1, std::uint16_t(v), littleEndian);
        for (const auto& [pos, v] : t.floats)
            put32(out, at + pos - 1, floatBits(v), littleEndian);
        int s = at + int(traceHeaderSize);
        for (int k = 0; k < samplesPerTrace; ++k, s += size) {
            const double v = k < int(t.samples.size()) ? t.samples[std::size_t(k)] : 0.0;
            switch (format) {
            case 0:
                out[s] = char(static_cast<signed char>(v));
                break;
            case 10:
                out[s] = char(static_cast<unsigned char>(v));
                break;
            case 1:
                put16(out, s, std::uint16_t(static_cast<std::int16_t>(v)), littleEndian);
                break;
            case 11:
                put16(out, s, static_cast<std::uint16_t>(v), littleEndian);
                break;
            case 2:
                put32(out, s, std::uint32_t(static_cast<std::int32_t>(v)), littleEndian);
                break;
            case 12:
                put32(out, s, static_cast<std::uint32_t>(v), littleEndian);
                break;
            case 3:
                put32(out, s, ibmWord(v), littleEndian);
                break;
            default:
                put32(out, s, floatBits(float(v)), littleEndian);
                break;
            }
        }
        at += traceBytes;
    }
    return out;
}

bool SegyTestFile::write(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = bytes();
    return file.write(data) == data.size();
}

double cubeValue(int i, int j, int k)
{
    return 100.0 * i + 10.0 * j + k;
}

SegyTestFile makeCube(const CubeSpec& spec)
{
    SegyTestFile file;
    file.format = spec.format;
    file.segyFormatCode = spec.format == 3 ? 1
        : spec.format == 2                 ? 2
        : spec.format == 1                 ? 3
        : spec.format == 0                 ? 8
                                           : 5;
    file.littleEndian = spec.littleEndian;
    file.samplesPerTrace = spec.samples;
    int sequence = 1;
    for (int i = 0; i < spec.inlines; ++i) {
        for (int j = 0; j < spec.crosslines; ++j) {
            if (std::find(spec.missing.begin(), spec.missing.end(), std::make_pair(i, j))
                != spec.missing.end())
                continue;
            const int il = spec.firstInline + i * spec.inlineStep;
            const int xl = spec.firstCrossline + j * spec.crosslineStep;
            SegyTestFile::Trace& t = file.addTrace();
            t.setInt(1, sequence).setInt(9, il).setInt(21, xl).setInt(189, il).setInt(193, xl);
            t.setShort(71, 1).setInt(73, 1000 + 25 * j).setInt(77, 2000 + 25 * i);
            t.setShort(115, std::int16_t(spec.samples));
            for (int k = 0; k < spec.samples; ++k)
                t.samples[std::size_t(k)] = cubeValue(i, j, k);
            ++sequence;
        }
    }
    return file;
}

bool describeCube(SegyFileInfo& info, const QString& path, const CubeSpec& spec)
{
    info.SetFileName(path);
    info.SetOriginalFormat(spec.format);
    info.SetCurrentFormat(spec.format);
    info.m_bReverseHeader = info.m_bReverseData = spec.littleEndian;
    info.m_nType = 2;
    info.m_nSamplesPerTrace = spec.samples;
    info.m_bVerbose = false;
    return info.ReadTraceInfo(0);
}

} // namespace segytest
