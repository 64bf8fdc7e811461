#include "housekeeping/AbstractDataInformation.h"

namespace nquarex::housekeeping {

AbstractDataInformation::AbstractDataInformation(const std::string& key)
    : m_key(key)
{
}

AbstractDataInformation::~AbstractDataInformation() = default;

void AbstractDataInformation::info(const QStringList&, int)
{
}

QStringList AbstractDataInformation::info() const
{
    return QStringList();
}

std::uint64_t AbstractDataInformation::attaching_image_to_geoId() const
{
    return 0;
}

std::string AbstractDataInformation::image_name() const
{
    return std::string();
}

std::istream& AbstractDataInformation::serialise(std::istream& in)
{
    return in;
}

std::ostream& AbstractDataInformation::serialise(std::ostream& out) const
{
    return out;
}

std::istream& operator>>(std::istream& in, AbstractDataInformation& information)
{
    return information.serialise(in);
}

std::ostream& operator<<(std::ostream& out, const AbstractDataInformation& information)
{
    return information.serialise(out);
}

} // namespace nquarex::housekeeping
