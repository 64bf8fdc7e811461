#pragma once

#include <cstddef>
#include <fstream>
#include <mutex>
#include <ostream>

namespace nquarex::housekeeping {

class ErrorProtocol;

// Writes one longer block to the log file of the error protocol: the
// constructor takes the protocol's lock and opens its file for appending,
// the caller writes with the usual insertions, and the destructor ends the
// block with a line feed, closes the file and releases the lock. Other
// writers wait meanwhile, so the thread that holds one must not log through
// ErrorProtocol until it is gone (the lock is not recursive).
//
// A size value equal to the largest of its type (std::string::npos, the
// no-position marker) is written as "NULL".
class ErrorProtocolOutput : public std::ofstream
{
public:
    ErrorProtocolOutput();
    ErrorProtocolOutput(const ErrorProtocolOutput&) = delete;
    ErrorProtocolOutput& operator=(const ErrorProtocolOutput&) = delete;
    ~ErrorProtocolOutput() override;

private:
    // Taken before the lock: asking for the protocol while holding its lock
    // would take the protocol's creation lock after it, the reverse of the
    // order in which the protocol's creation takes the two.
    const ErrorProtocol& m_protocol;
    std::unique_lock<std::mutex> m_lock;
};

// "NULL" for the no-position marker, else the number.
ErrorProtocolOutput& operator<<(ErrorProtocolOutput& out, std::size_t value);

// Every other insertion as on any output stream, keeping the chain on
// ErrorProtocolOutput so that a size further along is still recognised.
template<class T>
ErrorProtocolOutput& operator<<(ErrorProtocolOutput& out, const T& value)
{
    static_cast<std::ostream&>(out) << value;
    return out;
}

} // namespace nquarex::housekeeping
