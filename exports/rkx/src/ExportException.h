#pragma once

#include "utilities/ExceptionTemplate.h"

namespace nquarex::exports::rkx {

struct ExportTag
{
};

// Raised by the XML model writer; number 7014 for a failed write.
using ExportException = nquarex::ExceptionTemplate<nquarex::Exception, ExportTag>;

} // namespace nquarex::exports::rkx
