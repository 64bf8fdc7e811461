#include "model/inc/ObjectAttributes.h"

#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"

#include <exception>
#include <memory>

namespace nquarex::model::object_attributes {

namespace {

bool readVariant(const AttributeHandler* handler, int index, QVariant& out)
{
    if (!handler || index == -1 || !handler->object_attribute_defined(index))
        return false;
    const auto value = handler->object_attribute_ptr(index);
    if (!value)
        return false;
    try {
        const auto container = AttributeContainerFactory::create(value->key());
        if (!container)
            return false;
        container->attribute(0, *value);
        out = container->value(quint64(0));
        return out.isValid();
    } catch (const std::exception&) {
        return false;
    }
}

bool writeVariant(AttributeHandler* handler, int index, const QVariant& in)
{
    if (!handler || index == -1 || !in.isValid() || handler->index_to_property(index).empty())
        return false;
    try {
        const std::string& type = handler->registry().property_to_system_type(index);
        const auto container = AttributeContainerFactory::create(type);
        if (!container)
            return false;
        container->setValue(quint64(0), in);
        if (!container->attribute_defined(0))
            return false;
        handler->set_object_attribute(index, std::shared_ptr<Attribute>(container->attribute(0).clone()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool fromVariant(const QVariant& v, int& out)
{
    bool ok = false;
    const int value = v.toInt(&ok);
    if (ok)
        out = value;
    return ok;
}

bool fromVariant(const QVariant& v, float& out)
{
    bool ok = false;
    const float value = v.toFloat(&ok);
    if (ok)
        out = value;
    return ok;
}

bool fromVariant(const QVariant& v, bool& out)
{
    if (!v.canConvert<bool>())
        return false;
    out = v.toBool();
    return true;
}

bool fromVariant(const QVariant& v, QString& out)
{
    if (v.canConvert<QColor>() && v.type() == QVariant::Color)
        out = v.value<QColor>().name();
    else
        out = v.toString();
    return true;
}

bool fromVariant(const QVariant& v, std::string& out)
{
    QString text;
    fromVariant(v, text);
    out = text.toStdString();
    return true;
}

bool fromVariant(const QVariant& v, QColor& out)
{
    const QColor colour = v.type() == QVariant::Color ? v.value<QColor>() : QColor(v.toString());
    if (!colour.isValid())
        return false;
    out = colour;
    return true;
}

bool fromVariant(const QVariant& v, GeoId& out)
{
    bool ok = false;
    const qulonglong value = v.toULongLong(&ok);
    if (ok)
        out = GeoId::build(value);
    return ok;
}

bool fromVariant(const QVariant& v, QVariant& out)
{
    out = v;
    return true;
}

QVariant toVariant(int v)
{
    return QVariant(v);
}
QVariant toVariant(float v)
{
    return QVariant(double(v));
}
QVariant toVariant(bool v)
{
    return QVariant(v);
}
QVariant toVariant(const QString& v)
{
    return QVariant(v);
}
QVariant toVariant(const QColor& v)
{
    return QVariant(v);
}
QVariant toVariant(const std::string& v)
{
    return QVariant(QString::fromStdString(v));
}
QVariant toVariant(const GeoId& v)
{
    return QVariant(qulonglong(v.getId()));
}
QVariant toVariant(const QVariant& v)
{
    return v;
}

} // namespace

#define NQ_OBJECT_ATTRIBUTE_ACCESS(Type, Arg)                                                                \
    bool read(const AttributeHandler* handler, int index, Type& value)                                       \
    {                                                                                                        \
        QVariant stored;                                                                                     \
        return readVariant(handler, index, stored) && fromVariant(stored, value);                            \
    }                                                                                                        \
    bool write(AttributeHandler* handler, int index, Arg value)                                              \
    {                                                                                                        \
        return writeVariant(handler, index, toVariant(value));                                               \
    }

NQ_OBJECT_ATTRIBUTE_ACCESS(int, int)
NQ_OBJECT_ATTRIBUTE_ACCESS(float, float)
NQ_OBJECT_ATTRIBUTE_ACCESS(bool, bool)
NQ_OBJECT_ATTRIBUTE_ACCESS(QString, const QString&)
NQ_OBJECT_ATTRIBUTE_ACCESS(QColor, const QColor&)
NQ_OBJECT_ATTRIBUTE_ACCESS(std::string, const std::string&)
NQ_OBJECT_ATTRIBUTE_ACCESS(GeoId, const GeoId&)
NQ_OBJECT_ATTRIBUTE_ACCESS(QVariant, const QVariant&)

#undef NQ_OBJECT_ATTRIBUTE_ACCESS

} // namespace nquarex::model::object_attributes
