#pragma once

#include "base/core/gdfVertex.h"

#include <vector>

class gdfTransMatrix;

// The trajectory of a material point in a kinematic model of a
// cross-section: its points in the direction of increasing slip, and for
// each point its slip value, the signed distance travelled along the path
// from a reference point (slip 0).
//
// Moving a point by a slip s along its path means evaluating the path at the
// point's own slip value plus s; beyond the recorded range the path goes on
// straight along its end directions. A path is valid with at least two points
// and one slip value per point; the operations that read a path expect a
// valid one.
class rkFlowPath
{
public:
    rkFlowPath() = default;

    std::vector<gdfVertex>& getFlowLine() { return flowLine; }
    const std::vector<gdfVertex>& getFlowLine() const { return flowLine; }
    std::vector<double>& getSlipValues() { return slipValues; }
    const std::vector<double>& getSlipValues() const { return slipValues; }

    // Height of the path above the segment of the line it was generated from
    // (negative below the line).
    double getH() const { return h; }
    void setH(double v) { h = v; }
    // A second value carried with the path; the bisector set stores the z of
    // the first point of the dip domain the path was started from.
    double getL() const { return l; }
    void setL(double v) { l = v; }
    // Chosen by the user of the path; −1 by default.
    double getId() const { return id; }
    void setId(double v) { id = v; }

    // Empties points and slip values; the end vectors, h, l and id stay.
    void clear();
    // Copies both lists and recomputes the end vectors.
    void setFlow(const std::vector<gdfVertex>& points, const std::vector<double>& slips);
    // Start vector: first point − second, end vector: last − last but one,
    // both normalised; nothing for fewer than two points.
    void calcNormalisedEndVectors();
    const gdfVertex& getStartVector() const { return startVector; }
    const gdfVertex& getEndVector() const { return endVector; }
    bool valid() const;

    // Index of the segment whose slip range holds x; −1 before the first slip
    // value, −2 beyond the last, −3 without slip values. Slip values that are
    // not ascending may defeat the search: then a message goes to the
    // standard error stream and the result is −1.
    int getSegment(double x) const;
    // The point at slip value x, continued along the end vectors outside the
    // recorded range; the zero vertex for a path without slip values.
    gdfVertex getVertex(double x) const;
    // The point at slip value x + tan(angle)·h, angle in radians.
    gdfVertex getVertex(double x, double angle) const;

    // Reverses the order of points and slip values (the values keep their
    // signs, so a path generated backwards reads ascending afterwards). The
    // end vectors are not recomputed.
    void reverse();
    // Transforms every point and recomputes the end vectors; the slip values stay.
    void transform(const gdfTransMatrix& matrix);

    // Vertical shear: the template line shifted vertically to pass through
    // the point, with slip values measured in x from the point. False when
    // the point's x lies outside the template (the points then already hold
    // the template, the slip values are unchanged).
    bool calculateVerticalShearFlowPath(const std::vector<gdfVertex>& templateLine, const gdfVertex& point);

private:
    std::vector<gdfVertex> flowLine;
    std::vector<double> slipValues;
    gdfVertex startVector;
    gdfVertex endVector;
    double h = 0.0;
    double l = 0.0;
    double id = -1.0;
};
