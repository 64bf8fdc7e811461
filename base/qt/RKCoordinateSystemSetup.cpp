// Projection set-up of RKCoordinateSystem: one setter per projection, each
// keeping the system's geographic system, and the well-known geographic
// systems.
#include "base/qt/RKCoordinateSystem.h"

#include <cpl_error.h>
#include <ogr_spatialref.h>

namespace rkBase {

void RKCoordinateSystem::set_well_known_geographic_system(const std::string& name)
{
    // Worked on a copy: the reference handed out for the current definition
    // keeps describing it.
    ReferencePtr changed = clone_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        changed->SetWellKnownGeogCS(name.c_str());
    }
    store_exported(*changed);
}

} // namespace rkBase
