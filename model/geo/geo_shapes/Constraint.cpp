#include "model/geo/geo_shapes/Constraint.h"

#include "model/geo/geo_shapes/ProgressiveHandler.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

bool Constraint::enforceConstrainedVertices(ConstrainedVertexList& list)
{
    bool all = true;
    for (auto& [vertex, target] : list) {
        if (!vertex) {
            all = false;
            continue;
        }
        *vertex = target;
    }
    return all;
}

bool Constraint::enforceConstrainedVerticesConcurrent(ConstrainedVertexList& list)
{
    std::vector<std::pair<Point3<double>*, Point3<double>>*> pairs;
    pairs.reserve(list.size());
    for (auto& pair : list)
        pairs.push_back(&pair);
    QtConcurrent::blockingMap(pairs, [](std::pair<Point3<double>*, Point3<double>>* pair) {
        if (pair->first)
            *pair->first = pair->second;
    });
    return true;
}

bool Constraint::reduceConstrainedVerticesAdd(const ConstrainedVertexList& list,
    std::map<Point3<double>*, Point3<double>>& sums, std::map<Point3<double>*, int>& counts)
{
    for (const auto& [vertex, target] : list) {
        const auto found = sums.find(vertex);
        if (found == sums.end()) {
            sums[vertex] = target;
            counts[vertex] = 1;
        } else {
            found->second += target;
            ++counts[vertex];
        }
    }
    return true;
}

bool Constraint::reduceConstrainedVerticesFinish(
    std::map<Point3<double>*, Point3<double>>& sums, const std::map<Point3<double>*, int>& counts)
{
    bool all = true;
    for (auto& [vertex, sum] : sums) {
        const auto count = counts.find(vertex);
        if (count == counts.end() || count->second == 0) {
            all = false;
            continue;
        }
        sum = sum / double(count->second);
    }
    return all;
}

void ConstraintProgressive::progressiveCorrection(
    Point3<double>* vertex, Point3<double>& target, const double& startDistance, Point3<double>& corrected) const
{
    if (!vertex)
        return;
    const double m = m_handler ? m_handler->constraintStepMultiplier() : 1.0;
    if (m < 1.0) {
        Point3<double> towards = *vertex - target;
        towards.normalise(1e-6);
        corrected = target + towards * ((1.0 - m) * startDistance);
    } else {
        corrected = target;
    }
}

std::shared_ptr<Constraint> ConstraintSet::getConstraint(std::size_t index) const
{
    return index < m_constraints.size() ? m_constraints[index] : nullptr;
}

void ConstraintSet::removeConstraint(std::size_t index)
{
    if (index < m_constraints.size())
        m_constraints.erase(m_constraints.begin() + std::ptrdiff_t(index));
}

bool ConstraintSet::enforceConstraintSet()
{
    for (const auto& constraint : m_constraints)
        if (constraint)
            constraint->enforceConstraint();
    return true;
}

bool ConstraintSet::enforceConstraintSetConcurrent()
{
    if (m_constraints.empty())
        return true;
    // Targets are computed in parallel; nothing moves until all are known.
    std::vector<QFuture<ConstrainedVertexList>> targets;
    targets.reserve(m_constraints.size());
    for (const auto& constraint : m_constraints) {
        targets.push_back(QtConcurrent::run([constraint]() {
            return constraint ? constraint->getConstrainedVertices() : ConstrainedVertexList();
        }));
    }
    ConstrainedVertexList all;
    for (auto& future : targets) {
        const ConstrainedVertexList list = future.result();
        all.insert(all.end(), list.begin(), list.end());
    }
    return Constraint::enforceConstrainedVertices(all);
}

} // namespace nquarex::model::geo::geo_shapes
