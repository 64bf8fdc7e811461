#include "import/rkx/src/RKXDataInformation.h"

namespace nquarex::import::rkx {

RKXDataInformation::RKXDataInformation()
    : AbstractDataInformation("RKX")
{
}

RKXDataInformation::RKXDataInformation(const std::string& key)
    : AbstractDataInformation(key)
{
}

RKXDataInformation::~RKXDataInformation() = default;

QUAREXDataInformation::QUAREXDataInformation()
    : RKXDataInformation("QUAREX")
{
}

QUAREXDataInformation::~QUAREXDataInformation() = default;

} // namespace nquarex::import::rkx
