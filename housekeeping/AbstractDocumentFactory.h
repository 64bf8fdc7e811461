#pragma once

#include "housekeeping/AbstractDocument.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::housekeeping {

// The registry of document kinds; the document/view library registers the
// one document product that the document manager creates.
class AbstractDocumentFactory : public utilities::TAbstractFactory<AbstractDocumentFactory, AbstractDocument>
{
public:
    static constexpr const char* factory_name = "AbstractDocumentFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::housekeeping
