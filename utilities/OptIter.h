#pragma once

namespace nquarex::utilities {

// A source of arguments for the option parser (Options): an argument vector,
// the tokens of one text or the lines of a stream. Used by one thread at a time.
class OptIter
{
public:
    virtual ~OptIter();
    // The current argument; null at the end.
    virtual const char* curr() = 0;
    // Advances past the current argument.
    virtual void next() = 0;
    // The current argument, then advances past it.
    virtual const char* operator()();
};

} // namespace nquarex::utilities
