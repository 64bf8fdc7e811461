#pragma once

#include "model/geo/geo_shapes/ConstraintType.h"
#include "model/inc/Point3.h"

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class ProgressiveHandler;

// Pairs of a vertex that lives in a shape, a vertex storage or a spring
// mesh (not owned; may be null) and the point it is to be moved to.
using ConstrainedVertexList = std::list<std::pair<Point3<double>*, Point3<double>>>;

// A rule that pulls chosen vertices onto targets between the steps of a
// simulation: vertices onto a surface, a plane, a line or a common point.
class Constraint
{
public:
    Constraint() = default;
    explicit Constraint(bool isConcurrent)
        : m_isConcurrent(isConcurrent)
    {
    }
    Constraint(const Constraint&) = default;
    Constraint& operator=(const Constraint&) = default;
    virtual ~Constraint() = default;

    virtual ConstraintType constraintType() const = 0;
    // Moves the constrained vertices onto their targets now.
    virtual bool enforceConstraint() = 0;
    // The targets the constraint would enforce now, moving nothing.
    virtual ConstrainedVertexList getConstrainedVertices() = 0;

    bool isConcurrent() const { return m_isConcurrent; }
    void setIsConcurrent(bool concurrent) { m_isConcurrent = concurrent; }

    // Writes every target into its vertex in list order; a pair without a
    // vertex is skipped and makes the answer false.
    static bool enforceConstrainedVertices(ConstrainedVertexList& list);
    // The same writes spread over the global thread pool; the list must name
    // each vertex once. Always true.
    static bool enforceConstrainedVerticesConcurrent(ConstrainedVertexList& list);
    // Accumulate several lists so that a vertex claimed by several
    // constraints goes to the mean of its targets.
    static bool reduceConstrainedVerticesAdd(const ConstrainedVertexList& list,
        std::map<Point3<double>*, Point3<double>>& sums, std::map<Point3<double>*, int>& counts);
    // Turns the sums into means; false when an entry had no count.
    static bool reduceConstrainedVerticesFinish(
        std::map<Point3<double>*, Point3<double>>& sums, const std::map<Point3<double>*, int>& counts);

private:
    bool m_isConcurrent = false;
};

// A constraint that pulls only part of the way at first: the share grows
// with the steps of its handler, shared with the simulation.
class ConstraintProgressive : public Constraint
{
public:
    explicit ConstraintProgressive(std::shared_ptr<ProgressiveHandler> handler)
        : m_handler(std::move(handler))
    {
    }
    const std::shared_ptr<ProgressiveHandler>& handler() const { return m_handler; }

protected:
    // The partial target of a vertex whose final target lies startDistance
    // away at the start: on the line from the target towards the vertex,
    // the remaining share of the start distance from the target. Nothing
    // is written for a null vertex.
    void progressiveCorrection(
        Point3<double>* vertex, Point3<double>& target, const double& startDistance, Point3<double>& corrected) const;

private:
    std::shared_ptr<ProgressiveHandler> m_handler;
};

// The constraints of a simulation, enforced together. Copies share the
// constraint objects.
class ConstraintSet
{
public:
    ConstraintSet() = default;
    ConstraintSet(const ConstraintSet&) = default;
    ConstraintSet& operator=(const ConstraintSet&) = default;
    virtual ~ConstraintSet() = default;

    void addConstraint(std::shared_ptr<Constraint> constraint) { m_constraints.push_back(std::move(constraint)); }
    // Null for an index past the end.
    std::shared_ptr<Constraint> getConstraint(std::size_t index) const;
    std::vector<std::shared_ptr<Constraint>>& getConstraints() { return m_constraints; }
    void removeConstraint(std::size_t index);
    void clear() { m_constraints.clear(); }

    // Each constraint in turn; their answers are not looked at.
    bool enforceConstraintSet();
    // Every constraint computes its targets on the global thread pool; the
    // targets are then written on the calling thread. False when a pair
    // names no vertex. A constraint must be held once in the set.
    bool enforceConstraintSetConcurrent();

private:
    std::vector<std::shared_ptr<Constraint>> m_constraints;
};

} // namespace nquarex::model::geo::geo_shapes
