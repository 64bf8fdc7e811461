// Times loading a whole indexed SEG-Y cube into memory, as floats (the
// default) or as colour-table bytes ("bytes"). The index is built first and
// not timed.
// Prints: seconds, then a checksum of the loaded values.

#include "SegyBenchSupport.h"

#include "readers/segy/SimpleDataCube.h"

#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return segybench::usage(argv[0], "file.sgy [floats|bytes]");
    const bool bytes = argc == 3 && std::strcmp(argv[2], "bytes") == 0;
    std::cerr.setstate(std::ios::failbit);
    SegyFileInfo info;
    if (!segybench::describe(info, argv[1]) || !info.IndexCube()) {
        std::fprintf(stderr, "cannot index %s\n", argv[1]);
        return 1;
    }
    SimpleDataCube cube;
    cube.setUseFloatData(!bytes);
    const double start = segybench::now();
    if (!info.ReadCubeIntoMemory(cube)) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    const double seconds = segybench::now() - start;
    double checksum = 0.0;
    if (bytes) {
        for (std::size_t i = 0; i < cube.binnedDataSize(); ++i)
            checksum += cube.m_byteData[i];
    } else {
        for (float v : cube.m_floatData)
            checksum += v;
    }
    std::printf("%.4f %.6e\n", seconds, checksum);
    return 0;
}
