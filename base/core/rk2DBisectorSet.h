#pragma once

#include "base/core/gdfVertex.h"
#include "base/core/rk2DBisector.h"
#include "base/core/side.h"

#include <vector>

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
    explicit rk2DBisectorSet(double tolerance = 0.0);
    rk2DBisectorSet(const rk2DBisectorSet&) = default;
    rk2DBisectorSet& operator=(const rk2DBisectorSet&) = default;
    virtual ~rk2DBisectorSet();

    std::vector<rk2DBisector>& getLeftBisectors() { return leftBisectors; }
    std::vector<rk2DBisector>& getRightBisectors() { return rightBisectors; }
    // The line the bisectors were generated for.
    const std::vector<gdfVertex>& getInputLine() const { return inputLine; }

    // Side of the point against the input line with the set's tolerance.
    rkx::side getSide(const gdfVertex& point) const;
    // onLine when the point equals a point of the line exactly, otherwise its
    // side against the line (rk2DTools::getSideOfLine).
    static rkx::side getSide(const std::vector<gdfVertex>& line, const gdfVertex& point, double tolerance);

    // Replaces the list by the root bisectors of the input line on the given
    // side (rkx::leftSide, any other value meaning the right side). The list
    // ends empty for a line of fewer than three points.
    void generateRootBisectors(rkx::side side, std::vector<rk2DBisector>& list);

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
