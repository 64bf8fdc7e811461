// Times the scan and cube index of a SEG-Y cube: settings from the binary
// header, the scan of the first and last traces, and the index of every
// trace with its survey, value range and percentiles.
// Prints: seconds, then a checksum of the index.

#include "SegyBenchSupport.h"

#include <cstdint>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
        return segybench::usage(argv[0], "file.sgy");
    std::cerr.setstate(std::ios::failbit);
    const double start = segybench::now();
    SegyFileInfo info;
    if (!segybench::describe(info, argv[1]) || !info.IndexCube()) {
        std::fprintf(stderr, "cannot index %s\n", argv[1]);
        return 1;
    }
    const double seconds = segybench::now() - start;
    double checksum = 0.0;
    for (const auto& row : info.m_tracePositions)
        for (std::int64_t offset : row)
            checksum += double(offset);
    checksum += info.m_dMin + info.m_dMax + info.m_dP10 + info.m_dP50 + info.m_dP90;
    std::printf("%.4f %.6e %zu %zu\n", seconds, checksum, info.m_inlines.size(), info.m_xlines.size());
    return 0;
}
