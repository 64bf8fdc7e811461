#include "model/builder/AbstractGeoFaceBuilder.h"

namespace nquarex::model::builder {

AbstractGeoFaceBuilder::~AbstractGeoFaceBuilder() = default;

void AbstractGeoFaceBuilder::attach_attribute_to_face(
    std::uint64_t face_key, const std::string& attribute_type, int property, const std::any& value)
{
    attach_scalar_attribute_to_part(AttributeHandler::FACE_ATTACHMENT, face_key, attribute_type, property, value);
}

void AbstractGeoFaceBuilder::attach_vector_attribute_to_face(
    std::uint64_t face_key, const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    attach_vector_attribute_to_part(AttributeHandler::FACE_ATTACHMENT, face_key, attribute_type, property, values);
}

} // namespace nquarex::model::builder
