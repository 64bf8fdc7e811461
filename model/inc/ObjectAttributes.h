#pragma once

#include "model/inc/GeoId.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <string>

namespace nquarex::model {
class AttributeHandler;
}

// Typed reads and writes of the object attributes of an attribute handler,
// by property index, for entities and the model. A value is read and
// written through a container of the property's system type: the container
// converts between the stored value and a QVariant by the value kind's own
// rules, so any value kind that has a container serves. A read answers true
// (and sets value) when the attribute is set and converts; a write answers
// true when the value was stored. Nothing here throws.
namespace nquarex::model::object_attributes {

bool read(const AttributeHandler* handler, int index, int& value);
bool read(const AttributeHandler* handler, int index, float& value);
bool read(const AttributeHandler* handler, int index, bool& value);
bool read(const AttributeHandler* handler, int index, QString& value);
bool read(const AttributeHandler* handler, int index, QColor& value);
bool read(const AttributeHandler* handler, int index, std::string& value);
bool read(const AttributeHandler* handler, int index, GeoId& value);
bool read(const AttributeHandler* handler, int index, QVariant& value);

bool write(AttributeHandler* handler, int index, int value);
bool write(AttributeHandler* handler, int index, float value);
bool write(AttributeHandler* handler, int index, bool value);
bool write(AttributeHandler* handler, int index, const QString& value);
bool write(AttributeHandler* handler, int index, const QColor& value);
bool write(AttributeHandler* handler, int index, const std::string& value);
bool write(AttributeHandler* handler, int index, const GeoId& value);
bool write(AttributeHandler* handler, int index, const QVariant& value);

} // namespace nquarex::model::object_attributes
