#pragma once

#include "utilities/ExceptionTemplate.h"

namespace nquarex::housekeeping {

// The application frame's own exception kinds, instances of the system's
// exception template: HousekeepingException for the frame's errors ("Document
// does not exist", "Attempt to get invalid model from document", ...), and
// below it the kind of the command exceptions.
struct HousekeepingTag
{
};
struct HousekeepingExceptionTag
{
};

using HousekeepingException = ExceptionTemplate<Exception, HousekeepingTag>;
using HousekeepingCommandException = ExceptionTemplate<HousekeepingException, HousekeepingExceptionTag>;
// Errors of unknown kind, caught as anything and rethrown as this.
using UnknownException = nquarex::UnknownException;

} // namespace nquarex::housekeeping
