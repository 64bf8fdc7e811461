#include "vedra/vedra3D/src/DBViewKeys.h"

#include "docview/AbstractViewItem.h"

namespace nquarex::vedra::vedra3d {

QString DBViewKey::idText(std::uint64_t id)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(id), 5, 10, QLatin1Char('0'));
}

DBViewKey::DBViewKey(const docview::ViewId& view, const QString& prefix)
    : DBKey(prefix + "view|" + idText(view.getId()))
{
}

bool DBViewKey::range(std::string& from, std::string& to)
{
    from = "view{";
    to = "view}";
    return true;
}

DBViewItemKey::DBViewItemKey(const std::shared_ptr<docview::AbstractViewItem>& item)
    : DBViewKey(item ? item->m_geodocid.m_view_id : docview::ViewId(), "item")
{
    const auto geo = item ? item->m_geodocid.m_geo_id.getId() : 0;
    m_key += ("|" + idText(geo)).toStdString();
}

bool DBViewItemKey::range(std::string& from, std::string& to)
{
    from = "itemview{";
    to = "itemview}";
    return true;
}

bool DBViewItemKey::range(const docview::ViewId& view, std::string& from, std::string& to)
{
    const std::string stem = ("itemview|" + idText(view.getId())).toStdString();
    from = stem + "{";
    to = stem + "}";
    return true;
}

} // namespace nquarex::vedra::vedra3d
