#include "model/utilities/SetCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/inc/SetFactory.h"
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/utilities/SetAddCommand.h"
#include "model/utilities/SetChangeParentCommand.h"
#include "model/utilities/SetDeleteCommand.h"
#include "model/utilities/SetEditColorCommand.h"
#include "model/utilities/SetEditItemAddCommand.h"
#include "model/utilities/SetEditItemRemoveCommand.h"
#include "model/utilities/SetEditItemReplaceCommand.h"
#include "model/utilities/SetEditRenameCommand.h"
#include "model/utilities/SetMoveChildrenCommand.h"

#include <QObject>
#include <QString>

#include <algorithm>

namespace nquarex::model::mdl_utilities {

const std::string SURFACE_SET_TYPE = "Surface";

namespace {

std::string quoted(const std::string& text)
{
    return QString("\"%1\"").arg(QString::fromStdString(text)).toStdString();
}

ModelMessage* newMessage(const housekeeping::DocumentId& document)
{
    ModelMessage* message = ModelMessage::instance();
    message->document_id(document);
    return message;
}

} // namespace

// ---------------------------------------------------------------------------
// SetCommand

SetCommand::SetCommand(
    Model& model, const housekeeping::DocumentId& document, const std::string& name, ModelMessage::SetChangeType type)
    : AbstractCommand(document, name)
    , m_changeType(type)
    , m_model(&model)
{
}

SetCommand::SetCommand(Model& model, const housekeeping::DocumentId& document, const GeoId& set,
    const std::string& name, ModelMessage::SetChangeType type)
    : SetCommand(model, document, name, type)
{
    m_setId = set;
}

SetCommand::~SetCommand() = default;

void SetCommand::done(bool ok)
{
    if (!ok)
        return;
    // Additions and removals (8 being a section set added) are announced by
    // the set handler itself.
    switch (static_cast<int>(m_changeType)) {
    case ModelMessage::SetAdded:
    case ModelMessage::SetErased:
    case 8:
    case ModelMessage::SectionErased:
    case ModelMessage::GuideLineSetAdded:
    case ModelMessage::GuideLineSetErased:
        return;
    default:
        break;
    }
    ModelMessage* message = newMessage(document_id());
    message->insert_set_change(m_setId, m_changeType);
    housekeeping::Message::dispatch(message);
}

void SetCommand::copy_to_set(const Set& set, std::set<GeoId>& ids)
{
    ids = set.getMembers();
}

GeoSetHandler& SetCommand::setHandler()
{
    return m_model->geosets();
}

void SetCommand::insertSetToParent(std::shared_ptr<Set> set, int indexOrder, std::shared_ptr<Set> parent)
{
    if (!set || !parent)
        return;
    const std::vector<std::shared_ptr<Set>> children = parent->childSets();
    bool inserted = false;
    for (const std::shared_ptr<Set>& child : children) {
        int order = 0;
        if (!child || !child->getChildIndexOrder(order))
            continue;
        if (order == indexOrder && !inserted) {
            set->setChildIndexOrder(indexOrder);
            parent->insertChildSet(set->id(), child->id());
            inserted = true;
        }
        if (order >= indexOrder)
            child->setChildIndexOrder(order + 1);
    }
    if (inserted)
        return;
    if (indexOrder == static_cast<int>(children.size())) {
        set->setChildIndexOrder(indexOrder);
        parent->addChildSet(set->id());
    }
}

void SetCommand::insertSetToTopLevel(std::shared_ptr<Set> set, int indexOrder)
{
    if (!set)
        return;
    const Model::SetList topLevel = m_model->topLevelSectionSets();
    bool inserted = false;
    for (std::size_t i = 0; i < topLevel.size(); ++i) {
        int order = 0;
        if (!topLevel[i] || !topLevel[i]->getChildIndexOrder(order))
            continue;
        if (order == indexOrder && !inserted) {
            set->setChildIndexOrder(indexOrder);
            m_model->insertTopLevelSectionSet(set, static_cast<int>(i));
            inserted = true;
        }
        if (order >= indexOrder)
            topLevel[i]->setChildIndexOrder(order + 1);
    }
    if (!inserted && indexOrder == static_cast<int>(topLevel.size())) {
        m_model->addTopLevelSectionSet(set);
        set->setChildIndexOrder(indexOrder);
    }
    set->setChildIndexOrder(indexOrder);
}

void SetCommand::nameSurface(const GeoId& geo, const Set& set, bool joins)
{
    if (set.type() != SURFACE_SET_TYPE)
        return;
    if (const std::shared_ptr<Geo> member = m_model->findGeo(geo))
        member->setSurfaceName(joins ? set.name() : std::string());
}

void SetCommand::clearHorizon(const GeoId& geo, const Set& set)
{
    if (!set.isHorizonSet())
        return;
    const std::shared_ptr<Geo> member = m_model->findGeo(geo);
    if (!member || !member->attributes())
        return;
    const int index = member->attributes()->registry().property_index(set.type());
    if (index != -1 && member->attributes()->object_attribute_defined(index))
        member->attributes()->remove_object_attribute(index);
}

SetCommand::SavedValues SetCommand::saveHorizonValues(const std::set<GeoId>& geos, const Set& set) const
{
    SavedValues values;
    if (!set.isHorizonSet())
        return values;
    for (const GeoId& id : geos) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(id);
        if (!geo || !geo->attributes())
            continue;
        const int index = geo->attributes()->registry().property_index(set.type());
        std::shared_ptr<Attribute> value;
        if (index != -1 && geo->attributes()->object_attribute_defined(index))
            if (const auto stored = geo->attributes()->object_attribute_ptr(index))
                value.reset(stored->clone());
        values.emplace(id, value);
    }
    return values;
}

