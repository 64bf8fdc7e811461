#pragma once

#include "docview/AbstractToolManager.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::docview {

// The tool manager implementations; the tool library registers "ToolManager"
// as the default product.
class AbstractToolManagerFactory
    : public utilities::TAbstractFactory<AbstractToolManagerFactory, AbstractToolManager>
{
public:
    static constexpr const char* factory_name = "AbstractToolManagerFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::docview
