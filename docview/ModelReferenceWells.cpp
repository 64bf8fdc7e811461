// The links between projected wells and the wells they were made from.

#include "docview/ModelReference.h"

#include "housekeeping/CommandManager.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/utilities/ModifyGeosCommand.h"

namespace nquarex::docview {

namespace {

// The well this projected well was made from, when it is still in the model.
std::shared_ptr<model::Geo> parentWell(const model::Model& model, const model::Geo& well)
{
    model::GeoId parentId;
    if (!well.isWell() || !well.object_attribute(model::AttributeName::ORIGINAL_WELL_ID, parentId))
        return nullptr;
    const auto found = model.find(parentId);
    if (found == model.end() || !found->second || !found->second->isWell())
        return nullptr;
    return found->second;
}

} // namespace

void ModelReference::addChildWellsToCommand(
    std::shared_ptr<model::Geo> well, std::shared_ptr<model::ModifyGeosCommand>& command)
{
    if (!well || !command)
        return;
    const model::Model& mdl = const_model();
    std::shared_ptr<model::Geo> head = parentWell(mdl, *well);
    if (!head)
        head = well;
    for (const auto& [geoId, geo] : mdl) {
        if (geo == head || !geo->isWell())
            continue;
        const auto parent = parentWell(mdl, *geo);
        if (parent && parent->id() == head->id())
            command->rememberGeo(geoId);
    }
}

bool ModelReference::disconnectFromParentWell(
    const std::vector<model::GeoId>& ids, std::shared_ptr<model::ModifyGeosCommand> command)
{
    model::Model& mdl = model();
    bool disconnected = false;
    for (const model::GeoId& id : ids) {
        const auto found = mdl.find(id);
        if (found == mdl.end() || !found->second)
            continue;
        model::Geo& well = *found->second;
        if (!parentWell(mdl, well))
            continue;
        command->rememberGeo(id);
        // The link ends with the attribute; wells carry no curves of their
        // own yet, so there is nothing of the parent's to take over.
        well.erase_property(well.property_to_index(model::AttributeName::ORIGINAL_WELL_ID));
        disconnected = true;
    }
    return disconnected;
}

void ModelReference::disconnectFromParentWell()
{
    model::Model& mdl = model();
    const auto selection = mdl.selection();
    std::vector<model::GeoId> ids;
    for (auto it = selection->geos_begin(); it != selection->geos_end(); ++it)
        ids.push_back(it->first);
    auto command = std::make_shared<model::ModifyGeosCommand>(
        mdl, false, true, false, "Disconnect From Parent Well", false);
    if (disconnectFromParentWell(ids, command))
        housekeeping::CommandManager::instance().insert(command, false);
    selection->clear_selection();
}

} // namespace nquarex::docview