void SetCommand::restoreHorizonValues(const SavedValues& values, const std::string& type)
{
    for (const auto& [id, value] : values) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(id);
        if (!geo || !geo->attributes())
            continue;
        const int index = geo->attributes()->registry().property_index(type);
        if (index == -1)
            continue;
        if (value)
            geo->attributes()->set_object_attribute(index, std::shared_ptr<Attribute>(value->clone()));
        else if (geo->attributes()->object_attribute_defined(index))
            geo->attributes()->remove_object_attribute(index);
    }
}

SetCommand::SurfaceNames SetCommand::saveSurfaceNames(const std::set<GeoId>& geos) const
{
    SurfaceNames names;
    for (const GeoId& id : geos)
        if (const std::shared_ptr<Geo> geo = m_model->findGeo(id))
            names.emplace(id, geo->surfaceName());
    return names;
}

void SetCommand::restoreSurfaceNames(const SurfaceNames& names)
{
    for (const auto& [id, name] : names)
        if (const std::shared_ptr<Geo> geo = m_model->findGeo(id))
            geo->setSurfaceName(name);
}

std::string SetCommand::setName(const GeoId& id) const
{
    const std::shared_ptr<Set> set = m_model->geosets().find(id);
    return set ? set->name() : std::string("n/a");
}

// ---------------------------------------------------------------------------
// SetAddCommand

SetAddCommand::SetAddCommand(Model& model, const std::string& name, const std::string& type)
    : SetCommand(model, model.id(), "Create " + type + " Set", ModelMessage::SetAdded)
    , m_setName(name)
    , m_setType(type)
{
    appendDescription(quoted(name));
}

SetAddCommand::SetAddCommand(Model& model, const std::string& name, const std::string& type, const QColor& colour,
    const std::vector<GeoId>& geos)
    : SetCommand(model, model.id(), "Create " + type + " Set", ModelMessage::SetAdded)
    , m_setName(name)
    , m_setType(type)
    , m_colour(colour)
{
    m_targetMembers.insert(geos.begin(), geos.end());
    appendDescription(QString("\"%1\" with colour %2")
                          .arg(QString::fromStdString(name), colour.name())
                          .toStdString());
    for (const GeoId& id : m_targetMembers)
        if (const auto geo = model.findGeo(id))
            appendDescription(geo->displayName());
}

