#include "utilities/OptIter.h"

namespace nquarex::utilities {

OptIter::~OptIter() = default;

const char* OptIter::operator()()
{
    const char* argument = curr();
    next();
    return argument;
}

} // namespace nquarex::utilities
