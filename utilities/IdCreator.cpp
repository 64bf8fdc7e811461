#include "utilities/IdCreator.h"

namespace nquarex::utilities {

std::uint64_t IdCreator::createNextId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ++m_lastId;
}

} // namespace nquarex::utilities