void SetAddCommand::do_command()
{
    GeoSetHandler& handler = setHandler();
    if (m_setId == GeoId::null()) {
        // The new set and its members are announced together.
        ModelMessage* message = newMessage(document_id());
        std::shared_ptr<Set> set = handler.findByTypeAndName(m_setType, m_setName);
        if (!set || set->type() != m_setType) {
            set = SetFactory::create(m_setType);
            if (!set)
                throw housekeeping::FailedCommandException(7101,
                    QObject::tr("No set of type \"%1\" can be made.").arg(QString::fromStdString(m_setType)),
                    __FILE__, __LINE__);
            set->setRegistry(&m_model->attribute_registry());
            handler.createUniqueName(m_setType, m_setName);
            set->setName(m_setName);
            set->type(m_setType);
            if (m_colour.isValid())
                set->setColor(m_colour);
            else if (!m_targetMembers.empty())
                if (const auto first = m_model->findGeo(*m_targetMembers.begin()))
                    set->setColor(first->color());
            handler.addSet(set, message);
            m_reused = false;
        } else {
            m_reused = true;
            m_addedToReused.clear();
            for (const GeoId& id : m_targetMembers)
                if (!set->isMember(id) && m_model->findGeo(id))
                    m_addedToReused.insert(id);
        }
        m_createdSet = set;
        m_setId = set->id();
        m_horizonValues = saveHorizonValues(m_targetMembers, *set);
        if (m_callback) {
            m_callback(m_setId);
            m_callback = nullptr;
        }
        m_savedMembers.clear();
        for (const GeoId& id : m_targetMembers)
            if (m_model->findGeo(id))
                set->insert(id, message);
        housekeeping::Message::dispatch(message);
    } else if (m_reused) {
        // Redo on a set that was there before: its added geos go back in.
        const std::shared_ptr<Set> set = handler.find(m_setId);
        if (!set)
            return;
        ModelMessage* message = newMessage(document_id());
        for (const GeoId& id : m_addedToReused)
            if (m_model->findGeo(id))
                set->insert(id, message);
        housekeeping::Message::dispatch(message);
    } else if (m_createdSet && m_createdSet->isSectionSet() && m_indexOrder >= 0) {
        // Only a section that had a place in the tree is linked again; an
        // order of -1 would move every sibling up.
        if (m_createdSet->parentSetId() == GeoId::null())
            insertSetToTopLevel(m_createdSet, m_indexOrder);
        else
            insertSetToParent(m_createdSet, m_indexOrder, handler.find(m_createdSet->parentSetId()));
    }
    if (!m_createdSet)
        return;
    if (!m_reused)
        handler.addSet(m_createdSet, nullptr);
    m_savedMembers.clear();
    copy_to_set(*m_createdSet, m_targetMembers);
    m_surfaceNames = saveSurfaceNames(m_targetMembers);
    for (const GeoId& id : m_targetMembers)
        nameSurface(id, *m_createdSet, true);
    done(true);
}

void SetAddCommand::undo_command()
{
    if (m_setId == GeoId::null())
        return;
    GeoSetHandler& handler = setHandler();
    const std::shared_ptr<Set> set = handler.find(m_setId);
    if (set && m_reused) {
        // Only what this command added leaves a set it did not create.
        ModelMessage* message = newMessage(document_id());
        for (const GeoId& id : m_addedToReused)
            set->erase(id, message);
        restoreSurfaceNames(m_surfaceNames);
        restoreHorizonValues(m_horizonValues, set->type());
        housekeeping::Message::dispatch(message);
        return;
    }
    if (set) {
        int order = 0;
        if (m_setType == Set::SECTION_SET_TYPE && set->getChildIndexOrder(order))
            m_indexOrder = order;
        copy_to_set(*set, m_savedMembers);
        m_createdSet = set;
        handler.erase(m_setId, nullptr);
        restoreSurfaceNames(m_surfaceNames);
        // The run wrote no horizon values: the geos keep what they had
        // before it rather than losing the attribute.
        restoreHorizonValues(m_horizonValues, set->type());
    }
    done(true);
}

// ---------------------------------------------------------------------------
// SetDeleteCommand

SetDeleteCommand::SetDeleteCommand(Model& model, const std::vector<GeoId>& sets)
    : SetCommand(model, model.id(), "Delete Set", ModelMessage::SetErased)
    , m_requested(sets.begin(), sets.end())
{
    remember();
}

SetDeleteCommand::SetDeleteCommand(Model& model, const GeoId& set)
    : SetDeleteCommand(model, std::vector<GeoId> {set})
{
}

void SetDeleteCommand::remember()
{
    m_records.clear();
    setDescription(std::string());
    for (const GeoId& id : m_requested) {
        if (const std::shared_ptr<Set> set = setHandler().find(id)) {
            Record record;
            record.set = set;
            m_records.push_back(std::move(record));
            appendDescription(quoted(set->name()));
        }
    }
}

