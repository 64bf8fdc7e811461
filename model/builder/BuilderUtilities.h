#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class Attribute;
namespace attribute {
class VectorAttribute;
}
} // namespace nquarex::model

namespace nquarex::model::builder {

// An attribute object of the named system type ("Real", "Color", ...)
// holding the value when the type can take the held type; a type name that
// is empty or a value the type refuses is logged, and the attribute comes
// back all the same (with its default value).
std::shared_ptr<Attribute> create_attribute(const std::string& attribute_type, const std::any& value);
// A vector attribute ("RealVector2", "RealVector3") with the components;
// null for a type that is no vector type.
std::shared_ptr<attribute::VectorAttribute> create_vector_attribute(
    const std::string& attribute_type, const std::vector<std::any>& values);

} // namespace nquarex::model::builder
