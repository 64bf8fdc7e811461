#pragma once

namespace nquarex::model::geo {

class Label;

// Mixed into a geo visitor that wants to see labels (read-only).
class ConstLabelVisitor
{
public:
    virtual ~ConstLabelVisitor() = default;
    virtual bool visit(const Label& label) = 0;
};

} // namespace nquarex::model::geo