void SetDeleteCommand::do_command()
{
    ModelMessage* message = newMessage(document_id());
    for (Record& record : m_records) {
        Set& set = *record.set;
        int order = 0;
        record.hasOrder = set.isSectionSet() && set.getChildIndexOrder(order);
        record.order = order;
        copy_to_set(set, record.members);
        record.horizonValues = saveHorizonValues(record.members, set);
        record.surfaceNames = saveSurfaceNames(record.members);
        for (const GeoId& id : record.members) {
            if (!m_model->findGeo(id))
                continue;
            if (set.type() == SURFACE_SET_TYPE)
                nameSurface(id, set, false);
            else
                clearHorizon(id, set);
        }
        setHandler().erase(set.id(), message);
    }
    housekeeping::Message::dispatch(message);
}

void SetDeleteCommand::undo_command()
{
    ModelMessage* message = newMessage(document_id());
    for (Record& record : m_records) {
        const std::shared_ptr<Set>& set = record.set;
        if (set->isSectionSet() && record.hasOrder) {
            if (set->parentSetId() == GeoId::null())
                insertSetToTopLevel(set, record.order);
            else
                insertSetToParent(set, record.order, setHandler().find(set->parentSetId()));
            set->setChildIndexOrder(record.order);
        }
        setHandler().addSet(set, message);
        copy_to_set(*set, record.members);
        restoreSurfaceNames(record.surfaceNames);
        restoreHorizonValues(record.horizonValues, set->type());
    }
    housekeeping::Message::dispatch(message);
}

// ---------------------------------------------------------------------------
// SetChangeParentCommand

SetChangeParentCommand::SetChangeParentCommand(
    Model& model, const GeoId& set, const GeoId& newParent, int indexOrder, bool detachOldParent)
    : SetCommand(model, model.id(), set, "Edit Set Parent", ModelMessage::SetChanged)
    , m_newParent(newParent)
    , m_indexOrder(indexOrder)
    , m_detachOldParent(detachOldParent)
{
    remember();
    appendDescription(QString("\"%1\" to \"%2\" for \"%3\"")
                          .arg(QString::fromStdString(setName(m_oldParent)),
                              QString::fromStdString(setName(m_newParent)), QString::fromStdString(setName(set)))
                          .toStdString());
}

void SetChangeParentCommand::remember()
{
    const std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        return;
    m_oldParent = set->parentSetId();
    int order = 0;
    if (m_indexOrder == -1 && set->getChildIndexOrder(order))
        m_indexOrder = order;
}

void SetChangeParentCommand::do_command()
{
    GeoSetHandler& handler = setHandler();
    const std::shared_ptr<Set> set = handler.find(m_setId);
    if (!set) {
        if (const std::shared_ptr<Set> cube = m_model->seismic_cubes().find(m_setId)) {
            cube->setParentSet(m_newParent);
            done(true);
        }
        return;
    }
    const std::shared_ptr<Set> parent = handler.find(set->parentSetId());
    if (set->parentSetId() == GeoId::null() && set->isSectionSet())
        m_model->removeTopLevelSectionSet(set);
    else if (parent)
        parent->removeChildSet(set->id());
    if (m_newParent != GeoId::null()) {
        if (const std::shared_ptr<Set> newParent = handler.find(m_newParent)) {
            set->setChildIndexOrder(newParent->addChildSet(set->id()));
            set->setParentSet(m_newParent);
        }
    } else {
        m_model->addTopLevelSectionSet(set);
        set->setParentSet(GeoId::null());
    }
    if (m_detachOldParent && parent)
        if (const std::shared_ptr<Set> grandParent = handler.find(parent->parentSetId()))
            grandParent->removeChildSet(parent->id());
    done(true);
    if (Z4OAbstractModelBrowserData* browser = m_model->modelData())
        browser->setActiveSection(m_setId, true);
}

