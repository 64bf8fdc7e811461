#include "model/inc/Model.h"

#include "base/core/rkStrUtils.h"
#include "base/qt/units/UnitManager.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/connections/ConnectionManager.h"
#include "model/db/Log.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/ModelExceptions.h"
#include "model/inc/Section.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "utilities/FileNaming.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRegExp>
#include <QWriteLocker>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_set>

namespace nquarex::model {

const std::string Model::m_s_model_type = "NQuarex";

Model::Model()
    : m_guideLines(this)
    , m_geoSets(this)
    , m_seismicCubes(this)
    , m_selection(std::make_shared<Selection>(this))
    , m_attributeRegistry(std::make_shared<AttributeRegistry>(this))
{
    construct();
}

Model::Model(std::shared_ptr<AttributeRegistry> registry)
    : m_guideLines(this)
    , m_geoSets(this)
    , m_seismicCubes(this)
    , m_selection(std::make_shared<Selection>(this))
    , m_attributeRegistry(std::move(registry))
{
    construct();
}

void Model::construct()
{
    m_attributeHandler = std::make_shared<AttributeHandler>(m_attributeRegistry.get());
    createDefaultHorizonNames();
}

Model::~Model()
{
    // The sets point back at this model while they are released; they go
    // before the rest of the model does.
    m_topLevelSectionSets.clear();
    m_seismicCubes.clear();
    m_geoSets.clear();
    m_guideLines.clear();
}

Model& Model::instance(const housekeeping::DocumentId& id)
{
    return dynamic_cast<Model&>(housekeeping::DocumentManager::instance().document_from_id(id).model());
}

Model* Model::create() const
{
    return new Model();
}

bool Model::empty() const
{
    return std::all_of(m_geos.begin(), m_geos.end(), [](const GeoMap::value_type& entry) {
        return entry.second && entry.second->isGeoAttributeContainer();
    });
}

void Model::clear()
{
    clear(true);
    if (m_sp_modelDatabase)
        m_sp_modelDatabase->clear();
}

void Model::clear(bool notify)
{
    m_surveyCoordinates.clear();
    m_surveyBoundingBoxes.clear();
    m_surveyBoxInvalid = true;

    if (!m_geos.empty()) {
        auto* message = ModelMessage::instance();
        message->document_id(id());
        for (const auto& entry : m_geos) {
            if (notify)
                message->insert_geo_change(entry.first, ModelMessage::GeoErased);
            m_selection->erase(entry.first);
            if (m_sp_modelDatabase)
                m_sp_modelDatabase->erase(entry.first);
        }
        m_geos.clear();
        if (notify) {
            m_boundingBoxRequiresUpdate = true;
            m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
            housekeeping::Message::dispatch(message);
        } else {
            m_boundingBoxRequiresUpdate = false;
            delete message;
        }
    }
    while (!m_topLevelSectionSets.empty())
        m_topLevelSectionSets.erase(m_topLevelSectionSets.begin());
}

void Model::close()
{
    clear(false);
    if (m_log) {
        m_log->shutdown();
        m_log.reset();
    }
    if (m_sp_modelDatabase) {
        m_sp_modelDatabase->clear();
        m_sp_modelDatabase->clearWorkData();
        m_sp_modelDatabase->shutdown();
    }
}

void Model::set_parent_document(housekeeping::AbstractDocument& document)
{
    housekeeping::AbstractModel::set_parent_document(document);
    m_connectionManager = std::make_shared<connections::ConnectionManager>(id());
}

void Model::setupDatabase(const QString& path)
{
    if (!m_sp_modelDatabase)
        m_sp_modelDatabase = std::make_shared<ModelDatabase>(this);
    if (!path.isEmpty() || parent_document_exists())
        m_sp_modelDatabase->setupDatabase(path);
    if (!m_sp_modelDatabase->projectDB()) {
        m_log.reset();
    } else {
        m_log = std::make_shared<Log>(this);
        m_log->setup();
    }
}

void Model::mergeDatabase(const QString&)
{
}

QString Model::getDatabasePath() const
{
    return m_sp_modelDatabase ? m_sp_modelDatabase->databasePath() : QString();
}

bool Model::property_exists(int property_index) const
{
    return m_attributeHandler->property_exists(property_index);
}

// The model's typed attributes are its handler's; a value that was not
// stored is logged, never silent.
template<class T>
bool Model::attribute(int property_index, T& value) const
{
    return m_attributeHandler && m_attributeHandler->object_attribute(property_index, value);
}

template<class T>
bool Model::set_attribute(int property_index, const T& value)
{
    const bool stored = m_attributeHandler && m_attributeHandler->set_object_attribute(property_index, value);
    if (!stored)
        housekeeping::ErrorProtocol::const_instance().log_message(
            "Model attribute with index " + std::to_string(property_index) + " was not stored");
    return stored;
}

void Model::attribute(int property_index, std::shared_ptr<Attribute> value)
{
    if (m_attributeHandler)
        m_attributeHandler->set_object_attribute(property_index, std::move(value));
}

#define NQ_MODEL_ATTRIBUTE_TYPE(Type)                                                                        \
    template bool Model::attribute<Type>(int, Type&) const;                                                  \
    template bool Model::set_attribute<Type>(int, const Type&);

NQ_MODEL_ATTRIBUTE_TYPE(int)
NQ_MODEL_ATTRIBUTE_TYPE(float)
NQ_MODEL_ATTRIBUTE_TYPE(bool)
NQ_MODEL_ATTRIBUTE_TYPE(QString)
NQ_MODEL_ATTRIBUTE_TYPE(QColor)
NQ_MODEL_ATTRIBUTE_TYPE(std::string)
NQ_MODEL_ATTRIBUTE_TYPE(GeoId)
NQ_MODEL_ATTRIBUTE_TYPE(QVariant)

#undef NQ_MODEL_ATTRIBUTE_TYPE

void Model::remove_attribute(int property_index)
{
    if (property_index != -1)
        m_attributeHandler->remove_object_attribute(property_index);
}

bool Model::attribute_defined(int property_index) const
{
    return property_index != -1 && m_attributeHandler->object_attribute_defined(property_index);
}

std::uint64_t Model::attribute_size() const
{
    return std::uint64_t(std::distance(
        m_attributeHandler->beginObjectProperties(), m_attributeHandler->endObjectProperties()));
}

int Model::property_to_index(const std::string& name) const
{
    return m_attributeHandler->property_to_index(name);
}

const std::string& Model::index_to_property(int property_index) const
{
    return m_attributeHandler->index_to_property(property_index);
}

bool Model::property_exists(const std::string& name) const
{
    const int index = property_to_index(name);
    return index != -1 && property_exists(index);
}

bool Model::okToClose(QString& message) const
{
    return m_connectionManager ? m_connectionManager->okToClose(message) : true;
}

bool Model::okToSave(bool saveAs, QString& message) const
{
    return m_connectionManager ? m_connectionManager->okToSave(saveAs, message) : true;
}

ModelDatabase& Model::modelDatabase()
{
    if (!m_sp_modelDatabase)
        setupDatabase(QString());
    return *m_sp_modelDatabase;
}

const ModelDatabase& Model::modelDatabase() const
{
    NQUAREX_CHECK_TEXT(m_sp_modelDatabase != nullptr, "utilities::valid_pointer(m_sp_modelDatabase)");
    if (!m_sp_modelDatabase)
        throw ModelException(0, "The model has no store", __FILE__, __LINE__);
    return *m_sp_modelDatabase;
}

bool Model::startLog()
{
    if (!m_sp_modelDatabase || !m_sp_modelDatabase->projectDB())
        return false;
    if (!m_log)
        m_log = std::make_shared<Log>(this);
    m_log->setup();
    return true;
}

QString Model::workingDirectory() const
{
    QString path;
    if (!parent_document_exists())
        return path;
    const auto source = parent_document().datasource();
    if (!source)
        return path;
    path = utilities::url_to_filesystem(source->url());
    path = QFileInfo(path).absolutePath();
    if (path.isEmpty())
        path = QStringLiteral("/");
    return path;
}

void Model::setModelData(Z4OAbstractModelBrowserData* d)
{
    NQUAREX_CHECK(m_modelData == 0 || d == 0);
    m_modelData = d;
}

rkBase::DisplayUnitManager* Model::displayUnitManager()
{
    return m_attributeRegistry ? m_attributeRegistry->displayUnitManager() : nullptr;
}

const rkBase::DisplayUnitManager* Model::displayUnitManager() const
{
    return m_attributeRegistry
        ? static_cast<const AttributeRegistry&>(*m_attributeRegistry).displayUnitManager()
        : nullptr;
}

void Model::setAttributeRegistry(std::shared_ptr<AttributeRegistry> registry)
{
    m_attributeRegistry = std::move(registry);
}

// Geo map.

void Model::takeContainer(const std::shared_ptr<Geo>& geo)
{
    switch (geo->geoType()) {
    case Geo::eTypeStratColumn:
        m_stratColumn = std::dynamic_pointer_cast<geo::StratColumnContainer>(geo);
        break;
    case Geo::eTypeOrientationSymbols:
        m_dipSymbols = std::dynamic_pointer_cast<geo::OrientationSymbolsContainer>(geo);
        break;
    case Geo::eTypeFoldSymbols:
        m_foldSymbols = std::dynamic_pointer_cast<geo::FoldSymbolsAttributeContainer>(geo);
        break;
    case Geo::eTypeFaultSymbols:
        m_faultSymbols = std::dynamic_pointer_cast<geo::FaultSymbolsAttributeContainer>(geo);
        break;
    case Geo::eTypeLineationSymbols:
        m_lineationSymbols = std::dynamic_pointer_cast<geo::LineationSymbolsAttributeContainer>(geo);
        break;
    case Geo::eTypePointSymbols:
        m_pointSymbols = std::dynamic_pointer_cast<geo::PointSymbolAttributeContainer>(geo);
        break;
    case Geo::eTypeFieldBookSymbols:
        m_fieldBookSymbols = std::dynamic_pointer_cast<geo::FieldNoteBookSymbolAttributeContainer>(geo);
        break;
    case Geo::eTypeWellMarkerSymbols:
        m_wellMarkerSymbols = std::dynamic_pointer_cast<geo::WellMarkerSymbolAttributeContainer>(geo);
        break;
    default:
        break;
    }
}

std::pair<Model::iterator, bool> Model::insert(std::shared_ptr<Geo> p_geo, ModelMessage* message, bool keepId)
{
    QMutexLocker lock(&m_mutex);
    NQUAREX_CHECK(p_geo->geoType() != Geo::eTypeUnknown);
    if (!keepId) {
        const GeoId unique = createUniqueId(p_geo->id());
        if (unique != p_geo->id())
            p_geo->setId(unique);
    }
    if (p_geo->shape() && !has_geo_with_valid_bb() && m_allowBoxToExpand) {
        m_boundingBox = BoundingBox<double>();
        m_contourSettings.clear();
    }
    const auto result = m_geos.emplace(p_geo->id(), p_geo);
    if (!result.second)
        return {result.first, false};

    p_geo->setOwner(this);
    if (p_geo->bounding_box().valid() && m_allowBoxToExpand) {
        m_boundingBox.expandBy(p_geo->bounding_box());
        m_boundingBox.ensureMinimumSize();
        m_boundingBoxRequiresUpdate = true;
        m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
    }
    if (!p_geo->object_attribute_defined(AttributeName::NAME))
        p_geo->default_name(p_geo->key());
    if (!p_geo->object_attribute_defined(AttributeName::COLOUR))
        p_geo->default_color();
    QString sectionName;
    if (p_geo->object_attribute(AttributeName::SECTION, sectionName)) {
        if (auto section = m_geoSets.findByTypeAndName(Set::SECTION_SET_TYPE, sectionName.toStdString()))
            section->insert(p_geo->id(), message);
        p_geo->erase_property(p_geo->property_to_index(AttributeName::SECTION));
    }
    takeContainer(p_geo);

    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(id());
        message = own;
    }
    message->insert_geo_change(p_geo->id(), ModelMessage::GeoInserted);
    if (own)
        housekeeping::Message::dispatch(own);
    return {result.first, true};
}

