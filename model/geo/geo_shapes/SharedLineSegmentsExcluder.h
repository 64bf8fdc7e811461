#pragma once

#include "model/geo/geo_shapes/SharedSegment.h"

#include <QList>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::geo::geo_shapes {

class SnapPolylines;

// Splits a source edge and a target line into the sections that lie between
// the stretches they share along the cut lines (where triangulating across
// would give degenerate triangles) and pairs the source and target sections
// that lie between the same shared stretches. One excluder serves one pair
// of lines: its records accumulate over calls.
class SharedLineSegmentsExcluder
{
public:
    using Sections = std::map<std::uint64_t, std::shared_ptr<SnapPolylines>>;
    using LinePair = std::pair<std::shared_ptr<SnapPolylines>, std::shared_ptr<SnapPolylines>>;

    SharedLineSegmentsExcluder(std::vector<std::shared_ptr<const SnapPolylines>> lines, double tolerance);
    SharedLineSegmentsExcluder(const SharedLineSegmentsExcluder&) = default;
    SharedLineSegmentsExcluder& operator=(const SharedLineSegmentsExcluder&) = default;
    ~SharedLineSegmentsExcluder();

    double getTolerance() const { return m_tolerance; }

    // The (source section, target section) pairs in the order of the shared
    // stretches; empty when cancelled or when no cut line gives a valid
    // shared stretch. Only the first polyline of each line is split.
    QList<LinePair> getLinePairsWithoutSharedSegments(const std::shared_ptr<const SnapPolylines>& sourceLine,
        const std::shared_ptr<const SnapPolylines>& targetLine, rkBase::AbstractProgress* progress);

private:
    std::shared_ptr<const SnapPolylines> checkLineRunsInSameDirection(
        const std::shared_ptr<const SnapPolylines>& line) const;
    Sections getUniqueLineSections(const std::shared_ptr<const SnapPolylines>& line) const;
    QList<LinePair> matchPairsOfLines() const;

    std::vector<std::shared_ptr<const SnapPolylines>> m_lines;
    double m_tolerance;
    QList<std::shared_ptr<SharedSegment>> m_sharedSegments;
    Sections m_sourceSections;
    Sections m_targetSections;
};

} // namespace nquarex::model::geo::geo_shapes
