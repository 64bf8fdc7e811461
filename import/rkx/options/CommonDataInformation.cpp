#include "import/rkx/options/CommonDataInformation.h"

#include <iostream>
#include <stdexcept>

namespace nquarex::import {

CommonDataInformation::CommonDataInformation()
    : CommonDataInformation("COMMON_IMPORT_DATA")
{
}

CommonDataInformation::CommonDataInformation(const std::string& name)
    : AbstractDataInformation(name)
{
}

CommonDataInformation::~CommonDataInformation() = default;

void CommonDataInformation::set_options(const impOptions& options)
{
    m_options = options;
}

void CommonDataInformation::assign(const CommonDataInformation& other)
{
    if (this != &other)
        m_options = other.m_options;
}

std::istream& CommonDataInformation::serialise(std::istream& in)
{
    try {
        m_options.serialise(in);
    } catch (const std::exception&) {
        m_options = impOptions();
        std::cerr << "Import Data Information::serialise() error.  Setting defaults.\n";
    }
    return in;
}

std::ostream& CommonDataInformation::serialise(std::ostream& out) const
{
    return m_options.serialise(out);
}

} // namespace nquarex::import
