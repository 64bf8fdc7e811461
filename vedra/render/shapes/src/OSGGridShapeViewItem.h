#pragma once

#include "vedra/render/shapes/src/OSGFaceShapeViewItem.h"

#include <cstdint>
#include <memory>

namespace nquarex::vedra::render {

// The 3D item of regular grid surfaces (GeoGrid): the defined nodes as
// vertices, one quadrilateral per cell whose four nodes are all defined,
// Newell normals smoothed over the cells, the grid's boundary edges and the
// highlight of selected cells. The face item draws them.
struct OSGGridShapeViewItem : public OSGFaceShapeViewItem
{
    OSGGridShapeViewItem();
    // The node map starts empty and is made by the next coordinate rebuild.
    OSGGridShapeViewItem(const OSGGridShapeViewItem& other);
    OSGGridShapeViewItem& operator=(const OSGGridShapeViewItem& other);
    ~OSGGridShapeViewItem() override;

    OSGGridShapeViewItem* clone() const override { return new OSGGridShapeViewItem(*this); }

    void cache_coord3() override;
    QSet<quint64> getVertexIndexesFromKeys(
        const QSet<quint64>& keys, std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> shape) override;
    // A grid registers no faces and has no per-face colours.
    void registerPickFace(model::SelectionItem&, quint64) override {}
    void cache_colormap_faces() override {}
    void cache_material_faces() override {}
    void cache_edges() override;
    void cache_faces() override;
    void render_face_selection() override;

    // Coordinate position by node key (j * ISize + i); entries of null
    // nodes are never written nor read. Null until the first rebuild.
    std::unique_ptr<std::uint64_t[]> mKeyToIndexMap;
    std::uint64_t mKeyToIndexSize = 0;
};

} // namespace nquarex::vedra::render