std::pair<Model::iterator, bool> Model::insert(const Geo& geo)
{
    return insert(std::shared_ptr<Geo>(geo.clone()), nullptr, false);
}

void Model::removeEntry(iterator position, ModelMessage* message)
{
    const GeoId geoId = position->first;
    std::shared_ptr<Geo> geo = position->second;
    {
        QWriteLocker lock(geo ? &geo->m_lock : nullptr);
        m_geoSets.eraseGeo(geoId, message);
        m_selection->erase(geoId);
        if (m_sp_modelDatabase)
            m_sp_modelDatabase->erase(geoId);
        m_geos.erase(position);
    }
    // The geo goes here when nobody else holds it, after its lock was freed.
    geo.reset();
}

std::size_t Model::erase(const GeoId& geo_id, ModelMessage* message)
{
    const auto geo = m_geos.find(geo_id);
    if (geo == m_geos.end())
        return 0;
    NQUAREX_CHECK_TEXT(!(*geo).second || geo_id == (*geo).second->id(), "geo_id == (*geo).second->id()");
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(id());
        message = own;
    }
    removeEntry(geo, message);
    message->insert_geo_change(geo_id, ModelMessage::GeoErased);
    m_boundingBoxRequiresUpdate = true;
    m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
    if (own)
        housekeeping::Message::dispatch(own);
    return 1;
}

