#include "model/inc/GuideLineHandler.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/CompositeCommand.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/utilities/AddGeosCommand.h"
#include "model/utilities/GuideLineSetAddCommand.h"
#include "model/utilities/GuideLineSetEditItemAddCommand.h"

#include <QIcon>

namespace nquarex::model {

GuideLineHandler::GuideLineHandler(Model* owner)
    : GeoSetHandler(owner)
{
}

GuideLineHandler::~GuideLineHandler() = default;

void GuideLineHandler::addGuideLine(const std::shared_ptr<const Geo>& geo, const QString& setName)
{
    static const std::string kText = "Create Guide Line";
    // Without a geo, or a model in a document, there is no step to record.
    const bool usable = geo && m_owner && m_owner->parent_document_exists();
    NQUAREX_CHECK(usable);
    if (!usable)
        return;
    Model& model = *m_owner;
    auto step = std::make_shared<housekeeping::CompositeCommand>(model.parent_document().id(), kText, false);
    step->setIcon(QIcon(QStringLiteral(":/model/Resources/icon_guide_line.png")));
    step->push_back(std::make_shared<AddGeosCommand>(geo->id(), &model, kText));
    if (auto inSet = insertGeoInSet(geo, setName, geo->color()))
        step->push_back(std::move(inSet));
    housekeeping::CommandManager::instance().insert(step, false);
    // Marked whatever the store held before: the new set counts.
    m_needRebuilding = true;
}

std::shared_ptr<mdl_utilities::SetCommand> GuideLineHandler::insertGeoInSet(
    const std::shared_ptr<const Geo>& geo, const QString& setName, const QColor& colour)
{
    if (!geo)
        return nullptr;
    Model& model = *m_owner;
    const auto set = findByTypeAndName(Set::GUIDELINE_SET_TYPE, setName.toStdString());
    const std::vector<GeoId> members {geo->id()};
    if (set)
        return std::make_shared<mdl_utilities::GuideLineSetEditItemAddCommand>(model, set->id(), members);
    QString name = setName;
    model.createUniqueSetName(name);
    return std::make_shared<mdl_utilities::GuideLineSetAddCommand>(model, name.toStdString(), colour, members);
}

std::shared_ptr<Geo> GuideLineHandler::findGuideLine(const GeoId& id, const QString& setName) const
{
    const auto set = findByTypeAndName(Set::GUIDELINE_SET_TYPE, setName.toStdString());
    if (!set)
        return nullptr;
    for (const auto& geo : set->getGeos()) {
        if (geo->id() == id)
            return geo;
    }
    return nullptr;
}

std::shared_ptr<Set> GuideLineHandler::activeSet() const
{
    return m_sets.empty() ? nullptr : m_sets.begin()->second;
}

bool GuideLineHandler::multiGeosInActiveSet() const
{
    const auto set = activeSet();
    return set && !set->empty() && set->size() != 1;
}

bool GuideLineHandler::singleGeoInActiveSet() const
{
    const auto set = activeSet();
    return set && set->size() == 1;
}

void GuideLineHandler::setRebuildingGuideLines(bool on)
{
    m_rebuilding = on;
    if (!on)
        m_needRebuilding = false;
}

void GuideLineHandler::setResizingGuideLines(bool on)
{
    m_resizing = on;
    if (!on)
        m_needResizing = false;
}

} // namespace nquarex::model
