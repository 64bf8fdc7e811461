#include "model/utilities/DipDataProxy.h"

namespace nquarex::model::mdl_utilities {

DipDataProxy::DipDataProxy(Geo* geo, bool markers)
    : m_geo(geo)
    , m_markers(markers)
{
}

DipDataProxy::~DipDataProxy() = default;

} // namespace nquarex::model::mdl_utilities
