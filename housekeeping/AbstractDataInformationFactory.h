#pragma once

#include "housekeeping/AbstractDataInformation.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::housekeeping {

// The registry of the data-information kinds, keyed as the kinds' key().
class AbstractDataInformationFactory
    : public utilities::TAbstractFactory<AbstractDataInformationFactory, AbstractDataInformation>
{
public:
    static constexpr const char* factory_name = "AbstractDataInformationFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::housekeeping
