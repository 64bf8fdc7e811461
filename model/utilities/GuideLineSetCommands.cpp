// The set commands for guide-line sets. The base constructors look their
// set up while the object is still a base (among the ordinary sets), so
// each constructor here reads the guide-line set again.
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/utilities/GuideLineSetAddCommand.h"
#include "model/utilities/GuideLineSetDeleteCommand.h"
#include "model/utilities/GuideLineSetEditColorCommand.h"
#include "model/utilities/GuideLineSetEditItemAddCommand.h"
#include "model/utilities/GuideLineSetEditItemRemoveCommand.h"
#include "model/utilities/GuideLineSetEditItemReplaceCommand.h"
#include "model/utilities/GuideLineSetEditRenameCommand.h"

#include <QString>

namespace nquarex::model::mdl_utilities {

namespace {

std::string text(const QString& format)
{
    return format.toStdString();
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

GuideLineSetAddCommand::GuideLineSetAddCommand(
    Model& model, const std::string& name, const QColor& colour, const std::vector<GeoId>& geos)
    : SetAddCommand(model, name, Set::GUIDELINE_SET_TYPE, colour, geos)
{
    m_changeType = ModelMessage::GuideLineSetAdded;
}

GeoSetHandler& GuideLineSetAddCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetDeleteCommand::GuideLineSetDeleteCommand(Model& model, const std::vector<GeoId>& sets)
    : SetDeleteCommand(model, sets)
{
    m_changeType = ModelMessage::GuideLineSetErased;
    remember();
}

GeoSetHandler& GuideLineSetDeleteCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetEditColorCommand::GuideLineSetEditColorCommand(Model& model, const GeoId& set, const QColor& colour)
    : SetEditColorCommand(model, set, colour)
{
    m_changeType = ModelMessage::GuideLineSetChanged;
    remember();
    const std::shared_ptr<Set> found = setHandler().find(set);
    setDescription(text(QString("%1 to %2 for \"%3\"")
                            .arg(oldColour().name(), colour.name(), q(found ? found->name() : std::string("n/a")))));
}

GeoSetHandler& GuideLineSetEditColorCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetEditItemAddCommand::GuideLineSetEditItemAddCommand(
    Model& model, const GeoId& set, const std::vector<GeoId>& members)
    : SetEditItemAddCommand(model, set, members, false)
{
    m_changeType = ModelMessage::GuideLineSetChanged;
    m_targetMembers.clear();
    setDescription(std::string());
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        m_targetMembers.insert(members.begin(), members.end());
        m_changed = !found->empty();
        setDescription(text(QString("add %1 members to \"%2\"").arg(members.size()).arg(q(found->name()))));
    }
}

GeoSetHandler& GuideLineSetEditItemAddCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetEditItemRemoveCommand::GuideLineSetEditItemRemoveCommand(
    Model& model, const GeoId& set, const std::vector<GeoId>& members)
    : SetEditItemRemoveCommand(model, set, members)
{
    m_changeType = ModelMessage::GuideLineSetChanged;
    m_targetMembers.clear();
    m_changed = false;
    setDescription(std::string());
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        const std::set<GeoId> removed(members.begin(), members.end());
        for (const GeoId& id : found->getMembers())
            if (!removed.count(id))
                m_targetMembers.insert(id);
        m_changed = m_targetMembers.size() != found->size();
        setDescription(text(QString("remove %1 members from \"%2\"").arg(members.size()).arg(q(found->name()))));
    }
}

GeoSetHandler& GuideLineSetEditItemRemoveCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetEditItemReplaceCommand::GuideLineSetEditItemReplaceCommand(
    Model& model, const GeoId& set, const std::set<GeoId>& members)
    : GuideLineSetEditItemReplaceCommand(model, set, std::vector<GeoId>(members.begin(), members.end()))
{
}

GuideLineSetEditItemReplaceCommand::GuideLineSetEditItemReplaceCommand(
    Model& model, const GeoId& set, const std::vector<GeoId>& members)
    : SetEditItemReplaceCommand(model, set, members)
{
    m_changeType = ModelMessage::GuideLineSetChanged;
    m_changed = false;
    setDescription(std::string());
    if (const std::shared_ptr<Set> found = setHandler().find(set)) {
        m_changed = members.size() != found->size();
        for (const GeoId& id : found->getMembers())
            if (!m_targetMembers.count(id))
                m_changed = true;
        setDescription(text(QString("replace %1 with %2 members in \"%3\"")
                                .arg(found->size())
                                .arg(members.size())
                                .arg(q(found->name()))));
    }
}

GeoSetHandler& GuideLineSetEditItemReplaceCommand::setHandler()
{
    return m_model->guideLines();
}

GuideLineSetEditRenameCommand::GuideLineSetEditRenameCommand(Model& model, const GeoId& set, const std::string& name)
    : SetEditRenameCommand(model, set, name)
{
    m_changeType = ModelMessage::GuideLineSetChanged;
    const std::shared_ptr<Set> found = setHandler().find(set);
    const std::string old = found ? found->name() : std::string("No name");
    setOldName(old);
    setDescription(text(QString("\"%1\" to \"%2\"").arg(q(old), q(name))));
}

GeoSetHandler& GuideLineSetEditRenameCommand::setHandler()
{
    return m_model->guideLines();
}

} // namespace nquarex::model::mdl_utilities
