#include "docview/ModelReference.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellAttributePrefixes.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <QSet>

#include <type_traits>

namespace nquarex::docview {

using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

DocumentId documentOfGeo(const model::Geo* geo)
{
    if (!geo)
        return DocumentId::null();
    NQUAREX_CHECK_TEXT(geo->isOwnerValid() && geo->owner().parent_document_exists(),
        "a_geo->owner().parent_document_exists()");
    if (!geo->isOwnerValid())
        return DocumentId::null();
    // A model without a document fails in the look-up, as a closed one does.
    return geo->owner().id();
}

template<class Container, class = void>
struct HasDefaultRows : std::false_type {
};
template<class Container>
struct HasDefaultRows<Container, std::void_t<decltype(std::declval<Container&>().initDefault())>> : std::true_type {
};

// The model's container of the kind, or a new one with its default rows,
// attached to the model (which announces it and keeps it from then on).
template<class Container>
std::shared_ptr<Container> obtainContainer(model::Model& model, std::shared_ptr<Container> existing)
{
    if (existing)
        return existing;
    auto made = std::make_shared<Container>(&model.attribute_registry());
    if constexpr (HasDefaultRows<Container>::value)
        made->initDefault();
    model.insert(made);
    return made;
}

} // namespace

ModelReference::ModelReference(const DocumentId& id)
    : m_id(id)
{
    if (m_id == DocumentId::null())
        m_id = DocumentManager::instance().current_document_id();
}

ModelReference::ModelReference(std::shared_ptr<model::Geo>& geo)
    : m_id(documentOfGeo(geo.get()))
{
}

ModelReference::ModelReference(std::shared_ptr<const model::Geo>& geo)
    : m_id(documentOfGeo(geo.get()))
{
}

bool ModelReference::isValid() const
{
    return DocumentManager::instance().document_exists(m_id);
}

Document& ModelReference::document() const
{
    return dynamic_cast<Document&>(DocumentManager::instance().document_from_id(m_id));
}

const Document& ModelReference::const_document() const
{
    return document();
}

model::Model& ModelReference::model() const
{
    return static_cast<model::Model&>(document().model());
}

const model::Model& ModelReference::const_model() const
{
    return model();
}

rkBase::UnitRegistry& ModelReference::registry()
{
    return model().attribute_registry();
}

const rkBase::UnitRegistry& ModelReference::const_registry() const
{
    return const_model().attribute_registry();
}

AbstractView* ModelReference::view(const ViewId& id) const
{
    if (!isValid())
        return nullptr;
    return document().view(id);
}

AbstractView* ModelReference::view(int index) const
{
    if (!isValid())
        return nullptr;
    const Document& doc = document();
    const auto position = static_cast<std::uint64_t>(static_cast<unsigned int>(index));
    if (position >= doc.gui_map().size())
        return nullptr;
    return doc.view(position);
}

void ModelReference::attributeList(std::shared_ptr<const model::AttributeSet> set, const std::string& systemType,
    QStringList& list, bool markerPrefix) const
{
    if (!set || set->empty())
        return;
    for (const auto& [index, container] : *set) {
        const std::string& name = set->property_name(index);
        if (name != model::AttributeName::VISIBILITY && !set->visible_to_user(index))
            continue;
        if (name == model::AttributeName::DIP_DATA_SYMBOL_STYLE)
            continue;
        const std::string& type = set->property_to_system_type(index);
        if (type == "VertexDisplay" || type == "Pattern")
            continue;
        if (!container || container->empty())
            continue;
        if (!systemType.empty() && type != systemType)
            continue;
        QString text = QString::fromStdString(name);
        if (markerPrefix)
            text.prepend(model::geo::MARKER_ATTRIBUTE_PREFIX);
        if (!list.contains(text))
            list.append(text);
    }
}

QStringList ModelReference::attributeList(const std::vector<model::GeoId>& ids,
    model::AttributeHandler::PartAttachment part, std::string systemType) const
{
    QStringList list;
    const model::Model& mdl = const_model();
    for (const model::GeoId& id : ids) {
        const auto found = mdl.find(id);
        if (found == mdl.end() || !found->second)
            continue;
        const auto attributes = found->second->attributes();
        if (attributes)
            attributeList(attributes->get_attribute_set(part), systemType, list, false);
        // Wells would add their marker attributes here, with the marker
        // prefix; the model has no well entity with marker data yet.
    }
    return list;
}

