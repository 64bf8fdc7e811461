#include "model/db/DBAttributeEncoders.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Flag.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/RealVector.h"
#include "model/attribute/ScalarAttribute.h"
#include "model/attribute/VectorAttribute.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"

namespace nquarex::model::db {

namespace {

// Colour components are stored as 0..255, truncated toward zero.
quint32 channel(float component)
{
    return static_cast<quint32>(component * 255.0f);
}

} // namespace

RKXProtoBuffers::Attribute::Pattern patternToMessage(int modelPattern)
{
    using A = RKXProtoBuffers::Attribute;
    if (modelPattern >= 0 && modelPattern <= 8)
        return static_cast<A::Pattern>(modelPattern);
    switch (modelPattern) {
    case 9:
        return A::SANDSTONE;
    case 10:
        return A::SHALE;
    case 11:
        return A::BASALT;
    case 12:
        return A::SEATEARTH;
    case 13:
        return A::IGNEOUSROCK;
    case 14:
        return A::SILTSTONE;
    case 15:
        return A::CONGLOMERATE;
    case 16:
        return A::SOLID;
    default:
        NQUAREX_CHECK_TEXT(false, "false");
        return A::SOLID;
    }
}

int patternFromMessage(int storedPattern)
{
    if (storedPattern >= 0 && storedPattern <= 8)
        return storedPattern;
    switch (storedPattern) {
    case 9:
        return 10;
    case 10:
        return 11;
    case 11:
        return 12;
    case 12:
        return 14;
    case 13:
        return 15;
    case 14:
        return 16;
    case 15:
        return 9;
    case 16:
        return 13;
    default:
        NQUAREX_CHECK_TEXT(false, "false");
        return attribute::Pattern::defaultPatternType();
    }
}

void saveObjectAttributes(const AttributeRegistry& registry, const AttributeHandler& handler,
    google::protobuf::RepeatedPtrField<RKXProtoBuffers::Attribute>* out)
{
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const int index = it->second;
        const auto value = handler.object_attribute_ptr(index);
        if (!value)
            continue;
        RKXProtoBuffers::Attribute* message = out->Add();
        message->set_attributeid(static_cast<quint32>(index));
        DBPBAttributeValueVisitor encoder(message);
        value->accept(encoder);
    }
}

// ---- Attribute message ----

void DBPBAttributeValueVisitor::visit(const ScalarAttribute& value)
{
    m_message->set_stringvalue(value.scalar());
}

void DBPBAttributeValueVisitor::visit(const Flag&)
{
    m_message->set_booleanvalue(true);
}

void DBPBAttributeValueVisitor::visit(const Pattern& value)
{
    m_message->set_patternvalue(patternToMessage(static_cast<int>(value.patternType())));
}

void DBPBAttributeValueVisitor::visit(const VectorAttribute&)
{
    NQUAREX_CHECK_TEXT(false, "false");
}

void DBPBAttributeValueVisitor::visit(const Color& value)
{
    m_message->set_redvalue(channel(value.red()));
    m_message->set_greenvalue(channel(value.green()));
    m_message->set_bluevalue(channel(value.blue()));
}

void DBPBAttributeValueVisitor::visit(const Boolean& value)
{
    m_message->set_booleanvalue(value.base());
}

void DBPBAttributeValueVisitor::visit(const Real& value)
{
    m_message->set_realvalue(value.base());
}

void DBPBAttributeValueVisitor::visit(const Integer& value)
{
    m_message->set_integervalue(value.base());
}

void DBPBAttributeValueVisitor::visit(const RealVector3& value)
{
    m_message->set_realvectorx(static_cast<float>(value[0]));
    m_message->set_realvectory(static_cast<float>(value[1]));
    m_message->set_realvectorz(static_cast<float>(value[2]));
}

void DBPBAttributeValueVisitor::visit(const RealVector2& value)
{
    m_message->set_realvectorx(static_cast<float>(value[0]));
    m_message->set_realvectory(static_cast<float>(value[1]));
}

// ---- Data stream ----

void DBAttributeValueVisitor::visit(const ScalarAttribute& value)
{
    *m_stream << QString::fromStdString(value.scalar());
}

void DBAttributeValueVisitor::visit(const Flag&)
{
    *m_stream << quint8(1);
}

void DBAttributeValueVisitor::visit(const Pattern& value)
{
    int type = static_cast<int>(value.patternType());
    if (type < 0 || type > 16) {
        NQUAREX_CHECK_TEXT(false, "false");
        type = 16;
    }
    *m_stream << quint8(type);
}

void DBAttributeValueVisitor::visit(const VectorAttribute&)
{
    NQUAREX_CHECK_TEXT(false, "false");
}

void DBAttributeValueVisitor::visit(const Color& value)
{
    *m_stream << quint8(channel(value.red())) << quint8(channel(value.green())) << quint8(channel(value.blue()));
}

void DBAttributeValueVisitor::visit(const Boolean& value)
{
    *m_stream << quint8(value.base() ? 1 : 0);
}

void DBAttributeValueVisitor::visit(const Real& value)
{
    *m_stream << static_cast<double>(value.base());
}

void DBAttributeValueVisitor::visit(const Integer& value)
{
    *m_stream << qint32(value.base());
}

void DBAttributeValueVisitor::visit(const RealVector3& value)
{
    for (int c = 0; c < 3; ++c)
        *m_stream << static_cast<double>(static_cast<float>(value[c]));
}

void DBAttributeValueVisitor::visit(const RealVector2& value)
{
    for (int c = 0; c < 2; ++c)
        *m_stream << static_cast<double>(static_cast<float>(value[c]));
}

// ---- XML element ----

void DBXMLAttributeValueVisitor::visit(const ScalarAttribute& value)
{
    m_element->setAttribute(QStringLiteral("v"), QString::fromStdString(value.scalar()));
}

void DBXMLAttributeValueVisitor::visit(const Flag&)
{
    m_element->setAttribute(QStringLiteral("v"), 1);
}

void DBXMLAttributeValueVisitor::visit(const Pattern& value)
{
    m_element->setAttribute(QStringLiteral("v"), QString::fromStdString(value.value()));
}

void DBXMLAttributeValueVisitor::visit(const VectorAttribute&)
{
    NQUAREX_CHECK_TEXT(false, "false");
}

void DBXMLAttributeValueVisitor::visit(const Color& value)
{
    m_element->setAttribute(QStringLiteral("r"), value.red());
    m_element->setAttribute(QStringLiteral("g"), value.green());
    m_element->setAttribute(QStringLiteral("b"), value.blue());
}

void DBXMLAttributeValueVisitor::visit(const RealVector3& value)
{
    m_element->setAttribute(QStringLiteral("x"), value[0]);
    m_element->setAttribute(QStringLiteral("y"), value[1]);
    m_element->setAttribute(QStringLiteral("z"), value[2]);
}

void DBXMLAttributeValueVisitor::visit(const RealVector2& value)
{
    m_element->setAttribute(QStringLiteral("x"), value[0]);
    m_element->setAttribute(QStringLiteral("y"), value[1]);
}

} // namespace nquarex::model::db
