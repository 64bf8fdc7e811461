#pragma once

#include "base/core/TrkDestructor.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace rkBase {

// The process-wide record of the running product: organisation and product
// names, version numbers and texts, build date and build number. Each program
// fills it once at start-up with init(); every library reads it afterwards.
//
// The instance is created on first use, without a lock: the first access is
// made on the main thread during start-up, before other threads run. It is
// torn down by the destruction manager in phase 5; a later access makes a
// fresh, empty instance. The help slots and marketing_name() belong to the
// user-interface thread.
class rkProductInfo : public QObject
{
    Q_OBJECT

public:
    static rkProductInfo& instance();
    static const rkProductInfo& const_instance();

    // The start-up call of every program: the build's organisation, version
    // numbers and compilation date and time, with the given product name.
    static void init(const std::string& product_name);

    // Fills every field and configures the application: organisation name and
    // domain, application name (product and major version, "QuarexViewer" and
    // 2016 give "QuarexViewer2016") and application version ("2016.2.2/16946"),
    // so that every default settings store of the process lies under them.
    void init(const std::string& organisation, const std::string& product, unsigned major, unsigned minor,
        char micro, const std::string& build_date);

    const std::string& organization_name() const { return m_organizationName; }
    const std::string& product_name() const { return m_productName; }
    const std::string& version_number() const { return m_versionNumber; }
    const std::string& build_date() const { return m_buildDate; }
    const std::string& build_number() const { return m_buildNumber; }
    unsigned major_version() const { return m_majorVersion; }
    unsigned minor_version() const { return m_minorVersion; }
    // The micro version widened with its sign.
    unsigned micro_version() const { return static_cast<unsigned>(static_cast<int>(m_microVersion)); }

    // One process-wide text that each call overwrites with the marketing
    // name; read it right away.
    const std::string& marketing_name() const;

    // True when other, a text "major.minor.micro.build", names a later version
    // than the running one. Any other form is never newer.
    bool other_version_is_newer(const QString& other) const;

    // Starts a program that lies beside the running one, detached, with the
    // given arguments (passed as a list, never through a shell). The name is
    // the bare program name; false when that file is not there, when the name
    // reaches outside the program's folder or when it could not be started.
    bool start(const QString& program, const QStringList& arguments);

    // Writes the framed product block of the log.
    void write_to_log(std::ostream& stream);

signals:
    // Asks the listener to show a help page inside the program.
    void openHelp(const QString& path);
    // Asks the listener to show a help page outside the program (from modal dialogs).
    void openHelpExternal(const QString& path);

public slots:
    void showHelp(const QString& path);
    void onShowHelpExternal(const QString& path);

protected:
    rkProductInfo();
    ~rkProductInfo() override;

private:
    rkProductInfo(const rkProductInfo&) = delete;
    rkProductInfo& operator=(const rkProductInfo&) = delete;

    // Deletes through the protected destructor; nested, so it has the access.
    struct Deleter
    {
        void operator()(rkProductInfo* info) const { delete info; }
    };
    using Holder = std::unique_ptr<rkProductInfo, Deleter>;

    friend class TrkDestructor<rkProductInfo>;

    // The owning holder; creates the instance when it is empty and, on the
    // first call of the process, registers its destructor object.
    static Holder& get_instance();
    // Empties the holder and deletes the instance; nothing when already empty.
    static void destroy_instance();

    static Holder m_holder;
    static bool m_destructorMade;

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
