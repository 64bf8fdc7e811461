#include "utilities/WriteFile.h"

namespace nquarex::utilities {

namespace {

std::ios_base::openmode openMode(int mode)
{
    return static_cast<std::ios_base::openmode>(mode) | std::ios_base::out;
}

} // namespace

WriteFile::WriteFile(const std::string& fileName, int mode, const bool& windows)
    : std::ofstream(fileName, openMode(mode))
    , PathAndFile(fileName, windows)
{
}

WriteFile::WriteFile(const char* fileName, int mode, const bool& windows)
    : WriteFile(std::string(fileName ? fileName : ""), mode, windows)
{
}

WriteFile::WriteFile(const bool& windows)
    : PathAndFile(windows)
{
}

WriteFile::~WriteFile() = default;

int WriteFile::Open(const std::string& fileName, int mode)
{
    return openStream(*this, fileName, openMode(mode));
}

int WriteFile::Open(int mode)
{
    return openStream(*this, openMode(mode));
}

void WriteFile::Close()
{
    if (is_open())
        close();
}

} // namespace nquarex::utilities