void Model::erase(iterator position, ModelMessage* message)
{
    const GeoId geoId = position->first;
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(id());
        message = own;
    }
    removeEntry(position, message);
    m_boundingBoxRequiresUpdate = true;
    m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
    message->insert_geo_change(geoId, ModelMessage::GeoErased);
    if (own)
        housekeeping::Message::dispatch(own);
}

std::size_t Model::replace(const GeoId& oldId, const GeoId& newId, ModelMessage* message)
{
    const auto geo = m_geos.find(oldId);
    if (geo == m_geos.end())
        return 0;
    const GeoId& geo_id = oldId;
    NQUAREX_CHECK_TEXT(!(*geo).second || geo_id == (*geo).second->id(), "geo_id == (*geo).second->id()");
    ModelMessage* own = nullptr;
    if (!message) {
        own = ModelMessage::instance();
        own->document_id(id());
        message = own;
    }
    removeEntry(geo, message);
    message->insert_geo_replace(oldId, newId);
    m_boundingBoxRequiresUpdate = true;
    m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
    if (own)
        housekeeping::Message::dispatch(own);
    return 1;
}

Model::iterator Model::replace(const GeoId& geoId, std::shared_ptr<Geo>& geo, ModelMessage* message)
{
    const auto entry = m_geos.find(geoId);
    if (entry == m_geos.end() || !geo)
        return m_geos.end();
    // Every check comes before the replacement is adopted: a replacement
    // that cannot swap keeps its owner and id, so the caller can still
    // insert it elsewhere.
    const bool adopt = !geo->isOwnerValid();
    if (!adopt && (&geo->owner() != this || geo->id() != geoId))
        return m_geos.end();
    const std::shared_ptr<Geo>& stored = entry->second;
    if (!stored || geo->key() != stored->key())
        return m_geos.end();
    if (bool(geo->shape()) != bool(stored->shape()))
        return m_geos.end();
    if (geo->shape() && geo->shape()->key() != stored->shape()->key())
        return m_geos.end();
    if (adopt) {
        if (geo->id() != geoId)
            geo->setId(geoId);
        geo->setOwner(this);
    }
    std::swap(entry->second, geo);
    if (message)
        message->insert_geo_change(geoId, ModelMessage::GeoModified);
    return entry;
}

