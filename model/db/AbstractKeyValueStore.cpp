#include "model/db/AbstractKeyValueStore.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBKeyValue.h"

#include <QBuffer>

namespace nquarex::model {

AbstractKeyValueStore::~AbstractKeyValueStore() = default;

bool AbstractKeyValueStore::serialize(db::DBValue& value, QDataStream::Version version, std::string& bytes)
{
    if (value.type() == QLatin1String("Unknown")) {
        NQUAREX_CHECK_TEXT(false, "false");
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    out.setVersion(version);
    if (!value.save(out)) {
        m_errMsg = QStringLiteral("Serialization failed");
        return false;
    }
    const QByteArray& data = buffer.data();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

std::shared_ptr<db::DBValue> AbstractKeyValueStore::deserialize(const std::string& bytes, QDataStream::Version version)
{
    if (bytes.empty())
        return nullptr;
    const QByteArray data(bytes.data(), static_cast<int>(bytes.size()));
    return db::DBValue::unserialize(&data, version);
}

bool AbstractKeyValueStore::writeBatch(const Batch& batch)
{
    for (const auto& [from, to] : batch.clearRanges) {
        if (!clearRange(from, to))
            return false;
    }
    for (const auto& [key, bytes] : batch.writes) {
        if (!writeValue(key, bytes))
            return false;
    }
    return true;
}

} // namespace nquarex::model
