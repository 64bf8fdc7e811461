#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace nquarex::model::builder {

// Adds facets and per-face attribute values; face keys are used as given.
class AbstractGeoFaceBuilder : public AbstractGeoEdgeBuilder
{
public:
    ~AbstractGeoFaceBuilder() override;

    // A facet over vertices by insertion index.
    virtual void insert_facet(const std::vector<std::uint64_t>& keys) = 0;

    void attach_attribute_to_face(
        std::uint64_t face_key, const std::string& attribute_type, int property, const std::any& value);
    void attach_vector_attribute_to_face(
        std::uint64_t face_key, const std::string& attribute_type, int property, const std::vector<std::any>& values);

protected:
    AbstractGeoFaceBuilder() = default;
    AbstractGeoFaceBuilder(const AbstractGeoFaceBuilder&) = default;
    AbstractGeoFaceBuilder& operator=(const AbstractGeoFaceBuilder&) = default;
};

} // namespace nquarex::model::builder