QStringList ModelReference::attributeListIntersect(const std::vector<model::GeoId>& ids,
    model::AttributeHandler::PartAttachment part, std::string systemType) const
{
    QStringList result;
    for (const model::GeoId& id : ids) {
        const QStringList names = attributeList(std::vector<model::GeoId>{id}, part, systemType);
        if (result.isEmpty()) {
            result = names;
            continue;
        }
        QSet<QString> common(result.begin(), result.end());
        common.intersect(QSet<QString>(names.begin(), names.end()));
        result = QStringList(common.begin(), common.end());
    }
    return result;
}

QStringList ModelReference::attributeListNumericValues(const std::vector<model::GeoId>& ids,
    model::AttributeHandler::PartAttachment part, bool integers, bool reals, bool) const
{
    QStringList list;
    const model::Model& mdl = const_model();
    for (const model::GeoId& id : ids) {
        const auto found = mdl.find(id);
        if (found == mdl.end() || !found->second || !found->second->attributes())
            continue;
        const auto set = found->second->attributes()->get_attribute_set(part);
        if (!set)
            continue;
        for (const auto& [index, container] : *set) {
            const std::string& name = set->property_name(index);
            if (name != model::AttributeName::VISIBILITY && !set->visible_to_user(index))
                continue;
            if (name == model::AttributeName::DIP_DATA_SYMBOL_STYLE)
                continue;
            const std::string& type = set->property_to_system_type(index);
            if (!((type == "Real" && reals) || (type == "Integer" && integers)))
                continue;
            const QString text = QString::fromStdString(name);
            if (!list.contains(text))
                list.append(text);
        }
        // The curves of wells would follow here; the model has no well
        // entity with curve data yet.
    }
    return list;
}

QStringList ModelReference::attributeListRealAndInt(const std::vector<model::GeoId>& ids,
    model::AttributeHandler::PartAttachment part, bool wellCurves) const
{
    return attributeListNumericValues(ids, part, true, true, wellCurves);
}

std::pair<int, bool> ModelReference::insertAttributeInRegistry(const std::string& name, const unsigned int& usage,
    QColor colour, const std::string& systemType, const std::string& category)
{
    model::AttributeRegistry& attributes = model().attribute_registry();
    const auto result = attributes.insert_property(name, systemType, usage, colour, category, -1, -1);
    const int index = result.first == attributes.properties_end() ? -1 : result.first->second;
    return {index, result.second};
}

bool ModelReference::isAttributeInRegistry(const QString& name, std::string& systemType) const
{
    const rkBase::UnitRegistry& attributes = const_registry();
    const std::string key = name.toStdString();
    if (attributes.find_property(key) == attributes.properties_end())
        return false;
    systemType = attributes.property_to_system_type(key);
    return true;
}

std::shared_ptr<model::geo::OrientationSymbolsContainer> ModelReference::getOrientationSymbolTable()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.dipSymbols());
}

std::shared_ptr<model::geo::FaultSymbolsAttributeContainer> ModelReference::getFaultSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.faultSymbols());
}

std::shared_ptr<model::geo::FoldSymbolsAttributeContainer> ModelReference::getFoldSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.foldSymbols());
}

std::shared_ptr<model::geo::LineationSymbolsAttributeContainer> ModelReference::getLineationSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.lineationSymbols());
}

std::shared_ptr<model::geo::PointSymbolAttributeContainer> ModelReference::getPointSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.pointSymbols());
}

std::shared_ptr<model::geo::FieldNoteBookSymbolAttributeContainer> ModelReference::getFieldBookSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.fieldBookSymbols());
}

std::shared_ptr<model::geo::WellMarkerSymbolAttributeContainer> ModelReference::getWellMarkerSymbolsContainer()
{
    model::Model& mdl = model();
    return obtainContainer(mdl, mdl.wellMarkerSymbols());
}

std::shared_ptr<model::geo::StratColumnContainer> ModelReference::getStratCol(bool create)
{
    model::Model& mdl = model();
    if (auto column = mdl.getStratCol()) {
        if (column->size() == 0)
            column->createDefaultStratColumn(mdl.defaultHorizonNames());
        return column;
    }
    if (!create)
        return nullptr;
    auto column = std::make_shared<model::geo::StratColumnContainer>(&mdl.attribute_registry());
    column->createDefaultStratColumn(mdl.defaultHorizonNames());
    mdl.insert(column);
    return column;
}

} // namespace nquarex::docview
