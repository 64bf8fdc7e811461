#include "vedra/src/PickDetail.h"

#include "docview/AbstractViewItem.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "utilities/Exception.h"

namespace nquarex::vedra {

PickDetail::PickDetail()
{
    reset();
}

void PickDetail::reset()
{
    drawable = nullptr;
    valid = false;
    scenePoint.set(0.0f, 0.0f, 0.0f);
    modelPoint.set(0.0, 0.0, 0.0);
    geoId = model::GeoId::null();
    geoTypeName.clear();
    vertexPoint.set(0.0, 0.0, 0.0);
    auxPoint.set(0.0, 0.0, 0.0);
    vertexKey = model::NULL_KEY;
    secondVertexKey = model::NULL_KEY;
    vertexPicked = false;
    primitiveIndex = model::NULL_KEY;
    polylineIndex = model::NULL_KEY;
    auxKey = model::NULL_KEY;
    primitiveVertexIndices.clear();
    colormapKey = utilities::ColormapKey();
    viewItem = nullptr;
}

std::shared_ptr<model::Geo> PickDetail::geo()
{
    if (!viewItem)
        return {};
    return geoOfDocument(viewItem->m_geodocid.m_document_id, viewItem->m_geodocid.m_geo_id);
}

std::shared_ptr<const model::Geo> PickDetail::geo() const
{
    if (!viewItem)
        return {};
    return geoOfDocument(viewItem->m_geodocid.m_document_id, viewItem->m_geodocid.m_geo_id);
}

std::shared_ptr<model::Geo> geoOfDocument(const housekeeping::DocumentId& document, const model::GeoId& id)
{
    model::Model& model = model::Model::instance(document);
    auto it = model.find(id);
    if (it == model.end() || !it->second)
        throw Exception(1001, "GeoReference - The GeoId matches no Geo in the Model", __FILE__, __LINE__);
    return it->second;
}

std::string geoTypeOfDocument(const housekeeping::DocumentId& document, const model::GeoId& id)
{
    const model::Model& model = model::Model::instance(document);
    auto it = model.find(id);
    if (it == model.end() || !it->second)
        return {};
    const auto& geo = *it->second;
    return geo.shape() ? geo.shape()->key() : geo.key();
}

} // namespace nquarex::vedra
