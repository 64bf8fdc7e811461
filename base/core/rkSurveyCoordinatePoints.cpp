#include "base/core/rkSurveyCoordinatePoints.h"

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
    if (inlineNumber != lastInline) {
        const double d = inlineNumber > lastInline ? inlineNumber - lastInline : lastInline - inlineNumber;
        if (inlineInterval > d)
            inlineInterval = d;
        lastInline = inlineNumber;
    }
    if (xlineNumber != lastXline) {
        const double d = xlineNumber > lastXline ? xlineNumber - lastXline : lastXline - xlineNumber;
        if (traceInterval > d)
            traceInterval = d;
        lastXline = xlineNumber;
    }

    // Inline being scanned; the previous one is committed when a new one begins.
    if (inlineNumber != currentInlineStart.inlineNumber) {
        if (currentInlineEnd.xlineNumber - currentInlineStart.xlineNumber
            > longestInlineEnd.xlineNumber - longestInlineStart.xlineNumber) {
            longestInlineStart = currentInlineStart;
            longestInlineEnd = currentInlineEnd;
        }
        currentInlineStart = p;
        currentInlineEnd = p;
    } else {
        if (xlineNumber > currentInlineEnd.xlineNumber) {
            if (traceInterval > xlineNumber - currentInlineEnd.xlineNumber)
                traceInterval = xlineNumber - currentInlineEnd.xlineNumber;
        } else if (xlineNumber < currentInlineStart.xlineNumber) {
            if (traceInterval > currentInlineStart.xlineNumber - xlineNumber)
                traceInterval = currentInlineStart.xlineNumber - xlineNumber;
        }
        if (xlineNumber < currentInlineStart.xlineNumber)
            currentInlineStart = p;
        if (xlineNumber > currentInlineEnd.xlineNumber)
            currentInlineEnd = p;
    }

    if (minInlinePoint.inlineNumber > inlineNumber)
        minInlinePoint = p;
    if (inlineNumber > maxInlinePoint.inlineNumber)
        maxInlinePoint = p;

    // The same for the crossline being scanned.
    if (xlineNumber != currentXlineStart.xlineNumber) {
        if (currentXlineEnd.inlineNumber - currentXlineStart.inlineNumber
            > longestXlineEnd.inlineNumber - longestXlineStart.inlineNumber) {
            longestXlineStart = currentXlineStart;
            longestXlineEnd = currentXlineEnd;
        }
        currentXlineStart = p;
        currentXlineEnd = p;
    } else {
        if (inlineNumber > currentXlineEnd.inlineNumber) {
            if (inlineInterval > inlineNumber - currentXlineEnd.inlineNumber)
                inlineInterval = inlineNumber - currentXlineEnd.inlineNumber;
        } else if (inlineNumber < currentXlineStart.inlineNumber) {
            if (inlineInterval > currentXlineStart.inlineNumber - inlineNumber)
                inlineInterval = currentXlineStart.inlineNumber - inlineNumber;
        }
        if (inlineNumber < currentXlineStart.inlineNumber)
            currentXlineStart = p;
        if (inlineNumber > currentXlineEnd.inlineNumber)
            currentXlineEnd = p;
    }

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
    if (currentInlineEnd.xlineNumber - currentInlineStart.xlineNumber
        > longestInlineEnd.xlineNumber - longestInlineStart.xlineNumber) {
        longestInlineStart = currentInlineStart;
        longestInlineEnd = currentInlineEnd;
    }
    if (currentXlineEnd.inlineNumber - currentXlineStart.inlineNumber
        > longestXlineEnd.inlineNumber - longestXlineStart.inlineNumber) {
        longestXlineStart = currentXlineStart;
        longestXlineEnd = currentXlineEnd;
    }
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
