#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

namespace rkBase {

// The process-wide record of the running product: organisation and product
// names and version numbers. Each program fills it once at start-up with
// init(); every library reads it afterwards. The instance is created on first
// use, without a lock, on the main thread.
class rkProductInfo : public QObject
{
    Q_OBJECT

public:
    static rkProductInfo& instance();
    static const rkProductInfo& const_instance();

    // Fills every field and names the application after the product and its
    // major version (QuarexViewer and 2016 give "QuarexViewer2016"), so that every
    // default settings store of the process lies under these names.
    void init(const std::string& organisation, const std::string& product, unsigned major, unsigned minor,
        char micro, const std::string& build_date);

    const std::string& organization_name() const { return m_organizationName; }
    const std::string& product_name() const { return m_productName; }
    const std::string& version_number() const { return m_versionNumber; }
    const std::string& build_date() const { return m_buildDate; }
    unsigned major_version() const { return m_majorVersion; }
    unsigned minor_version() const { return m_minorVersion; }
    unsigned micro_version() const { return static_cast<unsigned>(m_microVersion); }

protected:
    rkProductInfo();
    ~rkProductInfo() override;

private:
    // Deletes through the protected destructor; nested, so it has the access.
    struct Deleter
    {
        void operator()(rkProductInfo* info) const { delete info; }
    };
    using Holder = std::unique_ptr<rkProductInfo, Deleter>;

    // The owning holder; creates the instance on its first call.
    static Holder& get_instance();
    // Empties the holder and deletes the instance; a later access makes a fresh one.
    static void destroy_instance();

    static Holder m_instance;

    std::string m_organizationName;
    std::string m_productName;
    std::string m_marketingName;
    std::string m_versionNumber;
    std::string m_buildDate;
    std::string m_buildNumber;
    std::uint32_t m_majorVersion = 0;
    std::uint32_t m_minorVersion = 0;
    char m_microVersion = 0;
};

} // namespace rkBase
