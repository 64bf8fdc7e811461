#include "model/db/Log.h"

namespace nquarex::model {

Log::Log(Model* owner)
    : m_owner(owner)
{
}

Log::~Log() = default;

void Log::setup()
{
    ++m_setups;
}

void Log::shutdown()
{
}

} // namespace nquarex::model
