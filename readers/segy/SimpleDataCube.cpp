#include "readers/segy/SimpleDataCube.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>

namespace {

const char kMagic[] = "Quarex Binary Data File";
constexpr std::size_t kMagicLength = sizeof(kMagic) - 1;

void putLittle(std::fstream& stream, std::uint64_t value, int bytes)
{
    char b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = char((value >> (8 * i)) & 0xFF);
    stream.write(b, bytes);
}

bool getLittle(std::fstream& stream, std::uint64_t& value, int bytes)
{
    unsigned char b[8];
    if (!stream.read(reinterpret_cast<char*>(b), bytes))
        return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(b[i]) << (8 * i);
    return true;
}

void putDouble(std::fstream& stream, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putLittle(stream, bits, 8);
}

bool getDouble(std::fstream& stream, double& value)
{
    std::uint64_t bits;
    if (!getLittle(stream, bits, 8))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool getInt(std::fstream& stream, int& value)
{
    std::uint64_t v;
    if (!getLittle(stream, v, 4))
        return false;
    value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return true;
}

// Bytes of the side-file header of a version.
long long headerBytes(int version)
{
    return static_cast<long long>(kMagicLength) + 1 + 4 + 4 + 1 + 8 * (version > 1 ? 7 : 6) + 12;
}

} // namespace

SimpleDataCube::SimpleDataCube()
    : m_fNullValue(3.4028235e38f)
{
    std::fill(std::begin(m_headerValues), std::end(m_headerValues), 0.0);
}

SimpleDataCube::~SimpleDataCube()
{
    clearBinnedData();
}

bool SimpleDataCube::allocateBytes(std::size_t count, std::uint8_t fill)
{
    clearBinnedData();
    // Rounded up to whole 8-byte words.
    if (count > std::numeric_limits<std::size_t>::max() - 8)
        return false;
    const std::size_t rounded = (count + 7) / 8 * 8;
    m_byteData = new (std::nothrow) std::uint8_t[rounded > 0 ? rounded : 8];
    if (m_byteData == nullptr)
        return false;
    std::memset(m_byteData, fill, rounded > 0 ? rounded : 8);
    m_nByteDataSize = count;
    return true;
}

void SimpleDataCube::assignBinnedData(std::size_t count, std::uint8_t fill)
{
    allocateBytes(count, fill);
}

void SimpleDataCube::clearBinnedData()
{
    delete[] m_byteData;
    m_byteData = nullptr;
    m_nByteDataSize = 0;
}

std::size_t SimpleDataCube::storeSize() const
{
    return m_bByteData ? binnedDataSize() : m_floatData.size();
}

std::uint8_t SimpleDataCube::pixelAt(std::size_t index) const
{
    if (m_bByteData)
        return index < binnedDataSize() ? m_byteData[index] : m_nNullByte;
    if (index >= m_floatData.size())
        return m_nNullByte;
    const float v = m_floatData[index];
    if (v == m_fNullValue)
        return m_nNullByte;
    const float range = m_fRangeMax - m_fRangeMin;
    if (!(range > 0.0f) || v != v)
        return 0;
    const float clamped = std::min(std::max(v, m_fRangeMin), m_fRangeMax);
    const float scaled = (clamped - m_fRangeMin) * 255.0f / range;
    return static_cast<std::uint8_t>(std::min(std::max(scaled, 0.0f), 255.0f));
}

bool SimpleDataCube::traceStart(long i, long j, std::size_t& start) const
{
    if (i < 0 || j < 0 || i >= m_nISize || j >= m_nJSize || m_nKSize <= 0)
        return false;
    start = (std::size_t(i) * std::size_t(m_nJSize) + std::size_t(j)) * std::size_t(m_nKSize);
    return start < storeSize();
}

bool SimpleDataCube::createSampledVolume(
    std::size_t si, std::size_t sj, std::size_t sk, std::uint8_t* out) const
{
    if (storeSize() == 0 || out == nullptr || m_nISize <= 0 || m_nJSize <= 0 || m_nKSize <= 0)
        return false;
    const std::size_t iSize = std::size_t(m_nISize), jSize = std::size_t(m_nJSize),
                      kSize = std::size_t(m_nKSize);
    const std::size_t ci = std::min(si, iSize), cj = std::min(sj, jSize), ck = std::min(sk, kSize);
    if (ci == 0 || cj == 0 || ck == 0)
        return false;
    const double kStep = double(kSize) / double(ck);
    double k = 0.0;
    for (std::size_t w = 0; w < ck; ++w, k += kStep) {
        const std::size_t kk = std::min(std::size_t(k), kSize - 1);
        for (std::size_t v = 0; v < cj; ++v) {
            const std::size_t j = v * jSize / cj;
            for (std::size_t u = 0; u < ci; ++u) {
                const std::size_t i = u * iSize / ci;
                out[u + ci * (v + cj * w)] = pixelAt((i * jSize + j) * kSize + kk);
            }
        }
    }
    return true;
}

long long SimpleDataCube::remainingBytes(std::fstream& stream)
{
    const std::streampos here = stream.tellg();
    if (here == std::streampos(-1))
        return -1;
    stream.seekg(0, std::ios::end);
    const std::streampos end = stream.tellg();
    stream.seekg(here);
    if (end == std::streampos(-1))
        return -1;
    return static_cast<long long>(end - here);
}

bool SimpleDataCube::writeHeader(std::fstream& stream)
{
    if (m_nKSize <= 0)
        return false;
    stream.write(kMagic, std::streamsize(kMagicLength));
    putLittle(stream, m_cHeaderFlag, 1);
    putLittle(stream, std::uint32_t(m_nHeaderVersion), 4);
    putLittle(stream, m_nHeaderWord, 4);
    putLittle(stream, m_nNullByte, 1);
    putDouble(stream, m_headerValues[0]);
    putDouble(stream, m_headerValues[1]);
    putDouble(stream, m_headerValues[2]);
    // The seventh value is written exactly when the version says the reader
    // expects it, so that a header always reads back in step.
    if (m_nHeaderVersion > 1)
        putDouble(stream, m_headerValues[6]);
    putDouble(stream, m_headerValues[3]);
    putDouble(stream, m_headerValues[4]);
    putDouble(stream, m_headerValues[5]);
    putLittle(stream, std::uint32_t(m_nISize), 4);
    putLittle(stream, std::uint32_t(m_nJSize), 4);
    putLittle(stream, std::uint32_t(m_nKSize), 4);
    return bool(stream);
}

bool SimpleDataCube::readHeader(std::fstream& stream)
{
    char magic[kMagicLength];
    if (!stream.read(magic, std::streamsize(kMagicLength)) || std::memcmp(magic, kMagic, kMagicLength) != 0)
        return false;
    std::uint64_t v;
    if (!getLittle(stream, v, 1))
        return false;
    m_cHeaderFlag = std::uint8_t(v);
    if (m_cHeaderFlag != 0)
        return false;
    if (!getInt(stream, m_nHeaderVersion) || m_nHeaderVersion <= 0)
        return false;
    if (!getLittle(stream, v, 4))
        return false;
    m_nHeaderWord = std::uint32_t(v);
    if (!getLittle(stream, v, 1))
        return false;
    m_nNullByte = std::uint8_t(v);
    bool ok = getDouble(stream, m_headerValues[0]) && getDouble(stream, m_headerValues[1])
        && getDouble(stream, m_headerValues[2]);
    if (ok && m_nHeaderVersion > 1)
        ok = getDouble(stream, m_headerValues[6]);
    ok = ok && getDouble(stream, m_headerValues[3]) && getDouble(stream, m_headerValues[4])
        && getDouble(stream, m_headerValues[5]);
    ok = ok && getInt(stream, m_nISize) && getInt(stream, m_nJSize) && getInt(stream, m_nKSize);
    return ok;
}

bool SimpleDataCube::writeData(std::fstream& stream, std::uint8_t value)
{
    stream.put(char(value));
    return true;
}

bool SimpleDataCube::writeData(std::fstream& stream, std::vector<std::uint8_t> values)
{
    if (m_nISize <= 0 || m_nJSize <= 0 || m_nKSize <= 0
        || values.size() != std::size_t(m_nISize) * std::size_t(m_nJSize) * std::size_t(m_nKSize))
        return false;
    stream.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size()));
    return bool(stream);
}

