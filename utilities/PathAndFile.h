#pragma once

#include <string>

namespace nquarex::utilities {

// One full file name (folder and file) as native path text, taken apart into
// drive, folder, file name, extension and the name without its extension.
// The queries never change the name. The Windows flag chooses the separator:
// a backslash when set, "/" otherwise. The constructors' flag only chooses
// the separator that the folder-and-file constructor puts between the two;
// every constructor then sets the flag for the platform it runs on, so that
// the queries split the platform's own paths.
class PathAndFile
{
public:
    PathAndFile(const std::string& folder, const std::string& file, const bool& windows);
    PathAndFile(const std::string& fullName, const bool& windows);
    explicit PathAndFile(const bool& windows = true);

    std::string PathAndFileName() const { return m_name; }
    // Replaces the name; the flag stays.
    void SetPathAndFileName(const std::string& name) { m_name = name; }
    std::string separator() const;
    bool isWindowsOS() const { return m_windows; }

    // The first character of a name holding a ":" anywhere; the character 0
    // otherwise.
    char Drive() const;
    // Before the last separator; empty without one.
    std::string Path() const;
    // After the last separator; the whole name without one.
    std::string FileName() const;
    // After the last "." of the whole name (folders included); the whole name
    // without one.
    std::string FileExtension() const;
    // The file name without its extension.
    std::string FileNameOnly() const;

private:
    std::string m_name;
    bool m_windows;
};

} // namespace nquarex::utilities
