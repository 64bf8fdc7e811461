#include "utilities/OptIterRwd.h"

namespace nquarex::utilities {

OptIterRwd::~OptIterRwd() = default;

} // namespace nquarex::utilities