std::shared_ptr<Geo> Model::findGeo(const GeoId& geoId) const
{
    const auto it = m_geos.find(geoId);
    return it == m_geos.end() ? nullptr : it->second;
}

// Identifiers.

GeoId Model::createUniqueId()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        const GeoId candidate = GeoId::build(createNextId());
        if (m_geos.count(candidate) == 0 && !m_geoSets.find(candidate) && !m_seismicCubes.find(candidate))
            return candidate;
    }
}

GeoId Model::createUniqueId(const GeoId& wanted)
{
    QMutexLocker lock(&m_mutex);
    if (!wanted.isNull() && m_geos.count(wanted) == 0 && !m_geoSets.find(wanted)
        && !m_seismicCubes.find(wanted))
        return wanted;
    return createUniqueId();
}

void Model::makeIdOutOfRange()
{
    std::uint64_t highest = m_geos.empty() ? 0 : m_geos.rbegin()->first.getId();
    if (!m_geoSets.empty())
        highest = std::max(highest, m_geoSets.maxIdInUse().getId());
    while (createNextId() <= highest) { }
}

void Model::ensureUniqueGeoName(std::string& name, Geo::GeoType type) const
{
    // The first of name, name_2, name_3 ... that no geo of the type has.
    // The names are gathered once: walking the map again after every clash
    // takes minutes when thousands of geos share a name.
    std::unordered_set<std::string> taken;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (geo && (type == Geo::eTypeUnknown || geo->geoType() == type))
            taken.insert(geo->name());
    }
    const std::string base = name;
    int counter = 1;
    while (taken.count(name) != 0) {
        ++counter;
        name = base + QStringLiteral("_%1").arg(counter).toStdString();
    }
}

