#pragma once

#include "utilities/SystemPaths.h"

#include <string>

namespace nquarex::utilities {

// The platform look-ups behind SystemPaths. Each operation locates its
// folder, tests it and returns it as a file URL ending with "/", or raises
// InvalidPath with the folder's number and text.
class AbstractSystemPathsImpl
{
public:
    virtual std::string user_documents_path() const = 0;
    virtual std::string user_preferences_path(SystemPaths::Permission permission) const = 0;
    virtual std::string temp_data_path() const = 0;
    virtual std::string host_specific_path(SystemPaths::Permission permission) const = 0;
    virtual std::string installation_root_path() const = 0;
    virtual ~AbstractSystemPathsImpl();

protected:
    AbstractSystemPathsImpl() = default;
};

} // namespace nquarex::utilities
