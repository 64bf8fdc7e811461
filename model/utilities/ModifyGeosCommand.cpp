#include "model/utilities/ModifyGeosCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/Message.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"
#include "model/utilities/StrainHandler.h"

namespace nquarex::model {

using geo::geo_shapes::GeoTriangleMesh;
using geo::geo_shapes::GeoVertexShape;

namespace {

bool wholeGeoOnly(const Geo& geo)
{
    const Geo::GeoType type = geo.geoType();
    return type == Geo::eTypeCornerPtVolume || type == Geo::eTypeLabel;
}

// The conditions under which the model exchanges a whole geo.
bool exchangeable(const Geo& clone, const Geo& stored)
{
    if (clone.key() != stored.key() || bool(clone.shape()) != bool(stored.shape()))
        return false;
    return !clone.shape() || clone.shape()->key() == stored.shape()->key();
}

std::shared_ptr<geo::RockPropertiesContainer> rockProperties(Geo& geo)
{
    if (!geo.isStratColumnContainer())
        return nullptr;
    auto* column = dynamic_cast<geo::StratColumnContainer*>(&geo);
    return column ? column->rockProperties() : nullptr;
}

} // namespace

ModifyGeosCommand::ModifyGeosCommand(const Model& model, bool saveShape, bool saveAttributes,
    bool saveHandler, const std::string& name, bool stackIdentical)
    : housekeeping::AbstractCommand(model.id(), name)
    , m_model(const_cast<Model*>(&model))
    , m_saveShape(saveShape)
    , m_saveAttributes(saveAttributes)
    , m_saveHandler(saveHandler)
{
    m_stack_identical = stackIdentical;
}

ModifyGeosCommand::ModifyGeosCommand(const Model& model, IdIterator first, IdIterator last, bool saveShape,
    bool saveAttributes, bool saveHandler, const std::string& name, bool stackIdentical)
    : ModifyGeosCommand(model, saveShape, saveAttributes, saveHandler, name, stackIdentical)
{
    for (; first != last; ++first)
        rememberGeo(*first);
}

ModifyGeosCommand::ModifyGeosCommand(const Model& model, const GeoId& geo, bool saveShape,
    bool saveAttributes, bool saveHandler, const std::string& name, bool stackIdentical)
    : ModifyGeosCommand(model, saveShape, saveAttributes, saveHandler, name, stackIdentical)
{
    rememberGeo(geo);
}

ModifyGeosCommand::~ModifyGeosCommand() = default;

void ModifyGeosCommand::rememberGeo(std::uint64_t geo)
{
    rememberGeo(GeoId::build(geo));
}

void ModifyGeosCommand::rememberGeo(const GeoId& id)
{
    const std::shared_ptr<Geo> geo = m_model->findGeo(id);
    if (!geo)
        return;
    GeoSnapshot snapshot;
    snapshot.id = id;
    if (m_saveShape) {
        if (geo->shape() && !wholeGeoOnly(*geo))
            snapshot.shape.reset(geo->shape()->clone());
        if (!snapshot.shape) {
            snapshot.geoClone.reset(geo->clone());
            snapshot.geoClone->setId(id);
        }
    }
    if (m_saveAttributes && geo->attributes() && !snapshot.geoClone) {
        snapshot.attributes = std::make_shared<AttributeHandler>(*geo->attributes());
        if (const auto rock = rockProperties(*geo))
            if (rock->attributes())
                snapshot.rockAttributes = std::make_shared<AttributeHandler>(*rock->attributes());
    }
    if (m_saveHandler && geo->hasStrainHandler())
        snapshot.strainHandler
            = std::make_shared<mdl_utilities::StrainHandler>(*geo->strainHandler(), geo.get());
    m_snapshots.push_back(std::move(snapshot));
    appendDescription(geo->displayName());
}

bool ModifyGeosCommand::containsGeo(const GeoId& geo) const
{
    for (const GeoSnapshot& snapshot : m_snapshots)
        if (snapshot.id == geo)
            return true;
    return false;
}

std::vector<GeoId> ModifyGeosCommand::modifiedGeoIDs() const
{
    std::vector<GeoId> ids;
    ids.reserve(m_snapshots.size());
    for (const GeoSnapshot& snapshot : m_snapshots)
        ids.push_back(snapshot.id);
    return ids;
}

bool ModifyGeosCommand::rollBackChangesToGeo(const std::shared_ptr<Geo>& geo)
{
    if (!geo)
        return false;
    for (auto it = m_snapshots.rbegin(); it != m_snapshots.rend(); ++it) {
        if (it->id != geo->id())
            continue;
        if (m_saveShape && it->shape) {
            // The exchange must not reset the recorded strain steps.
            auto handler = geo->hasStrainHandler() ? geo->strainHandler() : nullptr;
            geo->replaceStrainHandler(nullptr);
            geo->setShape(it->shape);
            geo->replaceStrainHandler(handler);
        }
        if (m_saveHandler)
            geo->replaceStrainHandler(it->strainHandler);
        if (m_saveAttributes && it->attributes)
            geo->setAttributes(it->attributes);
        return true;
    }
    return false;
}

bool ModifyGeosCommand::stackWith(std::shared_ptr<AbstractCommand> other)
{
    if (!m_stack_identical)
        return false;
    const auto* next = dynamic_cast<const ModifyGeosCommand*>(other.get());
    if (!next || next->name() != name() || next->m_saveShape != m_saveShape
        || next->m_saveHandler != m_saveHandler || next->modifiedGeoIDs() != modifiedGeoIDs())
        return false;
    setDescription(next->details().description());
    return true;
}

void ModifyGeosCommand::checkExchangeable() const
{
    for (const GeoSnapshot& snapshot : m_snapshots) {
        if (!snapshot.geoClone)
            continue;
        const std::shared_ptr<Geo> stored = m_model->findGeo(snapshot.id);
        if (stored && !exchangeable(*snapshot.geoClone, *stored))
            throw housekeeping::FailedCommandException(0,
                "\"" + stored->displayName() + "\" was replaced by an object of another kind and cannot be restored",
                __FILE__, __LINE__);
    }
}

void ModifyGeosCommand::do_command()
{
    m_runChanged = false;
    checkExchangeable();
    if (!m_firstRun) {
        swap();
        return;
    }
    m_firstRun = false;
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (const GeoSnapshot& snapshot : m_snapshots) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(snapshot.id);
        if (!geo)
            continue;
        if (geo->isVertexCloud())
            geo->resetDipDataProxy();
        message->insert_geo_change(
            snapshot.id, m_saveShape ? ModelMessage::GeoModified : ModelMessage::GeoPropertiesChanged);
    }
    m_model->bounding_box_invalid();
    housekeeping::Message::dispatch(message);
}

