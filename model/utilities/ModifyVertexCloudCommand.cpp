#include "model/utilities/ModifyVertexCloudCommand.h"

#include "housekeeping/Message.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"

namespace nquarex::model {

using geo::geo_shapes::GeoVertexCloud;
using geo::geo_shapes::GeoVertexShape;

ModifyVertexCloudCommand::ModifyVertexCloudCommand(
    const Model& model, bool keepGeometry, bool keepAttributes, const std::string& name)
    : AbstractCommand(model.id(), name)
    , m_model(const_cast<Model*>(&model))
    , m_keepGeometry(keepGeometry)
    , m_keepAttributes(keepAttributes)
{
}

ModifyVertexCloudCommand::ModifyVertexCloudCommand(const Model& model, const GeoId& id,
    const QSet<unsigned long long>& keys, ModifyMode mode, bool keepGeometry, bool keepAttributes,
    const std::string& name)
    : ModifyVertexCloudCommand(model, keepGeometry, keepAttributes, name)
{
    rememberGeo(id, keys, mode);
}

ModifyVertexCloudCommand::~ModifyVertexCloudCommand() = default;

void ModifyVertexCloudCommand::rememberGeo(const GeoId& id, const unsigned long long& key, ModifyMode mode)
{
    rememberGeo(id, QSet<unsigned long long> {key}, mode);
}

void ModifyVertexCloudCommand::rememberGeo(const GeoId& id, const QSet<unsigned long long>& keys, ModifyMode mode)
{
    const std::shared_ptr<Geo> geo = m_model->findGeo(id);
    if (!geo)
        return;
    const std::shared_ptr<AttributeHandler> handler = geo->attributes();
    Entry entry {id, nullptr, keys, nullptr, mode};
    const auto shape = std::dynamic_pointer_cast<GeoVertexShape>(geo->shape());
    std::shared_ptr<GeoVertexCloud> copies;
    if (m_keepGeometry && shape) {
        copies = std::make_shared<GeoVertexCloud>();
        for (const unsigned long long key : entry.keys)
            copies->addVertex(Point3<double>(shape->getVertexByKey(key)));
        entry.reference = copies;
    }
    if (m_keepAttributes && handler) {
        const std::shared_ptr<AttributeSet> vertices = handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
        entry.attributes = std::make_shared<AttributeSet>(&handler->registry());
        if (!entry.reference)
            entry.reference = geo->shape();
        if (const auto reference = std::dynamic_pointer_cast<GeoVertexShape>(entry.reference)) {
            std::uint64_t i = 0;
            for (const unsigned long long key : entry.keys)
                entry.attributes->paste(reference->getVertexKeyFromIndex(i++), vertices->copy(key, false), true, false);
        }
    }
    m_entries.push_back(std::move(entry));
    appendDescription(geo->displayName());
}

void ModifyVertexCloudCommand::announceChanges() const
{
    m_model->bounding_box_invalid();
    m_model->guideLines().setGuideLinesNeedRebuilding(true);
}

void ModifyVertexCloudCommand::do_command()
{
    if (!m_firstRun) {
        undo_command();
        return;
    }
    announceChanges();
    m_firstRun = false;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const Entry& entry : m_entries)
        message->insert_geo_change(
            entry.id, m_keepGeometry ? ModelMessage::GeoModified : ModelMessage::GeoPropertiesChanged);
    housekeeping::Message::dispatch(message);
}

void ModifyVertexCloudCommand::undo_command()
{
    announceChanges();
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    m_model->selection()->clear_selection();
    for (Entry& entry : m_entries) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(entry.id);
        if (!geo)
            continue;
        geo->resetDipDataProxy();
        message->insert_geo_change(
            entry.id, m_keepGeometry ? ModelMessage::GeoModified : ModelMessage::GeoPropertiesChanged);
        const auto shape = std::dynamic_pointer_cast<GeoVertexShape>(geo->shape());
        const auto reference = std::dynamic_pointer_cast<GeoVertexShape>(entry.reference);
        if (m_keepGeometry && shape && reference) {
            std::uint64_t i = 0;
            switch (entry.mode) {
            case eVerticesAdded:
                shape->removeVerticesByKey(entry.keys);
                break;
            case eVerticesRemoved:
                for (const unsigned long long key : entry.keys)
                    shape->addVertex(key, reference->getVertexByIndex(i++));
                break;
            case eVerticesModified:
                for (const unsigned long long key : entry.keys) {
                    const Point3<double> current = shape->getVertexByKey(key);
                    shape->setVertexByKey(key, reference->getVertexByIndex(i));
                    reference->setVertexByIndex(i++, current);
                }
                break;
            }
        }
        if (m_keepAttributes && entry.attributes && geo->attributes() && reference) {
            const std::shared_ptr<AttributeSet> vertices
                = geo->attributes()->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
            std::uint64_t i = 0;
            for (const unsigned long long key : entry.keys) {
                const std::uint64_t snapshotKey = reference->getVertexKeyFromIndex(i++);
                switch (entry.mode) {
                case eVerticesAdded:
                    vertices->erase(key);
                    break;
                case eVerticesRemoved:
                    vertices->erase(key);
                    vertices->paste(key, entry.attributes->copy(snapshotKey, false), true, false);
                    break;
                case eVerticesModified: {
                    // Whole rows change places, so that a value one side
                    // lacks is missing afterwards on the other.
                    const AttributeSet::Row current = vertices->copy(key, false);
                    vertices->erase(key);
                    vertices->paste(key, entry.attributes->copy(snapshotKey, false), true, false);
                    entry.attributes->erase(snapshotKey);
                    entry.attributes->paste(snapshotKey, current, true, false);
                    break;
                }
                }
            }
        }
        if (entry.mode == eVerticesAdded)
            entry.mode = eVerticesRemoved;
        else if (entry.mode == eVerticesRemoved)
            entry.mode = eVerticesAdded;
    }
    housekeeping::Message::dispatch(message);
}

} // namespace nquarex::model
