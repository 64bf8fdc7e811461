#pragma once

#include "base/core/gdfVertex.h"
#include "base/core/rk2DBisector.h"
#include "base/core/side.h"

#include <vector>

class rkFlowPath;

// The dip domains of a polyline in a vertical cross-section (a fault or a
// horizon; x runs along the section, y is up), described by the bisectors
// that bound them on either side of the line.
//
// The line is taken in its point order: side 1 (rkx::leftSide) lies to the
// left of the direction of travel, above a line running in increasing x, and
// side 2 (rkx::rightSide) to its right. Segment s runs from point s to s + 1
// and its dip domain is the region closer to it than to its neighbours.
// After generation the side lists hold the root bisectors at indices 0 to
// n − 3 for a line of n points: bisector k starts at point k + 1 and bounds
// domain k on the right and domain k + 1 on the left. Merged bisectors follow
// the roots. Following top connects from root k walks the chain that bounds
// the domains on either side of point k + 1.
//
// The set caches the bisector its last domain search decided by, so one set
// serves one thread at a time.
class rk2DBisectorSet
{
public:
    // As a height argument: take the height from the point itself. Also the
    // slip value of the unbounded ends of angular flow paths.
    static constexpr double UNSET_HEIGHT = 3.4028234663852886e38;

    explicit rk2DBisectorSet(double tolerance = 0.0);
    rk2DBisectorSet(const rk2DBisectorSet&) = default;
    rk2DBisectorSet& operator=(const rk2DBisectorSet&) = default;
    virtual ~rk2DBisectorSet();

    // Builds the bisectors of one side of the line, merging chains out to
    // maxDistance from the line: into the side-1 list for rkx::leftSide, into
    // the side-2 list otherwise. The corners, the other list and the domain
    // cache are left alone. False for a line of fewer than two points; a line
    // of two points is kept but has no bisectors.
    virtual bool generateBisectors(const std::vector<gdfVertex>& line, rkx::side side, double maxDistance);
    // Builds both sides for the line inside the box spanned by the two corners
    // (the minimum and the maximum corner of the area of interest); chains are
    // merged out to the box's width plus height. Resets the domain cache. False
    // for a line of fewer than two points; with two points the line and the
    // corners are kept and the lists are left as they were.
    //
    // Chains are merged pairwise. Where three chains meet in one point, as on
    // the axis of an exactly symmetric fold with a vertex in its hinge, the
    // third joins only when rounding puts the meeting point ahead of the
    // first merged bisector; symetric() finds such lines.
    virtual bool generateBisectors(
        const std::vector<gdfVertex>& line, const gdfVertex& firstCorner, const gdfVertex& secondCorner);

    std::vector<rk2DBisector>& getLeftBisectors() { return leftBisectors; }
    std::vector<rk2DBisector>& getRightBisectors() { return rightBisectors; }
    // The line the bisectors were generated for.
    const std::vector<gdfVertex>& getInputLine() const { return inputLine; }
    const gdfVertex& getFirstCorner() const { return firstCorner; }
    const gdfVertex& getSecondCorner() const { return secondCorner; }
    double getTolerance() const { return tolerance; }

    // Side of the point against the input line with the set's tolerance.
    rkx::side getSide(const gdfVertex& point) const;
    // onLine when the point equals a point of the line exactly, otherwise its
    // side against the line (rk2DTools::getSideOfLine).
    static rkx::side getSide(const std::vector<gdfVertex>& line, const gdfVertex& point, double tolerance);

    // Replaces the list by the root bisectors of the input line on the given
    // side (rkx::leftSide, any other value meaning the right side). The list
    // ends empty for a line of fewer than three points.
    void generateRootBisectors(rkx::side side, std::vector<rk2DBisector>& list);

    // One merging pass over a side list: wherever the free ends of two
    // neighbouring chains meet closer than maxDistance to their outer
    // segments, a merged bisector starts at the meeting point. Bisectors
    // appended during the pass are not visited in it.
    void generateAdditionalBisectors(rkx::side side, std::vector<rk2DBisector>& list, double maxDistance);
    // Turns the bisector to halve the angle between the segments of its left
    // and right domains (towards the given side) and sets its top one unit
    // along; returns the new top, or the zero vertex, leaving the bisector as
    // it was, when a domain is missing or the direction cannot be formed.
    gdfVertex calculateNewTop(rkx::side side, rk2DBisector& bisector);
    // Whether the point lies ahead of the bisector's base; a point exactly
    // abreast of the base counts as ahead when its x is smaller.
    static bool isSideOK(const rk2DBisector& bisector, const gdfVertex& point);
    // Admits a new merged bisector into the list: drops it when its base lies
    // beyond the chains that bound its domains, joins it to a chain bisector
    // whose base lies on its line, dissolves the parts of neighbouring chains
    // that cross it, appends it and connects the bisectors ending at its base.
    void magicAdd(rkx::side side, std::vector<rk2DBisector>& list, rk2DBisector& bisector);
    // Side of the point against the chain that starts at bisector start,
    // judged by the chain bisector nearest to the point; rkx::undefinedSide
    // for no chain or a chain through a removed bisector. side is not used.
    rkx::side getBisectorSide(
        rkx::side side, const std::vector<rk2DBisector>& list, int start, const gdfVertex& point) const;
    // Dissolves the chain from bisector index upwards: merged bisectors on it
    // are marked removed and the bisectors ending at them are freed. Root
    // bisectors stay.
    static void removeAllConnectionsAbove(std::vector<rk2DBisector>& list, int index);
    // Ends the new bisector at the base of chain bisector index, frees that
    // bisector to continue beyond the new one's right domain, and sets index to
    // the bisector it used to end in. The two forms are the same join.
    void mergeWithLeftBisector(
        rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector);
    void mergeWithRightBisector(
        rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector);

