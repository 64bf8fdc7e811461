#pragma once

#include "base/core/TrkDestructor.h"

#include <memory>
#include <ostream>
#include <string>

namespace nquarex::utilities {

class AbstractSystemPathsImpl;

// The folders of the user, the machine and the installation: the user's
// documents, the per-user preferences of this product version, the
// temporary folder, the machine-wide data of this product version, and the
// installation root with its programs, data, help and licence folders. Every
// path is a file URL (see FileNaming.h) of a folder, ending with "/".
//
// Nothing is cached: every call asks the system again and tests the folder's
// existence, kind and access, raising InvalidPath (numbers 1001 to 1020) when
// it is unusable. The first use creates the preferences folder and, where
// the user may, the machine-wide folder; it never fails on an unusable one.
//
// The platform look-ups sit behind AbstractSystemPathsImpl, created through
// AbstractSystemPathsImplFactory. A singleton torn down in destruction phase
// 5; after its creation on the main thread the calls may come from any thread.
class SystemPaths
{
public:
    enum Permission
    {
        Read = 0, // the folder must exist and be readable
        ReadWrite = 1 // it must also be writable; the machine-wide folder is created
    };

    static SystemPaths& instance();
    static const SystemPaths& const_instance();

    std::string user_documents_path() const;
    // Creates the product-version folder when it is missing.
    std::string user_preferences_path(Permission permission) const;
    std::string temp_data_path() const;
    // Creates the product-version folder only with ReadWrite.
    std::string host_specific_path(Permission permission) const;
    // The folder above the program's folder.
    std::string installation_root_path() const;

    // The installation root's "bin/"; with ReadWrite it must be writable.
    std::string bin_path(Permission permission) const;
    // The installation root's "doc/help/", "data/" and "doc/licenses/"; not
    // tested on disk.
    std::string help_path() const;
    std::string image_icon_path() const;
    std::string third_party_lic_path() const;

    // The banner and the documents, preferences, temporary, installation and
    // help folders as file-system paths; an unusable folder is reported as
    // "Unavailable. " with its error, never raised.
    void write_to_log(std::ostream& out) const;

protected:
    SystemPaths();
    // With a given implementation, for other platforms and for tests.
    explicit SystemPaths(std::shared_ptr<AbstractSystemPathsImpl> implementation);
    virtual ~SystemPaths();

private:
    SystemPaths(const SystemPaths&) = delete;
    SystemPaths& operator=(const SystemPaths&) = delete;

    friend class rkBase::TrkDestructor<SystemPaths>;
    friend struct std::default_delete<SystemPaths>;

    // Asks for every folder once, so that the product-version folders are
    // made; unusable folders are ignored here.
    void initialize_paths();

    static std::unique_ptr<SystemPaths>& get_instance();
    static void destroy_instance();

    std::shared_ptr<AbstractSystemPathsImpl> m_impl;
};

} // namespace nquarex::utilities
