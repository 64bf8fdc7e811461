#pragma once

namespace nquarex::model {

// The common base of the finite strain tensors: whether their displacement
// gradient refers to the undeformed positions (Lagrangian) or the deformed
// ones (Eulerian).
class FiniteStrainTensor
{
public:
    enum LagrangianEulerian
    {
        LAGRANGIAN = 0,
        EULERIAN = 1
    };

    explicit FiniteStrainTensor(const LagrangianEulerian& space)
        : mCoordinateSpace(space)
    {
    }
    FiniteStrainTensor(const FiniteStrainTensor&) = default;
    FiniteStrainTensor& operator=(const FiniteStrainTensor&) = default;

    bool isLagrangian() const { return mCoordinateSpace == LAGRANGIAN; }
    bool isEulerian() const { return mCoordinateSpace == EULERIAN; }

    // (1 + b) / (1 + a) of two principal strains; 9999 when 1 + a lies
    // within 1e-6 of zero. The three names order the principal strains.
    static double principalRatio21(const double& a, const double& b) { return principalRatio(a, b); }
    static double principalRatio31(const double& a, const double& b) { return principalRatio(a, b); }
    static double principalRatio32(const double& a, const double& b) { return principalRatio(a, b); }
    // The change of volume per unit volume of three principal strains.
    static double volumetricDilation(const double& a, const double& b, const double& c)
    {
        return (1.0 + a) * (1.0 + b) * (1.0 + c) - 1.0;
    }
    LagrangianEulerian coordinateSpace() const { return mCoordinateSpace; }
    // Sets the space without recomputing anything.
    void setCoordSpace(const LagrangianEulerian& space) { mCoordinateSpace = space; }

protected:
    static double principalRatio(const double& a, const double& b)
    {
        const double d = 1.0 + a;
        return (d < 1e-6 && d > -1e-6) ? 9999.0 : (1.0 + b) / d;
    }

    LagrangianEulerian mCoordinateSpace;
};

} // namespace nquarex::model
