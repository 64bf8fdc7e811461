#include "utilities/PathAndFile.h"

namespace nquarex::utilities {

namespace {

#ifdef _WIN32
constexpr bool platformIsWindows = true;
#else
constexpr bool platformIsWindows = false;
#endif

std::string separatorFor(bool windows)
{
    return windows ? "\\" : "/";
}

} // namespace

PathAndFile::PathAndFile(const std::string& folder, const std::string& file, const bool& windows)
    : m_name(folder + separatorFor(windows) + file)
    , m_windows(platformIsWindows)
{
}

PathAndFile::PathAndFile(const std::string& fullName, const bool& /*windows*/)
    : m_name(fullName)
    , m_windows(platformIsWindows)
{
}

PathAndFile::PathAndFile(const bool& /*windows*/)
    : m_windows(platformIsWindows)
{
}

std::string PathAndFile::separator() const
{
    return separatorFor(m_windows);
}

char PathAndFile::Drive() const
{
    return (!m_name.empty() && m_name.find(':') != std::string::npos) ? m_name.front() : '\0';
}

std::string PathAndFile::Path() const
{
    const auto last = m_name.rfind(separator());
    return last == std::string::npos ? std::string() : m_name.substr(0, last);
}

std::string PathAndFile::FileName() const
{
    const auto last = m_name.rfind(separator());
    return last == std::string::npos ? m_name : m_name.substr(last + 1);
}

std::string PathAndFile::FileExtension() const
{
    const auto dot = m_name.rfind('.');
    return dot == std::string::npos ? m_name : m_name.substr(dot + 1);
}

std::string PathAndFile::FileNameOnly() const
{
    const std::string name = FileName();
    if (FileExtension().empty() || name.empty())
        return name;
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace nquarex::utilities
