#pragma once

#include "model/builder/AbstractGeoFaceBuilder.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace nquarex::model::builder {

// Adds cells and per-cell attribute values; cell keys are used as given.
class AbstractGeoCellBuilder : public AbstractGeoFaceBuilder
{
public:
    ~AbstractGeoCellBuilder() override;

    // A four-corner cell; its key.
    virtual std::uint64_t insert_cell(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) = 0;

    void attach_attribute_to_cell(
        std::uint64_t cell_key, const std::string& attribute_type, int property, const std::any& value);
    void attach_vector_attribute_to_cell(
        std::uint64_t cell_key, const std::string& attribute_type, int property, const std::vector<std::any>& values);

protected:
    AbstractGeoCellBuilder() = default;
    AbstractGeoCellBuilder(const AbstractGeoCellBuilder&) = default;
    AbstractGeoCellBuilder& operator=(const AbstractGeoCellBuilder&) = default;
};

} // namespace nquarex::model::builder
