#include "model/geo/StratColumnContainer.h"

#include "model/geo/ConstStratColumnContainerVisitor.h"
#include "model/geo/StratColumnContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "base/core/rkUtils.h"
#include "model/attribute/Pattern.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeValues.h"
#include "model/inc/Model.h"

#include <QSettings>

#include <algorithm>
#include <map>
#include <vector>

namespace nquarex::model::geo {

const std::string StratColumnContainer::m_s_key = "StratColumn";
bool StratColumnContainer::m_bCreateDefaultStartColumn = true;

namespace {

// No age seen yet: the single-precision maximum, as the ages are stored.
constexpr double kNoAge = 3.4028234663852886e38;

} // namespace

StratColumnContainer::StratColumnContainer(AttributeRegistry* registry, bool withDefaultRockTypes)
    : GeoAttributeContainer(registry, eTypeStratColumn)
{
    initialise_rock_properties(withDefaultRockTypes);
    if (!hasRegistry())
        return;
    setTextProperty(AttributeName::HORIZON);
    setColorProperty(AttributeName::COLOUR);
    setRealProperty(AttributeName::AGE);
    setBoolProperty(AttributeName::ACTIVE);
    setRealProperty(AttributeName::THICKNESS);
    setIntProperty(AttributeName::ROCK_PROPERTY_ID);
}

StratColumnContainer::StratColumnContainer(const StratColumnContainer& other)
    : GeoAttributeContainer(other)
    , m_defaultMade(other.m_defaultMade)
    , m_locked(other.m_locked)
    , m_rockProperties(other.m_rockProperties
              ? std::shared_ptr<RockPropertiesContainer>(
                  static_cast<RockPropertiesContainer*>(other.m_rockProperties->clone()))
              : std::make_shared<RockPropertiesContainer>(nullptr))
{
    // The inherited mapping still points at the source's table.
    mapRockProperties();
}

StratColumnContainer& StratColumnContainer::operator=(const StratColumnContainer& other)
{
    if (this == &other)
        return *this;
    GeoAttributeContainer::operator=(other);
    mapRockProperties();
    return *this;
}

StratColumnContainer::~StratColumnContainer() = default;

Geo* StratColumnContainer::create() const
{
    return new StratColumnContainer(nullptr);
}

Geo* StratColumnContainer::clone() const
{
    return new StratColumnContainer(*this);
}

void StratColumnContainer::mapRockProperties()
{
    ForeignKeyMappings mappings = foreignKeyMappings();
    mappings.remove(AttributeName::ROCK_PROPERTY_ID);
    foreignKeyMappings(mappings);
    addForeignKeyMapping(AttributeName::ROCK_PROPERTY_ID, m_rockProperties, AttributeName::ROCK_TYPE);
}

void StratColumnContainer::setRockProperties(std::shared_ptr<RockPropertiesContainer> properties)
{
    m_rockProperties = properties ? std::move(properties) : std::make_shared<RockPropertiesContainer>(nullptr);
    mapRockProperties();
}

void StratColumnContainer::initialise_rock_properties(bool withDefaults)
{
    AttributeRegistry* registry = attributes() ? attributes()->registry_or_null() : nullptr;
    m_rockProperties = std::make_shared<RockPropertiesContainer>(registry);
    if (withDefaults && registry) {
        struct Rock
        {
            const char* type;
            const QString* group;
            double porosity, depthCoefficient, v0, k, density, grainSize, young, poisson;
            const char* curve;
            int pattern;
            const char* colour; // null: the table's default colour
            double vShale;
        };
        const Rock rocks[] = {
            {"Sandstone", &AttributeValues::SAND, 0.49, 0.27, 3500, 0.5, 2650, 0.375, 15000, 0.295, "Default", 9,
                "#ffff00", 0},
            {"Shale", &AttributeValues::SHALE, 0.63, 0.51, 2500, 0.5, 2720, 0.047, 32500, 0.3, "Default", 10,
                "#660000", 1},
            {"Limestone", &AttributeValues::LIMESTONE, 0.41, 0.4, 2600, 0.5, 2710, 0.005, 45000, 0.215, "Default",
                6, "#0000ff", 0},
            {nullptr, &AttributeValues::SAND, 0.56, 0.39, 2200, 0.5, 2680, 0.211, 23750, 0.3, "Default",
                attribute::Pattern::defaultPatternType(), nullptr, 0.5},
            {"ShalySand", &AttributeValues::SILT, 0.56, 0.39, 2200, 0.5, 2680, 0.211, 23750, 0.3, "Default", 14,
                "#993300", 0.5},
            {"Salt", &AttributeValues::SALT, 0, 0, 4481, 0.5, 2200, 0, 5810, 0.4, "None", 5, "#00ff00", 0},
            {"Chalk", &AttributeValues::LIMESTONE, 0.7, 0.71, 4481, 0.5, 2200, 0, 5810, 0.4, "Default", 14,
                "#989898", 0},
        };
        for (const Rock& rock : rocks) {
            const QString type = rock.type ? QString::fromLatin1(rock.type)
                                           : QString::fromStdString(AttributeName::DEFAULT_ROCK_NAME);
            const QColor colour = rock.colour ? QColor(QString::fromLatin1(rock.colour))
                                              : m_rockProperties->defaultColour();
            m_rockProperties->addRockPropertyMaterial(0, type, *rock.group, rock.porosity, rock.depthCoefficient,
                rock.v0, rock.k, rock.density, rock.grainSize, rock.young, rock.poisson,
                QString::fromLatin1(rock.curve), rock.pattern, colour, rock.vShale);
        }
    }
    mapRockProperties();
}

// Rows ---------------------------------------------------------------------

int StratColumnContainer::defaultRockTypeId() const
{
    std::uint64_t id = 0;
    if (m_rockProperties && m_rockProperties->getRockTypeId(AttributeName::DEFAULT_ROCK_NAME, id))
        return int(id);
    return -1;
}

bool StratColumnContainer::valid_rock_property_id(int id) const
{
    return m_rockProperties && m_rockProperties->valid_id(id);
}

bool StratColumnContainer::insert_horizon(
    const QString& name, const QColor& colour, int rockPropertyId, double age, double thickness, bool active)
{
    if (rockPropertyId < 0)
        rockPropertyId = defaultRockTypeId();
    else if (!valid_rock_property_id(rockPropertyId))
        return false;
    const std::uint64_t index = new_row(-1, true);
    setTextProperty(AttributeName::HORIZON, index, name);
    setColorProperty(AttributeName::COLOUR, index, colour);
    if (rockPropertyId >= 0)
        setIntProperty(AttributeName::ROCK_PROPERTY_ID, index, rockPropertyId);
    setRealProperty(AttributeName::AGE, index, age);
    setBoolProperty(AttributeName::ACTIVE, index, active);
    if (thickness != 0.0)
        setRealProperty(AttributeName::THICKNESS, index, thickness);
    return true;
}

std::uint64_t StratColumnContainer::addHorizon(const std::string& name)
{
    std::uint64_t index = NULL_KEY;
    if (getHorizonId(name, index))
        return index;
    const int rockType = defaultRockTypeId();
    index = new_row(-1, true);
    setTextProperty(AttributeName::HORIZON, index, QString::fromStdString(name));
    setBoolProperty(AttributeName::ACTIVE, index, true);
    if (rockType >= 0)
        setIntProperty(AttributeName::ROCK_PROPERTY_ID, index, rockType);
    return index;
}

void StratColumnContainer::createDefaultStratColumn(const QStringList& names)
{
    if (m_defaultMade)
        return;
    m_defaultMade = true;
    if (m_locked)
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("StratColumnContainer"));
    m_bCreateDefaultStartColumn = settings.value(QStringLiteral("createDefaultStratColumn"), true).toBool();
    settings.endGroup();
    if (!m_bCreateDefaultStartColumn)
        return;
    const int rockType = defaultRockTypeId();
    const int count = std::min(names.size(), 10);
    for (int i = 0; i < count; ++i)
        insert_horizon(names.at(i), rkUtils::getDefaultColourFromList(i), rockType, 10.0 * i, 200.0, true);
}

