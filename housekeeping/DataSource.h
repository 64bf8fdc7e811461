#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace nquarex::housekeeping {

class AbstractDataInformation;

// Where the data of a document or of an import came from: the address (or
// addresses) of the source as file URLs, how the data was read (its data
// information), and the vertical sense and units of its z values. Held in
// shared pointers; documents keep the source they were read from and the
// recent-documents list stores sources as string lists.
class DataSource
{
public:
    enum Sign : std::int32_t
    {
        Elevation = 64,
        Depth = 128
    };

    // The numbers are stored with documents: they keep these values, and 4
    // and 8 stay unnamed.
    enum Units : std::int32_t
    {
        Inches = 0,
        Metres = 1,
        Feet = 2,
        Miles = 3,
        Kilometres = 5,
        Seconds = 6,
        Milliseconds = 7,
        Decimetres = 9
    };

    // url and ds key both become url.
    DataSource(const std::string& url, std::shared_ptr<AbstractDataInformation> information);
    // The ds key becomes the first url; the list must not be empty.
    DataSource(const std::vector<std::string>& urls, std::shared_ptr<AbstractDataInformation> information);
    DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;
    virtual ~DataSource();

    std::shared_ptr<AbstractDataInformation> data_information() const { return m_data_information; }
    // The data information's key; empty (and a logged check) without one.
    const std::string& key() const;
    const std::string& url() const { return m_url; }
    const std::vector<std::string>& urls() const { return m_urls; }
    const std::string& ds_key() const { return m_ds_key; }
    // An empty key leaves the ds key as it is.
    void ds_key(const std::string& key);

    Sign z_sign() const { return m_z_sign; }
    void z_sign(Sign sign) { m_z_sign = sign; }
    // "depth" for Depth, "elevation" for anything else.
    std::string z_sign_string() const;
    // Depth for exactly "depth" (case-sensitive), else Elevation.
    static Sign signFromString(const QString& text);

    Units z_units() const { return m_z_units; }
    void z_units(Units units) { m_z_units = units; }
    void z_units(const QString& text) { m_z_units = unitsFromString(text); }
    // The unit's text ("metres"); an unnamed value reads "metres".
    std::string z_units_string() const;
    // Any accepted spelling in any letter case ("KM", "msec", "Foot");
    // anything else logs the check "units_found" and gives Metres.
    static Units unitsFromString(const QString& text);

    // Whether the z values are times (seconds or milliseconds).
    bool inTime() const;

    // url, data-information key, sign text, units text, then the data
    // information's own fields; empty without a data information.
    QStringList info() const;
    // Reads that form back. A key that the registry does not know keeps the
    // current data information; an empty list changes nothing.
    void info(const QStringList& list);

private:
    friend std::ostream& operator<<(std::ostream& out, const DataSource& source);
    friend std::istream& operator>>(std::istream& in, DataSource& source);

    std::shared_ptr<AbstractDataInformation> m_data_information;
    std::vector<std::string> m_urls;
    std::string m_url;
    std::string m_ds_key;
    Units m_z_units = Metres;
    Sign m_z_sign = Elevation;
};

// Writes nothing without a data information; otherwise the url, the key and
// the data information's own form (sign, units, urls and ds key are not
// written).
std::ostream& operator<<(std::ostream& out, const DataSource& source);
// Reads the address (a plain path becomes a file URL), the key and the data
// information made for it; the registry's error for an unknown key
// propagates.
std::istream& operator>>(std::istream& in, DataSource& source);

} // namespace nquarex::housekeeping
