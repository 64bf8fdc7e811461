#pragma once

namespace nquarex::housekeeping {

// One run of a command's step, made fresh for each run.
class Runnable
{
public:
    virtual ~Runnable() = default;
    // redo is true when a command is done again after an undo.
    virtual void run(bool redo) = 0;
};

} // namespace nquarex::housekeeping
