#pragma once

#include "model/geo/geo_shapes/CurvatureCalculator.h"
#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

#include <osg/PrimitiveSet>

#include <vector>

namespace osg {
class KdTree;
}

namespace nquarex::model::geo::geo_shapes {
class BaseGrid;
}

namespace nquarex::vedra::render {

// The abstract 3D item of shapes made of faces (surfaces). Subclasses supply
// the face index set, the boundary loops and the per-face colours; this item
// turns the caches into faces, a wireframe, points, boundaries and their
// selection highlights, and keeps the surface's curvature display settings
// in the view item's custom properties.
struct OSGFaceShapeViewItem : public OSGVertexShapeViewItem
{
    ~OSGFaceShapeViewItem() override;

    const std::string type() const override { return "Face"; }
    // True when the item shows a texture object.
    bool isTextured() const override { return textureObjectId() != -1; }
    // The vertex pick, and for a hit triangle the nearest of its corners.
    bool get_pickdetails(const osgIntersection& hit, PickDetail& detail) override;

    virtual void registerPickFace(model::SelectionItem& item, quint64 index) = 0;
    virtual void cache_colormap_faces() = 0;
    virtual void cache_material_faces() = 0;
    virtual void cache_edges() = 0;
    virtual void cache_faces() = 0;
    virtual void render_face_selection() = 0;
    virtual void cache_vector_field() {}
    virtual void setSmoothNormals(osg::ref_ptr<osg::Geometry>& geometry);
    // A kd-tree over the faces when they hold more than 1000 indices.
    virtual void cache_kdtree();
    virtual void ensureSmoothNormalsCreated();

    void cache_material() override;

    // Curvature and cylindricity settings, kept under fixed keys of the
    // custom properties so that they travel with the item. None renders.
    void curvatureThreshold(double threshold);
    double curvatureThreshold() const;
    void curvature_mode(model::geo::geo_shapes::CurvatureCalculator::CurvatureMode mode);
    model::geo::geo_shapes::CurvatureCalculator::CurvatureMode curvature_mode() const;
    void gaussianCurvatureMode(model::geo::geo_shapes::CurvatureCalculator::GridGaussianCurvatureMode mode);
    model::geo::geo_shapes::CurvatureCalculator::GridGaussianCurvatureMode gaussianCurvatureMode() const;
    void cylindricity_reference_axis(const model::Point3<double>& axis);
    // (1, 0, 0) unless all three components are stored.
    model::Point3<double> cylindricity_reference_axis() const;
    void curvature_grid(const model::geo::geo_shapes::BaseGrid& grid);
    // The default grid unless all eight grid entries are stored.
    model::geo::geo_shapes::BaseGrid curvature_grid() const;

    std::vector<double> m_face_values;
    osg::ref_ptr<osg::PrimitiveSet> m_p_faces;
    std::vector<osg::ref_ptr<osg::DrawElementsUInt>> m_boundaries;
    osg::ref_ptr<osg::Vec3Array> m_p_face_coord3_array;
    osg::ref_ptr<osg::Vec4Array> m_p_face_color_array;
    osg::ref_ptr<osg::Vec3Array> m_p_face_normal_array;
    osg::ref_ptr<osg::Array> m_p_smooth_normals;
    osg::ref_ptr<osg::KdTree> m_p_kdtree;
    osg::ref_ptr<osg::Geometry> m_p_edges_geometry;
    osg::ref_ptr<osg::Geometry> m_p_faces_geometry;
    osg::ref_ptr<osg::Geometry> m_p_points_geometry;
    osg::ref_ptr<osg::Geometry> m_p_trimesh_geometry;
    osg::ref_ptr<osg::Geometry> m_p_face_color_geometry;

protected:
    OSGFaceShapeViewItem();
    OSGFaceShapeViewItem(const OSGFaceShapeViewItem& other);
    OSGFaceShapeViewItem& operator=(const OSGFaceShapeViewItem& other);

    void render_shape() override;
    // The appearance actually drawn: mask AND restriction, faces when that
    // is empty, the automatic mask when the mask holds the automatic bit.
    NodeAppearanceMask effectiveMask() const;
};

} // namespace nquarex::vedra::render
