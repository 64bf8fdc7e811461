#include "docview/tasks/SplitGeoByAttributeTask.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/CompositeCommand.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/utilities/ReplaceGeosCommand.h"

namespace nquarex::docview::tasks {

SplitGeoByAttributeTask::SplitGeoByAttributeTask(
    model::Model& model, std::shared_ptr<model::Geo> source, Groups groups, std::string attributeName)
    : SplitGeoTask(model)
    , m_source(std::move(source))
    , m_groups(std::move(groups))
    , m_attributeName(std::move(attributeName))
{
}

SplitGeoByAttributeTask::~SplitGeoByAttributeTask() = default;

void SplitGeoByAttributeTask::compute()
{
    if (!m_source)
        return;
    const QString descriptive = m_source->getDescriptiveString();
    set_caption(QStringLiteral("Splitting ") + descriptive);
    auto command = std::make_shared<model::ReplaceGeosCommand>(
        m_model, "Split " + descriptive.toStdString() + " by Attribute");
    // Fracture sets would need a builder of fracture sets; splitting one into
    // plain clouds would change what it is.
    if (m_source->isDFN()) {
        set_fail_message(QStringLiteral("Fracture sets cannot be split by attribute"));
        return;
    }

    std::uint64_t total = 0;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        total += it.value().size();
    const int clouds = m_model->numberOfType(model::Geo::eTypeVertexCloud);
    const int type = m_model->attribute_registry().property_to_system_type_id(m_attributeName);
    const bool numeric = type == rkBase::UnitRegistry::IntegerSystemType || type == rkBase::UnitRegistry::RealSystemType;

    std::uint64_t copied = 0;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        const QString& value = it.key();
        std::string name;
        if (value.isEmpty())
            name = "undefined value";
        else if (!numeric)
            name = value.toStdString();
        else if (clouds < 2)
            name = m_attributeName + " " + value.toStdString();
        else
            name = m_source->name() + " " + m_attributeName + " " + value.toStdString();
        const std::vector<std::uint64_t> keys(it.value().begin(), it.value().end());
        buildCloud(m_source, keys, &name, m_source->id(), *command, [this, &copied, total] {
            ++copied;
            set_progress(static_cast<int>(100.0f * static_cast<float>(copied) / (2.0f * static_cast<float>(total))));
        });
    }
    m_command->push_back(command);
}

} // namespace nquarex::docview::tasks