bool StratColumnContainer::isDefaultStratColumn(const Model* model) const
{
    const QStringList names = horizonNames();
    const QStringList defaults = model ? model->defaultHorizonNames() : QStringList();
    if (names.size() < defaults.size()) {
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i) != defaults.at(i))
                return false;
        }
    }
    const QList<std::uint64_t> ordered = keysSortedByAge();
    for (int k = 0; k < ordered.size(); ++k) {
        double age = 0.0;
        if (!getRealProperty(AttributeName::AGE, ordered.at(k), age) || age != 10.0 * k)
            return false;
    }
    const int rockType = defaultRockTypeId();
    for (const std::uint64_t index : ordered) {
        int id = 0;
        if (!getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id) || id != rockType)
            return false;
    }
    return true;
}

void StratColumnContainer::setDefaultColours()
{
    std::vector<QColor> colours;
    if (!rkUtils::loadDefaultColourList(colours) || colours.empty())
        return;
    const std::uint64_t rows = size();
    for (std::uint64_t i = 0; i < rows; ++i)
        setColorProperty(AttributeName::COLOUR, i, colours.at((i + 6) % colours.size()));
}

// Cells --------------------------------------------------------------------

bool StratColumnContainer::getRealProperty(const std::string& name, std::uint64_t index, double& value) const
{
    if (GeoAttributeContainer::getRealProperty(name, index, value))
        return true;
    int id = 0;
    if (!GeoAttributeContainer::getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id)
        || !valid_rock_property_id(id))
        return false;
    return m_rockProperties->getRealProperty(name, std::uint64_t(id), value);
}

