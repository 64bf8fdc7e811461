#pragma once

#include "docview/ViewId.h"
#include "model/db/DBKeyValue.h"

#include <QString>

#include <memory>
#include <string>

namespace nquarex::docview {
class AbstractViewItem;
}

namespace nquarex::vedra::vedra3d {

// The store key of one saved view: prefix + "view|" + the view id in at
// least five decimal digits ("view|00007"; more digits are written in full).
class DBViewKey : public model::db::DBKey
{
public:
    DBViewKey(const docview::ViewId& view, const QString& prefix);
    DBViewKey(const DBViewKey&) = default;
    DBViewKey& operator=(const DBViewKey&) = default;

    // Every view record: "view{" to "view}" ("{" and "}" enclose "|").
    static bool range(std::string& from, std::string& to);
    // The id as at least five decimal digits.
    static QString idText(std::uint64_t id);
};

// The store key of one saved view item: "itemview|<view id>|<geo id>", both
// ids padded as for DBViewKey.
class DBViewItemKey : public DBViewKey
{
public:
    explicit DBViewItemKey(const std::shared_ptr<docview::AbstractViewItem>& item);
    DBViewItemKey(const DBViewItemKey&) = default;
    DBViewItemKey& operator=(const DBViewItemKey&) = default;

    // Every item record.
    static bool range(std::string& from, std::string& to);
    // The item records of one view.
    static bool range(const docview::ViewId& view, std::string& from, std::string& to);
};

} // namespace nquarex::vedra::vedra3d
