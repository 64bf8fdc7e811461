#pragma once

#include "utilities/PathAndFile.h"

#include <fstream>
#include <string>

namespace nquarex::utilities {

// A file stream for reading that remembers its file name.
// Open failures show in the stream's state only; nothing is thrown. Other
// processes may read and write the file while it is open.
class ReadFile : public std::ifstream, public PathAndFile
{
public:
    // Opens the file with the mode (std::ios_base::openmode bits) and the in bit.
    ReadFile(const std::string& fileName, int mode = std::ios_base::in, const bool& windows = true);
    ReadFile(const char* fileName, int mode = std::ios_base::in, const bool& windows = true);
    // Nothing opened; an empty name.
    explicit ReadFile(const bool& windows = true);
    ~ReadFile() override;

    // Takes the name and opens it: -1 when a file is open already (nothing
    // changes), else 1; success or failure shows in the stream's state.
    int Open(const std::string& fileName, int mode = std::ios_base::in);
    // Opens the held name again: 0 without a name, -1 when a file is open.
    int Open(int mode = std::ios_base::in);
    // Closes an open file; a failed close sets the fail bit.
    void Close();

private:
    void openHeld(int mode);
};

} // namespace nquarex::utilities