void Model::createNameList(QStringList& names, int& highest, Geo::GeoType type) const
{
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || (type != Geo::eTypeUnknown && geo->geoType() != type))
            continue;
        const std::string name = geo->name();
        names.append(QString::fromStdString(name));
        highest = std::max(highest, rkStrUtils::getUniqueNameIndex(name));
    }
}

bool Model::createUniqueSetName(QString& name)
{
    const std::string text = name.toStdString();
    for (auto it = m_geoSets.begin(); it != m_geoSets.end(); ++it) {
        if (!it->second || it->second->name() != text)
            continue;
        std::vector<GeoId> sameType;
        m_geoSets.find(it->second->type(), sameType);
        name += QStringLiteral("_%1").arg(sameType.size());
        createUniqueSetName(name);
        return true;
    }
    return false;
}

bool Model::updateOffset()
{
    const Point3<double> minimum = bounding_box().min;
    if (minimum == m_offset)
        return false;
    m_offset = minimum;
    auto* message = ModelMessage::instance();
    message->document_id(id());
    message->insert_model_offset_update();
    housekeeping::Message::dispatch(message);
    return true;
}

// Queries and the box.

bool Model::has_geo_with_valid_bb() const
{
    for (const auto& entry : m_geos) {
        if (entry.second && entry.second->bounding_box().valid())
            return true;
    }
    return m_seismicCubes.size() != 0;
}

const BoundingBox<double>& Model::bounding_box() const
{
    if (!m_boundingBoxRequiresUpdate)
        return m_boundingBox;
    if (has_geo_with_valid_bb() && m_allowBoxToExpand) {
        const bool userIntervals = m_boundingBox.userDefinedIntervals;
        const Point3<double> interval = m_boundingBox.gridInterval;
        m_boundingBox = BoundingBox<double>();
        if (userIntervals) {
            m_boundingBox.gridInterval = interval;
            m_boundingBox.userDefinedIntervals = true;
        }
    }
    int n = 0;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || !geo->shape())
            continue;
        ++n;
        if (geo->bounding_box().valid() && m_allowBoxToExpand)
            m_boundingBox.expandBy(geo->bounding_box());
    }
    m_boundingBox.ensureMinimumSize();
    if (!m_boundingBox.userDefinedIntervals)
        m_boundingBox.computeGridInterval(10);
    if (m_expandToRoundedExtents)
        m_boundingBox.roundToNiceExtents();
    // Geos whose shapes hold no vertex leave the box empty: an empty box
    // would reach every caller inverted, so they get the default extent too.
    if (n > 0 && m_boundingBox.valid()) {
        m_boundingBox.ensureMinimumSize();
    } else {
        m_boundingBox = BoundingBox<double>(Point3<double>(0, 0, -3000), Point3<double>(5000, 5000, 0));
    }
    if (!m_boundingBox.userDefinedIntervals)
        m_boundingBox.computeGridInterval(10);
    updateBoundingBoxForUnits();
    m_boundingBoxRequiresUpdate = false;
    return m_boundingBox;
}

