#pragma once

#include "model/inc/Attribute.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace nquarex::model::attribute {

// A value made of several entries (colour channels, dip and azimuth, image
// settings, vector components); read and written as a list of texts and as a
// list of anys with size() entries.
class VectorAttribute : public Attribute
{
public:
    virtual void vector(const std::vector<std::string>& values) = 0;
    virtual std::vector<std::string> vector() const = 0;
    virtual void value(const std::vector<std::any>& values) = 0;
    virtual std::vector<std::any> value() const = 0;
    // The number of entries of the list forms.
    virtual std::uint64_t size() const = 0;

    // Visits through VectorAttributeVisitor, else nothing.
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

protected:
    VectorAttribute() = default;
    VectorAttribute(const VectorAttribute&) = default;
    VectorAttribute& operator=(const VectorAttribute&) = default;
};

} // namespace nquarex::model::attribute
