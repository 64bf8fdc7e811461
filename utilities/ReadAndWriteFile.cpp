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
    return openStream(*this, fileName, openMode(mode));
}

int ReadAndWriteFile::Open(int mode)
{
    return openStream(*this, openMode(mode));
}

void ReadAndWriteFile::Close()
{
    if (is_open())
        close();
}

} // namespace nquarex::utilities
