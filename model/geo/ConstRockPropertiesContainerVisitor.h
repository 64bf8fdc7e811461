#pragma once

namespace nquarex::model::geo {

class RockPropertiesContainer;

// Mixed into a geo visitor that wants to see rock-property tables (read-only).
class ConstRockPropertiesContainerVisitor
{
public:
    virtual ~ConstRockPropertiesContainerVisitor() = default;
    virtual bool visit(const RockPropertiesContainer& table) = 0;
};

} // namespace nquarex::model::geo
