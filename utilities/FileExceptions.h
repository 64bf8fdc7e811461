#pragma once

#include "utilities/Exception.h"

namespace nquarex::utilities {

// The failures of the file-system operations: a copy (8007), a removal
// (8008), a temporary directory that could not be made (8011) and file
// permissions that could not be set (8012).
#define NQUAREX_FILE_EXCEPTION(Name)                                                                         \
    class Name : public Exception                                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        using Exception::Exception;                                                                          \
    };

NQUAREX_FILE_EXCEPTION(FileCopyException)
NQUAREX_FILE_EXCEPTION(FilePermissionException)
NQUAREX_FILE_EXCEPTION(FileRemoveException)
NQUAREX_FILE_EXCEPTION(TemporaryDirectoryException)

#undef NQUAREX_FILE_EXCEPTION

} // namespace nquarex::utilities
