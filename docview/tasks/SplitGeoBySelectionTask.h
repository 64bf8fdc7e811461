#pragma once

#include "docview/tasks/SplitGeoTask.h"
#include "model/inc/SelectionItemList.h"

namespace nquarex::docview::tasks {

// Splits every point cloud of which some vertices are selected into a cloud
// of the selected vertices, which replaces it, and a cloud of the others,
// which is added; both keep the source's name. Clears the part selections.
class SplitGeoBySelectionTask : public SplitGeoTask
{
    Q_OBJECT

public:
    SplitGeoBySelectionTask(model::Model& model, const model::SelectionItemList& selection);
    ~SplitGeoBySelectionTask() override;

    void compute() override;

private:
    model::SelectionItemList m_selection;
};

} // namespace nquarex::docview::tasks
