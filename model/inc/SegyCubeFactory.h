#pragma once

#include "model/inc/SetFactory.h"

namespace nquarex::model {

// Makes SegyCube objects for the set type "SegyCube".
class SegyCubeFactory : public SetFactory
{
public:
    SegyCubeFactory();
    std::shared_ptr<Set> create_instance() override;
    Set* create_unmanaged_instance() override;
};

} // namespace nquarex::model
