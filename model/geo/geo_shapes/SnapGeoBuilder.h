#pragma once

#include "model/inc/GeoId.h"

#include <cstdint>
#include <memory>

namespace nquarex::model::geo::geo_shapes {

class SnapGeo;

// The geo builders through which the snapping operations hand back their
// results. The caller owns the builders and finishes them; intermediate
// geos are finished unattached and never reach a document.
class SnapGeoBuilder
{
public:
    virtual ~SnapGeoBuilder();

    // Starts a new geo with the given identifier (the null id for a new one),
    // discarding what the builder held.
    virtual void start(GeoId id) = 0;
    virtual bool started() const = 0;
    virtual std::uint64_t numberVertices() const = 0;
    // Completes the geo without inserting it anywhere; the builder can then
    // be started again.
    virtual std::shared_ptr<SnapGeo> finish_unattached() = 0;
};

} // namespace nquarex::model::geo::geo_shapes
