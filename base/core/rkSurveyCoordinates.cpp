#include "base/core/rkSurveyCoordinates.h"

#include "base/core/gdfTriMatrix.h"
#include "base/core/gdfVertex.h"
#include "base/core/rkUtils.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace {

void setPoint(rkSurveyPoint& p, double inlineNumber, double xlineNumber, double x, double y)
{
    p.inlineNumber = inlineNumber;
    p.xlineNumber = xlineNumber;
    p.x = x;
    p.y = y;
}

bool sameNode(const rkSurveyPoint& a, const rkSurveyPoint& b)
{
    return a.inlineNumber == b.inlineNumber && a.xlineNumber == b.xlineNumber;
}

bool samePosition(const rkSurveyPoint& a, const rkSurveyPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

bool sameDefinition(const rkSurveyPoint& p, double inlineNumber, double xlineNumber, double x, double y)
{
    return p.inlineNumber == inlineNumber && p.xlineNumber == xlineNumber && p.x == x && p.y == y;
}

} // namespace

rkSurveyCoordinates::rkSurveyCoordinates()
{
    setPoint(pointOne, 0.0, 0.0, 0.0, 0.0);
    setPoint(pointTwo, 0.0, 100.0, 1250.0, 0.0);
    setPoint(pointThree, 100.0, 0.0, 0.0, 1250.0);
}

rkSurveyCoordinates& rkSurveyCoordinates::operator=(const rkSurveyCoordinates& other)
{
    if (&other != this)
        copyDefinition(other);
    return *this;
}

void rkSurveyCoordinates::copyDefinition(const rkSurveyCoordinates& other)
{
    surveyName = other.surveyName;
    valid = other.valid;
    thirdPointMissing = other.thirdPointMissing;
    lineType = other.lineType;
    faultFlags = other.faultFlags;
    auxiliaryA = other.auxiliaryA;
    auxiliaryB = other.auxiliaryB;
    inlineInterval = other.inlineInterval;
    xlineInterval = other.xlineInterval;
    inlineSpacing = other.inlineSpacing;
    xlineSpacing = other.xlineSpacing;
    gridRotation = other.gridRotation;
    surveyToWorld = other.surveyToWorld;
    worldToSurvey = other.worldToSurvey;
    pointOne = other.pointOne;
    pointTwo = other.pointTwo;
    pointThree = other.pointThree;
}

bool rkSurveyCoordinates::equal(const rkSurveyCoordinates& other) const
{
    for (const double start : {0.0, 100.0}) {
        gdfVertex v(start, start, 0.0);
        Survey2World(v);
        other.World2Survey(v);
        const double di = v.x() - start;
        const double dj = v.y() - start;
        if (!(-2.0 < di && di < 2.0 && -2.0 < dj && dj < 2.0))
            return false;
    }
    return true;
}

const rkSurveyPoint& rkSurveyCoordinates::SurveyPoint(int index) const
{
    switch (index) {
    case 1:
        return pointTwo;
    case 2:
        return pointThree;
    default:
        return pointOne;
    }
}

void rkSurveyCoordinates::SetOne(double inlineNumber, double xlineNumber, const gdfVertex& position)
{
    setPoint(pointOne, inlineNumber, xlineNumber, position.x(), position.y());
}

void rkSurveyCoordinates::SetTwo(double inlineNumber, double xlineNumber, const gdfVertex& position)
{
    setPoint(pointTwo, inlineNumber, xlineNumber, position.x(), position.y());
}

void rkSurveyCoordinates::SetThree(double inlineNumber, double xlineNumber, const gdfVertex& position)
{
    setPoint(pointThree, inlineNumber, xlineNumber, position.x(), position.y());
}

void rkSurveyCoordinates::SetOne(double inlineNumber, double xlineNumber, double x, double y)
{
    setPoint(pointOne, inlineNumber, xlineNumber, x, y);
}

void rkSurveyCoordinates::SetTwo(double inlineNumber, double xlineNumber, double x, double y)
{
    setPoint(pointTwo, inlineNumber, xlineNumber, x, y);
}

void rkSurveyCoordinates::SetThree(double inlineNumber, double xlineNumber, double x, double y)
{
    setPoint(pointThree, inlineNumber, xlineNumber, x, y);
}