void SetChangeParentCommand::undo_command()
{
    GeoSetHandler& handler = setHandler();
    const std::shared_ptr<Set> set = handler.find(m_setId);
    if (!set) {
        if (const std::shared_ptr<Set> cube = m_model->seismic_cubes().find(m_setId)) {
            cube->setParentSet(m_oldParent);
            done(true);
        }
        return;
    }
    if (set->parentSetId() != GeoId::null()) {
        if (const std::shared_ptr<Set> current = handler.find(set->parentSetId()))
            current->removeChildSet(set->id());
    } else {
        m_model->removeTopLevelSectionSet(set);
    }
    bool topSorted = false;
    bool parentSorted = false;
    if (m_oldParent != GeoId::null()) {
        if (const std::shared_ptr<Set> old = handler.find(m_oldParent)) {
            if (m_detachOldParent)
                if (const std::shared_ptr<Set> grandParent = handler.find(old->parentSetId()))
                    grandParent->addChildSet(old->id());
            old->addChildSet(set->id());
            set->setParentSet(m_oldParent);
            if (set->isSectionSet() && set->hasChildIndexOrder())
                set->setChildIndexOrder(m_indexOrder);
            parentSorted = old->sortChildSetsByAttribute();
        }
    } else {
        m_model->insertTopLevelSectionSet(set, std::max(0, m_indexOrder));
        set->setParentSet(GeoId::null());
        if (set->isSectionSet() && set->hasChildIndexOrder())
            set->setChildIndexOrder(m_indexOrder);
        topSorted = m_model->sortTopLevelSectionSetsByAttribute();
    }
    done(true);
    if (Z4OAbstractModelBrowserData* browser = m_model->modelData()) {
        if (topSorted)
            browser->handleSetChildrenChanged(GeoId::null());
        if (parentSorted)
            browser->handleSetChildrenChanged(m_oldParent);
        browser->setActiveSection(m_oldParent, true);
    }
}

// ---------------------------------------------------------------------------
// SetEditColorCommand

SetEditColorCommand::SetEditColorCommand(Model& model, const GeoId& set, const QColor& colour)
    : SetCommand(model, model.id(), set, "Edit Set Colour", ModelMessage::SetEdited)
    , m_newColour(colour)
{
    remember();
    appendDescription(QString("%1 to %2 for \"%3\"")
                          .arg(m_oldColour.name(), m_newColour.name(), QString::fromStdString(setName(set)))
                          .toStdString());
}

void SetEditColorCommand::remember()
{
    // A seismic cube keeps its own colour too, so that undo gives it back.
    std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        set = m_model->seismic_cubes().find(m_setId);
    m_oldColour = set ? set->color() : QColor(Qt::white);
}

void SetEditColorCommand::apply(const QColor& colour)
{
    if (!colour.isValid())
        return;
    std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        set = m_model->seismic_cubes().find(m_setId);
    if (!set)
        return;
    set->setColor(colour);
    done(true);
}

// ---------------------------------------------------------------------------
// SetEditRenameCommand

SetEditRenameCommand::SetEditRenameCommand(Model& model, const GeoId& set, const std::string& name)
    : SetCommand(model, model.id(), set, "Rename Set", ModelMessage::SetEdited)
    , m_newName(name)
{
    remember();
    appendDescription(QString("\"%1\" to \"%2\"")
                          .arg(QString::fromStdString(m_oldName), QString::fromStdString(m_newName))
                          .toStdString());
}

void SetEditRenameCommand::remember()
{
    std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        set = m_model->seismic_cubes().find(m_setId);
    if (set)
        m_oldName = set->name();
}

void SetEditRenameCommand::do_command()
{
    if (const std::shared_ptr<Set> set = setHandler().find(m_setId))
        m_surfaceNames = saveSurfaceNames(set->getMembers());
    apply(m_newName);
}

void SetEditRenameCommand::undo_command()
{
    apply(m_oldName);
    restoreSurfaceNames(m_surfaceNames);
}

void SetEditRenameCommand::apply(const std::string& name)
{
    if (name.empty())
        return;
    std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        set = m_model->seismic_cubes().find(m_setId);
    if (!set)
        return;
    set->setName(name);
    done(true);
}

void SetEditRenameCommand::done(bool ok)
{
    if (ok)
        if (const std::shared_ptr<Set> set = setHandler().find(m_setId))
            for (const GeoId& id : set->getMembers())
                nameSurface(id, *set, true);
    SetCommand::done(ok);
}

// ---------------------------------------------------------------------------
// SetEditItemReplaceCommand

