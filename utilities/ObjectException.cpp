#include "utilities/ObjectException.h"

namespace nquarex {

ObjectException::~ObjectException() = default;

void ObjectException::serialise(std::ostream& out) const
{
    serialise_as(out, "ObjectException");
}

void ObjectException::serialise_as(std::ostream& out, const char* class_name) const
{
    out << class_name << std::endl;
    out << "{" << std::endl;
    out << "exception: " << message() << std::endl;
    out << "}" << std::endl;
}

std::ostream& operator<<(std::ostream& out, const ObjectException& exception)
{
    exception.serialise(out);
    return out;
}

} // namespace nquarex
