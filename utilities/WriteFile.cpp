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
    if (is_open())
        return -1;
    SetPathAndFileName(fileName);
    openHeld(mode);
    return 1;
}

int WriteFile::Open(int mode)
{
    if (PathAndFileName().empty())
        return 0;
    if (is_open())
        return -1;
    openHeld(mode);
    return 1;
}

void WriteFile::Close()
{
    if (is_open())
        close();
}

void WriteFile::openHeld(int mode)
{
    open(PathAndFileName(), openMode(mode));
    if (is_open())
        clear();
    else
        setstate(std::ios_base::failbit);
}

} // namespace nquarex::utilities
