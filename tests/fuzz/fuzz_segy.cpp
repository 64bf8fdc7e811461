// Fuzzing harness of the SEG-Y access: the input is taken as a whole SEG-Y
// file and run through what the import does with a file of its own kind:
// settings from the binary header, the header texts, the scan, the cube
// index, the cube in memory, time slices, sections and the position line.
// Any input must end in a result or a refusal, never in a crash, a hang or
// a read outside the file.

#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SimpleDataCube.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <unistd.h>

namespace {

QString inputPath()
{
    static const QString path = QStringLiteral("/tmp/fuzz_segy_%1.sgy").arg(::getpid());
    return path;
}

void exercise(const QString& path, int type)
{
    SegyFileInfo info;
    info.m_bVerbose = false;
    info.SetFileName(path);
    info.setupSegyValues();
    QString text;
    info.GetTextualHeader(text);
    info.GetBinaryHeader(text);
    info.Read();
    if (info.m_nTotalTraces <= 0)
        return;
    info.GetFirstTraceHeader(text);
    info.GetLastTraceHeader(text);
    info.m_nType = type;
    if (type == 2) {
        info.m_nLineByte = 189;
        info.m_nTraceByte = 193;
    }
    if (!info.ReadStartEndPositions(type != 2))
        return;
    if (type != 2) {
        info.GetPositionLine(text, 64);
        info.CreateImageFromSegy();
        return;
    }
    if (!info.IndexCube())
        return;
    SimpleDataCube bytes;
    info.ReadCubeIntoMemory(bytes);
    SimpleDataCube floats;
    floats.setUseFloatData(true);
    info.ReadCubeIntoMemory(floats);
    info.CreateImageFromTimeSlice(0);
    info.CreateImageFromLineNumber2013(0, false);
    info.CreateImageFromLineNumber2013(0, true);
    info.CreateClippedSegyImage(info.m_dMin, info.m_dMax);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostic lines are not what is being tested.
    std::cerr.setstate(std::ios::failbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The largest cube a small input may describe is bounded by the reader;
    // inputs beyond a few hundred kilobytes add nothing.
    if (size > (1u << 19))
        return 0;
    QFile file(inputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    for (int type : {0, 2})
        exercise(inputPath(), type);
    return 0;
}
