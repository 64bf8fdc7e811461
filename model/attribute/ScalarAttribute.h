#pragma once

#include "model/inc/Attribute.h"

#include <any>
#include <string>

namespace nquarex::model::attribute {

// A value that holds one plain value (a bool, an int, a float, a text). It is
// read and written as one text word and as one any.
class ScalarAttribute : public Attribute
{
public:
    // Sets the value from its text form; a text that does not parse leaves
    // the value as the stream's extraction leaves it.
    virtual void scalar(const std::string& text) = 0;
    virtual std::string scalar() const = 0;
    // Sets the value from an any holding the plain type or a text; other
    // contents are logged as failed checks and change nothing.
    virtual void value(const std::any& value) = 0;
    virtual std::any value() const = 0;

    // Visits through ScalarAttributeVisitor, else nothing.
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;

protected:
    ScalarAttribute() = default;
    ScalarAttribute(const ScalarAttribute&) = default;
    ScalarAttribute& operator=(const ScalarAttribute&) = default;
};

} // namespace nquarex::model::attribute