SetEditItemReplaceCommand::SetEditItemReplaceCommand(Model& model, const GeoId& set, const std::set<GeoId>& members)
    : SetCommand(model, model.id(), set, "Edit Set", ModelMessage::SetChanged)
{
    m_targetMembers = members;
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        m_changed = members.size() != found->size()
            || std::any_of(found->begin(), found->end(), [&members](const GeoId& id) { return !members.count(id); });
        setDescription(QString("replace %1 with %2 members in \"%3\"")
                           .arg(found->size())
                           .arg(members.size())
                           .arg(QString::fromStdString(found->name()))
                           .toStdString());
    }
}

SetEditItemReplaceCommand::SetEditItemReplaceCommand(
    Model& model, const GeoId& set, const std::vector<GeoId>& members)
    : SetCommand(model, model.id(), set, "Edit Set", ModelMessage::SetChanged)
{
    m_targetMembers.insert(members.begin(), members.end());
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        m_changed = members.size() != found->size()
            || std::any_of(found->begin(), found->end(),
                [this](const GeoId& id) { return !m_targetMembers.count(id); });
        setDescription(QString("replace %1 with %2 members in \"%3\"")
                           .arg(found->size())
                           .arg(members.size())
                           .arg(QString::fromStdString(found->name()))
                           .toStdString());
    }
}

std::shared_ptr<Set> SetEditItemReplaceCommand::requireSet()
{
    std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        throw housekeeping::FailedCommandException(
            7102, QObject::tr("The set to edit is no longer in the model."), __FILE__, __LINE__);
    return set;
}

void SetEditItemReplaceCommand::removeAll(Set& set, ModelMessage* message)
{
    while (!set.empty())
        set.erase(set.begin(), message);
}

void SetEditItemReplaceCommand::rollback()
{
    // A run that failed before it changed the set has nothing to take back.
    if (m_applied)
        undo_command();
}

void SetEditItemReplaceCommand::do_command()
{
    m_applied = false;
    const std::shared_ptr<Set> set = requireSet();
    ModelMessage* message = newMessage(document_id());
    message->insert_set_change(m_setId,
        set->isSectionSet()         ? ModelMessage::SectionChanged
            : set->isGuideLineSet() ? ModelMessage::GuideLineSetChanged
                                    : m_changeType);
    copy_to_set(*set, m_savedMembers);
    std::set<GeoId> touched = m_savedMembers;
    touched.insert(m_targetMembers.begin(), m_targetMembers.end());
    m_surfaceNames = saveSurfaceNames(touched);
    removeAll(*set, message);
    for (const GeoId& id : m_savedMembers)
        nameSurface(id, *set, false);
    for (const GeoId& id : m_targetMembers) {
        const std::shared_ptr<Geo> geo = m_model->findGeo(id);
        if (!geo)
            continue;
        if (set->empty() && (!set->color().isValid() || set->color() == QColor(Qt::black)))
            set->setColor(geo->color());
        set->insert(id, message);
        nameSurface(id, *set, true);
    }
    m_applied = true;
    housekeeping::Message::dispatch(message);
}

void SetEditItemReplaceCommand::undo_command()
{
    const std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        return;
    ModelMessage* message = newMessage(document_id());
    message->insert_set_change(m_setId, m_changeType);
    copy_to_set(*set, m_targetMembers);
    removeAll(*set, message);
    for (const GeoId& id : m_savedMembers)
        set->insert(id, message);
    restoreSurfaceNames(m_surfaceNames);
    m_applied = false;
    housekeeping::Message::dispatch(message);
}

// ---------------------------------------------------------------------------
// SetEditItemAddCommand

SetEditItemAddCommand::SetEditItemAddCommand(Model& model, const GeoId& set, const std::vector<GeoId>& geos, bool flag)
    : SetEditItemReplaceCommand(model, set, std::set<GeoId>())
{
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        if (found->isSectionSet())
            m_changeType = flag ? ModelMessage::SectionItemsAdded : ModelMessage::SectionChanged;
        m_targetMembers = std::set<GeoId>(geos.begin(), geos.end());
        setDescription(QString("add %1 members to \"%2\"")
                           .arg(geos.size())
                           .arg(QString::fromStdString(found->name()))
                           .toStdString());
    }
}

