#include "utilities/ReadFile.h"

namespace nquarex::utilities {

namespace {

std::ios_base::openmode openMode(int mode)
{
    return static_cast<std::ios_base::openmode>(mode) | std::ios_base::in;
}

} // namespace

ReadFile::ReadFile(const std::string& fileName, int mode, const bool& windows)
    : std::ifstream(fileName, openMode(mode))
    , PathAndFile(fileName, windows)
{
}

ReadFile::ReadFile(const char* fileName, int mode, const bool& windows)
    : ReadFile(std::string(fileName ? fileName : ""), mode, windows)
{
}

ReadFile::ReadFile(const bool& windows)
    : PathAndFile(windows)
{
}

ReadFile::~ReadFile() = default;

int ReadFile::Open(const std::string& fileName, int mode)
{
    return openStream(*this, fileName, openMode(mode));
}

int ReadFile::Open(int mode)
{
    return openStream(*this, openMode(mode));
}

void ReadFile::Close()
{
    if (is_open())
        close();
}

} // namespace nquarex::utilities
