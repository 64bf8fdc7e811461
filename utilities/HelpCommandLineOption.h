#pragma once

#include "utilities/AbstractCommandLineOptions.h"

namespace nquarex::utilities {

// The help request: "H|help", short option H and long option help, no value.
class HelpCommandLineOption : public AbstractCommandLineOptions
{
public:
    const char* options() const override;
};

} // namespace nquarex::utilities