bool StratColumnContainer::getTextProperty(const std::string& name, std::uint64_t index, QString& value) const
{
    if (GeoAttributeContainer::getTextProperty(name, index, value))
        return true;
    int id = 0;
    if (!GeoAttributeContainer::getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id)
        || !valid_rock_property_id(id))
        return false;
    return m_rockProperties->getTextProperty(name, std::uint64_t(id), value);
}

bool StratColumnContainer::getRealProperty(
    const std::string& name, const std::string& horizon, double& value) const
{
    std::uint64_t index = 0;
    return getHorizonId(horizon, index) && GeoAttributeContainer::getRealProperty(name, index, value);
}

bool StratColumnContainer::getTextProperty(
    const std::string& name, const std::string& horizon, QString& value) const
{
    std::uint64_t index = 0;
    return getHorizonId(horizon, index) && GeoAttributeContainer::getTextProperty(name, index, value);
}

bool StratColumnContainer::horizonAge(std::uint64_t index, double& age) const
{
    return getRealProperty(AttributeName::AGE, index, age);
}

QColor StratColumnContainer::horizonColor(std::uint64_t index)
{
    QColor colour;
    if (!getColorProperty(AttributeName::COLOUR, index, colour))
        return QColor();
    return colour;
}

QString StratColumnContainer::horizonName(std::uint64_t index)
{
    QString name;
    getTextProperty(AttributeName::HORIZON, index, name);
    return name;
}

bool StratColumnContainer::horizonRockPropertyId(std::uint64_t index, std::uint64_t& id) const
{
    int stored = 0;
    if (!getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, stored))
        return false;
    id = std::uint64_t(std::int64_t(stored));
    return true;
}

bool StratColumnContainer::setHorizonRockPropertyId(std::uint64_t index, std::uint64_t id)
{
    const int low = int(std::int32_t(std::uint32_t(id & 0xffffffffu)));
    if (!valid_rock_property_id(low))
        return false;
    return setIntProperty(AttributeName::ROCK_PROPERTY_ID, index, low);
}

QString StratColumnContainer::rockPropertyName(std::uint64_t id)
{
    QString name;
    if (m_rockProperties)
        m_rockProperties->getTextProperty(AttributeName::ROCK_TYPE, id, name);
    return name;
}

bool StratColumnContainer::getHorizonId(const std::string& name, std::uint64_t& index) const
{
    const QString wanted = QString::fromStdString(name);
    for (const std::uint64_t row : row_indices()) {
        QString text;
        if (GeoAttributeContainer::getTextProperty(AttributeName::HORIZON, row, text) && text == wanted) {
            index = row;
            return true;
        }
    }
    return false;
}

bool StratColumnContainer::getRockPropertyId(const std::string& rockType, std::uint64_t& id) const
{
    if (!m_rockProperties)
        return false;
    const QString wanted = QString::fromStdString(rockType);
    for (const std::uint64_t row : m_rockProperties->row_indices()) {
        QString text;
        if (m_rockProperties->getTextProperty(AttributeName::ROCK_TYPE, row, text) && text == wanted) {
            id = row;
            return true;
        }
    }
    return false;
}

