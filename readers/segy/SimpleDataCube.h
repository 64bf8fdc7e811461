#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <utility>
#include <vector>

class QImage;

// The in-memory copy of an indexed 3D seismic cube: one value per inline (i),
// crossline (j) and sample (k) position, kept either as bytes already mapped
// onto the colour table (the normal form) or as floats. Sample (i, j, k) lies
// at linear index (i × m_nJSize + j) × m_nKSize + k in either store, so a trace
// is m_nKSize consecutive values.
//
// Bytes run from 0 to 254 with the null byte (normally 255) marking positions
// without a trace; floats hold the decoded value clamped to the value range,
// with m_fNullValue for missing positions. The cube owns both stores and is
// not copied. A side file of a byte cube ("Quarex Binary Data File" header,
// then the raw bytes) can be written and read whole or one slice at a time.
class SimpleDataCube
{
public:
    SimpleDataCube();
    virtual ~SimpleDataCube();

    SimpleDataCube(const SimpleDataCube&) = delete;
    SimpleDataCube& operator=(const SimpleDataCube&) = delete;

    // True selects the float store, false the byte store.
    void setUseFloatData(bool useFloats) { m_bByteData = !useFloats; }
    // Replaces the byte store by count bytes filled with fill; an earlier store
    // is released. On allocation failure the cube has no byte store.
    void assignBinnedData(std::size_t count, std::uint8_t fill);
    // Releases the byte store.
    void clearBinnedData();
    // Number of bytes of the byte store (0 without one).
    std::size_t binnedDataSize() const { return m_byteData != nullptr ? m_nByteDataSize : 0; }
    // Number of values of the store in use.
    std::size_t storeSize() const;

    // A down-sampled copy for a 3D texture: min(si, i size) × min(sj, j size) ×
    // min(sk, k size) bytes into out, u fastest, then v, then w. out must hold
    // that many bytes. False, out untouched, when the store in use is empty.
    bool createSampledVolume(std::size_t si, std::size_t sj, std::size_t sk, std::uint8_t* out) const;

    // The side file. Multi-byte values are little-endian.
    bool writeHeader(std::fstream& stream);
    bool readHeader(std::fstream& stream);
    bool writeData(std::fstream& stream, std::uint8_t value);
    bool writeData(std::fstream& stream, std::vector<std::uint8_t> values);
    bool readDataIntoMemory(std::fstream& stream);
    bool readDataFileIntoMemory(std::fstream& stream);
    bool readISliceIntoMemory(std::fstream& stream, int i);
    bool readJSliceIntoMemory(std::fstream& stream, int j);
    bool updateISliceInFile(std::fstream& stream, int i);
    bool updateJSliceInFile(std::fstream& stream, int j);

    // Images cut from the cube: 8-bit indexed, colour table blue (0) through
    // white to red (254) with a transparent last entry; owned by the caller;
    // null when the image cannot be made. Columns are traces, rows samples
    // from the top, except for the k slice, whose rows are inlines.
    QImage* createImageFromISlice(int i) const;
    QImage* createImageFromJSlice(int j) const;
    QImage* createImageFromKSlice(int k) const;
    // One column per (i, j) pair; a pair outside the cube gives a null column.
    QImage* createImageFromIJValues(const std::vector<std::pair<int, int>>& ij) const;
    // m_nISize + m_nJSize columns along the line from (i0, j0) to (i1 + 1, j1 + 1).
    QImage* createImageFromStraightSlice(int i0, int j0, int i1, int j1) const;
    // Oblique slices are not produced: always null.
    QImage* createImageFromObliqueSlice(int i0, int j0, int i1, int j1, double width) const;
    // Appends the walls, top face (k0) and bottom face (k1) of a brick to
    // images (owned by the caller); false when an image cannot be made.
    bool createBrick(int i0, int j0, int i1, int j1, int k0, int k1, std::vector<QImage*>& images) const;
    static bool validImage(const QImage* image);

    double m_headerValues[7];
    int m_nISize = 0;
    int m_nJSize = 0;
    int m_nKSize = 0;
    std::uint8_t m_cHeaderFlag = 0;
    std::uint32_t m_nHeaderWord = 8;
    int m_nHeaderVersion = 2;
    std::uint8_t m_nNullByte = 0;
    float m_fNullValue;
    bool m_bByteData = true;
    float m_fMin = 0.0f;
    float m_fMax = 0.0f;
    float m_fRangeMin = 0.0f;
    float m_fRangeMax = 0.0f;
    std::uint8_t* m_byteData = nullptr;
    // One contiguous block: the cube is sized once before loading and never
    // grows at either end, so a vector holds it with no per-block overhead.
    std::vector<float> m_floatData;

private:
    // The byte of store position index for an image: the stored byte, or the
    // float mapped onto 0..255 (null value: the null byte).
    std::uint8_t pixelAt(std::size_t index) const;
    // Linear index of trace (i, j), or false when it lies outside the cube.
    bool traceStart(long i, long j, std::size_t& start) const;
    bool allocateBytes(std::size_t count, std::uint8_t fill);
    // Bytes left in the stream from its read position; -1 when unknown.
    static long long remainingBytes(std::fstream& stream);

    std::size_t m_nByteDataSize = 0;
};