void rkSurveyCoordinates::SetSurveyPoint(
    int index, double inlineNumber, double xlineNumber, double x, double y)
{
    switch (index) {
    case 0:
        setPoint(pointOne, inlineNumber, xlineNumber, x, y);
        break;
    case 1:
        setPoint(pointTwo, inlineNumber, xlineNumber, x, y);
        break;
    case 2:
        setPoint(pointThree, inlineNumber, xlineNumber, x, y);
        break;
    default:
        break;
    }
}

int rkSurveyCoordinates::inlines() const
{
    return int(pointThree.inlineNumber - pointOne.inlineNumber + 1.0);
}

int rkSurveyCoordinates::xlines() const
{
    return int(pointTwo.xlineNumber - pointOne.xlineNumber + 1.0);
}

void rkSurveyCoordinates::Survey2World(gdfVertex& v) const
{
    v.z() = 0.0;
    v = surveyToWorld.preMult(v);
}

void rkSurveyCoordinates::Survey2World(double& first, double& second, double& third) const
{
    const gdfVertex w = surveyToWorld.preMult(gdfVertex(first, second, 0.0));
    first = w.x();
    second = w.y();
    third = w.z();
}

void rkSurveyCoordinates::World2Survey(gdfVertex& v) const
{
    v = worldToSurvey.preMult(v);
    v.z() = 0.0;
}

void rkSurveyCoordinates::World2Survey(double& x, double& y, double& z) const
{
    const gdfVertex s = worldToSurvey.preMult(gdfVertex(x, y, z));
    x = s.x();
    y = s.y();
    z = 0.0;
}

bool rkSurveyCoordinates::DefaultsSet() const
{
    return sameDefinition(pointOne, 0.0, 0.0, 0.0, 0.0) && sameDefinition(pointTwo, 0.0, 100.0, 1250.0, 0.0)
        && sameDefinition(pointThree, 100.0, 0.0, 0.0, 1250.0);
}

void rkSurveyCoordinates::SetDefaults()
{
    copyDefinition(rkSurveyCoordinates());
}

void rkSurveyCoordinates::ClearStoredSurveyCoordinates()
{
    points.storedPoints.clear();
}

bool rkSurveyCoordinates::CalculateSurveyCoordinates()
{
    const rkSurveyCoordinatePoints& g = points;
    if (!g.longestInlineStart.IsSet() && !g.longestInlineEnd.IsSet() && !g.longestXlineStart.IsSet()
        && !g.longestXlineEnd.IsSet())
        return false;

    // Gathered positions are in the units of the scanned file.
    const auto inMetres = [this](const rkSurveyPoint& p) {
        rkSurveyPoint m = p;
        m.x = p.x * units.getXRatio();
        m.y = p.y * units.getYRatio();
        return m;
    };

    if (g.longestInlineStart.IsSet() && g.longestInlineEnd.IsSet()
        && g.longestInlineStart.xlineNumber != g.longestInlineEnd.xlineNumber) {
        pointOne = inMetres(g.longestInlineStart);
        pointTwo = inMetres(g.longestInlineEnd);
        // The third point is the extreme trace farthest from that inline.
        const double line = g.longestInlineStart.inlineNumber;
        if (g.minInlinePoint.IsSet() && g.maxInlinePoint.IsSet()
            && !(g.minInlinePoint.inlineNumber == line && g.maxInlinePoint.inlineNumber == line)) {
            const double toMin = std::fabs(g.minInlinePoint.inlineNumber - line);
            const double toMax = std::fabs(g.maxInlinePoint.inlineNumber - line);
            pointThree = inMetres(toMin > toMax ? g.minInlinePoint : g.maxInlinePoint);
        } else {
            thirdPointMissing = true;
        }
    } else {
        if (!g.longestXlineStart.IsSet() || !g.longestXlineEnd.IsSet()
            || g.longestXlineStart.inlineNumber == g.longestXlineEnd.inlineNumber)
            return false;
        pointOne = inMetres(g.longestXlineStart);
        pointTwo = inMetres(g.longestXlineEnd);
        const double line = g.longestXlineStart.xlineNumber;
        if (g.minXlinePoint.IsSet() && g.maxXlinePoint.IsSet()
            && !(g.minXlinePoint.xlineNumber == line && g.maxXlinePoint.xlineNumber == line)) {
            const double toMin = std::fabs(g.minXlinePoint.xlineNumber - line);
            const double toMax = std::fabs(g.maxXlinePoint.xlineNumber - line);
            pointThree = inMetres(toMin > toMax ? g.minXlinePoint : g.maxXlinePoint);
        } else {
            thirdPointMissing = true;
        }
    }

    valid = true;
    inlineInterval = g.InlineInterval();
    xlineInterval = g.TraceInterval();
    return true;
}

