#include "platform/impKernel/impDataReader.h"

#include <algorithm>
#include <ostream>

impDataReader::impDataReader() = default;

impDataReader::impDataReader(const impDataReader& other) = default;

impDataReader& impDataReader::operator=(const impDataReader& other) = default;

impDataReader::~impDataReader() = default;

const char* impDataReader::className() const
{
    return "impDataReader";
}

impDataReader* impDataReader::getDataReaderPtr()
{
    return this;
}

bool impDataReader::attachFile(const std::string& name)
{
    if (!queryFileType(name))
        return false;
    m_fileName = name;
    return true;
}

bool impDataReader::read(impGeoBuilder* builder)
{
    return readWithCancel(builder, nullptr);
}

void impDataReader::print(std::ostream& out, int indent) const
{
    out << std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ') << className() << ' ' << m_fileName
        << '\n';
}

bool impDataReader::readWithCancel(impGeoBuilder*, CancelHook*)
{
    return false;
}
