#pragma once

#include "housekeeping/AbstractModel.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::housekeeping {

// The registry of model kinds; the model library registers its model.
class AbstractModelFactory : public utilities::TAbstractFactory<AbstractModelFactory, AbstractModel>
{
public:
    static constexpr const char* factory_name = "AbstractModelFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::housekeeping
