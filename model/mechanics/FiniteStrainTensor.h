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
    LagrangianEulerian coordinateSpace() const { return mCoordinateSpace; }
    // Sets the space without recomputing anything.
    void setCoordSpace(const LagrangianEulerian& space) { mCoordinateSpace = space; }

protected:
    LagrangianEulerian mCoordinateSpace;
};

} // namespace nquarex::model
