#pragma once

#include "vedra/render/shapes/src/OSGFaceShapeViewItem.h"

#include <QHash>

namespace nquarex::vedra::render {

// The 3D item of triangulated surfaces (GeoTriangleMesh): the mesh's
// vertices with a map from vertex key to coordinate position, its
// triangles, its boundary loops, plain or colour-mapped face colours and
// the highlight of selected faces. The face item draws them.
struct OSGTriangleMeshShapeViewItem : public OSGFaceShapeViewItem
{
    OSGTriangleMeshShapeViewItem();
    // The key map starts empty and is filled by the next coordinate rebuild.
    OSGTriangleMeshShapeViewItem(const OSGTriangleMeshShapeViewItem& other);
    OSGTriangleMeshShapeViewItem& operator=(const OSGTriangleMeshShapeViewItem& other);
    ~OSGTriangleMeshShapeViewItem() override;

    OSGTriangleMeshShapeViewItem* clone() const override { return new OSGTriangleMeshShapeViewItem(*this); }
    const std::string type() const override { return "MeshSurface"; }

    void cache_coord3() override;
    QSet<quint64> getVertexIndexesFromKeys(
        const QSet<quint64>& keys, std::shared_ptr<const model::geo::geo_shapes::GeoVertexShape> shape) override;
    void registerPickFace(model::SelectionItem& item, quint64 key) override;
    void cache_colormap_faces() override;
    void cache_material_faces() override;
    void cache_edges() override;
    void cache_faces() override;
    void render_face_selection() override;

    QHash<quint64, quint64> mKeyToIndexMap;

private:
    // The coordinate position of a vertex key; an unknown key enters the map at 0.
    quint64 positionOf(quint64 key);
    osg::ref_ptr<osg::Geometry> render_filled_or_edges_face_selection(bool filled, bool highlight, int count,
        const std::shared_ptr<const model::geo::geo_shapes::GeoTriangleMesh>& mesh);
};

} // namespace nquarex::vedra::render
