#pragma once

#include "model/db/DBKeyValue.h"

#include <cstdint>

namespace nquarex::docview {
class Document;
}

namespace nquarex::vedra::vedra3d {

// The counts of a project's saved views, under "viewdetails": the number of
// views and the total of their items. Saving counts them afresh from the
// document; the reader uses the total for its progress.
class DBViewMetaDetailsValue : public model::db::DBValue
{
public:
    explicit DBViewMetaDetailsValue(const docview::Document* document = nullptr);

    bool load(QDataStream& in) override;
    bool save(QDataStream& out) override;

    std::uint64_t numberOfViews() const { return m_views; }
    std::uint64_t numberOfViewItems() const { return m_items; }

private:
    std::uint64_t m_views = 0;
    std::uint64_t m_items = 0;
    // Not owned, not stored.
    const docview::Document* m_document;
};

// Registered under "ViewMetaDetails" so that the store recreates the value.
class DBViewMetaDetailsValueFactory : public model::db::DBValueFactoryT<DBViewMetaDetailsValue>
{
public:
    DBViewMetaDetailsValueFactory();
};

} // namespace nquarex::vedra::vedra3d
