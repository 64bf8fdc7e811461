#pragma once

#include "model/geo/geo_shapes/GeoGrid.h"

namespace nquarex::model::geo::geo_shapes {

// Cuts one grid by another for one use: keeps the nodes of the surface to be
// cut that lie on or above the cutting surface. The cutting surface is
// sampled below each node's plan position, so the two grids may have
// different lattices. Both grids are referred to, not owned: they must
// outlive the cutter and stay unchanged while it works.
class GeoGridGeoGridIntersection
{
public:
    GeoGridGeoGridIntersection(const GeoGrid& surfaceToBeCut, const GeoGrid& cuttingSurface);

    // Removes from the result every node that lies strictly below the
    // cutting surface; nodes without cutting surface below them stay.
    // Always true; a second call removes nothing more.
    bool generateResultantSurface();
    void getResultantSurface(GeoGrid& out) const { out = m_resultantSurface; }
    const GeoGrid* getSurfaceToBeCut() const { return m_surfaceToBeCut; }
    const GeoGrid* getCuttingSurface() const { return m_cuttingSurface; }
    double tolerance() const { return m_tolerance; }

private:
    void initialise();

    double m_tolerance = 0.001;
    const GeoGrid* m_surfaceToBeCut;
    const GeoGrid* m_cuttingSurface;
    GeoGrid m_resultantSurface;
};

} // namespace nquarex::model::geo::geo_shapes