    // ------------------------------------------- dip domains and heights
    //
    // Heights are measured perpendicular to a segment of the input line;
    // angles are in degrees. The domain searches probe along the box of the
    // corners, so they need a set generated from corners whose free bisectors
    // have been expanded to reach the points asked about.

    // Index of the dip domain (segment) the point lies in, judged against the
    // bisectors of one side (the side-1 list for rkx::onLine and
    // rkx::leftSide): the bisector nearest to the point along a horizontal or
    // a vertical probe through it decides, unless the line itself lies
    // between the two on that probe. crossing receives where the deciding
    // probe met that bisector. Without any such bisector the one found last
    // decides; 0 when there is none either (0 is also a valid domain).
    int getDomain(rkx::side side, const gdfVertex& point, gdfVertex& crossing);
    // Signed height of the point above the segment of its domain: positive on
    // side 1, negative on side 2, 0 on the line.
    double calculateH(const gdfVertex& point);
    // Height and length along the line of the point where the point's domain
    // search met its bisector: the height above the segment of the domain and
    // the map length along the line up to the foot of that point on the
    // segment. False for domain 0 and outside the line; true without writing
    // anything for a point on the line.
    bool calculateHeightAndLengthOnBaseLine(
        const gdfVertex& point, double& height, double& length, int& domain);
    // Length of bisector index of the point's side; 0 outside the list.
    double getRootBisectorHeight(const gdfVertex& point, int index) const;
    // Where the chain starting at bisector start reaches |height| above the
    // segments of its bisectors' left domains; returns the index of the chain
    // bisector holding that point, or −1 (vertex untouched) when the chain
    // ends below that height. A chain ending in a free bisector reaches any height.
    int getVertexAtHeightOnBisectorChain(rkx::side side, const std::vector<rk2DBisector>& list, double height,
        int start, gdfVertex& vertex) const;
    // Nearest crossing of the probe from point along direction (turned
    // clockwise by angle degrees, then of the given length; a length of 0 or
    // less reaches nowhere) with the chain starting at bisector start, on the
    // side-1 list for rkx::leftSide, the side-2 list for rkx::rightSide and
    // otherwise by the sign of angle (side 1 for a negative, upward turn).
    // False with index −1 when there is none.
    bool projectToBisectorChain(rkx::side side, const gdfVertex& point, const gdfVertex& direction, int start,
        gdfVertex& hit, double& distance, int& index, double length, double angle) const;
    // First segment of the line, in the line's order, crossed by a long probe
    // (10000) from point along direction turned by angle; index receives value
    // (the caller's tag). False with index −1 when none is crossed.
    bool projectToTemplateLine(const std::vector<gdfVertex>& line, const gdfVertex& point,
        const gdfVertex& direction, int value, gdfVertex& hit, double& distance, int& index,
        double angle) const;
    // The bisector the last successful domain search decided by; −1 for none.
    int getLastDomainBisector() const { return lastDomainBisector; }

    // --------------------------------------------------- flow paths
    //
    // In fault-parallel flow a material point keeps its height above the
    // segment of the dip domain it is in and turns where it crosses a
    // bisector. Each generator empties the path first and writes its points,
    // slip values (distances along the path, 0 at the point the path was
    // made for), h and l (the z of the first point of the starting domain).
    // False when the side the path runs on has no bisectors.

