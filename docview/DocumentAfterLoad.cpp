// Bringing a model that was just loaded, imported or created into its
// working state, in a fixed order: later steps rely on earlier ones (surface
// names before section sets, symbol tables before the symbol upgrade, boxes
// before the offset, the offset before the announcement).

#include "docview/Document.h"

#include "docview/ModelReference.h"
#include "docview/gui/DocumentViewPresentation.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellAttributePrefixes.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <memory>
#include <vector>

namespace nquarex::docview {

namespace {

const std::string FRACTURE_SET_TYPE = "Fracture_Set";
const std::string SURFACE_SET_TYPE = "Surface";
const std::string IMAGE_KEY = "Image";

bool takesSurfaceNameFromItsName(const model::Geo& geo)
{
    switch (geo.geoType()) {
    case model::Geo::eTypeMeshSurface:
    case model::Geo::eTypeGrid2:
    case model::Geo::eTypePolyLine:
    case model::Geo::eTypeVertexCloud:
        return true;
    default:
        return false;
    }
}

// The members of the sets of type "Fracture_Set" (of the listed sets only,
// unless every set is asked for).
std::set<model::GeoId> fractureSetMembers(
    const model::Model& model, const std::set<model::GeoId>& sets, bool allSets)
{
    std::set<model::GeoId> members;
    for (const auto& [setId, set] : model.geosets()) {
        if (!set || set->type() != FRACTURE_SET_TYPE || (!allSets && !sets.count(setId)))
            continue;
        members.insert(set->begin(), set->end());
    }
    return members;
}

// Surface sets give their members without a surface name the set's name;
// a surface set that only holds an image is returned for removal.
std::vector<model::GeoId> nameSurfacesFromSets(model::Model& model, const std::set<model::GeoId>& sets, bool allSets)
{
    std::vector<model::GeoId> imageOnly;
    for (const auto& [setId, set] : model.geosets()) {
        if (!set || set->type() != SURFACE_SET_TYPE || (!allSets && !sets.count(setId)))
            continue;
        if (set->size() == 1) {
            const auto member = model.find(*set->begin());
            if (member != model.end() && member->second && member->second->key() == IMAGE_KEY) {
                imageOnly.push_back(setId);
                continue;
            }
        }
        for (const model::GeoId& memberId : *set) {
            const auto member = model.find(memberId);
            if (member == model.end() || !member->second)
                continue;
            if (member->second->surfaceName().empty())
                member->second->setSurfaceName(set->name());
        }
    }
    return imageOnly;
}

// The identifiers of the model's geos and sets that recordContext did not see.
void newObjects(const model::Model& model, const std::set<model::GeoId>& recordedGeos,
    const std::set<model::GeoId>& recordedSets, std::set<model::GeoId>& geos, std::set<model::GeoId>& sets)
{
    geos.clear();
    sets.clear();
    for (const auto& [geoId, geo] : model)
        if (!recordedGeos.count(geoId))
            geos.insert(geoId);
    for (const auto& [setId, set] : model.geosets())
        if (!recordedSets.count(setId))
            sets.insert(setId);
}

// A colour code of older wells names its attribute with the old prefix.
void renameLegacyColourCode(model::Geo& well)
{
    const std::string& attribute = model::AttributeName::COLOUR_CODE_ATTRIBUTE;
    QString code;
    if (!well.object_attribute(attribute, code) || !code.startsWith(model::geo::LEGACY_MARKER_ATTRIBUTE_PREFIX))
        return;
    code.remove(model::geo::LEGACY_MARKER_ATTRIBUTE_PREFIX);
    code.prepend(model::geo::MARKER_ATTRIBUTE_PREFIX);
    well.set_object_attribute(attribute, code);
    well.colourSetting(model::Geo::eColourAttribute);
}

} // namespace

void Document::buildModel()
{
    AbstractDocument::buildModel();
    model::Model& model = mdl();
    std::set<model::GeoId> geos;
    std::set<model::GeoId> sets;
    newObjects(model, m_recorded_geos, m_recorded_sets, geos, sets);

    initialiseSymbolsDatabase(true);

    const std::set<model::GeoId> fractures = fractureSetMembers(model, sets, true);
    auto surfaceMessage = std::make_unique<model::ModelMessage>();
    surfaceMessage->document_id(id());
    std::vector<std::shared_ptr<model::Geo>> named;
    for (const auto& [geoId, geo] : model)
        if (takesSurfaceNameFromItsName(*geo) && !fractures.count(geoId))
            named.push_back(geo);
    for (const auto& geo : named)
        model.buildSurfaceSet(geo, surfaceMessage.get());
    housekeeping::Message::dispatch(surfaceMessage.release());

    const std::vector<model::GeoId> imageOnly = nameSurfacesFromSets(model, sets, true);
    organiseSectionSets();
    // Erased without an announcement: the views hear of the objects once,
    // at the end.
    model::ModelMessage quiet;
    for (const model::GeoId& setId : imageOnly)
        model.geosets().erase(setId, &quiet);

    updateSymbolAttributesForOlderRKXFiles(geos, true);

    for (const auto& [geoId, geo] : model)
        if (geo->isWell())
            renameLegacyColourCode(*geo);

    updateStressAttributeRegistry();

    if (!model.user_defined_bounding_box())
        model.bounding_box_invalid();
    model.updateOffset();
    if (!model.user_defined_survey_bounding_box()) {
        model.clear_survey_bounding_boxes();
        model.create_survey_bounding_boxes();
    }

    // Sets forget members that are no longer in the model.
    std::set<model::GeoId> present;
    for (const auto& [geoId, geo] : model)
        present.insert(geoId);
    for (const auto& [setId, set] : model.geosets()) {
        if (!set)
            continue;
        for (const model::GeoId& dangling : set->differenceSet(present))
            set->erase(dangling, &quiet);
    }

    connectCubes();
    updateDoglegPolygonDisplaySettings();
    changeAllGeos(model::ModelMessage::GeoRefreshed);
    m_recorded_geos.clear();
    m_recorded_sets.clear();
    model.startLog();
}

void Document::buildModelAfterImport(int kind)
{
    housekeeping::DocumentManager& manager = housekeeping::DocumentManager::instance();
    manager.document_busy(id(), true);
    model::Model& model = mdl();
    std::set<model::GeoId> geos;
    std::set<model::GeoId> sets;
    newObjects(model, m_recorded_geos, m_recorded_sets, geos, sets);

    // Objects imported into a document without a view get one of the
    // user's default kind before anything is examined.
    if (m_gui_map.empty()) {
        if (auto* presentation = gui::DocumentViewPresentation::instance())
            presentation->new_view(presentation->default_view_key(), gui::DocumentViewPresentation::Default);
    }

    const std::set<model::GeoId> fractures = fractureSetMembers(model, sets, false);
    auto surfaceMessage = std::make_unique<model::ModelMessage>();
    surfaceMessage->document_id(id());
    std::vector<std::shared_ptr<model::Geo>> named;
    for (const auto& [geoId, geo] : model)
        if (geos.count(geoId) && takesSurfaceNameFromItsName(*geo) && !fractures.count(geoId))
            named.push_back(geo);
    for (const auto& geo : named)
        model.buildSurfaceSet(geo, surfaceMessage.get());

    const std::vector<model::GeoId> imageOnly = nameSurfacesFromSets(model, sets, false);
    organiseSectionSets();
    // Erased without an announcement: the views hear of the objects once,
    // at the end.
    model::ModelMessage quiet;
    for (const model::GeoId& setId : imageOnly)
        model.geosets().erase(setId, &quiet);

    updateSymbolAttributesForOlderRKXFiles(geos, false);
    updateStressAttributeRegistry();

    if (noColoursSetInModel(geos, false) && !updateFromStratColumn()) {
        setDefaultColoursBasedOnSets(model::Set::HORIZON_SET_TYPE, sets, geos);
        setDefaultColoursBasedOnSets(model::Set::FAULT_SET_TYPE, sets, geos);
    }
    show_well_horizon_markers(geos, false);
    show_well_top_markers(geos, false);
    simplifyTopBaseHorizonDisplay(geos, false);
    if (kind == 5)
        show_vertexCloud_dipdata(geos, false);

    if (!model.user_defined_bounding_box())
        model.bounding_box_invalid();
    const bool offsetChanged = model.updateOffset();
    if (!model.user_defined_survey_bounding_box()) {
        model.clear_survey_bounding_boxes();
        model.survey_bounding_box_invalid();
        model.create_survey_bounding_boxes();
    }
    if (offsetChanged)
        changeAllGeos(model::ModelMessage::GeoModified);
    else
        changeInsertedGeos(geos, false, model::ModelMessage::GeoRefreshed);
    splitVertexCloudAfterLoad(geos, false);

    manager.document_busy(id(), false);
    m_recorded_geos.clear();
    m_recorded_sets.clear();
}

void Document::buildModelAfterNewDocument()
{
    model::Model& model = mdl();
    model.bounding_box_invalid();
    model.updateOffset();
    initialiseSymbolsDatabase(true);
    changeAllGeos(model::ModelMessage::GeoRefreshed);
}

} // namespace nquarex::docview
