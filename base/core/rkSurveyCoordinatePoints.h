#pragma once

#include "base/core/rkSurveyPoint.h"

#include <vector>

// Gathers, while a reader scans the trace headers of a 3D seismic file, what
// is needed to place the survey grid in the world: the ends of the longest
// inline and crossline, the traces with the smallest and largest inline and
// crossline numbers, and the smallest steps between successive numbers, all
// in constant memory. It can also keep every trace and rescan them later with
// the outer parts of the grid trimmed away.
//
// A reader calls AddPoint and AddStoredPoint for every trace, then End(), and
// hands the gatherer to rkSurveyCoordinates, which reads the records below.
// Positions are in the units of the scanned file.
class rkSurveyCoordinatePoints
{
public:
    rkSurveyCoordinatePoints() = default;
    rkSurveyCoordinatePoints(const rkSurveyCoordinatePoints&) = default;
    rkSurveyCoordinatePoints& operator=(const rkSurveyCoordinatePoints&) = default;
    virtual ~rkSurveyCoordinatePoints();

    void AddPoint(double x, double y, double inlineNumber, double xlineNumber);
    // Keeps the trace for RecalculateCoordinates and widens the stored ranges.
    void AddStoredPoint(double x, double y, double inlineNumber, double xlineNumber);
    // Commits the inline and crossline being scanned, so the last line of a
    // scan can count as the longest.
    void End();
    // Rescans the stored traces with a fifth of the stored ranges trimmed from
    // each side (narrowing further at each call); false when nothing is stored.
    bool RecalculateCoordinates();

    // The smallest step between inline (crossline) numbers, or 1 while unknown.
    double InlineInterval() const;
    double TraceInterval() const;

    double inlineInterval = rkSurveyPoint::UNSET;
    double traceInterval = rkSurveyPoint::UNSET;
    double lastInline = rkSurveyPoint::UNSET;
    double lastXline = rkSurveyPoint::UNSET;
    rkSurveyPoint longestInlineStart;
    rkSurveyPoint longestInlineEnd;
    rkSurveyPoint minInlinePoint;
    rkSurveyPoint maxInlinePoint;
    rkSurveyPoint longestXlineStart;
    rkSurveyPoint longestXlineEnd;
    rkSurveyPoint minXlinePoint;
    rkSurveyPoint maxXlinePoint;
    rkSurveyPoint currentInlineStart;
    rkSurveyPoint currentInlineEnd;
    rkSurveyPoint currentXlineStart;
    rkSurveyPoint currentXlineEnd;
    std::vector<rkSurveyPoint> storedPoints;
    double storedMinInline = rkSurveyPoint::UNSET;
    double storedMaxInline = 0.0;
    double storedMinXline = rkSurveyPoint::UNSET;
    double storedMaxXline = 0.0;
    // The next AddPoint initialises every record.
    bool firstPoint = true;

private:
    void resetRecords();
};