bool rkSurveyCoordinates::CalculateTransMatrices()
{
    // Everything is solved on copies and written back only on success, so a
    // failure leaves the points and matrices as they were.
    rkSurveyPoint p1 = pointOne;
    rkSurveyPoint p2 = pointTwo;
    rkSurveyPoint p3 = pointThree;

    const auto fail = [this]() {
        valid = false;
        return false;
    };

    if ((p1.inlineNumber == p2.inlineNumber && p2.inlineNumber == p3.inlineNumber)
        || (p1.xlineNumber == p2.xlineNumber && p2.xlineNumber == p3.xlineNumber) || sameNode(p1, p2)
        || sameNode(p1, p3) || sameNode(p2, p3) || samePosition(p1, p2) || samePosition(p1, p3)
        || samePosition(p2, p3))
        return fail();

    // Make the first two points share a grid line.
    bool inlinePair = true;
    if (p1.inlineNumber == p2.inlineNumber) {
        inlinePair = true;
    } else if (p1.xlineNumber == p2.xlineNumber) {
        inlinePair = false;
    } else if (p2.inlineNumber == p3.inlineNumber) {
        std::swap(p1, p3);
        inlinePair = true;
    } else if (p1.inlineNumber == p3.inlineNumber) {
        std::swap(p2, p3);
        inlinePair = true;
    } else if (p2.xlineNumber == p3.xlineNumber) {
        std::swap(p1, p3);
        inlinePair = false;
    } else if (p1.xlineNumber == p3.xlineNumber) {
        std::swap(p2, p3);
        inlinePair = false;
    } else {
        std::cerr << "Invalidate survey coordinates" << std::endl;
        return fail();
    }

    const gdfVertex g1(p1.inlineNumber, p1.xlineNumber, 0.0);
    const gdfVertex g2(p2.inlineNumber, p2.xlineNumber, 0.0);
    const gdfVertex w1(p1.x, p1.y, 0.0);
    const gdfVertex w2(p2.x, p2.y, 0.0);

    // Grid units per world unit, and the rotation from grid to world directions.
    const double scale = (g2 - g1).length() / (w2 - w1).length();
    const double theta = (w2 - w1).rotation() - (g2 - g1).rotation();

    gdfTransMatrix scaledRotation;
    scaledRotation.scaleX(scale);
    scaledRotation.scaleY(scale);
    scaledRotation.rotateZ(-theta);
    const gdfVertex w1Turned = scaledRotation.preMult(w1);
    const gdfVertex t(p1.inlineNumber - w1Turned.x(), p1.xlineNumber - w1Turned.y(), 0.0);

    gdfTransMatrix toSurvey = scaledRotation;
    toSurvey.translate(t);

    // Inline and crossline spacings may differ: correct the scale across the
    // line through the first two points so that the third lands on its node.
    const gdfVertex third = toSurvey.preMult(gdfVertex(p3.x, p3.y, 0.0));
    double sx = 1.0, sy = 1.0, ox = 0.0, oy = 0.0;
    if (inlinePair) {
        sx = (p3.inlineNumber - p1.inlineNumber) / (third.x() - p1.inlineNumber);
        ox = p3.inlineNumber - third.x() * sx;
    } else {
        sy = (p3.xlineNumber - p1.xlineNumber) / (third.y() - p1.xlineNumber);
        oy = p3.xlineNumber - third.y() * sy;
    }
    toSurvey.scaleX(sx);
    toSurvey.scaleY(sy);
    toSurvey.translate(gdfVertex(ox, oy, 0.0));

    gdfTransMatrix toWorld;
    toWorld.translate(gdfVertex(-ox, -oy, 0.0));
    toWorld.scaleX(1.0 / sx);
    toWorld.scaleY(1.0 / sy);
    toWorld.translate(-t);
    toWorld.rotateZ(theta);
    toWorld.scaleY(1.0 / scale);
    toWorld.scaleX(1.0 / scale);

    if (!toWorld.valid())
        return fail();

    const gdfVertex check = toSurvey.preMult(gdfVertex(p3.x, p3.y, 0.0));
    if (!(p3.inlineNumber - 5.0 <= check.x() && check.x() <= p3.inlineNumber + 5.0
            && p3.xlineNumber - 5.0 <= check.y() && check.y() <= p3.xlineNumber + 5.0)) {
        std::cerr << "Invalid or inconsistant survey data detected" << std::endl;
        return fail();
    }

    pointOne = p1;
    pointTwo = p2;
    pointThree = p3;
    worldToSurvey = toSurvey;
    surveyToWorld = toWorld;
    gridRotation = theta * GDF_RADIANStoDEGREES;
    if (!DefaultsSet())
        resetPoints();
    valid = true;
    return true;
}

