// Fuzzing harness of the grid readers (ZMap, CPS-3, Surfer, EarthVision,
// Petrel). The first byte of an input picks the reader and its options, the
// rest is the file. A reader must answer every file with a result or a
// message, never with a crash, a read outside a buffer, undefined behaviour
// or a grid larger than the file can describe.
//
// Build the whole tree instrumented, so that the readers are covered too:
//
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUAREX_FUZZ=ON \
//     -DCMAKE_BUILD_TYPE=RelWithDebInfo \
//     -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
//     -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
//     -DCMAKE_SHARED_LINKER_FLAGS_RELWITHDEBINFO="-Wl,-z,undefs"
//
// (the shared libraries link with --no-undefined, but the sanitizers'
// runtimes come with the executable; the last flag lifts the check).
//   cmake --build build-fuzz --target fuzz_grids
//   build-fuzz/bin/fuzz_grids -max_total_time=300 tests/fuzz/corpus/grids
//
// A corpus of the readers' own fixtures is a good start: copy
// readers/tests/data/{zmap,surfer,earthvision,petrel,gdal-grids} into the
// corpus folder with the reader's number (0 ZMap, 1 CPS-3, 2 Surfer,
// 3 EarthVision, 4 Petrel) as a first byte.

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impCps3Reader.h"
#include "readers/grids/impEarthVisionReader.h"
#include "readers/grids/impPetrelReader.h"
#include "readers/grids/impSurferReader.h"
#include "readers/grids/impZmapReader.h"
#include "readers/impOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A builder that keeps grids as a real one does, so that a grid the reader
// should have refused shows as an allocation that fails the run.
class FuzzBuilder : public impGeoBuilder
{
public:
    int newGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        const int handle = impGeoBuilder::newGrid(x, y, dx, dy, columns, rows);
        if (handle != -1) {
            const std::int64_t nodes = std::int64_t(columns) * rows;
            // A fuzzing input is at most a few kilobytes; the readers refuse
            // grids of more than a million nodes that such a file cannot fill (four
            // times that with the sample ratio of 4 below).
            if (nodes > (std::int64_t(1) << 23))
                std::abort();
            m_nodes = std::size_t(nodes);
        }
        return handle;
    }
    int newSampledGrid(double x, double y, double dx, double dy, int columns, int rows) override
    {
        return newGrid(x, y, dx, dy, columns, rows);
    }
    void addGridValue(int column, int row, double value) override { m_sum += column + row + value; }
    void addGridValue(double x, double y, double value) override { m_sum += x + y + value; }

private:
    std::size_t m_nodes = 0;
    double m_sum = 0.0;
};

std::string scratchFile()
{
    return "/tmp/fuzz_grids_" + std::to_string(::getpid()) + ".dat";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers' diagnostics on the error stream would only slow the
    // runs; libFuzzer reports through the C stream, which stays.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int choice = data[0];
    static const std::string path = scratchFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    impOptions options;
    options.mode = (choice & 0x10) != 0 ? 3 : 0;
    options.sampling = (choice & 0x20) != 0;
    options.sampleRatio = (choice & 0x40) != 0 ? 0.25 : 4.0;

    std::unique_ptr<impDataReader> reader;
    switch ((choice & 0x0f) % 5) {
    case 0:
        reader = std::make_unique<impZmapReader>();
        break;
    case 1:
        reader = std::make_unique<impCps3Reader>();
        break;
    case 2:
        reader = std::make_unique<impSurferReader>();
        break;
    case 3:
        reader = std::make_unique<impEarthVisionReader>();
        break;
    default:
        reader = std::make_unique<impPetrelReader>();
        break;
    }
    reader->setOptions(options);
    reader->attachFile(path);
    FuzzBuilder builder;
    reader->readWithCancel(&builder, nullptr);
    return 0;
}
