#pragma once

// What the SEG-Y benchmark programs share: opening a generated cube as the
// import does, and a wall clock.

#include "readers/segy/SegyFileInfo.h"

#include <QString>

#include <chrono>
#include <cstdio>

namespace segybench {

inline double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Settings from the binary header and the scan with detection, then the
// inline and crossline numbers at bytes 189 and 193 of a 3D file.
inline bool describe(SegyFileInfo& info, const char* path)
{
    info.m_bVerbose = false;
    info.SetFileName(QString::fromLocal8Bit(path));
    info.setupSegyValues();
    info.m_nType = 2;
    info.m_nLineByte = 189;
    info.m_nTraceByte = 193;
    return info.ReadStartEndPositions(false);
}

inline int usage(const char* program, const char* arguments)
{
    std::fprintf(stderr, "usage: %s %s\n", program, arguments);
    return 2;
}

} // namespace segybench