void rkSurveyCoordinates::CalculateTransMatrices1()
{
    const rkSurveyPoint& p1 = pointOne;
    const rkSurveyPoint& p2 = pointTwo;
    const rkSurveyPoint& p3 = pointThree;

    const gdfTriMatrix a(gdfVertex(1.0, p1.inlineNumber, p1.xlineNumber),
        gdfVertex(1.0, p2.inlineNumber, p2.xlineNumber), gdfVertex(1.0, p3.inlineNumber, p3.xlineNumber));
    gdfTriMatrix b;
    // Three grid nodes on one line give no affine fit; the survey stays as it
    // was and is marked not valid rather than solved from a made-up inverse.
    if (a.invert(b) == 0.0) {
        valid = false;
        return;
    }

    // x = a0 + a1·i + a2·j and y = b0 + b1·i + b2·j at the three points.
    const gdfVertex ax = b * gdfVertex(p1.x, p2.x, p3.x);
    const gdfVertex by = b * gdfVertex(p1.y, p2.y, p3.y);

    const double g = std::sqrt(ax.y() * ax.y() + by.y() * by.y());
    double h = std::sqrt(ax.z() * ax.z() + by.z() * by.z());
    if (by.z() * ax.y() - ax.z() * by.y() < 0.0)
        h = -h;
    const double twoPi = 4.0 * rkUtils::asin(1.0);
    double angle = std::atan2(by.y(), ax.y());
    if (angle < 0.0)
        angle += twoPi;
    else if (angle > twoPi)
        angle -= twoPi;

    gdfTransMatrix toWorld;
    toWorld.scaleX(g);
    toWorld.scaleY(h);
    toWorld.scaleZ(1.0);
    toWorld.rotateZ(angle);
    toWorld.translate(gdfVertex(ax.x(), by.x(), 0.0));

    gdfTransMatrix toSurvey;
    toSurvey.translate(gdfVertex(-ax.x(), -by.x(), 0.0));
    toSurvey.rotateZ(-angle);
    toSurvey.scaleX(1.0 / g);
    toSurvey.scaleY(1.0 / h);
    toSurvey.scaleZ(1.0);

    if (!toWorld.valid() || !toSurvey.valid()) {
        valid = false;
        return;
    }
    surveyToWorld = toWorld;
    worldToSurvey = toSurvey;
    valid = true;
}

void rkSurveyCoordinates::resetPoints()
{
    const double minI = std::min({pointOne.inlineNumber, pointTwo.inlineNumber, pointThree.inlineNumber});
    const double maxI = std::max({pointOne.inlineNumber, pointTwo.inlineNumber, pointThree.inlineNumber});
    const double minJ = std::min({pointOne.xlineNumber, pointTwo.xlineNumber, pointThree.xlineNumber});
    const double maxJ = std::max({pointOne.xlineNumber, pointTwo.xlineNumber, pointThree.xlineNumber});

    const gdfVertex corner = surveyToWorld.preMult(gdfVertex(minI, minJ, 0.0));
    const gdfVertex alongXline = surveyToWorld.preMult(gdfVertex(minI, maxJ, 0.0));
    const gdfVertex alongInline = surveyToWorld.preMult(gdfVertex(maxI, minJ, 0.0));

    setPoint(pointOne, minI, minJ, corner.x(), corner.y());
    setPoint(pointTwo, minI, maxJ, alongXline.x(), alongXline.y());
    setPoint(pointThree, maxI, minJ, alongInline.x(), alongInline.y());

    // A degenerate range has no spacing to derive; the previous one stays.
    if (maxI > minI)
        inlineSpacing = (alongInline - corner).length() / (maxI - minI);
    if (maxJ > minJ)
        xlineSpacing = (alongXline - corner).length() / (maxJ - minJ);
}

bool rkSurveyCoordinates::RecalculateSurveyCoordinates()
{
    SetDefaults();
    if (!points.RecalculateCoordinates())
        return false;
    // Without a usable line in the trimmed traces the points would still be
    // the defaults, and solving those would report a made-up survey as found.
    if (!CalculateSurveyCoordinates())
        return false;
    return CalculateTransMatrices();
}
