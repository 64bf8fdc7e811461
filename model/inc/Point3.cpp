#include "model/inc/Point3.h"

#include "base/core/rkUtils.h"
#include "housekeeping/ErrorProtocol.h"

#include <stdexcept>
#include <string>

namespace nquarex::model::detail {

void throwPoint3IndexFailure(const char* function, int index)
{
    housekeeping::ErrorProtocol::const_instance().log_assert("false", function, __FILE__, __LINE__);
    throw std::out_of_range("Point3 has no component " + std::to_string(index));
}

double clampedAcos(double x)
{
    return rkUtils::acos(x);
}

} // namespace nquarex::model::detail
