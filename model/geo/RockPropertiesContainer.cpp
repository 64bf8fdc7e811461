#include "model/geo/RockPropertiesContainer.h"

#include "model/geo/ConstRockPropertiesContainerVisitor.h"
#include "model/geo/RockPropertiesContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "model/attribute/Pattern.h"
#include "model/attribute/Text.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/AttributeValues.h"

#include <QMap>

#include <set>

namespace nquarex::model::geo {

const std::string RockPropertiesContainer::m_s_key = "RockPropertiesContainer";

namespace {

constexpr AttributeHandler::PartAttachment kRows = AttributeHandler::VERTEX_ATTACHMENT;

const QString kDefaultColourName = QStringLiteral("#663333");

const std::string& idColumn()
{
    return AttributeName::ROCK_PROPERTY_ID;
}

bool isPercentColumn(const std::string& name)
{
    return name == AttributeName::SAND_PERCENT || name == AttributeName::SHALE_PERCENT
        || name == AttributeName::CARBONATE_PERCENT;
}

} // namespace

RockPropertiesContainer::RockPropertiesContainer(AttributeRegistry* registry)
    : GeoAttributeContainer(registry, eTypeRockProperties)
    , m_defaultColour(kDefaultColourName)
{
    // Without a registry the columns come with the first writes once the
    // table has one.
    if (!hasRegistry())
        return;
    setRealProperty(AttributeName::SAND_PERCENT);
    setRealProperty(AttributeName::SHALE_PERCENT);
    setRealProperty(AttributeName::CARBONATE_PERCENT);
    setTextProperty(AttributeName::COMPACTION_CURVE);
    setPatternProperty(AttributeName::PATTERN);
    setColorProperty(AttributeName::BACKGROUND_COLOUR);
}

RockPropertiesContainer::RockPropertiesContainer(const RockPropertiesContainer& other)
    : GeoAttributeContainer(other)
    , m_defaultColour(kDefaultColourName)
{
}

RockPropertiesContainer::~RockPropertiesContainer() = default;

Geo* RockPropertiesContainer::create() const
{
    return new RockPropertiesContainer(nullptr);
}

Geo* RockPropertiesContainer::clone() const
{
    return new RockPropertiesContainer(*this);
}

std::uint64_t RockPropertiesContainer::new_row(int position, bool unique)
{
    const std::uint64_t index = GeoAttributeContainer::new_row(position, unique);
    setIntProperty(idColumn(), index, int(index));
    return index;
}

bool RockPropertiesContainer::getRealProperty(const std::string& name, std::uint64_t index, double& value) const
{
    if (isPercentColumn(name))
        return GeoAttributeContainer::getRealProperty(name, index, value);
    double sand = 0.0;
    double shale = 0.0;
    double limestone = 0.0;
    const bool hasSand = GeoAttributeContainer::getRealProperty(AttributeName::SAND_PERCENT, index, sand);
    const bool hasShale = GeoAttributeContainer::getRealProperty(AttributeName::SHALE_PERCENT, index, shale);
    const bool hasLimestone
        = GeoAttributeContainer::getRealProperty(AttributeName::CARBONATE_PERCENT, index, limestone);
    if (!hasSand && !hasShale && !hasLimestone)
        return GeoAttributeContainer::getRealProperty(name, index, value);
    double endMember[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
        GeoAttributeContainer::getRealProperty(name, std::uint64_t(i), endMember[i]);
    value = (endMember[1] * shale + endMember[0] * sand + endMember[2] * limestone) / 100.0;
    return true;
}

// Materials ----------------------------------------------------------------

int RockPropertiesContainer::addDefaultMaterial(const QString& name)
{
    const std::uint64_t index = new_row(-1, true);
    const QString rockType = name.isEmpty() ? QString::asprintf("RockType_%02d", int(index + 1)) : name;
    setIntProperty(idColumn(), index, int(index));
    setTextProperty(AttributeName::ROCK_TYPE, index, rockType);
    setTextProperty(AttributeName::ROCK_GROUP, index, AttributeValues::SAND);
    setIntProperty(AttributeName::ROCK_PROPERTY_SET_ID, index, 0);
    setRealProperty(AttributeName::POROSITY, index, 0.56);
    setRealProperty(AttributeName::DEPTH_COEFFICIENT, index, 0.39);
    setRealProperty(AttributeName::VELOCITY, index, 2200.0);
    setRealProperty(AttributeName::K, index, 0.5);
    setRealProperty(AttributeName::DENSITY, index, 2680.0);
    setRealProperty(AttributeName::GRAIN_SIZE, index, 0.211);
    setRealProperty(AttributeName::YOUNG_MODULUS, index, 23750.0);
    setRealProperty(AttributeName::POISSON_RATIO, index, 0.3);
    setRealProperty(AttributeName::FRICTION_ANGLE, index, 30.0);
    setRealProperty(AttributeName::COHESION, index, 2.0);
    setTextProperty(AttributeName::COMPACTION_CURVE, index, compaction_curve_vals().front());
    setPatternProperty(AttributeName::PATTERN, index, attribute::Pattern::defaultPatternType());
    setColorProperty(AttributeName::BACKGROUND_COLOUR, index, m_defaultColour);
    setRealProperty(AttributeName::V_SHALE, index, 0.5);
    return int(index);
}

int RockPropertiesContainer::addRockPropertyMaterial(int setId, const QString& rockType, const QString& rockGroup,
    double porosity, double depthCoefficient, double v0, double k, double density, double grainSize,
    double youngModulus, double poissonRatio, const QString& compactionCurve, int pattern,
    const QColor& backgroundColour, double vShale)
{
    const std::uint64_t index = new_row(-1, true);
    setIntProperty(idColumn(), index, int(index));
    setTextProperty(AttributeName::ROCK_TYPE, index, rockType);
    setTextProperty(AttributeName::ROCK_GROUP, index, rockGroup);
    setIntProperty(AttributeName::ROCK_PROPERTY_SET_ID, index, setId);
    setRealProperty(AttributeName::POROSITY, index, porosity);
    setRealProperty(AttributeName::DEPTH_COEFFICIENT, index, depthCoefficient);
    setRealProperty(AttributeName::VELOCITY, index, v0);
    setRealProperty(AttributeName::K, index, k);
    setRealProperty(AttributeName::DENSITY, index, density);
    setRealProperty(AttributeName::GRAIN_SIZE, index, grainSize);
    setRealProperty(AttributeName::YOUNG_MODULUS, index, youngModulus);
    setRealProperty(AttributeName::POISSON_RATIO, index, poissonRatio);
    // The materials of this form always take the standard strength values.
    setRealProperty(AttributeName::FRICTION_ANGLE, index, 30.0);
    setRealProperty(AttributeName::COHESION, index, 2.0);
    setTextProperty(AttributeName::COMPACTION_CURVE, index, compactionCurve);
    setPatternProperty(AttributeName::PATTERN, index, pattern);
    setColorProperty(AttributeName::BACKGROUND_COLOUR, index, backgroundColour);
    setRealProperty(AttributeName::V_SHALE, index, vShale);
    return int(index);
}

int RockPropertiesContainer::addCompositeMaterial(
    int setId, const QString& rockType, double sandPercent, double shalePercent, double limestonePercent)
{
    const std::uint64_t index = new_row(-1, true);
    setIntProperty(idColumn(), index, int(index));
    setIntProperty(AttributeName::ROCK_PROPERTY_SET_ID, index, setId);
    setTextProperty(AttributeName::ROCK_TYPE, index, rockType);
    setTextProperty(AttributeName::ROCK_GROUP, index, AttributeValues::SAND);
    setRealProperty(AttributeName::SAND_PERCENT, index, sandPercent);
    setRealProperty(AttributeName::SHALE_PERCENT, index, shalePercent);
    setRealProperty(AttributeName::CARBONATE_PERCENT, index, limestonePercent);
    return int(index);
}

int RockPropertiesContainer::addCompositeMaterial(int setId, const QString& rockType, double porosity,
    double depthCoefficient, double v0, double k, double density, double grainSize)
{
    const std::uint64_t index = new_row(-1, true);
    setIntProperty(idColumn(), index, int(index));
    setTextProperty(AttributeName::ROCK_TYPE, index, rockType);
    setTextProperty(AttributeName::ROCK_GROUP, index, AttributeValues::SAND);
    setIntProperty(AttributeName::ROCK_PROPERTY_SET_ID, index, setId);
    setRealProperty(AttributeName::POROSITY, index, porosity);
    setRealProperty(AttributeName::DEPTH_COEFFICIENT, index, depthCoefficient);
    setRealProperty(AttributeName::VELOCITY, index, v0);
    setRealProperty(AttributeName::K, index, k);
    setRealProperty(AttributeName::DENSITY, index, density);
    setRealProperty(AttributeName::GRAIN_SIZE, index, grainSize);
    return int(index);
}

// Look-ups -----------------------------------------------------------------

std::uint64_t RockPropertiesContainer::rowOfId(std::uint64_t id) const
{
    for (const std::uint64_t index : row_indices()) {
        int stored = 0;
        if (getIntProperty(idColumn(), index, stored) && stored == int(id))
            return index;
    }
    return NULL_KEY;
}

bool RockPropertiesContainer::getRockType(std::uint64_t id, QString& rockType) const
{
    const std::uint64_t index = rowOfId(id);
    return index != NULL_KEY && getTextProperty(AttributeName::ROCK_TYPE, index, rockType);
}

bool RockPropertiesContainer::rockGroup(std::uint64_t id, QString& group) const
{
    const std::uint64_t index = rowOfId(id);
    return index != NULL_KEY && getTextProperty(AttributeName::ROCK_GROUP, index, group);
}

bool RockPropertiesContainer::setRockGroup(std::uint64_t id, const QString& group)
{
    const std::uint64_t index = rowOfId(id);
    return index != NULL_KEY && setTextProperty(AttributeName::ROCK_GROUP, index, group);
}

bool RockPropertiesContainer::getVShale(std::uint64_t id, double& vShale) const
{
    const std::uint64_t index = rowOfId(id);
    return index != NULL_KEY && getRealProperty(AttributeName::V_SHALE, index, vShale);
}

bool RockPropertiesContainer::setVShale(std::uint64_t id, const double& vShale)
{
    const std::uint64_t index = rowOfId(id);
    return index != NULL_KEY && setRealProperty(AttributeName::V_SHALE, index, vShale);
}

int RockPropertiesContainer::rowIndex(int id) const
{
    const std::uint64_t index = rowOfId(std::uint64_t(std::int64_t(id)));
    return index == NULL_KEY ? -1 : int(index);
}

bool RockPropertiesContainer::valid_id(int id) const
{
    return id >= 0 && hasRow(std::uint64_t(id));
}

bool RockPropertiesContainer::getRockTypeId(const std::string& rockType, std::uint64_t& id) const
{
    if (!std::dynamic_pointer_cast<const attribute::TextContainer>(existingColumn(AttributeName::ROCK_TYPE)))
        return false;
    const QString wanted = QString::fromStdString(rockType);
    for (const std::uint64_t index : row_indices()) {
        QString name;
        if (!getTextProperty(AttributeName::ROCK_TYPE, index, name) || name != wanted)
            continue;
        int stored = 0;
        if (!getIntProperty(idColumn(), index, stored))
            return false;
        id = std::uint64_t(std::int64_t(stored));
        return true;
    }
    return false;
}

QStringList RockPropertiesContainer::rockTypeNames() const
{
    QStringList names;
    getTextProperties(AttributeName::ROCK_TYPE, names);
    return names;
}

QStringList RockPropertiesContainer::compaction_curve_vals()
{
    return {QStringLiteral("Default"), QStringLiteral("Sclater-Christie"), QStringLiteral("Baldwin-Butler"),
        QStringLiteral("Dickinson"), QStringLiteral("None")};
}

// After load ---------------------------------------------------------------

void RockPropertiesContainer::removeRows(const QList<std::uint64_t>& indices)
{
    QList<std::uint64_t> rows = row_indices();
    const auto set = row_attributes();
    for (const std::uint64_t index : indices) {
        if (set)
            set->erase(index);
        rows.removeAll(index);
    }
    row_indices(rows);
}

void RockPropertiesContainer::updateRockPropertyIds()
{
    const QList<std::uint64_t> rows = row_indices();
    std::set<int> recorded;
    QList<int> ids;
    int largest = -1;
    bool differs = false;
    bool missing = false;
    for (const std::uint64_t index : rows) {
        int id = 0;
        if (!getIntProperty(idColumn(), index, id)) {
            missing = true;
            break;
        }
        recorded.insert(id);
        largest = std::max(largest, id);
        ids.append(id);
        if (std::uint64_t(std::int64_t(id)) != index)
            differs = true;
    }
    if (missing) {
        for (const std::uint64_t index : rows) {
            int id = 0;
            if (getIntProperty(idColumn(), index, id))
                continue;
            if (recorded.count(int(index)) == 0) {
                setIntProperty(idColumn(), index, int(index));
            } else {
                ++largest;
                setIntProperty(idColumn(), index, largest);
            }
        }
        return;
    }
    if (!differs)
        return;

    // Right after a load the item indices run 0, 1, 2... in row order, so
    // the row at position p holds its values at item index p.
    const AttributeHandler snapshot(*attributes());
    const auto set = row_attributes();
    for (const std::uint64_t index : rows)
        set->erase(index);
    std::set<int> handled;
    QList<std::uint64_t> newRows;
    std::uint64_t p = 0;
    for (const int id : ids) {
        const std::uint64_t position = p++;
        if (!handled.insert(id).second)
            continue;
        const std::uint64_t target = std::uint64_t(std::int64_t(id));
        attributes()->paste_attributes(kRows, target, snapshot.copy_attributes(kRows, position), true);
        newRows.append(target);
    }
    row_indices(newRows);
}

void RockPropertiesContainer::ensureUniqueNames(const QSet<int>& usedIds)
{
    QMap<QString, int> occurrences;
    for (const std::uint64_t index : row_indices()) {
        QString name;
        getTextProperty(AttributeName::ROCK_TYPE, index, name);
        ++occurrences[name];
    }
    QSet<QString> duplicated;
    for (auto it = occurrences.cbegin(); it != occurrences.cend(); ++it) {
        if (it.value() > 1)
            duplicated.insert(it.key());
    }
    if (duplicated.isEmpty())
        return;

    QSet<QString> kept;
    QList<std::uint64_t> doomed;
    for (const std::uint64_t index : row_indices()) {
        QString name;
        getTextProperty(AttributeName::ROCK_TYPE, index, name);
        int id = 0;
        if (!duplicated.contains(name) || !getIntProperty(idColumn(), index, id))
            continue;
        if (!usedIds.contains(id)) {
            doomed.append(index);
        } else if (!kept.contains(name)) {
            kept.insert(name);
        } else {
            QString renamed;
            for (int n = 1;; ++n) {
                renamed = QStringLiteral("%1_%2").arg(name).arg(n);
                if (!kept.contains(renamed))
                    break;
            }
            setTextProperty(AttributeName::ROCK_TYPE, index, renamed);
            kept.insert(renamed);
        }
    }
    removeRows(doomed);
}

void RockPropertiesContainer::cleanUpAfterLoad(const QSet<int>& usedIds)
{
    updateRockPropertyIds();
    ensureUniqueNames(usedIds);

    const QList<std::uint64_t> rows = row_indices();
    for (const std::uint64_t index : rows) {
        int pattern = 0;
        if (!getPatternProperty(AttributeName::PATTERN, index, pattern))
            setPatternProperty(AttributeName::PATTERN, index, attribute::Pattern::defaultPatternType());
        QColor colour;
        if (!getColorProperty(AttributeName::BACKGROUND_COLOUR, index, colour))
            setColorProperty(AttributeName::BACKGROUND_COLOUR, index, m_defaultColour);
    }

    const auto lacks = [this](const std::string& name) {
        return propertyIndex(name) < 0 || !attributes()->property_exists(name);
    };
    if (lacks(AttributeName::V_SHALE)) {
        for (const std::uint64_t index : rows) {
            QString type;
            getTextProperty(AttributeName::ROCK_TYPE, index, type);
            double vShale = 0.0;
            if (type == QLatin1String("Shale"))
                vShale = 1.0;
            else if (type == QLatin1String("ShalySand") || type == QLatin1String("Default"))
                vShale = 0.5;
            setRealProperty(AttributeName::V_SHALE, index, vShale);
        }
    }
    if (lacks(AttributeName::ROCK_GROUP)) {
        static const QMap<QString, QString> groups = {
            {QStringLiteral("Sandstone"), AttributeValues::SAND},
            {QStringLiteral("Shale"), AttributeValues::SHALE},
            {QStringLiteral("Limestone"), AttributeValues::LIMESTONE},
            {QStringLiteral("ShalySand"), AttributeValues::SILT},
            {QStringLiteral("Salt"), AttributeValues::SALT},
            {QStringLiteral("Chalk"), AttributeValues::LIMESTONE},
        };
        for (const std::uint64_t index : rows) {
            QString type;
            getTextProperty(AttributeName::ROCK_TYPE, index, type);
            setTextProperty(AttributeName::ROCK_GROUP, index, groups.value(type, AttributeValues::SAND));
        }
    }
    for (const std::uint64_t index : row_indices()) {
        double value = 0.0;
        if (!getRealProperty(AttributeName::FRICTION_ANGLE, index, value))
            setRealProperty(AttributeName::FRICTION_ANGLE, index, 30.0);
        if (!getRealProperty(AttributeName::COHESION, index, value))
            setRealProperty(AttributeName::COHESION, index, 2.0);
    }
}

bool RockPropertiesContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstRockPropertiesContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

bool RockPropertiesContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<RockPropertiesContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
