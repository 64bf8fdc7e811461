#include "docview/tasks/SplitGeoTask.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/CompositeCommand.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/utilities/ReplaceGeosCommand.h"

namespace nquarex::docview::tasks {

SplitGeoTask::SplitGeoTask(model::Model& model)
    : Task(model.id(), false)
    , m_model(&model)
{
}

SplitGeoTask::~SplitGeoTask() = default;

void SplitGeoTask::taskWillBegin()
{
    Task::taskWillBegin();
    m_command = std::make_shared<housekeeping::CompositeCommand>(m_model->id(), "Split Point Cloud", false);
}

void SplitGeoTask::taskHasCompleted()
{
    Task::taskHasCompleted();
    if (m_command && m_command->size() > 0)
        housekeeping::CommandManager::instance().insert(m_command, false);
}

model::GeoId SplitGeoTask::buildCloud(const std::shared_ptr<const model::Geo>& source, const std::vector<std::uint64_t>& keys,
    const std::string* name, const model::GeoId& replaced, model::ReplaceGeosCommand& command,
    const std::function<void()>& afterVertex)
{
    using model::AttributeHandler;
    const auto cloud = source ? source->vertexShape() : nullptr;
    if (!cloud)
        return model::GeoId::null();
    auto builder = model::builder::VertexCloudBuilder::create(m_model->parent_document().id());
    if (!builder)
        return model::GeoId::null();
    builder->start(model::GeoId::null());
    builder->copy_object_attributes(source, true);
    std::vector<std::shared_ptr<model::Set>> sets;
    if (m_model->geosets().find(source->id(), sets))
        builder->add2Sets(sets);
    std::shared_ptr<model::Section> section;
    if (m_model->checkGeoInSectionSet(source->id(), section) && section)
        builder->set_object_attribute(model::AttributeName::SECTION, section->name());

    std::shared_ptr<const AttributeHandler> sourceAttributes = source->attributes();
    const auto from = sourceAttributes ? sourceAttributes->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
    const auto to = builder->attributes() ? builder->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT)
                                          : nullptr;
    for (const std::uint64_t key : keys) {
        const auto& point = cloud->getVertexByKey(key);
        const std::uint64_t added = builder->insert_vertex(point.x(), point.y(), point.z());
        if (from && to)
            to->paste(added, from->copy(key, false), true, false);
        if (afterVertex)
            afterVertex();
    }
    if (name)
        builder->setName(*name);
    const auto made = builder->finish_attached();
    if (!made)
        return model::GeoId::null();
    command.addPair(replaced, made->id());
    return made->id();
}

} // namespace nquarex::docview::tasks
