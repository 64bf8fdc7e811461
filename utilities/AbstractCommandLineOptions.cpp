#include "utilities/AbstractCommandLineOptions.h"

namespace nquarex::utilities {

AbstractCommandLineOptions::~AbstractCommandLineOptions() = default;

} // namespace nquarex::utilities
