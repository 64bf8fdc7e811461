#pragma once

namespace nquarex::model::geo {

class Label;

// Mixed into a geo visitor that wants to see labels.
class LabelVisitor
{
public:
    virtual ~LabelVisitor() = default;
    virtual bool visit(Label& label) = 0;
};

} // namespace nquarex::model::geo
