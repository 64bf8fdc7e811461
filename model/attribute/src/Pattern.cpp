#include "model/attribute/Pattern.h"

#include "model/attribute/AttributeExceptions.h"
#include "model/attribute/AttributeValueVisitors.h"

#include <QBitmap>
#include <QBrush>
#include <QComboBox>
#include <QIcon>
#include <QPainter>

#include <istream>
#include <ostream>

namespace nquarex::model::attribute {

namespace {

struct PatternEntry
{
    const char* name;
    const char* shown;
    const char* bitmap; // resource file; null for a brush style
    Qt::BrushStyle style;
};

const PatternEntry kPatterns[16] = {
    {"2DQuarex_0", "Horizontal", nullptr, Qt::HorPattern},
    {"2DQuarex_1", "Vertical", nullptr, Qt::VerPattern},
    {"2DQuarex_2", "Forward Diagonal", nullptr, Qt::FDiagPattern},
    {"2DQuarex_3", "Back Diagonal", nullptr, Qt::BDiagPattern},
    {"2DQuarex_4", "Cross", nullptr, Qt::CrossPattern},
    {"2DQuarex_5", "Cross Diagonal", nullptr, Qt::DiagCrossPattern},
    {"2DQuarex_108", "Limestone", "limestone8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_113", "Granite", "granite8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_106", "Coal", "coal8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_104", "Sandstone", "sandston8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_102", "Shale", "shale8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_114", "Basalt", "basalt8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_107", "Seat Earth", "seateart8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_110", "Igneous Rock", "igneousr8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_103", "Siltstone", "siltston8x8.bmp", Qt::TexturePattern},
    {"2DQuarex_105", "Conglomerate", "conglome8x8.bmp", Qt::TexturePattern},
};

bool known(int type)
{
    return type >= 0 && type < 16;
}

} // namespace

const std::string Pattern::m_s_attribute_type = "Pattern";

void Pattern::accept(AttributeVisitor& visitor) const
{
    visitAs<ConstPatternVisitor>(visitor, *this);
}

void Pattern::accept(AttributeVisitor& visitor)
{
    visitAs<PatternVisitor>(visitor, *this);
}

const Pattern& Pattern::of(const Attribute& other)
{
    const auto* pattern = dynamic_cast<const Pattern*>(&other);
    if (!pattern)
        throwInvalidComparison(__FILE__, __LINE__);
    return *pattern;
}

bool Pattern::equals(const Attribute& other) const
{
    return m_name == of(other).m_name;
}

bool Pattern::lessThan(const Attribute& other) const
{
    return m_name < of(other).m_name;
}

bool Pattern::lessThanOrEquals(const Attribute& other) const
{
    return m_name <= of(other).m_name;
}

bool Pattern::greaterThan(const Attribute& other) const
{
    return m_name > of(other).m_name;
}

bool Pattern::greaterThanOrEquals(const Attribute& other) const
{
    return m_name >= of(other).m_name;
}

bool Pattern::operator==(const Attribute& other) const
{
    return typeid(other) == typeid(Pattern) && equals(other);
}

bool Pattern::operator<(const Attribute& other) const
{
    return lessThan(other);
}

bool Pattern::operator<=(const Attribute& other) const
{
    return lessThanOrEquals(other);
}

bool Pattern::operator>(const Attribute& other) const
{
    return greaterThan(other);
}

bool Pattern::operator>=(const Attribute& other) const
{
    return greaterThanOrEquals(other);
}

void Pattern::styles(std::list<int>& list) const
{
    for (int type = 0; type <= Solid; ++type)
        list.push_back(type);
}

std::istream& Pattern::serialise(std::istream& in)
{
    return in >> m_name;
}

std::ostream& Pattern::serialise(std::ostream& out) const
{
    return out << m_name;
}

std::string Pattern::patternName(int type)
{
    return known(type) ? kPatterns[type].name : std::string();
}

Pattern::Type Pattern::patternType(const std::string& name)
{
    for (int type = 0; type < 16; ++type) {
        if (name == kPatterns[type].name)
            return Type(type);
    }
    return Solid;
}

QString Pattern::user_name(int type)
{
    return QString::fromLatin1(known(type) ? kPatterns[type].shown : "Solid");
}

QPixmap Pattern::qpixmap(int type, int size)
{
    QPixmap pixmap(size, size);
    QBitmap mask(size, size);
    mask.fill(Qt::color0);
    pixmap.setMask(mask);
    QBrush brush(Qt::black, Qt::SolidPattern);
    if (known(type)) {
        if (kPatterns[type].bitmap)
            brush.setTexture(QBitmap(QStringLiteral(":/2DQuarex/Resources/2DQuarex/")
                + QString::fromLatin1(kPatterns[type].bitmap)));
        else
            brush.setStyle(kPatterns[type].style);
    }
    brush.setColor(Qt::black);
    QPainter painter(&pixmap);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QBrush(Qt::white, Qt::SolidPattern));
    painter.fillRect(0, 0, size, size, brush);
    return pixmap;
}

void Pattern::fill_comboBox(QComboBox* box)
{
    if (!box)
        return;
    box->clear();
    for (int type = 0; type <= Solid; ++type)
        box->addItem(QIcon(qpixmap(type, 16)), user_name(type), QVariant(type));
}

QImage* Pattern::qimage() const
{
    // Texture layout: RGBA bytes in memory order, bottom row first, as
    // OpenGL reads images; made here without OpenGL.
    const QImage picture = qpixmap(patternType(), 8).toImage();
    return new QImage(picture.convertToFormat(QImage::Format_RGBA8888).mirrored(false, true));
}

void PatternContainer::setPatternName(quint64 key, const std::string& name)
{
    auto it = m_storage.find(key);
    if (it == m_storage.end() || !it.value()) {
        m_storage.insert(key, std::make_shared<Pattern>(name));
        return;
    }
    if (auto* pattern = dynamic_cast<Pattern*>(it.value().get()))
        pattern->value(name);
}

Pattern::Type PatternContainer::patternType(quint64 key) const
{
    const auto it = m_storage.constFind(key);
    if (it == m_storage.constEnd() || !it.value())
        return Pattern::Solid;
    const auto* pattern = dynamic_cast<const Pattern*>(it.value().get());
    return pattern ? pattern->patternType() : Pattern::Solid;
}

} // namespace nquarex::model::attribute