void ModifyGeosCommand::undo_command()
{
    swap();
}

void ModifyGeosCommand::rollback()
{
    // Only what the failed run changed is turned back.
    if (m_runChanged)
        swap();
}

void ModifyGeosCommand::swap()
{
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document_id());
    for (auto it = m_snapshots.rbegin(); it != m_snapshots.rend(); ++it) {
        GeoSnapshot& snapshot = *it;
        std::shared_ptr<Geo> geo = m_model->findGeo(snapshot.id);
        if (!geo)
            continue;
        if (geo->isVertexCloud())
            geo->resetDipDataProxy();
        if (snapshot.geoClone) {
            // The model keeps the clone and hands back the geo it held.
            if (m_model->replace(snapshot.id, snapshot.geoClone, message) != m_model->end())
                m_runChanged = true;
            continue;
        }
        m_runChanged = true;
        std::shared_ptr<mdl_utilities::StrainHandler> handler
            = geo->hasStrainHandler() ? geo->strainHandler() : nullptr;
        geo->replaceStrainHandler(nullptr);
        message->insert_geo_change(
            snapshot.id, m_saveShape ? ModelMessage::GeoModified : ModelMessage::GeoPropertiesChanged);
        if (m_saveShape && snapshot.shape) {
            m_model->bounding_box_invalid();
            const auto current = std::dynamic_pointer_cast<GeoVertexShape>(geo->shape());
            const auto remembered = std::dynamic_pointer_cast<GeoVertexShape>(snapshot.shape);
            // Keys beyond the remembered vertices would name nothing.
            if (current && remembered && current->numberVertices() > remembered->numberVertices())
                m_model->selection()->clear_part_selection(snapshot.id, Selection::PART_VERTEX);
            // Likewise for triangle keys of a mesh surface that grew.
            const auto currentMesh = std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape());
            const auto rememberedMesh = std::dynamic_pointer_cast<GeoTriangleMesh>(snapshot.shape);
            if (geo->isMeshSurface() && currentMesh && rememberedMesh
                && currentMesh->numberMeshTriangles() > rememberedMesh->numberMeshTriangles())
                m_model->selection()->clear_part_selection(snapshot.id, Selection::PART_FACE);
            std::shared_ptr<AbstractGeoShape> former = geo->shape();
            geo->setShape(snapshot.shape);
            snapshot.shape = std::move(former);
        }
        if (m_saveAttributes && snapshot.attributes) {
            std::shared_ptr<AttributeHandler> former = geo->attributes();
            geo->setAttributes(snapshot.attributes);
            snapshot.attributes = std::move(former);
            if (const auto rock = rockProperties(*geo); rock && snapshot.rockAttributes) {
                std::shared_ptr<AttributeHandler> formerRock = rock->attributes();
                rock->setAttributes(snapshot.rockAttributes);
                snapshot.rockAttributes = std::move(formerRock);
            }
        }
        if (m_saveHandler) {
            geo->replaceStrainHandler(snapshot.strainHandler);
            snapshot.strainHandler = std::move(handler);
        } else {
            geo->replaceStrainHandler(handler);
        }
    }
    housekeeping::Message::dispatch(message);
}

} // namespace nquarex::model
