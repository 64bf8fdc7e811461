#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

namespace nquarex::utilities {

// A private work folder in the temporary folder, named by a prefix and six
// random characters ("vedra" for the work folders of documents and of the
// application). The folder lives exactly as long as the object: destruction
// removes it with everything in it. Callers share it through a shared pointer.
class TemporaryDirectory
{
public:
    // Raises TemporaryDirectoryException (8011) when no folder could be made.
    explicit TemporaryDirectory(const std::string& prefix);
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    // The folder's path with "/" separators.
    QString path() const;
    // The folder's file URL, ending with "/".
    std::string url() const;

private:
    QTemporaryDir m_directory;
};

} // namespace nquarex::utilities