    // Path through the point, from before the first bisector to beyond the
    // last. height UNSET_HEIGHT takes the point's own height above its
    // domain's segment; otherwise the chains are followed at |height| and h
    // records height as given. With otherSide and the point in domain 2 or
    // later the path is built on the other side, starting from domain 0. A
    // point on the line gives the path along the line.
    bool generateFlowPath(const gdfVertex& point, rkFlowPath& path, bool otherSide, double height);
    // Path at a signed height over the whole line (positive: side 1), with
    // slip 0 at its first crossing of a bisector. Height 0 gives the path
    // along the line through its first point. False for a line of fewer than
    // three points and when no bisector chain reaches the height.
    bool generateFlowPath(double height, rkFlowPath& path);
    // Path through the point that in every domain runs along the domain's
    // segment turned clockwise by angle degrees, crossing into the next domain
    // where a probe of the given length meets the bisector chain. Where no
    // chain is met the path ends where the line is met (and the set notes
    // that it ended on the line); otherwise its last point lies one unit
    // beyond the last bisector, with slip UNSET_HEIGHT for an unbounded end.
    // End vectors are not computed.
    bool generateAngularFlowPath(
        gdfVertex point, rkFlowPath& path, double length, bool otherSide, double angle);
    // Whether the last angular path had to be ended on the line.
    bool isAngularPathEndedOnLine() const { return angularPathEndedOnLine; }
    // The line itself as a path through a point on it, with slip 0 at the point.
    bool generateFlowPathAlongInputLine(const gdfVertex& point, rkFlowPath& path);
    // Straight path from the point along the line (or along x for a line of
    // fewer than two points), slip values 0 and 1.
    bool generateFlowPathLessThan3Vertices(rkx::side side, const gdfVertex& point, rkFlowPath& path);
    // Drops a point that coincides exactly with the next one, with its slip value.
    static void removeZeroLengthSegments(rkFlowPath& path);

    // ---------------------------------------------- fault-bend folds
    //
    // The input line is the fault. At every bend of the fault two axial
    // surfaces bound the dips of the hanging wall: one stays at the bend, the
    // other travels with the hanging wall by the slip.

    // Replaces the list by root bisectors for a fault-bend fold: like
    // generateRootBisectors, except that at a bend that is concave upwards
    // (the fault rises towards both neighbours on balance) the drawn direction
    // is the true bisector mirrored about the vertical. The true direction is
    // kept as the real normal.
    void generateRootFBF_Bisectors(rkx::side side, std::vector<rk2DBisector>& list);
    // Rebuilds the side-1 list (rkx::leftSide) or the side-2 list (any other
    // side) for a slip: every interior bisector appears twice, a fixed one and
    // one displaced along the fault towards the next bisector. An unmirrored
    // bisector's displaced copy stops at the next bisector's base; a mirrored
    // bisector is displaced by the full slip and its first copy follows once
    // the slip exceeds the distance to the previous bisector. The first and
    // last bisectors are copied unchanged and removed ones are left out. The
    // index fields (domains, connections) are copied as they were, so they
    // keep referring to the old list. Lists of at most two bisectors stay.
    void UpdateFBF_Bisectors(rkx::side side, double slip);
    // Both sides, side 1 first.
    void UpdateFBF_Bisectors(double slip);

    // Lengthens the free bisectors of one side (or of both) to the width plus
    // the height of the corner box, so that they cross the whole area of
    // interest. The tops get z = 0. Connected and removed bisectors keep theirs.
    void expandBisectors(rkx::side side);
    void expandBisectors();

    // Translates the line, the corners, and base and top of every bisector.
    // Normals, real normals and real tops stay as they are.
    void Offset(const gdfVertex& shift);

    // Intersection of the infinite lines through the bases and tops of two bisectors.
    bool getIntersectionVertex(const rk2DBisector& a, const rk2DBisector& b, gdfVertex& out) const;

    // Whether the line has a symmetric bend (equal bends on either side of a
    // vertex) or a symmetric pair of bends. For a pair whose first vertex is a
    // strict extreme in y, that vertex is moved by 0.01 in x and y, so that the
    // pair is no longer exactly symmetric.
    bool symetric(std::vector<gdfVertex>& line);

protected:
    // Unit direction of the root bisector at interior point i, turned to the
    // given side; a and b receive the unit vectors to the next and the
    // previous point.
    gdfVertex rootDirection(int i, rkx::side side, gdfVertex& a, gdfVertex& b) const;
    // Merging passes over one list while they append bisectors, at most maxPasses.
    void mergeChains(rkx::side side, std::vector<rk2DBisector>& list, double maxDistance, int maxPasses);
    // The join step of magicAdd.
    void join(rkx::side side, std::vector<rk2DBisector>& list, int& index, rk2DBisector& bisector);
    // Walks one neighbouring chain of a new bisector and joins or dissolves
    // where it crosses the new bisector's line.
    void resolveChain(rkx::side side, std::vector<rk2DBisector>& list, int start, rk2DBisector& bisector,
        rkx::side stopSide);

    std::vector<rk2DBisector> leftBisectors;
    std::vector<rk2DBisector> rightBisectors;
    std::vector<gdfVertex> inputLine;
    int lastDomainBisector = -1;
    gdfVertex firstCorner;
    gdfVertex secondCorner;
    unsigned int scanMode = 0;
    double tolerance = 0.0;
    bool angularPathEndedOnLine = false;
};
