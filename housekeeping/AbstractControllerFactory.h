#pragma once

#include "housekeeping/AbstractController.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::housekeeping {

// The registry of controller factories: every library registers its
// controllers here under a key, and the controller manager makes one
// controller per key at start, in registration order.
class AbstractControllerFactory
    : public utilities::TAbstractFactory<AbstractControllerFactory, AbstractController>
{
public:
    static constexpr const char* factory_name = "AbstractControllerFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::housekeeping
