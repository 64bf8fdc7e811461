#include "model/inc/AttributeRegistry.h"

#include "model/inc/AttributeName.h"

#include <mutex>

// ESRI Shapefile attribute tables allow field names of ten characters at
// most. The sediment properties with longer names get fixed short forms that
// begin with "rk"; exported files carry them, so they must never change.

namespace nquarex::model {

namespace {

const std::string GRAIN_PREFIX = "grain_";
const std::string GRAIN_SUFFIX = "microMeter";
const QString GRAIN_SHORT_PREFIX = QStringLiteral("rkGrn");
const std::size_t FIELD_NAME_LIMIT = 10;

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// The map starts empty when the library loads and is filled once, on the
// first conversion that needs it, also when two threads convert at once.
void AttributeRegistry::ensureAbbreviations()
{
    static std::once_flag filled;
    std::call_once(filled, [] {
        if (m_AttributeNameToAbbreviatedAttributeName.isEmpty())
            initAttributeNameToAbbreviatedAttributeName();
    });
}

void AttributeRegistry::initAttributeNameToAbbreviatedAttributeName()
{
    auto& map = m_AttributeNameToAbbreviatedAttributeName;
    map.insert(AttributeName::MINIMUM_SAND_THICKNESS, "rkMinSndTh");
    map.insert(AttributeName::MAXIMUM_SAND_THICKNESS, "rkMaxSndTh");
    map.insert(AttributeName::STDDEV_SAND_THICKNESS, "rkSDevSdTh");
    map.insert(AttributeName::MEAN_SAND_THICKNESS, "rkMeanSdTh");
    map.insert(AttributeName::LOG_STDDEV_SAND_THICKNESS, "rklSdSndTh");
    map.insert(AttributeName::LOG_MEAN_SAND_THICKNESS, "rklMnSndTh");
    map.insert(AttributeName::MINIMUM_MUD_THICKNESS, "rkMinMudTh");
    map.insert(AttributeName::MAXIMUM_MUD_THICKNESS, "rkMaxMudTh");
    map.insert(AttributeName::STDDEV_MUD_THICKNESS, "rkSDevMdTh");
    map.insert(AttributeName::MEAN_MUD_THICKNESS, "rkMnMudTh");
    map.insert(AttributeName::MEAN_GRAIN_SIZE, "rkMeanGrSz");
    map.insert(AttributeName::NUMBER_SAND_LAYERS, "rkNumSdLay");
    map.insert(AttributeName::DEPOSIT_THICKNESS, "rkDeposThk");
    map.insert(AttributeName::PACKAGE_THICKNESS, "rkPckgeThk");
    map.insert(AttributeName::SIMULATED_GAMMA, "rkSimGamma");
    map.insert(AttributeName::LOG_STDDEV_MUD_THICKNESS, "rkLgStdMTh");
    map.insert(AttributeName::LOG_MEAN_MUD_THICKNESS, "rkLgMnMdTh");
    map.insert(AttributeName::SAND_FRACTION, "rkSandFrac");
    map.insert(AttributeName::SORTING_INDEX, "rkSortIndx");
    map.insert(AttributeName::NET_TO_GROSS, "rkNetToGrs");
}

std::string AttributeRegistry::abbreviatedName(const std::string& name)
{
    // Grain-size classes are a family: "grain_63microMeter" becomes "rkGrn63".
    if (startsWith(name, GRAIN_PREFIX) && endsWith(name, GRAIN_SUFFIX)
        && name.size() >= GRAIN_PREFIX.size() + GRAIN_SUFFIX.size()) {
        const std::string size
            = name.substr(GRAIN_PREFIX.size(), name.size() - GRAIN_PREFIX.size() - GRAIN_SUFFIX.size());
        return (GRAIN_SHORT_PREFIX + QString::fromStdString(size)).toStdString();
    }
    if (name.size() > FIELD_NAME_LIMIT) {
        ensureAbbreviations();
        const auto it = m_AttributeNameToAbbreviatedAttributeName.constFind(name);
        if (it != m_AttributeNameToAbbreviatedAttributeName.constEnd())
            return it.value();
    }
    return name;
}

std::string AttributeRegistry::unAbbreviatedName(const QString& short_form)
{
    if (!short_form.startsWith(QLatin1String("rk"), Qt::CaseSensitive))
        return short_form.toStdString();
    if (short_form.startsWith(GRAIN_SHORT_PREFIX, Qt::CaseSensitive)) {
        const QString size = short_form.mid(GRAIN_SHORT_PREFIX.size());
        return (QString::fromStdString(GRAIN_PREFIX) + size + QString::fromStdString(GRAIN_SUFFIX))
            .toStdString();
    }
    ensureAbbreviations();
    const std::string text = short_form.toStdString();
    for (auto it = m_AttributeNameToAbbreviatedAttributeName.constBegin();
         it != m_AttributeNameToAbbreviatedAttributeName.constEnd(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return text;
}

} // namespace nquarex::model
