#pragma once

#include <memory>
#include <string>

namespace nquarex::housekeeping::gui {

// A concrete factory of one of the frame's user-interface registries that
// makes default-constructed ConcreteProducts. Its one static object lives in
// the library that implements the product and registers it while the
// library loads:
//
//     class UndoRedoPresentationFactory
//         : public TConcreteUiFactory<AbstractPresentationFactory, UndoRedoPresentation>
//     {
//     public:
//         UndoRedoPresentationFactory() : TConcreteUiFactory("UndoRedoPresentation") { }
//     };
//     static const UndoRedoPresentationFactory s_factory;
template<class Registry, class ConcreteProduct>
class TConcreteUiFactory : public Registry
{
public:
    using Product = typename Registry::product_type;

    explicit TConcreteUiFactory(const std::string& key, bool is_default = false)
        : Registry(key, is_default)
    {
    }

    std::shared_ptr<Product> create_product() override { return std::make_shared<ConcreteProduct>(); }
    Product* create_product_unmanaged() override { return new ConcreteProduct(); }
};

} // namespace nquarex::housekeeping::gui
