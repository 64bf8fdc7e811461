#pragma once

#include <cstdint>
#include <mutex>

namespace nquarex::utilities {

// The source of process-unique 64-bit identifiers behind the command,
// document, view and geo identifiers: the classes that issue identifiers
// derive from it. The first identifier is 1, so 0 stays free as the null
// identifier. Safe to call from any thread.
class IdCreator
{
public:
    IdCreator() = default;
    IdCreator(const IdCreator&) = delete;
    IdCreator& operator=(const IdCreator&) = delete;
    ~IdCreator() = default;

protected:
    // Distinct on every call, increasing in the order the calls take the lock.
    std::uint64_t createNextId();

private:
    std::uint64_t m_lastId = 0;
    std::mutex m_mutex;
};

} // namespace nquarex::utilities
