#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "model/inc/AttributeContainer.h"

#include <memory>
#include <string>

namespace nquarex::model {

// Makes empty per-part value containers by the system type name of a
// property ("Real", "Integer", "Text", ...). Every container kind has one
// concrete factory, a static object of the model library that registers
// itself under the kind's name while the library loads; none is the default
// product. The kinds without per-part values ("Colormap", "MappedImage",
// "ProjectedImage") have no container.
//
// create(name) throws std::runtime_error for a name that no kind registered;
// create() without a name makes the product with the smallest name.
class AttributeContainerFactory : public rkFactoryRegistry<AttributeContainerFactory, AttributeContainer>
{
public:
    static constexpr const char* factory_name = "AttributeContainerFactory";

    ~AttributeContainerFactory() override;

    // A new empty container of the concrete factory's kind, with an empty name.
    virtual std::shared_ptr<AttributeContainer> create_instance() = 0;
    // The same as a plain pointer that the caller owns.
    virtual AttributeContainer* create_unmanaged_instance() = 0;

    // The registry's hooks.
    std::shared_ptr<AttributeContainer> make_shared_product() { return create_instance(); }
    AttributeContainer* make_product() { return create_unmanaged_instance(); }

protected:
    // Registers the factory under key; a key registered already throws
    // std::runtime_error and leaves the first factory in place.
    AttributeContainerFactory(const std::string& key, bool is_default);
};

} // namespace nquarex::model
