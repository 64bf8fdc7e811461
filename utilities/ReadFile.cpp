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
    if (is_open())
        return -1;
    SetPathAndFileName(fileName);
    openHeld(mode);
    return 1;
}

int ReadFile::Open(int mode)
{
    if (PathAndFileName().empty())
        return 0;
    if (is_open())
        return -1;
    openHeld(mode);
    return 1;
}

void ReadFile::Close()
{
    if (is_open())
        close();
}

void ReadFile::openHeld(int mode)
{
    open(PathAndFileName(), openMode(mode));
    if (is_open())
        clear();
    else
        setstate(std::ios_base::failbit);
}

} // namespace nquarex::utilities
