#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SegyFileInfo;

// Writes small SEG-Y files for the tests: an EBCDIC textual header, a binary
// header, and traces whose header values and samples are given by the test.
// Samples are stored in one of the reader's internal formats (0, 1, 2 signed
// 8/16/32-bit, 3 IBM float, 4 IEEE float, 10, 11, 12 unsigned), big-endian
// unless littleEndian is set (IBM floats are always big-endian). The encoders
// here are independent of the reader's decoders.
namespace segytest {

class SegyTestFile
{
public:
    struct Trace
    {
        std::map<int, std::int32_t> ints; // 1-based position -> 32-bit value
        std::map<int, std::int16_t> shorts; // 1-based position -> 16-bit value
        std::map<int, float> floats; // 1-based position -> IEEE single
        std::vector<double> samples;

        Trace& setInt(int position, std::int32_t value);
        Trace& setShort(int position, std::int16_t value);
        Trace& setFloat(int position, float value);
    };

    int format = 4;
    int segyFormatCode = 5;
    bool littleEndian = false;
    int samplesPerTrace = 10;
    int sampleIntervalMicroseconds = 4000;
    int tracesPerEnsemble = 0;
    int measurementSystem = 1;
    unsigned headerSize = 3600;
    unsigned traceHeaderSize = 240;
    std::string textHeader = "C 1 SEG-Y TEST FILE WRITTEN BY THE READER TESTS";
    std::vector<Trace> traces;

    Trace& addTrace();
    QByteArray bytes() const;
    bool write(const QString& path) const;

    // 8-bit samples of the size of one stored sample.
    static int sampleSize(int format);
    static std::uint32_t ibmWord(double value);
    static char toEbcdic(char c);
};

// A regular 3D cube: `inlines` × `crosslines` traces in inline order, a
// sequence number at byte 1, the
// inline number at byte 189 and the crossline number at byte 193 (and at 9 and
// 21, as many files also carry them), CDP at 21, integer coordinates at 73/77
// (x = 1000 + 25 × crossline index, y = 2000 + 25 × inline index, scaler
// 1) and sample k of trace (i, j) = value(i, j, k).
struct CubeSpec
{
    int firstInline = 100;
    int inlineStep = 1;
    int inlines = 3;
    int firstCrossline = 10;
    int crosslineStep = 1;
    int crosslines = 4;
    int samples = 10;
    int format = 4;
    bool littleEndian = false;
    // Traces (inline index, crossline index) left out of the file.
    std::vector<std::pair<int, int>> missing;
};

double cubeValue(int i, int j, int k);
SegyTestFile makeCube(const CubeSpec& spec);

// Describes a written cube file as a 3D file and scans it with detection, as
// the import does before indexing: format, samples, counts, header positions
// and coordinates. False when the scan fails.
bool describeCube(SegyFileInfo& info, const QString& path, const CubeSpec& spec);

} // namespace segytest
