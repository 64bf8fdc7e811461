#pragma once

#include <string>

namespace xferlib {

// File-system operations on local 8-bit paths. None of them throws; each
// answers whether it did what was asked.
class DiskOps
{
public:
    // True when a file or folder exists at the path.
    static bool exist(const char* path);
    static bool exist(const std::string& path) { return exist(path.c_str()); }

    // Deletes the file at the path; false when there was none or it stayed.
    static bool remove(const char* path);
    static bool remove(const std::string& path) { return remove(path.c_str()); }

    // True when a file may be written at the path: an existing file that is
    // writable, or a new file in an existing, writable folder.
    static bool canWriteFile(const char* path);
    static bool canWriteFile(const std::string& path) { return canWriteFile(path.c_str()); }

    // Looks for a file named `name` in `folder` and below it, folders in
    // name order, the shallowest match first. Gives the folder that holds it
    // (`filePath` false) or the file's own path (`filePath` true); empty when
    // there is none.
    static std::string find(const std::string& folder, const std::string& name, bool filePath);

    // Copies a file onto a file, or the contents of a folder, with its
    // sub-folders, into a folder (made when missing). Existing files of the
    // same names are replaced. Copying a folder into itself or into one of its
    // own sub-folders is refused.
    static bool copy(const std::string& source, const std::string& target);

    // Deletes a folder with everything in it; false when something stayed.
    static bool deleteDirectory(const std::string& path);
};

} // namespace xferlib
