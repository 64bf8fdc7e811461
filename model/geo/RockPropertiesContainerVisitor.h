#pragma once

namespace nquarex::model::geo {

class RockPropertiesContainer;

// Mixed into a geo visitor that wants to see rock-property tables.
class RockPropertiesContainerVisitor
{
public:
    virtual ~RockPropertiesContainerVisitor() = default;
    virtual bool visit(RockPropertiesContainer& table) = 0;
};

} // namespace nquarex::model::geo
