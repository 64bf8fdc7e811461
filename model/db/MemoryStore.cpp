#include "model/db/MemoryStore.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBKeyValue.h"

namespace nquarex::model {

bool MemoryStore::setup(const QString&, bool)
{
    m_errMsg.clear();
    NQUAREX_CHECK_TEXT(m_store.empty(), "m_store.empty()");
    return true;
}

bool MemoryStore::close()
{
    m_store.clear();
    return true;
}

std::string MemoryStore::readValue(const std::string& key)
{
    const auto it = m_store.find(key);
    return it == m_store.end() ? std::string() : it->second;
}

std::shared_ptr<db::DBValue> MemoryStore::readValue(const db::DBKey& key, QDataStream::Version version)
{
    return deserialize(readValue(key.data()), version);
}

bool MemoryStore::writeValue(const std::string& key, const std::string& bytes)
{
    m_store[key] = bytes;
    return true;
}

bool MemoryStore::writeValue(const db::DBKey& key, db::DBValue& value, QDataStream::Version version)
{
    std::string bytes;
    if (!serialize(value, version, bytes))
        return false;
    return writeValue(key.data(), bytes);
}

std::uint64_t MemoryStore::count(const std::string& from, const std::string& to)
{
    if (!(from < to))
        return 0;
    return static_cast<std::uint64_t>(std::distance(m_store.lower_bound(from), m_store.lower_bound(to)));
}

bool MemoryStore::visit(const std::string& from, const std::string& to, KeyValueStoreVisitor& visitor)
{
    std::uint64_t index = 0;
    if (!(to < from)) {
        const auto end = m_store.lower_bound(to);
        for (auto it = m_store.lower_bound(from); it != end; ++it) {
            if (!visitor.visit(index++, it->first, it->second))
                return false;
        }
        return true;
    }
    // Downwards: from the last key below `from` to the first key not below `to`.
    const auto stop = m_store.lower_bound(to);
    for (auto it = m_store.lower_bound(from); it != stop;) {
        --it;
        if (!visitor.visit(index++, it->first, it->second))
            return false;
    }
    return true;
}

bool MemoryStore::eraseValues(std::vector<std::string> keys)
{
    for (const std::string& key : keys)
        m_store.erase(key);
    return true;
}

bool MemoryStore::eraseValue(const std::string& key)
{
    m_store.erase(key);
    return true;
}

bool MemoryStore::clearRange(const std::string& from, const std::string& to)
{
    if (from < to)
        m_store.erase(m_store.lower_bound(from), m_store.lower_bound(to));
    return true;
}

} // namespace nquarex::model
