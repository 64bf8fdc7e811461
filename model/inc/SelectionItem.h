#pragma once

#include "model/inc/GeoId.h"
#include "model/inc/Selection.h"

#include <QSet>

#include <cstdint>
#include <memory>

namespace nquarex::model {

class AbstractGeoShape;
class Geo;
class Model;

// One selected thing handed around in a SelectionItemList: a whole geo, a
// group of parts of one geo (vertex, triangle, cell or marker keys), a set
// or a seismic cube. A value type; the model pointer is not owned.
class SelectionItem
{
public:
    // An empty item: null id, and the vertex part (not the whole geo).
    SelectionItem();
    // The whole geo, with its main shape and its owner when it has one.
    explicit SelectionItem(const std::shared_ptr<Geo>& geo);
    explicit SelectionItem(const std::shared_ptr<const Geo>& geo);

    // Equal ids, parts and keys; order, shape and model are not compared.
    bool operator==(const SelectionItem& other) const;
    // The whole-geo item of that id.
    bool operator==(const GeoId& id) const;

    // The geo's current main shape when the model still holds the geo,
    // else the shape stored in the item.
    std::shared_ptr<AbstractGeoShape> shape() const;
    void shape(std::shared_ptr<AbstractGeoShape> shape) { m_shape = std::move(shape); }
    const Model* model() const { return m_model; }
    void model(const Model* model) { m_model = model; }

    GeoId id;
    std::int32_t order = 0;
    Selection::Part part = Selection::PART_VERTEX;
    QSet<std::uint64_t> keys;

private:
    std::shared_ptr<AbstractGeoShape> m_shape;
    const Model* m_model = nullptr;
};

} // namespace nquarex::model
