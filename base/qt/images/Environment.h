#pragma once

class QString;

namespace rkBase {

// The process environment.
class Environment
{
public:
    // Sets a variable from "NAME=value"; "NAME" alone takes it away. The text
    // goes to the environment as UTF-8, copied. Returns false when the
    // runtime refuses it or the name is empty.
    static bool putQEnv(const QString& assignment);
};

} // namespace rkBase
