#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "model/inc/GeoId.h"
#include "model/inc/ModelMessage.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <memory>
#include <string>

// Keys and store values of the model store. A key is the byte string under
// which a record lies in the sorted key-value store; the keys of one family
// share a text followed by "|" and a zero-padded decimal number, so that
// byte order is numeric order and "text{" .. "text}" encloses the family.
// A store value streams itself through a Qt data stream, led by its type
// name, by which the value factory recreates it on reading.

namespace nquarex::model::db {

class DBKey
{
public:
    DBKey() = default;
    explicit DBKey(std::string key) : m_key(std::move(key)) { }
    explicit DBKey(const QString& key) : m_key(key.toStdString()) { }
    explicit DBKey(const char* key) : m_key(key ? key : "") { }
    virtual ~DBKey() = default;

    const std::string& data() const { return m_key; }
    const std::string& operator()(const std::string& = std::string()) const { return m_key; }

protected:
    std::string m_key;
};

#define NQUAREX_DB_SINGLE_KEY(Name, Text)                                                                    \
    class Name : public DBKey                                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        Name() : DBKey(key()) { }                                                                            \
        static std::string key() { return Text; }                                                           \
    };

NQUAREX_DB_SINGLE_KEY(DBModelKey, "model")
NQUAREX_DB_SINGLE_KEY(DBModelBBoxKey, "model_bbox")
NQUAREX_DB_SINGLE_KEY(DBWKTKey, "wkt")
NQUAREX_DB_SINGLE_KEY(DBSurveryCoordinatesKey, "SurveyCoordinates")
NQUAREX_DB_SINGLE_KEY(DBVPropertyToSystemTypeKey, "PropertyToSystemTypes")
NQUAREX_DB_SINGLE_KEY(DBBookmarksKey, "bookmarks")
NQUAREX_DB_SINGLE_KEY(DBViewDetailsKey, "viewdetails")
// Present while a save writes the store; left behind by a save that ended early.
NQUAREX_DB_SINGLE_KEY(DBSaveInProgressKey, "save_in_progress")
#undef NQUAREX_DB_SINGLE_KEY

// "survey_box|007": the index with at least 3 digits.
class DBSurveyBoxKey : public DBKey
{
public:
    explicit DBSurveyBoxKey(int index);
    static bool range(std::string& from, std::string& to);
};

// prefix + "geo|" + the id as an unsigned number of at least 15 digits.
class DBModelEntityKey : public DBKey
{
public:
    DBModelEntityKey(const GeoId& id, const QString& prefix);
    // The unprefixed family: "geo|000000000000000" to "geo|999999999999999".
    static bool range(std::string& from, std::string& to);
    // The id as at least 15 decimal digits.
    static QString idText(const GeoId& id);
};

// "chgeo|000000000000042": the change record of a geo in the work store.
class DBGeoChangeKey : public DBModelEntityKey
{
public:
    explicit DBGeoChangeKey(const GeoId& id);
    static bool range(std::string& from, std::string& to);
};

// The base of every store value: its type name, then the subclass's fields,
// through a Qt data stream.
class DBValue
{
public:
    DBValue();
    DBValue(const DBValue&) = default;
    DBValue& operator=(const DBValue&) = default;
    virtual ~DBValue();

    // Read and write the type name; subclasses call these first.
    virtual bool load(QDataStream& in) = 0;
    virtual bool save(QDataStream& out) = 0;

    const QString& type() const { return m_type; }

    // The value that the bytes hold, recreated by its leading type name;
    // null (with the reason logged) when no factory knows the name.
    static std::shared_ptr<DBValue> unserialize(QDataStream& in);
    static std::shared_ptr<DBValue> unserialize(const QByteArray* bytes, QDataStream::Version version);

protected:
    explicit DBValue(const QString& type) : m_type(type) { }

    QString m_type;
};

class DBStringValue : public DBValue
{
public:
    DBStringValue();
    explicit DBStringValue(const std::string& text);
    explicit DBStringValue(const QString& text);
    explicit DBStringValue(const char* text);

    bool load(QDataStream& in) override;
    bool save(QDataStream& out) override;

    const QString& value() const { return m_value; }

private:
    QString m_value;
};

// That a geo changed since the project was last saved, and how. An erased
// geo's record keeps its type string so that its side files can be found.
class DBGeoChangeValue : public DBValue
{
public:
    explicit DBGeoChangeValue(const GeoId& id = GeoId::null(),
        ModelMessage::GeoChangedType changeType = ModelMessage::GeoChangedType(1));

    // True when the id read is not the null id.
    bool load(QDataStream& in) override;
    bool save(QDataStream& out) override;

    const GeoId& geoId() const { return m_id; }
    const std::string& geoTypeString() const { return m_geoTypeString; }
    void setGeoTypeString(const std::string& type) { m_geoTypeString = type; }
    ModelMessage::GeoChangedType changeType() const { return m_changeType; }

private:
    GeoId m_id;
    std::string m_geoTypeString;
    ModelMessage::GeoChangedType m_changeType;
};

// The registry of store values by type name, and the base of each value's
// factory. No value registers as the default.
class DBValueFactory : public rkFactoryRegistry<DBValueFactory, DBValue>
{
public:
    static constexpr const char* factory_name = "DBValueFactory";
    virtual std::shared_ptr<DBValue> make_shared_product() = 0;
    virtual DBValue* make_product() = 0;

protected:
    DBValueFactory(const std::string& name, bool isDefault)
        : rkFactoryRegistry(name, isDefault)
    {
    }
};

// The factory of one value class, registered under its type name.
template<class Value>
class DBValueFactoryT : public DBValueFactory
{
public:
    explicit DBValueFactoryT(const std::string& name)
        : DBValueFactory(name, false)
    {
    }
    std::shared_ptr<DBValue> make_shared_product() override { return std::make_shared<Value>(); }
    DBValue* make_product() override { return new Value(); }
};

} // namespace nquarex::model::db
