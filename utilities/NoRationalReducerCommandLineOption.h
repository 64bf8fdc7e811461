#pragma once

#include "utilities/AbstractCommandLineOptions.h"

namespace nquarex::utilities {

// Named for switching off the rational mesh reducer: " |no-rr", the long
// option no-rr alone, no value.
class NoRationalReducerCommandLineOption : public AbstractCommandLineOptions
{
public:
    const char* options() const override;
};

} // namespace nquarex::utilities
