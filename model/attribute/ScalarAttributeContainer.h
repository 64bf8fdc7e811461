#pragma once

#include "model/attribute/AttributeTemplateContainer.h"

#include <any>

namespace nquarex::model::attribute {

// The column of a scalar kind: a value object is stored as its plain value,
// and read back through the kind's scratch value.
template<class T, class Type, int code>
class ScalarAttributeContainer : public AttributeTemplateContainer<T, Type, code>
{
public:
    using Base = AttributeTemplateContainer<T, Type, code>;

    explicit ScalarAttributeContainer(const QString& name = QString())
        : Base(name)
    {
    }
    ScalarAttributeContainer(const ScalarAttributeContainer&) = default;

    // A value of another kind is logged as a failed check and not stored.
    void attribute(quint64 key, const Attribute& value) override
    {
        const auto* typed = dynamic_cast<const Type*>(&value);
        NQUAREX_CHECK_TEXT(typed, "dynamic_cast<const Type*>(&value)");
        if (typed)
            this->base_value(key, typed->base());
    }
    // The scratch value, overwritten by the next call; ask attribute_defined
    // first.
    const Attribute& attribute(quint64 key) const override
    {
        this->m_scratch.value(std::any(this->base_value(key)));
        return this->m_scratch;
    }
};

} // namespace nquarex::model::attribute
