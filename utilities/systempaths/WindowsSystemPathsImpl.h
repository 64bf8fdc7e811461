#pragma once

#include "utilities/AbstractSystemPathsImpl.h"

#include <QString>

namespace nquarex::utilities::systempaths {

// The desktop's folders behind SystemPaths: the user's documents folder, the
// per-user data folder and the temporary folder of the desktop standards
// (through QStandardPaths), the first machine-wide data folder of the
// desktop, and the folder above the running program. The preferences and
// machine-wide folders get a sub-folder named by the product and its version
// ("QuarexViewer1.2.3").
//
// The protected look-ups give the base folders as native paths, empty when
// the system names none; a subclass may put other folders in their place.
class WindowsSystemPathsImpl : public AbstractSystemPathsImpl
{
public:
    WindowsSystemPathsImpl();
    ~WindowsSystemPathsImpl() override;

    std::string user_documents_path() const override;
    std::string user_preferences_path(SystemPaths::Permission permission) const override;
    std::string temp_data_path() const override;
    std::string host_specific_path(SystemPaths::Permission permission) const override;
    std::string installation_root_path() const override;

protected:
    virtual QString documents_folder() const;
    // The base of the per-user preferences.
    virtual QString user_data_folder() const;
    virtual QString temp_folder() const;
    // The base of the machine-wide data.
    virtual QString host_data_folder() const;
    // The running program's file; empty when it cannot be told in full.
    virtual QString program_file() const;
};

} // namespace nquarex::utilities::systempaths
