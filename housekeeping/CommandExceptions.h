#pragma once

#include "housekeeping/HousekeepingException.h"

namespace nquarex::housekeeping {

// Thrown by a do step (directly or through its progress report) to cancel
// it: the step is rolled back silently and the run counts as failed.
class CancelCommandException : public HousekeepingCommandException
{
public:
    using HousekeepingCommandException::HousekeepingCommandException;
};

// Thrown by a do step to fail with a message for the user: the message is
// shown in a box titled "Error" and the step is rolled back.
class FailedCommandException : public HousekeepingException
{
public:
    using HousekeepingException::HousekeepingException;
};

} // namespace nquarex::housekeeping
