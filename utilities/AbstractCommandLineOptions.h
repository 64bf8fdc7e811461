#pragma once

namespace nquarex::utilities {

// A command-line option that a library offers: its spec string in the form
// of the option parser (Options), registered in
// AbstractCommandLineOptionsFactory. The descriptors are inert: nothing in
// the system gathers them or parses the program's arguments with them.
class AbstractCommandLineOptions
{
public:
    virtual ~AbstractCommandLineOptions();
    // Its option spec string; the same pointer, alive as long as the library, on every call.
    virtual const char* options() const = 0;

protected:
    AbstractCommandLineOptions() = default;
};

} // namespace nquarex::utilities
