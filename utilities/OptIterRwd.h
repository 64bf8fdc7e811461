#pragma once

#include "utilities/OptIter.h"

namespace nquarex::utilities {

// An argument source that can go back to its first argument.
class OptIterRwd : public OptIter
{
public:
    ~OptIterRwd() override;
    virtual void rewind() = 0;
};

} // namespace nquarex::utilities
