#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <osg/Array>
#include <osg/Camera>
#include <osg/Drawable>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/ShapeDrawable>
#include <osg/ref_ptr>

namespace osg {
class Program;
}

// The shared geometry of orientation (dip) markers: the unit meshes of the
// twelve symbol kinds, the instanced drawing of many markers at once with
// their per-marker data in one-dimensional textures, and the solid shapes of
// the ordinary drawing path.
namespace nquarex::vedra::render {

// The geode of instanced markers. It gives the pixel-size shaders the model
// matrix of each frame as the uniform "osg_modelMatrix", computed during the
// cull traversal from the view's camera.
class DipMarkerGeode : public osg::Geode
{
public:
    explicit DipMarkerGeode(osg::Camera* camera);
    void accept(osg::NodeVisitor& visitor) override;
    osg::Camera* camera() const { return m_camera.get(); }

protected:
    ~DipMarkerGeode() override;

private:
    osg::ref_ptr<osg::Camera> m_camera;
};

// A cull callback that always culls: the drawable is never drawn but still
// bounds the scene and can be picked.
class OSGAlwaysCullDrawable : public osg::Drawable::CullCallback
{
public:
    bool cull(osg::NodeVisitor*, osg::Drawable*, osg::RenderInfo*) const override { return true; }
};

// The unit meshes, by index.
enum DipMarkerMesh : int {
    MeshDisc = 0,
    MeshSquare = 1,
    MeshTriangle = 2,
    MeshSphereImpostor = 3,
    MeshCone = 4,
    MeshCylinder = 5,
    MeshCube = 6,
    MeshPlusCross = 7,
    MeshXCross = 8,
    MeshLineX = 9,
    MeshLineY = 10,
    MeshLineZ = 11,
    MeshCount = 12
};

// The mesh of a symbol style (0 to 40); -1 above 40, where no mesh is defined.
int dipMarkerMeshOfStyle(int style);
// The list of a marker: its mesh, plus 12 when it is drawn without dip lines
// (bit 16 of its style word clear); -1 for a style without mesh.
int dipMarkerListOfStyleWord(int style_word);

// A new unit mesh named "geometry_markers"; round parts use segments
// sectors; instances > 0 draws that many instances of it.
osg::ref_ptr<osg::Geometry> BuildDipMarkerMeshOSG(int mesh, int segments, int instances);
// The unit mesh of a symbol style; null for a style without mesh.
osg::ref_ptr<osg::Geometry> BuildDipSymbolGeometryOSG(int style, int segments, int instances);
// A solid marker for styles 26 (sphere), 27 (cube), 39 (cone) and 40
// (cylinder) centred at centre; other styles log a failed check and give null.
osg::ref_ptr<osg::ShapeDrawable> BuildShapeNodeGeometryOSG(int style, const osg::Vec3f& centre);
// The shared GLSL program of a marker list; world_sizes false picks the
// pixel-size variants.
osg::Program* BuildInstancedMarkerProgramOSG(int list, bool world_sizes);

// Adds one instanced drawable per batch of markers of one list to geode.
// The arrays hold one entry per marker; positions are relative to the model
// offset, sizes in model units (world_sizes) or pixels. Nothing is drawn for
// an empty bounds box; max_marker_size must be positive.
void RenderInstancedMarkersOSG(osg::Vec3Array* positions, osg::Vec4Array* colours, osg::IntArray* flags,
    osg::FloatArray* sizes, osg::Vec3Array* orient_row0, osg::Vec3Array* orient_row1, float max_marker_size,
    const model::BoundingBox<double>& bounds, const model::Point3<double>& model_offset, osg::Geode* geode,
    const osg::Vec4f& selected_colour, float selected_point_size, bool world_sizes);

} // namespace nquarex::vedra::render
