#include "utilities/SystemPaths.h"

#include "utilities/AbstractSystemPathsImpl.h"
#include "utilities/AbstractSystemPathsImplFactory.h"
#include "utilities/FileNaming.h"
#include "utilities/InvalidPath.h"

#include <QFileInfo>
#include <QObject>

namespace nquarex::utilities {

SystemPaths::SystemPaths()
    : SystemPaths(AbstractSystemPathsImplFactory::create())
{
}

SystemPaths::SystemPaths(std::shared_ptr<AbstractSystemPathsImpl> implementation)
    : m_impl(std::move(implementation))
{
    initialize_paths();
}

SystemPaths::~SystemPaths() = default;

std::unique_ptr<SystemPaths>& SystemPaths::get_instance()
{
    static std::unique_ptr<SystemPaths> holder;
    static bool destructorMade = false;
    if (!holder)
        holder.reset(new SystemPaths());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<SystemPaths>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

void SystemPaths::destroy_instance()
{
    get_instance().reset();
}

SystemPaths& SystemPaths::instance()
{
    return *get_instance();
}

const SystemPaths& SystemPaths::const_instance()
{
    return *get_instance();
}

void SystemPaths::initialize_paths()
{
    try {
        m_impl->user_documents_path();
    } catch (const InvalidPath&) {
    }
    try {
        m_impl->user_preferences_path(ReadWrite);
    } catch (const InvalidPath&) {
    }
    try {
        m_impl->temp_data_path();
    } catch (const InvalidPath&) {
    }
    try {
        m_impl->host_specific_path(ReadWrite);
    } catch (const InvalidPath&) {
    }
    try {
        m_impl->installation_root_path();
    } catch (const InvalidPath&) {
    }
}

std::string SystemPaths::user_documents_path() const
{
    try {
        return m_impl->user_documents_path();
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::user_preferences_path(Permission permission) const
{
    try {
        return m_impl->user_preferences_path(permission);
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::temp_data_path() const
{
    try {
        return m_impl->temp_data_path();
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::host_specific_path(Permission permission) const
{
    try {
        return m_impl->host_specific_path(permission);
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::installation_root_path() const
{
    try {
        return m_impl->installation_root_path();
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::bin_path(Permission permission) const
{
    const QString path = url_to_filesystem(installation_root_path() + "bin/");
    if (permission == ReadWrite && !QFileInfo(path).isWritable()) {
        throw InvalidPath(1014,
            QObject::tr("Incorrect permissions on Executable Path - read and write access is required"),
            __FILE__, __LINE__, path.toStdString());
    }
    return filesystem_to_url(path);
}

std::string SystemPaths::help_path() const
{
    try {
        return m_impl->installation_root_path() + "doc/help/";
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::image_icon_path() const
{
    try {
        return m_impl->installation_root_path() + "data/";
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        throw;
    }
}

std::string SystemPaths::third_party_lic_path() const
{
    return installation_root_path() + "doc/licenses/";
}

void SystemPaths::write_to_log(std::ostream& out) const
{
    out << std::endl;
    out << "******************************************" << std::endl;
    out << "**                                      **" << std::endl;
    out << "**             System Paths             **" << std::endl;
    out << "**                                      **" << std::endl;
    out << "******************************************" << std::endl;

    const auto line = [this, &out](const char* label, std::string (SystemPaths::*folder)() const) {
        out << label;
        try {
            out << url_to_filesystem((this->*folder)()).toLocal8Bit().constData();
        } catch (InvalidPath& e) {
            e.caught_here(__FILE__, __LINE__);
            out << "Unavailable. " << e;
        }
        out << std::endl;
    };
    line("User Documents Path = ", &SystemPaths::user_documents_path);
    out << "User Preferences Path = ";
    try {
        out << url_to_filesystem(user_preferences_path(Read)).toLocal8Bit().constData();
    } catch (InvalidPath& e) {
        e.caught_here(__FILE__, __LINE__);
        out << "Unavailable. " << e;
    }
    out << std::endl;
    line("Temp Data Path = ", &SystemPaths::temp_data_path);
    line("installation Root Path = ", &SystemPaths::installation_root_path);
    line("help Path = ", &SystemPaths::help_path);
    out << std::endl;
    out << std::endl;
}

} // namespace nquarex::utilities
