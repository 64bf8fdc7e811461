#include "model/inc/SelectionItem.h"

#include "model/inc/Geo.h"
#include "model/inc/Model.h"

namespace nquarex::model {

SelectionItem::SelectionItem() = default;

SelectionItem::SelectionItem(const std::shared_ptr<Geo>& geo)
    : SelectionItem(std::shared_ptr<const Geo>(geo))
{
}

SelectionItem::SelectionItem(const std::shared_ptr<const Geo>& geo)
    : id(geo->id())
    , part(Selection::PART_GEO)
    , m_shape(std::const_pointer_cast<Geo>(geo)->shape())
    , m_model(geo->isOwnerValid() ? &geo->owner() : nullptr)
{
}

bool SelectionItem::operator==(const SelectionItem& other) const
{
    return id == other.id && part == other.part && keys == other.keys;
}

bool SelectionItem::operator==(const GeoId& other) const
{
    return id == other && part == Selection::PART_GEO;
}

std::shared_ptr<AbstractGeoShape> SelectionItem::shape() const
{
    if (m_model && !id.isNull())
        if (const auto geo = m_model->findGeo(id))
            return geo->shape();
    return m_shape;
}

} // namespace nquarex::model
