#include "platform/impKernel/impReader.h"

#include "platform/impKernel/impVisitor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace {

// Sixteen colours that stay apart on a dark or a light background, packed as
// 0x00BBGGRR.
constexpr int objectColours[] = {
    0x0000FF, // red
    0x00C000, // green
    0xFF0000, // blue
    0x00FFFF, // yellow
    0xFF00FF, // magenta
    0xFFFF00, // cyan
    0x0080FF, // orange
    0x800080, // purple
    0x008080, // olive
    0x808000, // teal
    0x8080FF, // salmon
    0x80FF80, // light green
    0xFF8080, // light blue
    0x004080, // brown
    0x808080, // grey
    0xFFFFFF, // white
};
constexpr int objectColourCount = sizeof(objectColours) / sizeof(objectColours[0]);

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Start of the file name within a path: after the last '/' or '\'.
std::string::size_type fileNameStart(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the '.' that starts the extension of the file name, or npos.
std::string::size_type extensionDot(const std::string& path)
{
    const std::string::size_type start = fileNameStart(path);
    const std::string::size_type dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= start)
        return std::string::npos;
    return dot;
}

} // namespace

impReader::impReader() = default;

impReader::impReader(const impReader& other)
    : m_units(other.m_units)
    , m_baseOptions(other.m_baseOptions)
    , m_progress(other.m_progress)
{
}

impReader& impReader::operator=(const impReader& other)
{
    if (this != &other) {
        m_units = other.m_units;
        m_baseOptions = other.m_baseOptions;
        m_progress = other.m_progress;
    }
    return *this;
}

impReader::~impReader() = default;

void impReader::accept(impVisitor& visitor)
{
    visitor.visit(*this);
}

const char* impReader::className() const
{
    return "impReader";
}

impDataReader* impReader::getDataReaderPtr()
{
    return nullptr;
}

impCompositeReader* impReader::getCompositeReaderPtr()
{
    return nullptr;
}

impFormatReader* impReader::getFormatReaderPtr()
{
    return nullptr;
}

bool impReader::attachFile(const std::string&)
{
    return false;
}

impReader* impReader::getReader(const std::string& name)
{
    return queryFileType(name) ? this : nullptr;
}

bool impReader::read(impGeoBuilder*)
{
    return false;
}

void impReader::print(std::ostream& out, int indent) const
{
    out << std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ') << className() << '\n';
}

int impReader::getColourFromIndex(int i)
{
    const int slot = ((i % objectColourCount) + objectColourCount) % objectColourCount;
    return objectColours[slot];
}

void impReader::setOptions(const impBaseOptions& options)
{
    // Only the base part: the record handed in may be of any derived kind.
    m_baseOptions = options;
}

void impReader::setXUnits(int code)
{
    m_units.setXUnits(code);
}

void impReader::setYUnits(int code)
{
    m_units.setYUnits(code);
}

void impReader::setZUnits(int code)
{
    m_units.setZUnits(code);
}

void impReader::setUnits(int xCode, int yCode, int zCode)
{
    m_units.setUnits(xCode, yCode, zCode, m_units.getZDirection());
}

void impReader::setZPolicy(int policy)
{
    m_units.setZDirection(policy == rkUnits::DEPTH ? rkUnits::DEPTH : rkUnits::ELEVATION);
}

std::int64_t impReader::getFileLength(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path path(name);
    if (name.empty() || !std::filesystem::is_regular_file(path, error))
        return 0;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return 0;
    return static_cast<std::int64_t>(size);
}

bool impReader::queryFileType(const std::string&)
{
    return true;
}

bool impReader::importCancelled(int percent)
{
    if (m_cancelled.load())
        return true;
    if (m_progress && m_progress(std::clamp(percent, 0, 100)))
        m_cancelled.store(true);
    return m_cancelled.load();
}

void impReader::setImportProgress(ProgressFunction progress)
{
    m_progress = std::move(progress);
}

void impReader::cancelImport()
{
    m_cancelled.store(true);
}

bool impReader::isImportCancelled() const
{
    return m_cancelled.load();
}

void impReader::resetImportCancel()
{
    m_cancelled.store(false);
}

std::string impReader::getBasename(const std::string& path)
{
    const std::string::size_type start = fileNameStart(path);
    const std::string::size_type dot = extensionDot(path);
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

std::string impReader::getSuffix(const std::string& path)
{
    const std::string::size_type dot = extensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

double impReader::readDouble(const std::string& text, bool& ok)
{
    ok = false;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(*(last - 1)))
        --last;
    // from_chars takes no '+', but a file may well write one.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
        ++first;
    if (first == last)
        return 0.0;

    double value = 0.0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0.0;
    ok = true;
    return value;
}

double impReader::readDouble(const char* text, bool& ok)
{
    if (text == nullptr) {
        ok = false;
        return 0.0;
    }
    return readDouble(std::string(text), ok);
}
