#pragma once

#include "model/inc/SetFactory.h"

namespace nquarex::model {

// Makes Section objects for the set type "Section".
class SectionFactory : public SetFactory
{
public:
    SectionFactory();
    std::shared_ptr<Set> create_instance() override;
    Set* create_unmanaged_instance() override;
};

} // namespace nquarex::model
