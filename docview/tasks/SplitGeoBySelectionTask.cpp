#include "docview/tasks/SplitGeoBySelectionTask.h"

#include "housekeeping/CompositeCommand.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/utilities/ReplaceGeosCommand.h"

#include <set>

namespace nquarex::docview::tasks {

SplitGeoBySelectionTask::SplitGeoBySelectionTask(model::Model& model, const model::SelectionItemList& selection)
    : SplitGeoTask(model)
    , m_selection(selection)
{
}

SplitGeoBySelectionTask::~SplitGeoBySelectionTask() = default;

void SplitGeoBySelectionTask::compute()
{
    set_caption(QStringLiteral("Splitting Point Cloud"));
    for (const model::SelectionItem& item : m_selection) {
        if (item.part != model::Selection::PART_VERTEX)
            continue;
        const auto found = m_model->find(item.id);
        if (found == m_model->end() || !found->second)
            continue;
        const std::shared_ptr<model::Geo> geo = found->second;
        auto command = std::make_shared<model::ReplaceGeosCommand>(
            m_model, "Split " + geo->getDescriptiveString().toStdString() + " by Selection");
        const auto cloud = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexCloud>(geo->shape());
        if (!cloud)
            continue;
        const std::uint64_t n = cloud->numberVertices();
        if (static_cast<std::uint64_t>(item.keys.size()) == n)
            continue;
        const std::set<std::uint64_t> chosen(item.keys.begin(), item.keys.end());
        std::vector<std::uint64_t> others;
        for (std::uint64_t i = 0; i < n; ++i) {
            const std::uint64_t key = cloud->getVertexKeyFromIndex(i);
            if (!chosen.count(key))
                others.push_back(key);
        }
        std::uint64_t copied = 0;
        const auto report = [this, &copied, n] {
            ++copied;
            set_progress(static_cast<int>(100.0 * static_cast<double>(copied) / (2.0 * static_cast<double>(n))));
        };
        buildCloud(geo, std::vector<std::uint64_t>(chosen.begin(), chosen.end()), nullptr, geo->id(), *command,
            report);
        buildCloud(geo, others, nullptr, model::GeoId::null(), *command, report);
        m_command->push_back(command);
    }
    m_model->selection()->clear_part_selection();
}

} // namespace nquarex::docview::tasks
