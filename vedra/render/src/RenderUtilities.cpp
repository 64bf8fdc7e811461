#include "vedra/render/src/RenderUtilities.h"

#include "utilities/Colormap.h"
#include "vedra/src/OSGShaderManager.h"

#include <osg/Geometry>
#include <osg/PositionAttitudeTransform>
#include <osg/Program>
#include <osg/TransferFunction>

#include <mutex>
#include <string>

#ifndef GL_GEOMETRY_VERTICES_OUT_EXT
#define GL_GEOMETRY_VERTICES_OUT_EXT 0x8DDA
#define GL_GEOMETRY_INPUT_TYPE_EXT 0x8DDB
#define GL_GEOMETRY_OUTPUT_TYPE_EXT 0x8DDC
#endif

namespace nquarex::vedra::render {

namespace {

// Serialises the builders; always taken before the shader manager's lock.
std::mutex s_builders;

osg::Program* standardProgram(const char* vertex, const char* fragment, const char* name)
{
    std::lock_guard<std::mutex> locker(s_builders);
    const std::string prefix = ":/shaders/Resources/";
    return OSGShaderManager::instance().createVertAndFragShaderProgram(prefix + vertex, prefix + fragment, name);
}

osg::Vec4 fraction(const QColor& colour, float alpha)
{
    return osg::Vec4(colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF() * alpha);
}

} // namespace

osg::Program* createBasicUnlitShader()
{
    return standardProgram("basicUnlit.vert", "basicUnlit.frag", "osg basic unlit shader");
}

osg::Program* createColourMapClampedShader()
{
    return standardProgram("colourMapClamped.vert", "colourMapClamped.frag", "clamped colourmap shader");
}

osg::Program* createContourShader()
{
    return standardProgram("unlitZBiased.vert", "basicUnlit.frag", "contours shader");
}

osg::Program* createDiffuseVertexLitShader()
{
    return standardProgram("vertexDiffuse.vert", "basicUnlit.frag", "osg vertex diffuse lit shader");
}

osg::Program* createPhongVertexLitShader()
{
    return standardProgram("vertexPhong.vert", "basicUnlit.frag", "osg vertex phong lit shader");
}

osg::Program* createProjectedTexturedShader()
{
    return standardProgram("projectedTextured.vert", "projectedTextured.frag", "projected textured shader");
}

osg::Program* createTextShader()
{
    return standardProgram("osgText.vert", "osgText.frag", "osgText shader");
}

osg::Program* createTexturedContourShader()
{
    return standardProgram("unlitTexturedZBiased.vert", "basicTextured.frag", "textured contours shader");
}

osg::Program* createWellTickShader()
{
    return standardProgram("basicWellTickUnlitPixelSize.vert", "basicWellTickUnlit.frag", "well tick shader");
}

osg::Program* createGeometryShaderProgram(const char* name, osg::Shader* vertex, osg::Shader* geometry,
    osg::Shader* fragment, int verticesOut, unsigned inputType, unsigned outputType)
{
    auto* program = new osg::Program;
    program->setName(name ? name : "");
    program->addShader(vertex);
    program->addShader(geometry);
    program->addShader(fragment);
    program->setParameter(GL_GEOMETRY_VERTICES_OUT_EXT, verticesOut);
    program->setParameter(GL_GEOMETRY_INPUT_TYPE_EXT, static_cast<GLint>(inputType));
    program->setParameter(GL_GEOMETRY_OUTPUT_TYPE_EXT, static_cast<GLint>(outputType));
    return program;
}

osg::Vec3f CalculateFlatFaceNormal(const osg::Vec3Array& vertices, const int* indices, int count)
{
    osg::Vec3f normal(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        const osg::Vec3f& p = vertices[indices[i]];
        const osg::Vec3f& q = vertices[indices[(i + 1) % count]];
        normal += osg::Vec3f(p.y() * q.z() - p.z() * q.y(), p.z() * q.x() - p.x() * q.z(),
            p.x() * q.y() - p.y() * q.x());
    }
    normal.normalize();
    return normal;
}

osg::Vec3f CalculateTriangleFaceNormal(const osg::Vec3f& p0, const osg::Vec3f& p1, const osg::Vec3f& p2)
{
    osg::Vec3f normal = (p1 - p0) ^ (p2 - p0);
    normal.normalize();
    return normal;
}

void SetupVertexAttribArray(osg::ref_ptr<osg::Geometry>& geometry, int index, osg::Array* array, bool normalise)
{
    geometry->setVertexAttribArray(index, array);
    geometry->setVertexAttribNormalize(index, normalise);
    geometry->setVertexAttribBinding(index, osg::Geometry::BIND_PER_VERTEX);
}

osg::TransferFunction1D* transferFuncFromColourmap(
    const std::shared_ptr<utilities::Colormap>& colormap, double minimum, double maximum, float alpha)
{
    auto* function = new osg::TransferFunction1D;
    if (!colormap || colormap->empty()) {
        function->setColor(0.0f, osg::Vec4(0.0f, 0.0f, 0.0f, alpha), true);
        function->setColor(1.0f, osg::Vec4(1.0f, 1.0f, 1.0f, alpha), true);
        return function;
    }
    if (minimum == maximum) {
        minimum = colormap->min_value();
        maximum = colormap->max_value();
    }
    // A map of one value asked over its own range has no extent: its stops
    // all go to the start instead of to positions divided by zero.
    const double range = maximum - minimum;
    auto position = [&](double value) { return range != 0.0 ? static_cast<float>((value - minimum) / range) : 0.0f; };
    if (minimum < colormap->min_value())
        function->setColor(0.0f, fraction(colormap->begin()->second.first, alpha), true);
    for (const auto& [value, colours] : *colormap)
        function->setColor(position(value), fraction(colours.first, alpha), true);
    if (maximum > colormap->max_value())
        function->setColor(1.0f, fraction(colormap->rbegin()->second.first, alpha), true);
    return function;
}

osg::PositionAttitudeTransform* getZExagParentNode(osg::Node* node)
{
    if (!node || node->getNumParents() == 0)
        return nullptr;
    for (const osg::NodePath& path : node->getParentalNodePaths()) {
        if (path.size() >= 3) {
            if (auto* transform = dynamic_cast<osg::PositionAttitudeTransform*>(path[2]))
                return transform;
        }
    }
    return nullptr;
}

} // namespace nquarex::vedra::render