void Model::set_bounding_box(
    const Point3<double>& min, const Point3<double>& max, const Point3<double>& interval) const
{
    m_boundingBox.min = min;
    m_boundingBox.max = max;
    m_boundingBox.gridInterval = interval;
    m_boundingBoxRequiresUpdate = false;
}

void Model::clear_bounding_box() const
{
    // Only the box: whether it must be computed again is not this call's say.
    m_boundingBox = BoundingBox<double>();
}

void Model::bounding_box_invalid() const
{
    m_boundingBoxRequiresUpdate = true;
    m_guideLines.setGuideLinesNeedRebuilding(!m_guideLines.empty());
}

// Default horizon names.

void Model::createDefaultHorizonNames()
{
    m_defaultHorizonNames.clear();
    for (int i = 1; i <= 50; ++i)
        m_defaultHorizonNames.append(QStringLiteral("Horizon_%1").arg(i, 2, 10, QLatin1Char('0')));
}

bool Model::isDefaultHorizonName(const std::string& name) const
{
    return isDefaultHorizonName(QString::fromStdString(name));
}

bool Model::isDefaultHorizonName(const QString& name) const
{
    return m_defaultHorizonNames.contains(name, Qt::CaseInsensitive);
}

// Top-level section sets.

namespace {

int positionOf(const std::shared_ptr<Set>& set)
{
    int index = -1;
    if (!set->getChildIndexOrder(index))
        return -1;
    return index;
}

void sortByPosition(Model::SetList& list)
{
    std::sort(list.begin(), list.end(), [](const std::shared_ptr<Set>& a, const std::shared_ptr<Set>& b) {
        return positionOf(a) < positionOf(b);
    });
}

bool isSection(const std::shared_ptr<Set>& set)
{
    return set && set->isSectionSet();
}

} // namespace

void Model::addTopLevelSectionSet(std::shared_ptr<Set> set)
{
    if (!isSection(set))
        return;
    set->setChildIndexOrder(int(m_topLevelSectionSets.size()));
    m_topLevelSectionSets.push_back(std::move(set));
}

void Model::loadTopLevelSectionSet(std::shared_ptr<Set> set)
{
    if (!isSection(set))
        return;
    if (!set->hasChildIndexOrder())
        set->setChildIndexOrder(int(m_topLevelSectionSets.size()));
    m_topLevelSectionSets.push_back(std::move(set));
}

void Model::insertTopLevelSectionSet(std::shared_ptr<Set> set, std::shared_ptr<Set> follow)
{
    if (!isSection(set))
        return;
    const auto it = std::find_if(m_topLevelSectionSets.begin(), m_topLevelSectionSets.end(),
        [&](const std::shared_ptr<Set>& entry) { return follow && entry->id() == follow->id(); });
    if (it != m_topLevelSectionSets.end())
        m_topLevelSectionSets.insert(it + 1, std::move(set));
    for (std::size_t i = 0; i < m_topLevelSectionSets.size(); ++i)
        m_topLevelSectionSets[i]->setChildIndexOrder(int(i));
}

void Model::insertTopLevelSectionSet(std::shared_ptr<Set> set, int position)
{
    if (!isSection(set))
        return;
    // Taken as unsigned: a negative position counts as past the end.
    const std::size_t at = std::size_t(unsigned(position));
    if (at >= m_topLevelSectionSets.size()) {
        set->setChildIndexOrder(int(m_topLevelSectionSets.size()));
        m_topLevelSectionSets.push_back(std::move(set));
        return;
    }
    m_topLevelSectionSets.insert(m_topLevelSectionSets.begin() + std::ptrdiff_t(at), std::move(set));
    for (std::size_t i = 0; i < m_topLevelSectionSets.size(); ++i)
        m_topLevelSectionSets[i]->setChildIndexOrder(int(i));
}

