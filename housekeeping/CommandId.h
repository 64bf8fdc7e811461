#pragma once

#include "housekeeping/Identifier.h"

namespace nquarex::housekeeping {

// The identifier of a command for the length of a run, handed out from 1
// upwards by the command manager's createId(); CommandId::null() (0) names
// no command. A default-constructed identifier is the null one.
class CommandId : public Identifier<CommandId>
{
public:
    CommandId() = default;
};

} // namespace nquarex::housekeeping
