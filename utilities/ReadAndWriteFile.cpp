#include "utilities/ReadAndWriteFile.h"

namespace nquarex::utilities {

namespace {

std::ios_base::openmode openMode(int mode)
{
    return static_cast<std::ios_base::openmode>(mode);
}

} // namespace

ReadAndWriteFile::ReadAndWriteFile(const std::string& fileName, int mode, const bool& windows)
    : std::fstream(fileName, openMode(mode))
    , PathAndFile(fileName, windows)
{
}

ReadAndWriteFile::ReadAndWriteFile(const char* fileName, int mode, const bool& windows)
    : ReadAndWriteFile(std::string(fileName ? fileName : ""), mode, windows)
{
}

ReadAndWriteFile::ReadAndWriteFile(const bool& windows)
    : PathAndFile(windows)
{
}

ReadAndWriteFile::~ReadAndWriteFile() = default;

int ReadAndWriteFile::Open(const std::string& fileName, int mode)
{
    if (is_open())
        return -1;
    SetPathAndFileName(fileName);
    openHeld(mode);
    return 1;
}

int ReadAndWriteFile::Open(int mode)
{
    if (PathAndFileName().empty())
        return 0;
    if (is_open())
        return -1;
    openHeld(mode);
    return 1;
}

void ReadAndWriteFile::Close()
{
    if (is_open())
        close();
}

void ReadAndWriteFile::openHeld(int mode)
{
    open(PathAndFileName(), openMode(mode));
    if (is_open())
        clear();
    else
        setstate(std::ios_base::failbit);
}

} // namespace nquarex::utilities