bool Model::removeTopLevelSectionSet(std::shared_ptr<Set> set)
{
    if (!isSection(set))
        return false;
    const auto it = std::find(m_topLevelSectionSets.begin(), m_topLevelSectionSets.end(), set);
    if (it == m_topLevelSectionSets.end())
        return false;
    set->setChildIndexOrder(-1);
    m_topLevelSectionSets.erase(it);
    return true;
}

bool Model::swapTopLevelSectionSets(std::shared_ptr<Set> a, std::shared_ptr<Set> b)
{
    if (!isSection(a) || !isSection(b))
        return false;
    const auto ia = std::find(m_topLevelSectionSets.begin(), m_topLevelSectionSets.end(), a);
    const auto ib = std::find(m_topLevelSectionSets.begin(), m_topLevelSectionSets.end(), b);
    if (ia == m_topLevelSectionSets.end() || ib == m_topLevelSectionSets.end())
        return false;
    std::iter_swap(ia, ib);
    // b's value is read first, a's only when b has one; a value not read counts as 0.
    int valueA = 0;
    int valueB = 0;
    if (b->getChildIndexOrder(valueB))
        a->getChildIndexOrder(valueA);
    b->setChildIndexOrder(valueA);
    a->setChildIndexOrder(valueB);
    return true;
}

bool Model::sortTopLevelSectionSetsByAttribute()
{
    if (m_topLevelSectionSets.size() < 2)
        return false;
    SetList sorted = m_topLevelSectionSets;
    sortByPosition(sorted);
    m_topLevelSectionSets.clear();
    for (const auto& set : sorted)
        loadTopLevelSectionSet(set);
    return true;
}

bool Model::resetTopLevelSectionSets()
{
    SetList list;
    for (auto it = m_geoSets.begin(); it != m_geoSets.end(); ++it) {
        if (isSection(it->second) && it->second->parentSetId().isNull())
            list.push_back(it->second);
    }
    sortByPosition(list);
    if (list == m_topLevelSectionSets)
        return false;
    m_topLevelSectionSets = list;
    return true;
}

void Model::resetTopLevelSectionSetsIndexAttribute()
{
    for (std::size_t i = 0; i < m_topLevelSectionSets.size(); ++i)
        m_topLevelSectionSets[i]->setChildIndexOrder(int(i));
    m_geoSets.verifySectionSetIds();
}

std::shared_ptr<Set> Model::topLevelSectionSet(int position) const
{
    if (position < 0)
        throw std::out_of_range("top-level section set position");
    return m_topLevelSectionSets.at(std::size_t(position));
}

int Model::topLevelSectionSetIdx(std::shared_ptr<Set> set) const
{
    const auto it = std::find(m_topLevelSectionSets.begin(), m_topLevelSectionSets.end(), set);
    return it == m_topLevelSectionSets.end() ? -1 : int(it - m_topLevelSectionSets.begin());
}

void Model::setParentSet(const GeoId& child, const GeoId& parent)
{
    const auto childSet = m_geoSets.find(child);
    const auto parentSet = m_geoSets.find(parent);
    NQUAREX_CHECK_TEXT(childSet != nullptr, "utilities::valid_pointer(childSet)");
    NQUAREX_CHECK_TEXT(parentSet != nullptr, "utilities::valid_pointer(parentSet)");
    if (!childSet || !parentSet)
        return;
    childSet->setParentSet(parent);
    childSet->setAttributeParentId(parent);
    parentSet->addChildSet(child);
}

void Model::setSectionSetParentIdAttributes()
{
    for (auto it = m_geoSets.begin(); it != m_geoSets.end(); ++it) {
        if (isSection(it->second))
            it->second->setAttributeParentId(it->second->parentSetId());
    }
}

