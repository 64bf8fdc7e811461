#include "model/inc/SegyCube.h"

#include "model/inc/AttributeName.h"

namespace nquarex::model {

const std::string SegyCube::m_zgy_externalType = "ZGYInternal";
const std::string SegyCube::m_zgy_internalType = "ZGY";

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
