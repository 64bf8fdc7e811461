#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace nquarex {

// Where an attribute is attached: to the object, to vertices, edges, faces
// or cells, or to their indices.
class AttributeAttachmentType
{
public:
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_VERTEX = 0;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_EDGE = 1;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_FACE = 2;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_CELL = 3;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_OBJECT = 4;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_POINT_INDEX = 5;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_EDGE_INDEX = 6;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_FACE_INDEX = 7;
    static constexpr std::int32_t ATTRIBUTE_ATTACHED_TO_CELL_INDEX = 8;

    // Attached to the object.
    AttributeAttachmentType() = default;
    // Any value is kept; isValid() tells whether it is one of the constants.
    AttributeAttachmentType(int type)
        : m_type(type)
    {
    }

    bool operator==(const AttributeAttachmentType& other) const { return m_type == other.m_type; }
    bool operator!=(const AttributeAttachmentType& other) const { return m_type != other.m_type; }

    int getAttributeAttachmentType() const { return m_type; }
    void setAttributeAttachmentType(int type) { m_type = type; }

    bool isValid() const { return isValid(m_type); }
    static bool isValid(int type);
    // The constant's name; "UNKNOWN" for any other value.
    std::string toString() const { return toString(m_type); }
    static std::string toString(int type);

    // "AttributeAttachmentType {", the name and "}", without a line end; the
    // second argument has no effect.
    void serialise(std::ostream& out, int indent) const;

private:
    std::int32_t m_type = ATTRIBUTE_ATTACHED_TO_OBJECT;
};

std::ostream& operator<<(std::ostream& out, const AttributeAttachmentType& type);

} // namespace nquarex
