#pragma once

#include "housekeeping/AbstractDataInformation.h"

#include <string>

namespace nquarex::import::rkx {

// The data-information record of an XML model file ("RKX").
class RKXDataInformation : public housekeeping::AbstractDataInformation
{
public:
    RKXDataInformation();
    ~RKXDataInformation() override;

protected:
    explicit RKXDataInformation(const std::string& key);
};

// The data-information record of a project document ("QUAREX"); its key
// sends the native reader down the project road.
class QUAREXDataInformation : public RKXDataInformation
{
public:
    QUAREXDataInformation();
    ~QUAREXDataInformation() override;
};

} // namespace nquarex::import::rkx
