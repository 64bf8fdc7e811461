#include "model/db/DBKeyValue.h"

#include "housekeeping/ErrorProtocol.h"

#include <QBuffer>

#include <stdexcept>

namespace nquarex::model::db {

namespace {

DBValueFactoryT<DBGeoChangeValue> s_geoChangeValueFactory("DBGeoChangeValue");
DBValueFactoryT<DBStringValue> s_stringValueFactory("DBStringValue");

void checkStream(QDataStream& in)
{
    NQUAREX_CHECK_TEXT(in.status() == QDataStream::Ok, "in.status() == QDataStream::Ok");
}

} // namespace

DBSurveyBoxKey::DBSurveyBoxKey(int index)
    : DBKey(QStringLiteral("survey_box|%1").arg(index, 3, 10, QLatin1Char('0')))
{
}

bool DBSurveyBoxKey::range(std::string& from, std::string& to)
{
    from = "survey_box{";
    to = "survey_box}";
    return true;
}

QString DBModelEntityKey::idText(const GeoId& id)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(id.getId()), 15, 10, QLatin1Char('0'));
}

DBModelEntityKey::DBModelEntityKey(const GeoId& id, const QString& prefix)
    : DBKey(prefix + QStringLiteral("geo|") + idText(id))
{
}

bool DBModelEntityKey::range(std::string& from, std::string& to)
{
    from = "geo|000000000000000";
    to = "geo|999999999999999";
    return true;
}

DBGeoChangeKey::DBGeoChangeKey(const GeoId& id)
    : DBModelEntityKey(id, QStringLiteral("ch"))
{
}

bool DBGeoChangeKey::range(std::string& from, std::string& to)
{
    from = "chgeo{";
    to = "chgeo}";
    return true;
}

DBValue::DBValue()
    : m_type(QStringLiteral("Unknown"))
{
}

DBValue::~DBValue() = default;

bool DBValue::load(QDataStream& in)
{
    checkStream(in);
    in >> m_type;
    return true;
}

bool DBValue::save(QDataStream& out)
{
    out << m_type;
    return true;
}

std::shared_ptr<DBValue> DBValue::unserialize(QDataStream& in)
{
    QString type;
    in >> type;
    try {
        std::shared_ptr<DBValue> value = DBValueFactory::create(type.toStdString());
        if (value) {
            in.device()->reset();
            value->load(in);
        }
        return value;
    } catch (const std::exception& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        return nullptr;
    }
}

std::shared_ptr<DBValue> DBValue::unserialize(const QByteArray* bytes, QDataStream::Version version)
{
    if (!bytes)
        return nullptr;
    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QDataStream in(&buffer);
    in.setVersion(version);
    return unserialize(in);
}

DBStringValue::DBStringValue()
    : DBValue(QStringLiteral("DBStringValue"))
{
}

DBStringValue::DBStringValue(const std::string& text)
    : DBValue(QStringLiteral("DBStringValue"))
    , m_value(QString::fromStdString(text))
{
}

DBStringValue::DBStringValue(const QString& text)
    : DBValue(QStringLiteral("DBStringValue"))
    , m_value(text)
{
}

DBStringValue::DBStringValue(const char* text)
    : DBValue(QStringLiteral("DBStringValue"))
    , m_value(QString::fromUtf8(text))
{
}

bool DBStringValue::load(QDataStream& in)
{
    DBValue::load(in);
    in >> m_value;
    return true;
}

bool DBStringValue::save(QDataStream& out)
{
    DBValue::save(out);
    out << m_value;
    return true;
}

DBGeoChangeValue::DBGeoChangeValue(const GeoId& id, ModelMessage::GeoChangedType changeType)
    : DBValue(QStringLiteral("DBGeoChangeValue"))
    , m_id(id)
    , m_changeType(changeType)
{
}

bool DBGeoChangeValue::load(QDataStream& in)
{
    DBValue::load(in);
    quint64 id = 0;
    QString type;
    qint32 change = 0;
    in >> id >> type >> change;
    m_id = GeoIdFromInteger(id);
    m_geoTypeString = type.toStdString();
    m_changeType = static_cast<ModelMessage::GeoChangedType>(change);
    return m_id != GeoId::null();
}

bool DBGeoChangeValue::save(QDataStream& out)
{
    DBValue::save(out);
    out << quint64(m_id.getId()) << QString::fromStdString(m_geoTypeString) << qint32(m_changeType);
    return true;
}

} // namespace nquarex::model::db