void Model::resetSectionSetUsingAttributeParentIds()
{
    for (auto it = m_geoSets.begin(); it != m_geoSets.end(); ++it) {
        const std::shared_ptr<Set>& set = it->second;
        GeoId parent;
        if (!isSection(set) || !set->getAttributeParentId(parent))
            continue;
        if (set->parentSetId() != parent) {
            if (auto parentSet = m_geoSets.find(parent)) {
                parentSet->addChildSet(set->id());
                set->setParentSet(parent);
            }
        }
        set->clearAttributeParentId();
    }
}

void Model::updateSectionSetsChildren()
{
    for (auto it = m_geoSets.begin(); it != m_geoSets.end(); ++it) {
        const std::shared_ptr<Set> parent = it->second;
        if (!isSection(parent) || !parent->isParentSectionSet())
            continue;
        std::vector<int> listed;
        parent->getChildSectionsIds(listed);
        for (int value : listed) {
            const GeoId wanted = GeoId::build(std::uint64_t(std::int64_t(value)));
            std::shared_ptr<Set> child;
            for (auto jt = m_geoSets.begin(); jt != m_geoSets.end(); ++jt) {
                if (jt->first == wanted) {
                    child = jt->second;
                    break;
                }
            }
            if (!child)
                continue;
            const GeoId former = child->parentSetId();
            if (former.isNull()) {
                removeTopLevelSectionSet(child);
            } else if (auto formerSet = m_geoSets.find(former)) {
                formerSet->removeChildSet(child->id());
            }
            if (m_modelData)
                m_modelData->handleSetChildrenChanged(former);
            const int position = parent->addChildSet(child->id());
            if (child->isSectionSet())
                child->setChildIndexOrder(position);
            child->setParentSet(parent->id());
            if (m_modelData)
                m_modelData->handleSetChildrenChanged(parent->id());
        }
    }
}

bool Model::checkGeoInFaultSet(const GeoId& geoId, std::string& name) const
{
    name.clear();
    if (const auto geo = findGeo(geoId)) {
        if (const auto set = geo->fault())
            name = set->name();
    }
    return !name.empty();
}

bool Model::checkGeoInHorizonSet(const GeoId& geoId, std::string& name) const
{
    name.clear();
    if (const auto geo = findGeo(geoId)) {
        if (const auto set = geo->horizon())
            name = set->name();
    }
    return !name.empty();
}

bool Model::checkGeoInLineSet(const GeoId& geoId, std::string& name) const
{
    name.clear();
    if (!findGeo(geoId))
        return false;
    const GeoSetHandler sets = m_geoSets;
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        if (it->second && !it->second->empty() && it->second->isMember(geoId)) {
            name = it->second->name();
            break;
        }
    }
    return !name.empty();
}

bool Model::checkGeoInSectionSet(const GeoId& geoId, std::shared_ptr<Section>& section) const
{
    section.reset();
    if (const auto geo = findGeo(geoId))
        section = geo->section();
    return section != nullptr;
}

int Model::countSets(const std::string& type) const
{
    std::vector<GeoId> ids;
    m_geoSets.find(type, ids);
    return int(ids.size());
}

int Model::numberOfFaultSets() const
{
    return countSets(Set::FAULT_SET_TYPE);
}

int Model::numberOfHorizonSets() const
{
    return countSets(Set::HORIZON_SET_TYPE);
}

int Model::numberOfSectionSets() const
{
    return countSets(Set::SECTION_SET_TYPE);
}

void Model::buildSurfaceSet(std::shared_ptr<Geo> geo, ModelMessage*)
{
    if (!geo)
        return;
    const QRegExp pattern(QStringLiteral("^([^:]+):(.+)$"));
    const QString name = geo->qName();
    if (!pattern.exactMatch(name))
        return;
    const QString surface = pattern.cap(1);
    QString shortName = pattern.cap(2);
    bool shortened = false;
    while (pattern.exactMatch(shortName)) {
        shortName = pattern.cap(2);
        shortened = true;
    }
    geo->setSurfaceName(surface.toStdString());
    if (m_geoSets.findByName(surface.toStdString()) || shortened)
        geo->setQName(shortName);
}

} // namespace nquarex::model
