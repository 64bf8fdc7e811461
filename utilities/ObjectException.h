#pragma once

#include "utilities/Exception.h"

#include <ostream>
#include <string>

namespace nquarex {

// The branch of the exception family for errors about one object: invalid
// objects, arguments, indices and methods, memory and files. Each kind
// serialises itself under its own class name.
class ObjectException : public Exception
{
public:
    using Exception::Exception;
    ObjectException(const ObjectException& other) = default;
    ObjectException& operator=(const ObjectException& other) = default;
    ~ObjectException() override;

    // Four lines: the class name, "{", "exception: " + message(), "}".
    virtual void serialise(std::ostream& out) const;
    // An extra text that no constructor fills: always empty.
    std::string ExceptionThrown() const { return m_thrown; }

protected:
    void serialise_as(std::ostream& out, const char* class_name) const;

private:
    std::string m_thrown;
};

std::ostream& operator<<(std::ostream& out, const ObjectException& exception);

#define NQUAREX_OBJECT_EXCEPTION(Name)                                                                       \
    class Name : public ObjectException                                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        using ObjectException::ObjectException;                                                              \
        void serialise(std::ostream& out) const override { serialise_as(out, #Name); }                       \
    };

NQUAREX_OBJECT_EXCEPTION(InvalidObjectException)
NQUAREX_OBJECT_EXCEPTION(InvalidArgumentException)
NQUAREX_OBJECT_EXCEPTION(InvalidIndexException)
NQUAREX_OBJECT_EXCEPTION(MemoryException)
NQUAREX_OBJECT_EXCEPTION(InvalidMethodException)
NQUAREX_OBJECT_EXCEPTION(FileException)

#undef NQUAREX_OBJECT_EXCEPTION

} // namespace nquarex
