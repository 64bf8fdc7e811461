#include "model/geo/OrientationSymbolsContainer.h"

#include "model/geo/ConstOrientationSymbolsContainerVisitor.h"
#include "model/geo/OrientationSymbolsContainerVisitor.h"
#include "model/inc/GeoVisitor.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "model/inc/AttributeName.h"

#include <algorithm>

namespace nquarex::model::geo {

const std::string OrientationSymbolsContainer::m_s_key = "OrientationSymbolsContainer";

namespace {

const int kMapStyles[] = {0, 36, 1, 2, 3, 4, 5, 6, 41, 42};
const int kSectionStyles[] = {9, 10, 11, 18, 19, 16, 17, 12, 13, 14, 15, 7, 8, 5, 6, 43, 44};
const int k3DStyles[] = {37, 28, 27, 24, 25, 26};

} // namespace

OrientationSymbolsContainer::OrientationSymbolsContainer(AttributeRegistry* registry)
    : GeoSymbolsAttributeContainer(registry, eTypeOrientationSymbols)
{
    if (!hasRegistry())
        return;
    setName("Dips");
    makeColumns();
    markStyleColumns();
}

OrientationSymbolsContainer::OrientationSymbolsContainer(const OrientationSymbolsContainer& other) = default;

OrientationSymbolsContainer::~OrientationSymbolsContainer() = default;

Geo* OrientationSymbolsContainer::create() const
{
    return new OrientationSymbolsContainer(nullptr);
}

Geo* OrientationSymbolsContainer::clone() const
{
    return new OrientationSymbolsContainer(*this);
}

Geo* OrientationSymbolsContainer::clone(AttributeRegistry* registry) const
{
    auto* copy = new OrientationSymbolsContainer(*this);
    copy->setRegistry(registry);
    return copy;
}

void OrientationSymbolsContainer::makeColumns()
{
    for (const std::string* name : {&AttributeName::TYPE, &AttributeName::DIP_DATA_SYMBOL_STYLE_MAP,
             &AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, &AttributeName::DIP_DATA_SYMBOL_STYLE_3D,
             &AttributeName::LINE_WIDTH, &AttributeName::PIXEL_SIZE, &AttributeName::SIZE, &AttributeName::COLOUR,
             &AttributeName::USED_IN_PROJECT})
        column(*name);
}

void OrientationSymbolsContainer::styles(std::vector<int>& styles, const std::string& name) const
{
    if (name == AttributeName::DIP_DATA_SYMBOL_STYLE_MAP)
        styles.insert(styles.end(), std::begin(kMapStyles), std::end(kMapStyles));
    else if (name == AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION)
        styles.insert(styles.end(), std::begin(kSectionStyles), std::end(kSectionStyles));
    else
        styles.insert(styles.end(), std::begin(k3DStyles), std::end(k3DStyles));
}

int OrientationSymbolsContainer::styleMap(std::uint64_t index) const
{
    int style = 0;
    return getIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, style) ? style : 0;
}

int OrientationSymbolsContainer::styleSection(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, 9);
}

int OrientationSymbolsContainer::style3D(std::uint64_t index) const
{
    return storedStyle(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, eStyle3DCircle);
}

QMap<int, QString> OrientationSymbolsContainer::styleList3D()
{
    // Built once, safely when several threads ask first at the same time.
    static const QMap<int, QString> s_styleList = {
        {eStyle3DCross, QStringLiteral("Cross")},
        {eStyle3DOrigin, QStringLiteral("Origin")},
        {eStyle3DCircle, QStringLiteral("Circle")},
        {eStyle3DSquare, QStringLiteral("Square")},
        {eStyle3DTriangle, QStringLiteral("Triangle")},
        {eStyle3DSphere, QStringLiteral("Sphere")},
        {eStyle3DCube, QStringLiteral("Cube")},
        {eStyle3DCone, QStringLiteral("Cone")},
        {eStyle3DCylinder, QStringLiteral("Cylinder")},
        {eStyle3DLineNormal, QStringLiteral("Line (Normal)")},
        {eStyle3DLineDip, QStringLiteral("Line (Dip)")},
        {eStyle3DLineStrike, QStringLiteral("Line (Strike)")},
    };
    return s_styleList;
}

QString OrientationSymbolsContainer::style3DName(int style) const
{
    return styleList3D().value(style, QStringLiteral("dummyName"));
}

bool OrientationSymbolsContainer::is2DStyle(int style)
{
    return std::find(std::begin(kMapStyles), std::end(kMapStyles), style) == std::end(kMapStyles);
}

std::uint64_t OrientationSymbolsContainer::addNewDefaultRow(const QString& type)
{
    makeColumns();
    return addNewDefaultRow(type, 0, 9, eStyle3DCircle, defaultLineWidth(), defaultPixelSize(),
        defaultMetricSize(), rkBase::MatrixData::getDefaultColor(false), false);
}

void OrientationSymbolsContainer::initDefault()
{
    makeColumns();
    // Restarts the shared colour sequence for the rows users add later.
    rkBase::MatrixData::getDefaultColor(true);
    struct Row
    {
        const char* type;
        int map, section, style3D;
    };
    const Row rows[] = {
        {"Bedding", 0, 9, eStyle3DCircle},
        {"Overturned Bedding", 1, 11, eStyle3DCircle},
        {"First Foliation", 41, 43, eStyle3DCircle},
        {"Second Foliation", 42, 44, eStyle3DCircle},
        {"Joint", 4, 7, eStyle3DCircle},
    };
    const QColor colour(105, 0, 0);
    for (const Row& row : rows) {
        const std::uint64_t index = new_row(-1, true);
        setTextProperty(AttributeName::TYPE, index, QString::fromLatin1(row.type));
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_MAP, index, row.map);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_SECTION, index, row.section);
        setIntProperty(AttributeName::DIP_DATA_SYMBOL_STYLE_3D, index, row.style3D);
        setColorProperty(AttributeName::COLOUR, index, colour);
        setBoolProperty(AttributeName::USED_IN_PROJECT, index, true);
    }
    for (const std::uint64_t index : keys()) {
        setRealProperty(AttributeName::LINE_WIDTH, index, defaultLineWidth());
        setIntProperty(AttributeName::PIXEL_SIZE, index, defaultPixelSize());
        setRealProperty(AttributeName::SIZE, index, defaultMetricSize());
    }
}

bool OrientationSymbolsContainer::isUsed(std::uint64_t index)
{
    bool used = true;
    getBoolProperty(AttributeName::USED_IN_PROJECT, index, used);
    return used;
}

bool OrientationSymbolsContainer::accept(GeoVisitor& visitor) const
{
    if (auto* typed = dynamic_cast<ConstOrientationSymbolsContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoSymbolsAttributeContainer::accept(visitor);
}

bool OrientationSymbolsContainer::accept(GeoVisitor& visitor)
{
    if (auto* typed = dynamic_cast<OrientationSymbolsContainerVisitor*>(&visitor))
        return typed->visit(*this);
    return GeoSymbolsAttributeContainer::accept(visitor);
}

} // namespace nquarex::model::geo
