#include "import/rkx/dxf/src/DXFDataInformation.h"

namespace nquarex::import::dxf {

DXFDataInformation::DXFDataInformation()
    : AbstractDataInformation("DXF")
{
}

DXFDataInformation::~DXFDataInformation() = default;

} // namespace nquarex::import::dxf
