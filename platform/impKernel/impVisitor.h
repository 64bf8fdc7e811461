#pragma once

class impReader;

// A visitor over readers: a caller that walks a set of readers (to list the
// formats on offer, say) hands one to each reader's accept(), which calls
// visit() with the reader itself. The default visit does nothing.
class impVisitor
{
public:
    impVisitor() = default;
    impVisitor(const impVisitor&) = default;
    impVisitor& operator=(const impVisitor&) = default;
    virtual ~impVisitor();

    virtual void visit(impReader& reader);
};
