#pragma once

#include "model/attribute/AttributeTemplateContainer.h"
#include "model/inc/Attribute.h"

#include <QMetaType>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<nquarex::model::Attribute>)

namespace nquarex::model::attribute {

// Registers the meta type of shared value objects, also under the name that
// stored tables and views use for it; safe to call from any thread.
int sharedAttributeMetaType();

// The column of a kind without a plain value (dips, patterns, vertex display
// settings): one shared value object per part key. Storing a value stores a
// clone; a QVariant carries the shared object itself. Clones of the column
// clone every value.
template<class Type>
class DefaultAttributeContainer : public AttributeTemplateContainer<std::shared_ptr<Attribute>, Type, 10>
{
public:
    using Base = AttributeTemplateContainer<std::shared_ptr<Attribute>, Type, 10>;

    explicit DefaultAttributeContainer(const QString& name)
        : Base(name)
    {
        sharedAttributeMetaType();
    }
    DefaultAttributeContainer(const DefaultAttributeContainer&) = default;

    // A value of another kind is logged as a failed check and not stored.
    void attribute(quint64 key, const Attribute& value) override
    {
        const bool ofKind = dynamic_cast<const Type*>(&value) != nullptr;
        NQUAREX_CHECK_TEXT(ofKind, "dynamic_cast<const Type*>(&value)");
        if (ofKind)
            this->base_value(key, std::shared_ptr<Attribute>(value.clone()));
    }
    // The stored object itself; the scratch value for a key without one.
    const Attribute& attribute(quint64 key) const override
    {
        const std::shared_ptr<Attribute>& stored = this->base_value(key);
        return stored ? *stored : static_cast<const Attribute&>(this->m_scratch);
    }

protected:
    // For clone: replaces the shared objects by copies.
    void deepCopy()
    {
        for (auto it = this->m_storage.begin(); it != this->m_storage.end(); ++it) {
            if (it.value())
                it.value() = std::shared_ptr<Attribute>(it.value()->clone());
        }
    }
};

} // namespace nquarex::model::attribute
