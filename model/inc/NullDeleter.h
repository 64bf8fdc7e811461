#pragma once

namespace nquarex::model {

// The deleter of a shared pointer that does not own its object: shapes and
// geos hand themselves to visitors this way without giving up ownership.
struct NullDeleter
{
    template<class T>
    void operator()(T*) const
    {
    }
};

} // namespace nquarex::model
