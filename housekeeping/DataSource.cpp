#include "housekeeping/DataSource.h"

#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/FileNaming.h"

#include <array>
#include <stdexcept>

namespace nquarex::housekeeping {

namespace {

struct UnitNames
{
    DataSource::Units units;
    const char* text;
    std::array<const char*, 5> accepted;
};

const std::array<UnitNames, 8> UNIT_NAMES {{
    {DataSource::Inches, "inches", {"INCHES", "INCH", "IN"}},
    {DataSource::Metres, "metres", {"METRES", "METRE", "M"}},
    {DataSource::Feet, "feet", {"FEET", "FOOT", "FT"}},
    {DataSource::Miles, "miles", {"MILES", "MILE", "ML"}},
    {DataSource::Kilometres, "kilometres", {"KILOMETRES", "KILOMETRE", "KILO", "KM", "KMS"}},
    {DataSource::Seconds, "seconds", {"SECONDS", "SECOND", "SEC"}},
    {DataSource::Milliseconds, "milliseconds", {"MILLISECONDS", "MILLISECOND", "MSEC"}},
    {DataSource::Decimetres, "decimetres", {"DECIMETRES", "DECIMETRE", "DM"}},
}};

} // namespace

DataSource::DataSource(const std::string& url, std::shared_ptr<AbstractDataInformation> information)
    : m_data_information(std::move(information))
    , m_url(url)
    , m_ds_key(url)
{
}

DataSource::DataSource(
    const std::vector<std::string>& urls, std::shared_ptr<AbstractDataInformation> information)
    : m_data_information(std::move(information))
    , m_urls(urls)
{
    NQUAREX_CHECK(!urls.empty());
    if (!urls.empty())
        m_ds_key = urls.front();
}

DataSource::DataSource() = default;

DataSource::~DataSource() = default;

const std::string& DataSource::key() const
{
    static const std::string none;
    NQUAREX_CHECK(m_data_information);
    return m_data_information ? m_data_information->key() : none;
}

void DataSource::ds_key(const std::string& key)
{
    if (!key.empty())
        m_ds_key = key;
}

std::string DataSource::z_sign_string() const
{
    return m_z_sign == Depth ? "depth" : "elevation";
}

DataSource::Sign DataSource::signFromString(const QString& text)
{
    return text == QLatin1String("depth") ? Depth : Elevation;
}

std::string DataSource::z_units_string() const
{
    for (const UnitNames& names : UNIT_NAMES) {
        if (names.units == m_z_units)
            return names.text;
    }
    return "metres";
}

DataSource::Units DataSource::unitsFromString(const QString& text)
{
    const QString upper = text.toUpper();
    for (const UnitNames& names : UNIT_NAMES) {
        for (const char* accepted : names.accepted) {
            if (accepted && upper == QLatin1String(accepted))
                return names.units;
        }
    }
    const bool units_found = false;
    NQUAREX_CHECK(units_found);
    return Metres;
}

bool DataSource::inTime() const
{
    return m_z_units == Seconds || m_z_units == Milliseconds;
}

QStringList DataSource::info() const
{
    if (!m_data_information)
        return QStringList();
    QStringList list;
    list << QString::fromStdString(m_url) << QString::fromStdString(m_data_information->key())
         << QString::fromStdString(z_sign_string()) << QString::fromStdString(z_units_string());
    list << m_data_information->info();
    return list;
}

void DataSource::info(const QStringList& list)
{
    if (list.isEmpty())
        return;
    m_url = list.at(0).toStdString();
    if (list.size() > 1) {
        try {
            std::shared_ptr<AbstractDataInformation> information
                = AbstractDataInformationFactory::create(list.at(1).toStdString());
            if (information) {
                m_data_information = information;
                m_data_information->info(list, 4);
            }
        } catch (const std::exception&) {
            // No such kind and no default: the current data information stays.
        }
    }
    if (list.size() > 2)
        m_z_sign = signFromString(list.at(2));
    if (list.size() > 3)
        m_z_units = unitsFromString(list.at(3));
}

std::ostream& operator<<(std::ostream& out, const DataSource& source)
{
    if (!source.m_data_information)
        return out;
    out << source.m_url << '\n' << source.m_data_information->key() << '\n';
    return out << *source.m_data_information;
}

std::istream& operator>>(std::istream& in, DataSource& source)
{
    std::string address;
    std::getline(in, address);
    if (address.rfind("file://", 0) != 0)
        address = utilities::filesystem_to_url(address);
    source.m_url = address;
    std::string key;
    std::getline(in, key);
    source.m_data_information = AbstractDataInformationFactory::create(key);
    return in >> *source.m_data_information;
}

} // namespace nquarex::housekeeping
