#include "model/utilities/StrainHandlerStepId.h"

#include <atomic>

namespace nquarex::model::mdl_utilities {

StrainHandlerStepId StrainHandlerStepId::create()
{
    static std::atomic<std::uint64_t> s_lastId {0};
    return StrainHandlerStepId(++s_lastId);
}

std::ostream& operator<<(std::ostream& out, const StrainHandlerStepId& id)
{
    return out << id.getId();
}

} // namespace nquarex::model::mdl_utilities