bool SimpleDataCube::readDataIntoMemory(std::fstream& stream)
{
    if (m_nISize <= 0 || m_nJSize <= 0 || m_nKSize <= 0)
        return false;
    const long long count = (long long)m_nISize * m_nJSize * m_nKSize;
    // The sizes come from the file: a header that promises more samples than
    // the file holds is refused before anything is allocated.
    const long long left = remainingBytes(stream);
    if (left < count || count > (long long)(std::numeric_limits<std::size_t>::max() / 2))
        return false;
    if (!allocateBytes(std::size_t(count), m_nNullByte))
        return false;
    return bool(stream.read(reinterpret_cast<char*>(m_byteData), std::streamsize(count)));
}

bool SimpleDataCube::readDataFileIntoMemory(std::fstream& stream)
{
    return readHeader(stream) && readDataIntoMemory(stream);
}

bool SimpleDataCube::readISliceIntoMemory(std::fstream& stream, int i)
{
    if (!readHeader(stream) || i < 0 || i >= m_nISize || m_nJSize <= 0 || m_nKSize <= 0)
        return false;
    const long long slice = (long long)m_nJSize * m_nKSize;
    const long long skip = slice * i;
    if (remainingBytes(stream) < skip + slice)
        return false;
    if (!allocateBytes(std::size_t(slice), m_nNullByte))
        return false;
    stream.seekg(skip, std::ios::cur);
    return bool(stream.read(reinterpret_cast<char*>(m_byteData), std::streamsize(slice)));
}

