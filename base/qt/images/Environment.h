#pragma once

class QString;

namespace rkBase {

// The process environment.
class Environment
{
public:
    // Sets a variable from "NAME=value". The text goes to the environment as
    // UTF-8; the copy handed to the runtime stays alive for the rest of the
    // process, as putenv requires. Returns false when the runtime refuses it.
    static bool putQEnv(const QString& assignment);
};

} // namespace rkBase
