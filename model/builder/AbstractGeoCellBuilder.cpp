#include "model/builder/AbstractGeoCellBuilder.h"

namespace nquarex::model::builder {

AbstractGeoCellBuilder::~AbstractGeoCellBuilder() = default;

void AbstractGeoCellBuilder::attach_attribute_to_cell(
    std::uint64_t cell_key, const std::string& attribute_type, int property, const std::any& value)
{
    attach_scalar_attribute_to_part(AttributeHandler::CELL_ATTACHMENT, cell_key, attribute_type, property, value);
}

void AbstractGeoCellBuilder::attach_vector_attribute_to_cell(
    std::uint64_t cell_key, const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    attach_vector_attribute_to_part(AttributeHandler::CELL_ATTACHMENT, cell_key, attribute_type, property, values);
}

} // namespace nquarex::model::builder
