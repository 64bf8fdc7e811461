#include "model/inc/Point3.h"

#include "base/core/rkUtils.h"
#include "housekeeping/ErrorProtocol.h"

namespace nquarex::model::detail {

void logPoint3IndexFailure(const char* function)
{
    housekeeping::ErrorProtocol::const_instance().log_assert("false", function, __FILE__, __LINE__);
}

double clampedAcos(double x)
{
    return rkUtils::acos(x);
}

} // namespace nquarex::model::detail
