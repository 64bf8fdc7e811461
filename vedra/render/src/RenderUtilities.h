#pragma once

#include <osg/Array>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <memory>

namespace osg {
class Geometry;
class Node;
class PositionAttitudeTransform;
class Program;
class Shader;
class TransferFunction1D;
} // namespace osg

namespace nquarex::utilities {
class Colormap;
}

// Helpers that the 3D render items and the geometry renderers share: the
// library's standard GLSL programs, face normals, vertex attributes, colour
// transfer functions and the exaggeration transform above a node.
namespace nquarex::vedra::render {

// The standard programs, each cached once per process under its program
// name; callers take their own reference by attaching one to a state set.
// They set no uniform: the items and views supply u_clip_plane, u_z_bias and
// the rest. Any thread.
osg::Program* createBasicUnlitShader();
osg::Program* createColourMapClampedShader();
osg::Program* createContourShader();
osg::Program* createDiffuseVertexLitShader();
osg::Program* createPhongVertexLitShader();
osg::Program* createProjectedTexturedShader();
osg::Program* createTextShader();
osg::Program* createTexturedContourShader();
osg::Program* createWellTickShader();

// A new program of three shaders with the geometry-shader parameters set;
// not cached, owned by the caller once it holds a reference.
osg::Program* createGeometryShaderProgram(const char* name, osg::Shader* vertex, osg::Shader* geometry,
    osg::Shader* fragment, int verticesOut, unsigned inputType, unsigned outputType);

// The unit normal of a polygon by Newell's method, (0, 0, 0) when it has no area.
osg::Vec3f CalculateFlatFaceNormal(const osg::Vec3Array& vertices, const int* indices, int count);
// The unit normal of a counter-clockwise triangle; (0, 0, 0) for collinear corners.
osg::Vec3f CalculateTriangleFaceNormal(const osg::Vec3f& p0, const osg::Vec3f& p1, const osg::Vec3f& p2);
// Sets the array as a per-vertex attribute of the geometry.
void SetupVertexAttribArray(osg::ref_ptr<osg::Geometry>& geometry, int index, osg::Array* array, bool normalise);
// The colour map's stops as a transfer function over [minimum, maximum]
// (the map's own range when the two are equal), with their alpha multiplied
// by alpha; a grey ramp without map. The caller owns the result.
osg::TransferFunction1D* transferFuncFromColourmap(
    const std::shared_ptr<utilities::Colormap>& colormap, double minimum, double maximum, float alpha);
// The transform that carries the scene's vertical exaggeration: the third
// node of the first parental path that has one there; null otherwise.
osg::PositionAttitudeTransform* getZExagParentNode(osg::Node* node);

} // namespace nquarex::vedra::render