bool StratColumnContainer::getROCKProperty(
    const std::string& property, const std::string& horizon, double& value) const
{
    std::uint64_t index = 0;
    int id = 0;
    if (!getHorizonId(horizon, index) || !getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id)
        || !valid_rock_property_id(id))
        return false;
    return m_rockProperties->getRealProperty(property, std::uint64_t(id), value);
}

int StratColumnContainer::horizonPattern(QString& horizon)
{
    std::uint64_t index = 0;
    int id = 0;
    int pattern = attribute::Pattern::defaultPatternType();
    if (getHorizonId(horizon.toStdString(), index) && getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id)
        && id >= 0 && m_rockProperties
        && m_rockProperties->getPatternProperty(AttributeName::PATTERN, std::uint64_t(id), pattern))
        return pattern;
    return attribute::Pattern::defaultPatternType();
}

QColor StratColumnContainer::horizonPatternColour(QString& horizon)
{
    std::uint64_t index = 0;
    int id = 0;
    if (!getHorizonId(horizon.toStdString(), index) || !getIntProperty(AttributeName::ROCK_PROPERTY_ID, index, id)
        || id < 0 || !m_rockProperties)
        return QColor();
    QColor colour;
    if (!m_rockProperties->getColorProperty(AttributeName::BACKGROUND_COLOUR, std::uint64_t(id), colour))
        return m_rockProperties->defaultColour();
    return colour;
}

QStringList StratColumnContainer::horizonNames() const
{
    QStringList names;
    for (const std::uint64_t row : row_indices()) {
        QString text;
        if (GeoAttributeContainer::getTextProperty(AttributeName::HORIZON, row, text))
            names.append(text);
    }
    return names;
}

QList<std::uint64_t> StratColumnContainer::keysSortedByAge() const
{
    const QList<std::uint64_t> rows = keys();
    std::vector<std::pair<std::uint64_t, double>> aged;
    QList<std::uint64_t> ageless;
    for (const std::uint64_t row : rows) {
        double age = 0.0;
        if (getRealProperty(AttributeName::AGE, row, age))
            aged.emplace_back(row, age);
        else
            ageless.append(row);
    }
    double first = kNoAge;
    bool differ = false;
    for (const auto& entry : aged) {
        if (first == kNoAge)
            first = entry.second;
        else if (entry.second != first) {
            differ = true;
            break;
        }
    }
    if (!differ)
        return rows;
    std::multimap<double, std::uint64_t> ordered;
    for (const auto& entry : aged)
        ordered.emplace_hint(ordered.lower_bound(entry.second), entry.second, entry.first);
    QList<std::uint64_t> result;
    for (const auto& entry : ordered)
        result.append(entry.second);
    result.append(ageless);
    return result;
}

// Columns ------------------------------------------------------------------

std::shared_ptr<AttributeContainer> StratColumnContainer::item_attributes(int propertyIndex)
{
    if (auto own = GeoAttributeContainer::item_attributes(propertyIndex))
        return own;
    return m_rockProperties ? m_rockProperties->item_attributes(propertyIndex) : nullptr;
}

std::shared_ptr<const AttributeContainer> StratColumnContainer::item_attributes(int propertyIndex) const
{
    if (auto own = GeoAttributeContainer::item_attributes(propertyIndex))
        return own;
    return m_rockProperties ? m_rockProperties->item_attributes(propertyIndex) : nullptr;
}

bool StratColumnContainer::is_horizon_attribute(const std::string& name) const
{
    static const char* const rockOnly[] = {"pattern", "Compaction Curve", "v0", "k", "DepthCoefficient", "Porosity"};
    return std::none_of(std::begin(rockOnly), std::end(rockOnly), [&name](const char* n) { return name == n; });
}

bool StratColumnContainer::is_horizon_attribute(int propertyIndex) const
{
    return hasRegistry() && is_horizon_attribute(attributes()->registry_or_null()->property_name(propertyIndex));
}

bool StratColumnContainer::is_horizon_name_attribute(const std::string& name) const
{
    return name == AttributeName::HORIZON;
}

bool StratColumnContainer::is_horizon_name_attribute(int propertyIndex) const
{
    return hasRegistry()
        && is_horizon_name_attribute(attributes()->registry_or_null()->property_name(propertyIndex));
}

bool StratColumnContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstStratColumnContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

bool StratColumnContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<StratColumnContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
