#pragma once

#include "import/AbstractFileReader.h"
#include "import/TImportAbstractFactory.h"

namespace nquarex::import {

// The registry of readers by importer key. The import manager walks its keys
// in registration order to build the file filters; the native-format and
// transfer importers register their readers here.
class AbstractFileReaderFactory : public TImportAbstractFactory<AbstractFileReaderFactory, AbstractFileReader>
{
public:
    static constexpr const char* factory_name = "AbstractFileReaderFactory";

protected:
    using TImportAbstractFactory::TImportAbstractFactory;
};

} // namespace nquarex::import