bool SimpleDataCube::readJSliceIntoMemory(std::fstream& stream, int j)
{
    if (!readHeader(stream) || j < 0 || j >= m_nJSize || m_nISize <= 0 || m_nKSize <= 0)
        return false;
    const long long all = (long long)m_nISize * m_nJSize * m_nKSize;
    if (remainingBytes(stream) < all)
        return false;
    if (!allocateBytes(std::size_t(m_nISize) * std::size_t(m_nKSize), m_nNullByte))
        return false;
    const std::streampos start = stream.tellg();
    for (int i = 0; i < m_nISize; ++i) {
        stream.seekg(start + std::streamoff(((long long)i * m_nJSize + j) * m_nKSize));
        if (!stream.read(reinterpret_cast<char*>(m_byteData) + std::size_t(i) * std::size_t(m_nKSize),
                std::streamsize(m_nKSize)))
            return false;
    }
    return true;
}

bool SimpleDataCube::updateISliceInFile(std::fstream& stream, int i)
{
    stream.clear();
    stream.seekg(0);
    if (!readHeader(stream) || i < 0 || i >= m_nISize)
        return false;
    const long long slice = (long long)m_nJSize * m_nKSize;
    if (slice <= 0 || binnedDataSize() < std::size_t(slice))
        return false;
    stream.seekp(std::streamoff(headerBytes(m_nHeaderVersion) + slice * i));
    stream.write(reinterpret_cast<const char*>(m_byteData), std::streamsize(slice));
    return bool(stream);
}

bool SimpleDataCube::updateJSliceInFile(std::fstream& stream, int j)
{
    stream.clear();
    stream.seekg(0);
    if (!readHeader(stream) || j < 0 || j >= m_nJSize || m_nKSize <= 0)
        return false;
    if (binnedDataSize() < std::size_t(m_nISize) * std::size_t(m_nKSize))
        return false;
    const long long header = headerBytes(m_nHeaderVersion);
    for (int i = 0; i < m_nISize; ++i) {
        stream.seekp(std::streamoff(header + ((long long)i * m_nJSize + j) * m_nKSize));
        stream.write(reinterpret_cast<const char*>(m_byteData) + std::size_t(i) * std::size_t(m_nKSize),
            std::streamsize(m_nKSize));
    }
    return bool(stream);
}
