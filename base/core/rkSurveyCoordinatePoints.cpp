#include "base/core/rkSurveyCoordinatePoints.h"

namespace {

using Number = double rkSurveyPoint::*;

// Keeps the smallest step between successive numbers of one kind.
void noteStep(double number, double& last, double& interval)
{
    if (number == last)
        return;
    const double d = number > last ? number - last : last - number;
    if (interval > d)
        interval = d;
    last = number;
}

// Takes the line from start to end as the longest one when it reaches farther
// in the number `along` that runs along it.
void keepLonger(Number along, const rkSurveyPoint& start, const rkSurveyPoint& end,
    rkSurveyPoint& longestStart, rkSurveyPoint& longestEnd)
{
    if (end.*along - start.*along > longestEnd.*along - longestStart.*along) {
        longestStart = start;
        longestEnd = end;
    }
}

// One point of the scan of the inlines or the crosslines: `line` numbers the
// lines and `along` runs along them. The line being scanned is kept as the
// longest one when a new one begins; along it the point widens its ends and
// the smallest step between the traces.
void scanLine(const rkSurveyPoint& p, Number line, Number along, rkSurveyPoint& start, rkSurveyPoint& end,
    rkSurveyPoint& longestStart, rkSurveyPoint& longestEnd, double& interval)
{
    if (p.*line != start.*line) {
        keepLonger(along, start, end, longestStart, longestEnd);
        start = p;
        end = p;
        return;
    }
    const double position = p.*along;
    if (position > end.*along) {
        if (interval > position - end.*along)
            interval = position - end.*along;
    } else if (position < start.*along) {
        if (interval > start.*along - position)
            interval = start.*along - position;
    }
    if (position < start.*along)
        start = p;
    if (position > end.*along)
        end = p;
}

} // namespace

rkSurveyCoordinatePoints::~rkSurveyCoordinatePoints() = default;

double rkSurveyCoordinatePoints::InlineInterval() const
{
    return inlineInterval == rkSurveyPoint::UNSET ? 1.0 : inlineInterval;
}

double rkSurveyCoordinatePoints::TraceInterval() const
{
    return traceInterval == rkSurveyPoint::UNSET ? 1.0 : traceInterval;
}

void rkSurveyCoordinatePoints::AddPoint(double x, double y, double inlineNumber, double xlineNumber)
{
    rkSurveyPoint p;
    p.Set(x, y, inlineNumber, xlineNumber);

    if (firstPoint) {
        for (rkSurveyPoint* r : {&longestInlineStart, &longestInlineEnd, &minInlinePoint, &maxInlinePoint,
                 &longestXlineStart, &longestXlineEnd, &minXlinePoint, &maxXlinePoint, &currentInlineStart,
                 &currentInlineEnd, &currentXlineStart, &currentXlineEnd})
            *r = p;
        firstPoint = false;
        return;
    }

    // Smallest steps between the numbers of successive traces.
    noteStep(inlineNumber, lastInline, inlineInterval);
    noteStep(xlineNumber, lastXline, traceInterval);

    scanLine(p, &rkSurveyPoint::inlineNumber, &rkSurveyPoint::xlineNumber, currentInlineStart,
        currentInlineEnd, longestInlineStart, longestInlineEnd, traceInterval);
    if (minInlinePoint.inlineNumber > inlineNumber)
        minInlinePoint = p;
    if (inlineNumber > maxInlinePoint.inlineNumber)
        maxInlinePoint = p;

    scanLine(p, &rkSurveyPoint::xlineNumber, &rkSurveyPoint::inlineNumber, currentXlineStart, currentXlineEnd,
        longestXlineStart, longestXlineEnd, inlineInterval);
    if (minXlinePoint.xlineNumber > xlineNumber)
        minXlinePoint = p;
    if (xlineNumber > maxXlinePoint.xlineNumber)
        maxXlinePoint = p;
}

void rkSurveyCoordinatePoints::AddStoredPoint(double x, double y, double inlineNumber, double xlineNumber)
{
    rkSurveyPoint p;
    p.Set(x, y, inlineNumber, xlineNumber);
    storedPoints.push_back(p);
    if (inlineNumber < storedMinInline)
        storedMinInline = inlineNumber;
    if (inlineNumber > storedMaxInline)
        storedMaxInline = inlineNumber;
    if (xlineNumber < storedMinXline)
        storedMinXline = xlineNumber;
    if (xlineNumber > storedMaxXline)
        storedMaxXline = xlineNumber;
}

void rkSurveyCoordinatePoints::End()
{
    keepLonger(&rkSurveyPoint::xlineNumber, currentInlineStart, currentInlineEnd, longestInlineStart,
        longestInlineEnd);
    keepLonger(
        &rkSurveyPoint::inlineNumber, currentXlineStart, currentXlineEnd, longestXlineStart, longestXlineEnd);
}

void rkSurveyCoordinatePoints::resetRecords()
{
    for (rkSurveyPoint* r : {&longestInlineStart, &longestInlineEnd, &minInlinePoint, &maxInlinePoint,
             &longestXlineStart, &longestXlineEnd, &minXlinePoint, &maxXlinePoint, &currentInlineStart,
             &currentInlineEnd, &currentXlineStart, &currentXlineEnd})
        r->clear();
    lastInline = rkSurveyPoint::UNSET;
    lastXline = rkSurveyPoint::UNSET;
}

bool rkSurveyCoordinatePoints::RecalculateCoordinates()
{
    if (storedPoints.empty())
        return false;

    // The intervals found so far are kept: they step the trimming below.
    firstPoint = true;
    resetRecords();

    const double mi = ((storedMaxInline - storedMinInline) / inlineInterval) * 0.2 * inlineInterval;
    storedMinInline += mi;
    storedMaxInline -= mi;
    const double mx = ((storedMaxXline - storedMinXline) / traceInterval) * 0.2 * traceInterval;
    storedMinXline += mx;
    storedMaxXline -= mx;

    for (const rkSurveyPoint& p : storedPoints) {
        if (storedMinInline <= p.inlineNumber && p.inlineNumber <= storedMaxInline
            && storedMinXline <= p.xlineNumber && p.xlineNumber <= storedMaxXline)
            AddPoint(p.x, p.y, p.inlineNumber, p.xlineNumber);
    }
    return true;
}
