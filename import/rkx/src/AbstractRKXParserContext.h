#pragma once

#include <memory>

namespace nquarex::housekeeping {
class DataSource;
}

namespace nquarex::import::rkx {

// The base of the state of one parse of an XML model file.
class AbstractRKXParserContext
{
public:
    virtual ~AbstractRKXParserContext();
    // Finishes the imported geos once the parse has succeeded.
    virtual void updateImportedGeos(std::shared_ptr<housekeeping::DataSource> source) = 0;
};

} // namespace nquarex::import::rkx
