#include "base/qt/rkProductInfo.h"

#include <QCoreApplication>

namespace rkBase {

rkProductInfo::rkProductInfo() = default;

rkProductInfo::~rkProductInfo() = default;

rkProductInfo::Holder rkProductInfo::m_instance;

rkProductInfo::Holder& rkProductInfo::get_instance()
{
    if (!m_instance)
        m_instance.reset(new rkProductInfo());
    return m_instance;
}

void rkProductInfo::destroy_instance()
{
    m_instance.reset();
}

rkProductInfo& rkProductInfo::instance()
{
    return *get_instance();
}

const rkProductInfo& rkProductInfo::const_instance()
{
    return *get_instance();
}

void rkProductInfo::init(const std::string& organisation, const std::string& product, unsigned major,
    unsigned minor, char micro, const std::string& build_date)
{
    m_organizationName = organisation;
    m_productName = product;
    m_majorVersion = major;
    m_minorVersion = minor;
    m_microVersion = micro;
    m_versionNumber = QString::asprintf("%u.%u.%u", major, minor, static_cast<unsigned>(micro)).toStdString();
    m_buildDate = build_date;

    QCoreApplication::setOrganizationName(QString::fromStdString(organisation));
    QCoreApplication::setApplicationName(QString::fromStdString(product) + QString::number(major));
}

} // namespace rkBase