void SetEditItemAddCommand::do_command()
{
    const std::shared_ptr<Set> set = requireSet();
    ModelMessage* message = newMessage(document_id());
    message->insert_set_change(m_setId, m_changeType);
    m_surfaceNames = saveSurfaceNames(m_targetMembers);
    for (const GeoId& id : m_targetMembers) {
        if (!m_model->findGeo(id))
            continue;
        set->insert(id, message);
        nameSurface(id, *set, true);
    }
    housekeeping::Message::dispatch(message);
}

void SetEditItemAddCommand::undo_command()
{
    const std::shared_ptr<Set> set = setHandler().find(m_setId);
    if (!set)
        return;
    ModelMessage* message = newMessage(document_id());
    message->insert_set_change(m_setId, m_changeType);
    for (const GeoId& id : m_targetMembers)
        if (m_model->findGeo(id))
            set->erase(id, message);
    restoreSurfaceNames(m_surfaceNames);
    housekeeping::Message::dispatch(message);
}

// ---------------------------------------------------------------------------
// SetEditItemRemoveCommand

SetEditItemRemoveCommand::SetEditItemRemoveCommand(Model& model, const GeoId& set, const std::vector<GeoId>& geos)
    : SetEditItemReplaceCommand(model, set, std::set<GeoId>())
{
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        const std::set<GeoId> removed(geos.begin(), geos.end());
        m_targetMembers.clear();
        for (const GeoId& id : found->getMembers())
            if (!removed.count(id))
                m_targetMembers.insert(id);
        m_changed = m_targetMembers.size() != found->size();
        setDescription(QString("remove %1 members from \"%2\"")
                           .arg(geos.size())
                           .arg(QString::fromStdString(found->name()))
                           .toStdString());
    }
}

// ---------------------------------------------------------------------------
// SetMoveChildrenCommand

SetMoveChildrenCommand::SetMoveChildrenCommand(Model& model, const GeoId& parent, const GeoId& child, const bool& up)
    : SetCommand(model, model.id(), parent, "Move Set Child", ModelMessage::SetChanged)
    , m_child(child)
    , m_up(up)
{
    appendDescription(QString("\"%1\" of parent \"%2\" %3")
                          .arg(QString::fromStdString(setName(child)), QString::fromStdString(setName(parent)),
                              m_up ? QStringLiteral("up") : QStringLiteral("down"))
                          .toStdString());
}

void SetMoveChildrenCommand::do_command()
{
    GeoSetHandler& handler = setHandler();
    const std::shared_ptr<Set> child = handler.find(m_child);
    const auto partnerOf = [this](const std::vector<std::shared_ptr<Set>>& siblings, int order) {
        const int wanted = m_up ? order - 1 : order + 1;
        for (const std::shared_ptr<Set>& sibling : siblings) {
            int o = 0;
            if (sibling && sibling->isSectionSet() && sibling->getChildIndexOrder(o) && o == wanted)
                return sibling->id();
        }
        return GeoId::null();
    };
    if (m_setId != GeoId::null()) {
        const std::shared_ptr<Set> parent = handler.find(m_setId);
        if (parent && child) {
            int order = 0;
            child->getChildIndexOrder(order);
            const GeoId partner = partnerOf(parent->childSets(), order);
            NQUAREX_CHECK_TEXT(partner != GeoId::null(), "swap_setId != model::SetId::null()");
            if (parent->swapChildSets(m_child, partner)) {
                int position = 0;
                for (const std::shared_ptr<Set>& sibling : parent->childSets()) {
                    if (sibling && sibling->isSectionSet())
                        sibling->setChildIndexOrder(position);
                    ++position;
                }
            }
        }
    } else if (child) {
        int order = 0;
        child->getChildIndexOrder(order);
        const Model::SetList& topLevel = m_model->topLevelSectionSets();
        GeoId partner = partnerOf(topLevel, order);
        if (partner == GeoId::null()) {
            if (topLevel.empty())
                return;
            partner = m_model->topLevelSectionSet(0)->id();
        }
        m_model->swapTopLevelSectionSets(child, handler.find(partner));
    }
    if (Z4OAbstractModelBrowserData* browser = m_model->modelData())
        browser->handleSetChildrenChanged(m_setId);
}

void SetMoveChildrenCommand::undo_command()
{
    m_up = !m_up;
    do_command();
    m_up = !m_up;
}

} // namespace nquarex::model::mdl_utilities
