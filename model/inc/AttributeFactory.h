#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "model/inc/Attribute.h"

#include <memory>
#include <string>

namespace nquarex::model {

// Makes attribute values by the system type name of a property ("Real",
// "Integer", "Text", ...). Every value kind has one concrete factory, a static
// object of the model library that registers itself under the kind's name
// while the library loads; none is the default product.
//
// create(name) throws std::runtime_error for a name that no kind registered;
// create() without a name makes the product with the smallest name.
class AttributeFactory : public rkFactoryRegistry<AttributeFactory, Attribute>
{
public:
    static constexpr const char* factory_name = "AttributeFactory";

    ~AttributeFactory() override;

    // A new default value of the concrete factory's kind.
    virtual std::shared_ptr<Attribute> create_instance() = 0;
    // The same as a plain pointer that the caller owns.
    virtual Attribute* create_unmanaged_instance() = 0;

    // The registry's hooks.
    std::shared_ptr<Attribute> make_shared_product() { return create_instance(); }
    Attribute* make_product() { return create_unmanaged_instance(); }

protected:
    // Registers the factory under key; a key registered already throws
    // std::runtime_error and leaves the first factory in place.
    AttributeFactory(const std::string& key, bool is_default);
};

} // namespace nquarex::model
