#include "model/builder/SetBuilder.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/inc/SetFactory.h"

namespace nquarex::model::builder {

SetBuilder::SetBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

SetBuilder::SetBuilder(Model* model)
{
    setModel(model);
}

SetBuilder::~SetBuilder() = default;

std::shared_ptr<SetBuilder> SetBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<SetBuilder>(document);
}

std::shared_ptr<ModelEntity> SetBuilder::entity()
{
    return m_set;
}

std::shared_ptr<const ModelEntity> SetBuilder::entity() const
{
    return m_set;
}

GeoSetHandler& SetBuilder::setHandler()
{
    return model().geosets();
}

void SetBuilder::clear()
{
    AbstractEntityBuilder::clear();
    m_set.reset();
}

GeoId SetBuilder::start(const std::string& name, const std::string& type, bool create_new)
{
    return start(GeoId(), name, type, create_new);
}

GeoId SetBuilder::start(const GeoId& id, const GeoId& parent, const std::string& name, const std::string& type)
{
    start(id, name, type, true);
    if (m_set)
        m_set->setParentSet(parent);
    return m_startId;
}

GeoId SetBuilder::start(const GeoId& id, const std::string& name, const std::string& type, bool create_new)
{
    GeoSetHandler& store = setHandler();
    if (!create_new) {
        if (std::shared_ptr<Set> existing = store.findByTypeAndName(type, name)) {
            m_set = existing;
            m_startId = existing->id();
            return m_startId;
        }
    }
    std::string unique = name;
    store.createUniqueName(type, unique);
    m_set = SetFactory::create(type);
    m_set->setRegistry(&model().attribute_registry());
    m_set->setName(unique);
    m_set->type(type);
    return setValidId(id);
}

GeoId SetBuilder::setValidId(const GeoId& id)
{
    GeoId candidate = housekeeping::ApplicationManager::instance().resetIdsOnOpen() ? GeoId() : id;
    m_startId = candidate;
    if (candidate.isNull()) {
        if (m_set && !m_set->id().isNull()) {
            m_startId = m_set->id();
            return m_startId;
        }
        candidate = model().createUniqueId();
    }
    GeoSetHandler& store = setHandler();
    for (;;) {
        const std::shared_ptr<Set> holder = store.find(candidate);
        const bool taken = model().find(candidate) != model().end() || (holder && holder != m_set);
        if (!taken)
            break;
        candidate = model().createUniqueId();
    }
    if (m_set && m_set->id() != candidate)
        m_set->setId(candidate);
    m_startId = candidate;
    return m_startId;
}

void SetBuilder::insert_object(const GeoId& id)
{
    if (id.isNull() || !m_set)
        return;
    if (std::shared_ptr<Geo> member = model().findGeo(id)) {
        if (m_set->type() == "Surface" && !member->surfaceName().empty() && member->surfaceName() != m_set->name())
            return;
        if (m_set->empty() && !m_set->color().isValid())
            m_set->setColor(member->color());
    }
    m_set->insert(id, nullptr);
}

void SetBuilder::insert_objects(const QList<GeoId>& ids)
{
    for (const GeoId& id : ids)
        insert_object(id);
}

void SetBuilder::insert_objects(const std::vector<GeoId>& ids)
{
    for (const GeoId& id : ids)
        insert_object(id);
}

void SetBuilder::setParentSet(const GeoId& parent)
{
    if (!m_set)
        return;
    if (std::shared_ptr<Set> parentSet = setHandler().find(parent)) {
        parentSet->addChildSet(m_set->id());
        m_set->setParentSet(parent);
    }
    if (!parent.isNull())
        m_set->setAttributeParentId(parent);
}

std::shared_ptr<Set> SetBuilder::finish_attached()
{
    std::shared_ptr<Set> built = m_set;
    finish();
    return built;
}

GeoId SetBuilder::finish()
{
    GeoId result;
    if (!m_set) {
        clear();
        return result;
    }
    GeoSetHandler& store = setHandler();
    if (store.addSet(m_set, nullptr)) {
        result = m_set->id();
    } else if (std::shared_ptr<Set> stored = store.findByName(m_set->name())) {
        if (stored == m_set) {
            result = stored->id();
        } else if (m_set->isSectionSet() || stored->type() != m_set->type()) {
            std::string unique = m_set->name();
            store.createUniqueName(m_set->type(), unique);
            m_set->setName(unique);
            if (store.addSet(m_set, nullptr))
                result = m_set->id();
        } else {
            for (const GeoId& member : *m_set)
                stored->insert(member, nullptr);
            result = stored->id();
        }
    }
    std::shared_ptr<Set> activeSetPtr = result.isNull() ? nullptr : store.find(result);
    NQUAREX_CHECK_TEXT(activeSetPtr != nullptr, "utilities::valid_pointer(activeSetPtr)");
    if (activeSetPtr) {
        for (const GeoId& member : *m_set) {
            std::shared_ptr<Geo> geo = model().findGeo(member);
            if (!geo)
                continue;
            if (activeSetPtr->isHorizonSet()) {
                geo->set_object_attribute(AttributeName::HORIZON, activeSetPtr->name());
            } else if (activeSetPtr->isGuideLineSet()) {
                geo->set_object_attribute(AttributeName::GUIDE_LINE_FLAG, true);
                if (auto line = geo->typedShape<geo::geo_shapes::GeoPolylineCollection>())
                    line->setGuideLine(true);
            }
        }
    }
    clear();
    return result;
}

} // namespace nquarex::model::builder
