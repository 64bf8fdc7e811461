#pragma once

#include "utilities/PathAndFile.h"

#include <fstream>
#include <string>

namespace nquarex::utilities {

// A file stream for writing that remembers its file name.
// Open failures show in the stream's state only; nothing is thrown. Other
// processes may read and write the file while it is open.
class WriteFile : public std::ofstream, public PathAndFile
{
public:
    // Opens the file with the mode (std::ios_base::openmode bits) and the out bit.
    WriteFile(const std::string& fileName, int mode = std::ios_base::out, const bool& windows = true);
    WriteFile(const char* fileName, int mode = std::ios_base::out, const bool& windows = true);
    // Nothing opened; an empty name.
    explicit WriteFile(const bool& windows = true);
    ~WriteFile() override;

    // Takes the name and opens it: -1 when a file is open already (nothing
    // changes), else 1; success or failure shows in the stream's state.
    int Open(const std::string& fileName, int mode = std::ios_base::out);
    // Opens the held name again: 0 without a name, -1 when a file is open.
    int Open(int mode = std::ios_base::out);
    // Closes an open file; a failed close sets the fail bit.
    void Close();

private:
    void openHeld(int mode);
};

} // namespace nquarex::utilities
