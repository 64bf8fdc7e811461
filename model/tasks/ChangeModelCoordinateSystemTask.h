#pragma once

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "model/inc/GeoId.h"
#include "model/utilities/Task.h"

#include <vector>

namespace nquarex::model {
class Model;
}

namespace nquarex::model::tasks {

// Moves every geo of a model from one project coordinate system to another;
// each geo transforms itself, one at a time under its write lock. When a
// horizontal image cannot be transformed the walk stops there and the geos
// already moved are brought back. The task cannot be cancelled. On success
// the model's box and offset are refreshed; storing the new system is the
// document's business.
class ChangeModelCoordinateSystemTask : public mdl_utilities::Task
{
    Q_OBJECT

public:
    ChangeModelCoordinateSystemTask(
        Model& model, const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to);

    void compute() override;
    void taskWillBegin() override;
    void taskHasCompleted() override;

    // The reduce step of a mapped-reduced run over geo ids: the partial
    // result's first id, when it is not the null id.
    static void reduce(std::vector<GeoId>& result, const std::vector<GeoId>& partial);

private:
    Model& m_model;
    rkBase::RKCoordinateSystem m_from;
    rkBase::RKCoordinateSystem m_to;
    bool m_failed = false;
};

} // namespace nquarex::model::tasks
