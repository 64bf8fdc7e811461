#include "base/qt/units/UnitManager.h"

#include "base/qt/units/UnitRegistry.h"

#include <QChar>
#include <QRegExp>

#include <cmath>

namespace rkBase {

UnitManager::UnitManager(const std::string& key, const std::string& category, int numUnits, int modelUnit,
    int displayUnit, DisplayUnitManager* manager)
    : m_displayUnitManager(manager)
    , m_category(category)
    , m_modelUnit(modelUnit)
    , m_unitCount(numUnits)
    , m_defaultDisplayUnit(displayUnit)
    , m_key(key)
{
    m_factors.reserve(static_cast<size_t>(std::max(numUnits, 0)));
    if (manager != nullptr)
        connect(manager, &QObject::destroyed, this, &UnitManager::onDisplayUnitManagerNeedCleaning);
}

UnitManager::~UnitManager() = default;

void UnitManager::setup(int precision)
{
    m_precision = precision;
    initUnitTables();

    // Capture 1: the number with its exponent, 2: the exponent, 3: the unit tag.
    // The tags go in unescaped, so their special characters keep their meaning.
    m_valuePattern = QStringLiteral("([+-]?[\\d.,]+(e[+-]?[.,\\d]+)?)\\s*(") + m_unitTags.join('|')
        + QStringLiteral(")?");

    if (!m_category.empty() && m_displayUnitManager != nullptr)
        m_displayUnitManager->registerUnit(m_category, m_defaultDisplayUnit, m_precision, m_unitNames);
}

void UnitManager::appendUnits(std::initializer_list<UnitRow> rows)
{
    for (const UnitRow& row : rows) {
        m_factors.push_back(row.factor);
        m_unitNames.append(row.name);
        m_unitTags.append(row.tag);
    }
}

void UnitManager::onDisplayUnitManagerNeedCleaning()
{
    m_displayUnitManager = nullptr;
}

int UnitManager::numUnits() const
{
    return m_unitCount;
}

void UnitManager::getMSPSystem(int, int& first, int& second, int& third) const
{
    first = -1;
    second = -1;
    third = -1;
}

void UnitManager::getMetricImperialMSPSystem(int unit, int& first, int& second, int& third) const
{
    UnitManager::getMSPSystem(unit, first, second, third);
    if (unit == 0 || unit == 1) {
        first = 1;
        second = 0;
    } else if (unit == 2 || unit == 3) {
        first = 2;
    }
}

double UnitManager::convert(double value, int from, int to) const
{
    if (from == to)
        return value;
    const int count = static_cast<int>(m_factors.size());
    if (from >= 0 && from < count && to >= 0 && to < count)
        return value * m_factors[static_cast<size_t>(from)] / m_factors[static_cast<size_t>(to)];
    return value;
}

QString UnitManager::getUnitName(int unit) const
{
    return isUnit(unit) && unit < m_unitNames.size() ? m_unitNames.at(unit) : QString();
}

QString UnitManager::getUnitTag(int unit) const
{
    return isUnit(unit) && unit < m_unitTags.size() ? m_unitTags.at(unit) : QString();
}

QString UnitManager::getModelUnitName() const
{
    return getUnitName(modelUnit());
}

int UnitManager::getUnitKey(const QString& text) const
{
    for (int unit = 0; unit < m_unitCount; ++unit) {
        if (getUnitName(unit) == text || getUnitTag(unit) == text)
            return unit;
    }
    return -1;
}

void UnitManager::rebaseFactors(int unit)
{
    std::vector<double> factors;
    factors.reserve(m_factors.size());
    for (size_t j = 0; j < m_factors.size(); ++j)
        factors.push_back(convert(1.0, static_cast<int>(j), unit));
    m_factors.swap(factors);
}

void UnitManager::modelUnit(int unit)
{
    if (!isUnit(unit) || unit == m_modelUnit)
        return;
    rebaseFactors(unit);
    m_modelUnit = unit;
    emit unitChanged(unit);
}

void UnitManager::modelUnit(const QString& name)
{
    const int unit = m_unitNames.indexOf(name);
    if (unit < 0)
        return;
    if (unit != m_modelUnit)
        rebaseFactors(unit);
    m_modelUnit = unit;
    emit unitChanged(unit);
}

void UnitManager::setCategory(const std::string& key)
{
    m_category = key;
    if (m_displayUnitManager != nullptr) {
        const int p = key == UnitRegistry::CATEGORY_TIME ? 4 : 2;
        m_displayUnitManager->registerUnit(m_category, m_defaultDisplayUnit, p, m_unitNames);
    }
}

int UnitManager::displayUnit() const
{
    // Without a display-unit manager values are shown as the model keeps them.
    if (m_displayUnitManager == nullptr)
        return m_modelUnit;
    return m_displayUnitManager->displayUnit(m_category);
}

void UnitManager::displayUnit(int unit)
{
    if (m_displayUnitManager == nullptr || !isUnit(unit) || unit == displayUnit())
        return;
    m_displayUnitManager->setUnit(m_category, unit);
}

void UnitManager::displayUnit(const QString& name)
{
    const int unit = m_unitNames.indexOf(name);
    if (unit >= 0)
        displayUnit(unit);
}

QString UnitManager::getDisplayUnitName() const
{
    return getUnitName(displayUnit());
}

QString UnitManager::getDisplayUnitTag() const
{
    return getUnitTag(displayUnit());
}

int UnitManager::precision() const
{
    if (m_customPrecision)
        return m_precision;
    if (m_displayUnitManager == nullptr)
        return 2;
    return m_displayUnitManager->displayPrecision(m_category);
}

void UnitManager::precision(int p)
{
    if (m_displayUnitManager != nullptr)
        m_displayUnitManager->setPrecision(m_category, p);
}

void UnitManager::setCustomPrecision(int p)
{
    m_precision = p;
    m_customPrecision = true;
}

void UnitManager::setDisplayUnit(const DisplayUnitId& id)
{
    if (m_displayUnitManager == nullptr || m_category.empty())
        return;
    const int unit = m_displayUnitManager->getUnitDisplay(m_category, id);
    const int p = m_displayUnitManager->getPrecisionDisplay(m_category, id);
    if (unit != -1 || p != -1)
        m_displayUnitManager->update(m_category, unit, p);
}

void UnitManager::setUnitList(const DisplayUnitId& id, int unit, int precision)
{
    if (!m_category.empty() && m_displayUnitManager != nullptr)
        m_displayUnitManager->setUnitList(m_category, unit, precision, id);
}

void UnitManager::setCategoryDisplayName(const QString& name)
{
    if (!m_category.empty() && m_displayUnitManager != nullptr)
        m_displayUnitManager->setCategoryDisplayName(m_category, name);
}

QString UnitManager::getCategoryDisplayName(const std::string&) const
{
    if (m_displayUnitManager == nullptr)
        return QString();
    return m_displayUnitManager->getCategoryDisplayName(m_category);
}

std::string UnitManager::getCategoryFromDisplayName(const QString& name) const
{
    if (m_displayUnitManager == nullptr)
        return std::string();
    return m_displayUnitManager->getCategoryFromDisplayName(name);
}

double UnitManager::convertModelToDisplay(double value) const
{
    return convert(value, modelUnit(), displayUnit());
}

double UnitManager::convertModelToDisplay(double value, int unit) const
{
    return convert(value, modelUnit(), unit);
}

double UnitManager::convertDisplayToModel(double value) const
{
    return convert(value, displayUnit(), modelUnit());
}

QString& UnitManager::printNumber(QString& text, double value) const
{
    text = QString("%1").arg(value, 0, 'f', precision(), QChar(' '));
    return text;
}

void UnitManager::resolveUnits(int& from, int& to) const
{
    if (from == -1)
        from = m_modelUnit;
    if (to == -1 && m_displayUnitManager != nullptr)
        to = m_displayUnitManager->displayUnit(m_category);
}

QString& UnitManager::printPlain(
    QString& text, double value, int from, int to, int width, bool magnitude) const
{
    resolveUnits(from, to);
    double v = convert(value, from, to);
    if (magnitude)
        v = std::fabs(v);
    text = QString("%1").arg(v, width, 'f', precision(), QChar(' '));
    if (m_showsUnitTag && to >= 0 && to < m_unitTags.size())
        text += QLatin1Char(' ') + m_unitTags.at(to);
    return text;
}

QString UnitManager::printValue(double value)
{
    QString text;
    return printValue(text, value, -1, -1, precision());
}

QString& UnitManager::printValue(QString& text, double value, int from, int to, int width) const
{
    if (m_msp && m_showsUnitTag)
        return printValueMSP(text, value, from, to, 6);
    return printPlain(text, value, from, to, width, false);
}

QString& UnitManager::printPositiveValue(QString& text, double value, int from, int to, int width) const
{
    if (m_msp && m_showsUnitTag)
        return printValueMSP(text, value, from, to, 6);
    return printPlain(text, value, from, to, width, true);
}

QString UnitManager::printPositiveValue(double value)
{
    QString text;
    return printPositiveValue(text, value, -1, -1, precision());
}

QString& UnitManager::printValueMSP(QString& text, double value, int from, int to, int width) const
{
    if (!m_msp)
        return printValue(text, value, from, to, 6);
    if (m_displayUnitManager != nullptr && m_displayUnitManager->displayUnit(m_category) == 0)
        return printPlain(text, value, from, to, 6, false);

    resolveUnits(from, to);
    int first = -1;
    int second = -1;
    int third = -1;
    getMSPSystem(to, first, second, third);
    if (first == -1 && second == -1 && third == -1) {
        // The plain print, without recursing into the composite one.
        return printPlain(text, value, from, to, width, false);
    }

    const auto factor = [this](int unit) { return m_factors.at(static_cast<size_t>(unit)); };
    const auto wholePart = [value](double v) { return value > 0 ? std::floor(v) : std::ceil(v); };
    // Each part is the remainder within the next larger unit used; a part whose
    // larger unit is not used keeps the whole converted value.
    const auto partIn = [&](int unit, int larger) {
        const double v = convert(value, from, unit);
        if (larger == -1 || !isUnit(larger) || !isUnit(unit))
            return v;
        return std::fmod(v, factor(larger) / factor(unit));
    };

    text.clear();
    if (first != -1) {
        const double n = wholePart(convert(value, from, first));
        if (n != 0)
            text += QString("%1 %2").arg(static_cast<qlonglong>(n)).arg(getUnitTag(first));
    }
    if (second != -1) {
        const double n = wholePart(partIn(second, first));
        if (n != 0)
            text += QString(" %1 %2").arg(static_cast<qlonglong>(n)).arg(getUnitTag(second));
    }
    if (third != -1) {
        double r = partIn(third, second != -1 ? second : first);
        if (std::fabs(r) < 1e-10)
            r = 0;
        const int decimals
            = m_displayUnitManager != nullptr ? m_displayUnitManager->displayUnit(m_category) : 0;
        text += QString(" %5 %6").arg(r, width, 'f', decimals, QChar(' ')).arg(getUnitTag(third));
    }
    return text;
}

bool UnitManager::readNumber(const QString& text, double& value, QString& tag) const
{
    if (m_displayUnitManager == nullptr)
        return false;
    QRegExp pattern(m_valuePattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (pattern.indexIn(text, 0) < 0)
        return false;
    bool ok = false;
    value = pattern.cap(1).toDouble(&ok);
    if (!ok)
        return false;
    tag = pattern.cap(3);
    return true;
}

bool UnitManager::parseNumber(const QString& text, double& value, int* unit) const
{
    QString tag;
    if (!readNumber(text, value, tag))
        return false;
    const int source = tag.isEmpty() ? displayUnit() : getUnitKey(tag);
    if (source == -1)
        return false;
    if (unit != nullptr)
        *unit = source;
    return true;
}

bool UnitManager::parseValue(const QString& text, double& value, int to, int* unit) const
{
    QString tag;
    if (!readNumber(text, value, tag))
        return false;
    int source = displayUnit();
    if (!tag.isEmpty()) {
        source = getUnitKey(tag);
        if (source == -1)
            return false;
    }
    value = convert(value, source, to == -1 ? m_modelUnit : to);
    if (unit != nullptr)
        *unit = source;
    return true;
}

QString UnitManager::squaredString()
{
    return QString(QChar(0x00B2));
}

QString UnitManager::cubedString()
{
    return QString(QChar(0x00B3));
}

QString UnitManager::degreeString()
{
    return QString(QChar(0x00B0));
}

QString UnitManager::middleDotString()
{
    return QString(QChar(0x00B7));
}

QString UnitManager::invertedString()
{
    return QString(QChar(0x207B)) + QChar(0x00B9);
}

QString UnitManager::invertedSquaredString()
{
    return QString(QChar(0x207B)) + QChar(0x00B2);
}

} // namespace rkBase
