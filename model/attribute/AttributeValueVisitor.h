#pragma once

#include "model/attribute/AttributeValueVisitors.h"

#include <any>

namespace nquarex::model::attribute {

// Puts a held value into an attribute value: scalars through their any
// setter, vectors through a list of the one held value, patterns from a
// text, flags as they are. accepted() tells whether the value was reached.
class AttributeValueVisitor : public virtual AttributeVisitor,
                              public ScalarAttributeVisitor,
                              public FlagVisitor,
                              public PatternVisitor,
                              public VectorAttributeVisitor
{
public:
    explicit AttributeValueVisitor(const std::any& value)
        : m_value(value)
    {
    }

    void visit(ScalarAttribute& value) override;
    void visit(VectorAttribute& value) override;
    // A held value other than a text is not accepted.
    void visit(Pattern& value) override;
    void visit(Flag& value) override;

    bool accepted() const { return m_accepted; }

private:
    std::any m_value;
    bool m_accepted = false;
};

} // namespace nquarex::model::attribute
