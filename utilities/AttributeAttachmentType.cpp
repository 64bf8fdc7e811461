#include "utilities/AttributeAttachmentType.h"

namespace nquarex {

namespace {

const char* const names[] = {"ATTRIBUTE_ATTACHED_TO_VERTEX", "ATTRIBUTE_ATTACHED_TO_EDGE",
    "ATTRIBUTE_ATTACHED_TO_FACE", "ATTRIBUTE_ATTACHED_TO_CELL", "ATTRIBUTE_ATTACHED_TO_OBJECT",
    "ATTRIBUTE_ATTACHED_TO_POINT_INDEX", "ATTRIBUTE_ATTACHED_TO_EDGE_INDEX",
    "ATTRIBUTE_ATTACHED_TO_FACE_INDEX", "ATTRIBUTE_ATTACHED_TO_CELL_INDEX"};

} // namespace

bool AttributeAttachmentType::isValid(int type)
{
    return type >= ATTRIBUTE_ATTACHED_TO_VERTEX && type <= ATTRIBUTE_ATTACHED_TO_CELL_INDEX;
}

std::string AttributeAttachmentType::toString(int type)
{
    return isValid(type) ? names[type] : "UNKNOWN";
}

void AttributeAttachmentType::serialise(std::ostream& out, int /*indent*/) const
{
    out << "AttributeAttachmentType {" << toString() << "}";
}

std::ostream& operator<<(std::ostream& out, const AttributeAttachmentType& type)
{
    type.serialise(out, 10);
    return out;
}

} // namespace nquarex
