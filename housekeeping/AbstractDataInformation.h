#pragma once

#include <QStringList>

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace nquarex::housekeeping {

// How the data of a data source was read: an extensible record whose kinds
// the reader and exporter libraries register with the data-information
// factory registry under a key, so that a stored data source can be rebuilt
// from its key. The base holds the key and two flags and reads and writes
// nothing of its own.
class AbstractDataInformation
{
public:
    explicit AbstractDataInformation(const std::string& key);
    AbstractDataInformation(const AbstractDataInformation&) = delete;
    AbstractDataInformation& operator=(const AbstractDataInformation&) = delete;
    virtual ~AbstractDataInformation();

    // Reads the kind's own fields from list, starting at index first.
    virtual void info(const QStringList& list, int first);
    // The kind's own fields as texts, as info(list, first) reads them.
    virtual QStringList info() const;
    // The geo that an imported image is to be attached to; 0 for none.
    virtual std::uint64_t attaching_image_to_geoId() const;
    virtual std::string image_name() const;

    const std::string& key() const { return m_key; }
    bool is_complete() const { return m_is_complete; }
    int ascii_import_mode() const { return m_ascii_import_mode; }
    void set_ascii_import_mode(int mode) { m_ascii_import_mode = mode; }

protected:
    // The kind's own stream form.
    virtual std::istream& serialise(std::istream& in);
    virtual std::ostream& serialise(std::ostream& out) const;

    bool m_is_complete = true;
    std::int32_t m_ascii_import_mode = -1;

private:
    friend std::istream& operator>>(std::istream& in, AbstractDataInformation& information);
    friend std::ostream& operator<<(std::ostream& out, const AbstractDataInformation& information);

    std::string m_key;
};

std::istream& operator>>(std::istream& in, AbstractDataInformation& information);
std::ostream& operator<<(std::ostream& out, const AbstractDataInformation& information);

} // namespace nquarex::housekeeping
