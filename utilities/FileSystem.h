#pragma once

#include "utilities/SystemPaths.h"

#include <QString>

#include <string>

// Copying, removing and protecting files and folders, and sweeping the
// temporary folders that earlier runs left behind. Operations on one file or
// folder take its file URL (see FileNaming.h); copy_folder and
// really_remove_directory take native paths.
//
// Failures that stop an operation raise FileCopyException (8007),
// FileRemoveException (8008) or FilePermissionException (8012) with the
// system's message where it gives one; what was done before the failure
// stays. Symbolic links are never followed when removing, sweeping or
// descending into folders: a link is removed as a link. No locks: the
// operations act on the file system directly and may run on any thread.
namespace nquarex::utilities {

// Copies a file, overwriting the destination (made writable first). The
// destination is replaced in one step, so a failed copy leaves it as it was.
void copy(const std::string& sourceUrl, const std::string& destinationUrl);
// Copies a file; with failIfExists an existing destination is an error,
// otherwise it is replaced (a read-only one is not made writable first).
void copy(const std::string& sourceUrl, const std::string& destinationUrl, bool failIfExists);

// Copies a folder tree breadth first, never overwriting: false when a folder
// cannot be made or a file cannot be copied (the files copied before stay).
// A missing source copies nothing and succeeds. Hidden entries are not
// copied, and linked folders are not entered.
bool copy_folder(const QString& sourceFolder, const QString& destinationFolder);

// Removes one file.
void remove(const std::string& fileUrl);
// Removes an empty folder.
void remove_directory(const std::string& folderUrl);
// Recursive: removes everything in the folder and then the folder.
// Otherwise removes only the folder's plain files (not hidden ones) and
// keeps its sub-folders and the folder.
void remove_all(const std::string& folderUrl, bool recursive);
// Removes a folder tree, hidden entries included; reports nothing.
void really_remove_directory(const QString& folder);

// Read makes the file read-only, ReadWrite makes it writable by its owner.
// True when the file has the wanted state; raises 8012 when the state
// cannot be read or set. Any other value is reported on the standard error
// stream and answered true.
bool set_permission(const std::string& url, SystemPaths::Permission permission);

// Whether the temporary folder holds a left-over work folder of the prefix:
// a folder of the current user named prefix + anything, writable and last
// modified at least two midnights ago. An empty prefix names no work
// folders. Raises InvalidPath when the temporary folder is unusable.
bool temporary_directories_exist(const std::string& prefix);
// Removes every such left-over work folder.
void clear_existing_temp_directories(const std::string& prefix);

} // namespace nquarex::utilities
