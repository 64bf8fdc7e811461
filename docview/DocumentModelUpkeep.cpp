// The document's small repairs and refreshes of its model: seismic cubes,
// section sets, symbol tables, stress properties, time-depth views,
// attachments and the display of dip data and dog-leg polygons.

#include "docview/Document.h"

#include "docview/ModelReference.h"
#include "docview/SplitOperation.h"
#include "housekeeping/DataSource.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Section.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/utilities/DipDataProxy.h"
#include "utilities/FileNaming.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

namespace nquarex::docview {

void Document::connectCubes()
{
    model::Model& model = mdl();
    std::vector<model::GeoId> cubeIds;
    for (const auto& [id, set] : model.seismic_cubes())
        cubeIds.push_back(id);
    for (const model::GeoId& id : cubeIds) {
        auto cube = std::dynamic_pointer_cast<model::SegyCube>(model.seismic_cubes().find(id));
        if (!cube)
            continue;
        QString name = cube->fileName();
        if (!name.isEmpty() && !QFile::exists(name)) {
            cube->setBaseFileName(QFileInfo(name).fileName());
            cube->setFileName(QString());
            name.clear();
        }
        if (!name.isEmpty()) {
            cube->resetFileLocation(model);
            continue;
        }
        const QString base = cube->baseFileName();
        if (base.isEmpty())
            continue;
        const QString inWorkFolder = model.workingDirectory() + QStringLiteral("/") + base;
        if (QFile::exists(inWorkFolder)) {
            cube->setFileName(inWorkFolder);
            continue;
        }
        if (datasource()) {
            const QString folder = QFileInfo(utilities::url_to_filesystem(datasource()->url())).absolutePath();
            const QString besideSource = folder + QStringLiteral("/") + base;
            if (QFile::exists(besideSource))
                cube->setFileName(besideSource);
        }
    }
}

void Document::organiseSectionSets()
{
    model::Model& model = mdl();
    model.resetSectionSetUsingAttributeParentIds();
    model.geosets().verifySectionSetIds();
    model.geosets().verifyTopLevelSectionSetIds();
    model::Z4OAbstractModelBrowserData* browser = model.modelData();
    if (!browser)
        return;
    if (model.resetTopLevelSectionSets())
        browser->handleSetChildrenChanged(model::GeoId::null());
    std::vector<std::shared_ptr<model::Set>> sets;
    for (const auto& [id, set] : model.geosets())
        sets.push_back(set);
    for (const auto& set : sets)
        if (set && set->isSectionSet() && set->sortChildSetsByAttribute())
            browser->handleSetChildrenChanged(set->id());
}

void Document::initialiseSymbolsDatabase(bool withWellMarkers)
{
    ModelReference reference(id());
    if (withWellMarkers)
        reference.getWellMarkerSymbolsContainer();
    reference.getFoldSymbolsContainer();
    reference.getFaultSymbolsContainer();
    reference.getLineationSymbolsContainer();
    reference.getPointSymbolsContainer();
    reference.getFieldBookSymbolsContainer();
    reference.getOrientationSymbolTable();
}

void Document::updateStressAttributeRegistry()
{
    using model::AttributeName;
    model::AttributeRegistry& registry = mdl().attribute_registry();
    for (const std::string* name : {&AttributeName::S1, &AttributeName::S2, &AttributeName::S3, &AttributeName::SXX,
             &AttributeName::SYY, &AttributeName::SZZ, &AttributeName::SXY, &AttributeName::SYZ, &AttributeName::SXZ}) {
        if (registry.find_property(*name) != registry.properties_end())
            registry.set_property_category(*name, rkBase::UnitRegistry::CATEGORY_PRESSURE);
    }
}

void Document::splitVertexCloudAfterLoad(const std::set<model::GeoId>& geos, bool all)
{
    const std::string& attribute = model::AttributeName::SPLIT_CLOUD_ATTRIBUTE;
    std::vector<std::pair<std::shared_ptr<model::Geo>, std::string>> clouds;
    for (const auto& [geoId, geo] : mdl()) {
        if (!all && !geos.count(geoId))
            continue;
        if (!geo->isVertexCloud() || !geo->object_attribute_defined(attribute))
            continue;
        std::string name;
        geo->object_attribute(attribute, name);
        geo->remove_object_attribute(attribute);
        if (!name.empty())
            clouds.emplace_back(geo, name);
    }
    SplitOperation operation;
    for (const auto& [geo, name] : clouds)
        operation.getSplitGeoByAttribute(geo, name, true);
}

void Document::updateTimeDepth()
{
    for (const auto& [viewId, view] : ViewMap(m_gui_map))
        if (view && view->view_type() == "2DSectionView")
            view->updateTimeDepth();
}

void Document::updateTimeDepthInSectionView(const model::GeoId& section)
{
    for (const auto& [viewId, view] : ViewMap(m_gui_map))
        if (view && view->view_type() == "2DSectionView" && view->isThisSectionView(section))
            view->updateTimeDepth();
}

QStringList Document::attachments(const std::set<model::GeoId>& geos) const
{
    QStringList result;
    if (!m_model)
        return result;
    for (const auto& [geoId, geo] : mdl()) {
        if (!geos.empty() && !geos.count(geoId))
            continue;
        result += geo->attachments();
    }
    return result;
}

void Document::updateDoglegPolygonDisplaySettings()
{
    std::set<model::GeoId> polygons;
    for (const auto& [geoId, geo] : mdl()) {
        if (!geo->isPolygon())
            continue;
        const auto section = geo->section();
        if (!section)
            continue;
        const auto trace = section->traceLineShape();
        if (trace && trace->isDogLeg())
            polygons.insert(geoId);
    }
    // A copy: a view that closes in reaction must not disturb the walk.
    for (const auto& [viewId, view] : ViewMap(m_gui_map))
        if (view && view->viewType() == AbstractView::VIEW_3D)
            view->updateDoglegPolygonDisplaySettings(polygons);
}

namespace {

// The walk shared by the display switches: the step of every selected geo
// says whether it changed the geo; changed geos are announced together.
void switchDisplay(model::Model& model, const housekeeping::DocumentId& document, const std::set<model::GeoId>& geos,
    bool all, const std::function<bool(model::Geo&)>& step)
{
    auto message = std::make_unique<model::ModelMessage>();
    message->document_id(document);
    if (model.size() == 0)
        return;
    bool changed = false;
    for (const auto& [geoId, geo] : model) {
        if (!all && !geos.count(geoId))
            continue;
        if (!step(*geo))
            continue;
        message->insert_geo_change(geoId, model::ModelMessage::GeoModified);
        changed = true;
    }
    if (changed)
        housekeeping::Message::dispatch(message.release());
}

} // namespace

void Document::show_vertexCloud_dipdata(const std::set<model::GeoId>& geos, bool all)
{
    switchDisplay(mdl(), id(), geos, all, [](model::Geo& geo) {
        if (!geo.isVertexCloud())
            return false;
        if (auto proxy = geo.dipDataProxy())
            for (auto it = proxy->begin(); it != proxy->end(); ++it)
                proxy->setVisible(it, true);
        return true;
    });
}

void Document::show_well_markers(const std::set<model::GeoId>& geos, bool all)
{
    switchDisplay(mdl(), id(), geos, all, [](model::Geo& geo) {
        if (!geo.isWell())
            return false;
        auto proxy = geo.dipDataProxy();
        if (!proxy)
            return false;
        bool marker = false;
        for (auto it = proxy->begin(); it != proxy->end(); ++it) {
            if (!proxy->isMarker(it))
                continue;
            proxy->setVisible(it, true);
            marker = true;
        }
        return marker;
    });
}

namespace {

// Makes the well's marker entries that the test picks visible; true when one
// of them was hidden. The entries are those of the well's own dip-data view.
bool showWellEntries(model::Geo& geo,
    const std::function<bool(const model::mdl_utilities::DipDataProxy&, model::mdl_utilities::DipDataProxy::iterator)>&
        picks)
{
    if (!geo.isWell())
        return false;
    auto proxy = geo.dipDataProxy();
    if (!proxy)
        return false;
    bool changed = false;
    for (auto it = proxy->begin(); it != proxy->end(); ++it) {
        if (!picks(*proxy, it) || proxy->visible(it))
            continue;
        proxy->setVisible(it, true);
        changed = true;
    }
    return changed;
}

} // namespace

void Document::show_well_horizon_markers(const std::set<model::GeoId>& geos, bool all)
{
    switchDisplay(mdl(), id(), geos, all, [](model::Geo& geo) {
        return showWellEntries(geo, [](const auto& proxy, auto it) { return proxy.isHorizon(it); });
    });
}

void Document::show_well_top_markers(const std::set<model::GeoId>& geos, bool all)
{
    switchDisplay(mdl(), id(), geos, all, [](model::Geo& geo) {
        return showWellEntries(geo, [](const auto& proxy, auto it) { return proxy.isTop(it); });
    });
}

void Document::simplifyTopBaseHorizonDisplay(const std::set<model::GeoId>& geos, bool all)
{
    switchDisplay(mdl(), id(), geos, all, [](model::Geo& geo) {
        if (!geo.isWell())
            return false;
        auto proxy = geo.dipDataProxy();
        if (!proxy)
            return false;
        bool changed = false;
        std::string previousTop;
        bool previousWasTop = false;
        for (auto it = proxy->begin(); it != proxy->end(); ++it) {
            if (!proxy->isMarker(it) && !proxy->isTop(it))
                continue;
            bool show = false;
            if (proxy->isTop(it)) {
                const std::string horizon = proxy->horizonName(it);
                show = !(previousWasTop && horizon == previousTop);
                previousTop = horizon;
                previousWasTop = true;
            } else {
                previousWasTop = false;
            }
            if (proxy->visible(it) == show)
                continue;
            proxy->setVisible(it, show);
            changed = true;
        }
        return changed;
    });
}

} // namespace nquarex::docview
