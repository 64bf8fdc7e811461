#include "model/inc/GeoVisitor.h"

namespace nquarex::model {

bool GeoVisitor::visit(const Geo&)
{
    return false;
}

bool GeoVisitor::visit(Geo&)
{
    return false;
}

bool GeoVisitor::sectionVisitor() const
{
    return false;
}

} // namespace nquarex::model
