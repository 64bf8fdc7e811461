#pragma once

#include "base/core/gdfTransMatrix.h"
#include "base/core/gdfVertex.h"

#include <vector>

// The local frame of a steep plane: a rotation that turns the plane with a
// given normal horizontal, so that map-view (x, y) processing applies to
// points lying roughly in it, and the inverse rotation that takes the results
// back to model coordinates. A near-horizontal normal (|z| ≥ 0.9) leaves the
// frame the identity unless the frame is forced.
class rkCordinateConversion
{
public:
    // Both matrices the identity, normal (0, 0, 0).
    rkCordinateConversion() = default;
    rkCordinateConversion(const rkCordinateConversion&) = default;
    rkCordinateConversion& operator=(const rkCordinateConversion&) = default;

    // Rotates about normal × z by the angle between the normal and z, so that
    // a unit normal becomes (0, 0, 1) in local coordinates. Without force a
    // normal with z ≥ 0.9 or ≤ −0.9 resets the frame to the identity and keeps
    // the normal stored before.
    void setLocalCoordinates(const gdfVertex& normal, bool force);
    // The same with rk3DTools::calcAverageNormal of the points.
    void setLocalCoordinates(const std::vector<gdfVertex>& points, bool force);
    void setLocalCoordinates(
        const std::vector<gdfVertex>& points, const std::vector<int>& indices, bool force);

    // Model to local coordinates, in place. The index form converts the
    // points at the listed positions, once per listing; positions outside
    // the list are skipped.
    void convertToLocalCoordinates(gdfVertex& p) const;
    void convertToLocalCoordinates(std::vector<gdfVertex>& points) const;
    void convertToLocalCoordinates(std::vector<gdfVertex>& points, const std::vector<int>& indices) const;
    // Local back to model coordinates, in the same three forms.
    void convertToModelCoordinates(gdfVertex& p) const;
    void convertToModelCoordinates(std::vector<gdfVertex>& points) const;
    void convertToModelCoordinates(std::vector<gdfVertex>& points, const std::vector<int>& indices) const;

    // The normal of the last rotation that was set.
    const gdfVertex& getNormal() const { return m_normal; }

private:
    gdfTransMatrix m_local; // model to local
    gdfTransMatrix m_model; // local to model
    gdfVertex m_normal;
};
