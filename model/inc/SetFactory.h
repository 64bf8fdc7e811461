#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "model/inc/Set.h"

#include <memory>
#include <string>

namespace nquarex::model {

// Makes the objects that the model uses as sets, by the set's type name:
// "Section" makes a section and "SegyCube" a seismic cube; every other type
// name falls back to the default product "Set", a plain set whose type name
// the caller sets afterwards. Concrete factories are static objects that
// register while their library loads.
class SetFactory : public rkFactoryRegistry<SetFactory, Set>
{
public:
    static constexpr const char* factory_name = "SetFactory";

    ~SetFactory() override;

    virtual std::shared_ptr<Set> create_instance() = 0;
    // The same as a plain pointer that the caller owns.
    virtual Set* create_unmanaged_instance() = 0;

    // The registry's hooks.
    std::shared_ptr<Set> make_shared_product() { return create_instance(); }
    Set* make_product() { return create_unmanaged_instance(); }

protected:
    // Registers the factory; a key registered already throws std::runtime_error.
    SetFactory(const std::string& key, bool isDefault);
};

// The factory of plain sets, the default product.
class SetDefaultFactory : public SetFactory
{
public:
    SetDefaultFactory();
    std::shared_ptr<Set> create_instance() override;
    Set* create_unmanaged_instance() override;
};

} // namespace nquarex::model
