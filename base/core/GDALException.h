#pragma once

#include <exception>
#include <iosfwd>
#include <string>

namespace rkx::rkUtils {

// Thrown by the code around GDAL raster access when a GDAL call fails; the
// message is GDAL's own error text or the failing operation's description.
class GDALException : public std::exception
{
public:
    explicit GDALException(const std::string& message = std::string());
    // Kept for throw sites that pass a code, file and line; only the message is used.
    GDALException(int code, const std::string& message, const char* file, int line);
    GDALException(const GDALException&) = default;
    GDALException& operator=(const GDALException&) = default;
    ~GDALException() override;

    const char* what() const noexcept override;
    std::string ExceptionThrown() const { return m_message; }
    // Four lines: "Exception", "{", "exception: " + message, "}".
    virtual void Print(std::ostream& os) const;

private:
    std::string m_message;
};

} // namespace rkx::rkUtils
