#include "model/inc/SegyCube.h"

#include "model/inc/AttributeName.h"

namespace nquarex::model {

SegyCube::SegyCube() = default;

SegyCube::~SegyCube() = default;

std::string SegyCube::type() const
{
    std::string text;
    if (attributes() && object_attribute(AttributeName::TYPE, text))
        return text;
    return "Segy File";
}

} // namespace nquarex::model
