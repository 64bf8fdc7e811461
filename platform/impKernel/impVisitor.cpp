#include "platform/impKernel/impVisitor.h"

impVisitor::~impVisitor() = default;

void impVisitor::visit(impReader&)
{
}
