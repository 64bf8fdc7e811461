#include "vedra/render/shapes/src/OSGDipGeometry.h"

#include "housekeeping/ErrorProtocol.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/src/OSGTextureManager.h"
#include "vedra/src/SceneFrameLock.h"

#include <osg/Image>
#include <osg/PrimitiveSet>
#include <osg/Program>
#include <osg/Shape>
#include <osg/StateSet>
#include <osg/Texture1D>
#include <osg/Uniform>
#include <osgUtil/CullVisitor>

#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace nquarex::vedra::render {

namespace {

constexpr const char* kSource = "vedra/render/shapes/src/OSGDipGeometry";

osg::Vec3Array* newVertices(std::initializer_list<osg::Vec3f> points)
{
    auto* vertices = new osg::Vec3Array;
    for (const auto& p : points)
        vertices->push_back(p);
    return vertices;
}

void setConstantNormals(osg::Geometry& geometry, const osg::Vec3f& normal)
{
    auto* normals = new osg::Vec3Array(geometry.getVertexArray()->getNumElements());
    std::fill(normals->begin(), normals->end(), normal);
    geometry.setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
}

void addElements(osg::Geometry& geometry, GLenum mode, std::initializer_list<GLuint> indices, int instances)
{
    auto* elements = new osg::DrawElementsUInt(mode);
    for (GLuint i : indices)
        elements->push_back(i);
    if (instances > 0)
        elements->setNumInstances(instances);
    geometry.addPrimitiveSet(elements);
}

void addArrays(osg::Geometry& geometry, GLenum mode, int instances)
{
    const auto count = static_cast<GLsizei>(geometry.getVertexArray()->getNumElements());
    geometry.addPrimitiveSet(new osg::DrawArrays(mode, 0, count, instances > 0 ? instances : 0));
}

void buildDisc(osg::Geometry& g, int segments, int instances)
{
    auto* vertices = new osg::Vec3Array;
    for (int i = 0; i < segments; ++i) {
        // 6.283 rather than 2 pi: the last sector stays open by a hair, as
        // the shaders' dip lines expect.
        const double theta = i * 6.283 / segments;
        vertices->push_back(osg::Vec3f(std::cos(theta), std::sin(theta), 0.0f));
    }
    g.setVertexArray(vertices);
    setConstantNormals(g, osg::Vec3f(0, 0, 1));
    auto* fan = new osg::DrawElementsUInt(GL_TRIANGLE_FAN);
    for (int i = 0; i < segments; ++i)
        fan->push_back(static_cast<GLuint>(i));
    if (instances > 0)
        fan->setNumInstances(instances);
    g.addPrimitiveSet(fan);
}

void buildSquare(osg::Geometry& g, int instances)
{
    g.setVertexArray(newVertices({{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}));
    setConstantNormals(g, osg::Vec3f(0, 0, 1));
    addElements(g, GL_TRIANGLE_STRIP, {0, 1, 2, 1, 2, 3}, instances);
}

void buildTriangle(osg::Geometry& g, int instances)
{
    const float h = 0.0125f;
    g.setVertexArray(newVertices(
        {{0, 0.75f, h}, {-0.75f, -1, h}, {0.75f, -1, h}, {0, 0.75f, -h}, {-0.75f, -1, -h}, {0.75f, -1, -h}}));
    setConstantNormals(g, osg::Vec3f(0, 0, 1));
    addElements(g, GL_TRIANGLES, {0, 1, 2, 3, 4, 5, 0, 3, 1, 3, 4, 1, 4, 2, 5, 4, 1, 2, 0, 3, 2, 3, 5, 2}, instances);
}

void buildCone(osg::Geometry& g, int segments, int instances)
{
    auto* vertices = new osg::Vec3Array;
    auto* normals = new osg::Vec3Array;
    const double k = 0.5 / std::sqrt(1.25);
    const double radial = 1.0 / std::sqrt(1.0 + k * k);
    const double axial = k / std::sqrt(1.0 + k * k);
    const int rings = std::max(1, segments / 4);
    const double apex = 0.75, base = -0.25, radius = 0.5;
    for (int r = 0; r < rings; ++r) {
        const double f0 = double(r) / rings, f1 = double(r + 1) / rings;
        for (int i = 0; i <= segments; ++i) {
            const double theta = (i % segments) * 2.0 * M_PI / segments;
            const double c = std::cos(theta), s = std::sin(theta);
            const osg::Vec3f normal(radial * c, axial, radial * s);
            vertices->push_back(osg::Vec3f(radius * f0 * c, apex + (base - apex) * f0, radius * f0 * s));
            normals->push_back(normal);
            vertices->push_back(osg::Vec3f(radius * f1 * c, apex + (base - apex) * f1, radius * f1 * s));
            normals->push_back(normal);
        }
    }
    vertices->push_back(osg::Vec3f(0, base, 0));
    normals->push_back(osg::Vec3f(0, -1, 0));
    for (int i = segments; i >= 0; --i) {
        const double theta = (i % segments) * 2.0 * M_PI / segments;
        vertices->push_back(osg::Vec3f(radius * std::cos(theta), base, radius * std::sin(theta)));
        normals->push_back(osg::Vec3f(0, -1, 0));
    }
    g.setVertexArray(vertices);
    g.setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    addArrays(g, GL_TRIANGLE_STRIP, instances);
}

void buildCylinder(osg::Geometry& g, int segments, int instances)
{
    auto* vertices = new osg::Vec3Array;
    auto* normals = new osg::Vec3Array;
    const double radius = 0.5;
    for (int i = 0; i <= segments; ++i) {
        const double theta = (i % segments) * 2.0 * M_PI / segments;
        const double c = std::cos(theta), s = std::sin(theta);
        vertices->push_back(osg::Vec3f(radius * c, 0.5f, radius * s));
        normals->push_back(osg::Vec3f(c, 0, s));
        vertices->push_back(osg::Vec3f(radius * c, -0.5f, radius * s));
        normals->push_back(osg::Vec3f(c, 0, s));
    }
    for (float y : {0.5f, -0.5f}) {
        const osg::Vec3f normal(0, y > 0 ? 1.0f : -1.0f, 0);
        for (int i = 0; i <= segments; ++i) {
            const double theta = (i % segments) * 2.0 * M_PI / segments;
            vertices->push_back(osg::Vec3f(0, y, 0));
            normals->push_back(normal);
            vertices->push_back(osg::Vec3f(radius * std::cos(theta), y, radius * std::sin(theta)));
            normals->push_back(normal);
        }
    }
    g.setVertexArray(vertices);
    g.setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    addArrays(g, GL_TRIANGLE_STRIP, instances);
}

void buildCube(osg::Geometry& g, int instances)
{
    auto* vertices = new osg::Vec3Array;
    auto* normals = new osg::Vec3Array;
    // Faces -z, -x, +z, +x, -y, +y: the axis, its sign and two in-face axes.
    const std::array<std::array<int, 4>, 6> faces{{{2, -1, 0, 1}, {0, -1, 1, 2}, {2, 1, 0, 1}, {0, 1, 1, 2},
        {1, -1, 0, 2}, {1, 1, 0, 2}}};
    for (const auto& f : faces) {
        osg::Vec3f normal;
        normal[f[0]] = float(f[1]);
        const std::array<std::array<float, 2>, 6> corners{
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
        for (const auto& c : corners) {
            osg::Vec3f p;
            p[f[0]] = 0.5f * f[1];
            p[f[2]] = c[0];
            p[f[3]] = c[1];
            vertices->push_back(p);
            normals->push_back(normal);
        }
    }
    g.setVertexArray(vertices);
    g.setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    addArrays(g, GL_TRIANGLES, instances);
}

void unlit(osg::Geometry& g)
{
    g.getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
}

osg::Image* newRowImage(int n, GLenum pixel_format, GLenum type, GLint internal_format)
{
    auto* image = new osg::Image;
    image->allocateImage(n, 1, 1, pixel_format, type);
    if (internal_format)
        image->setInternalTextureFormat(internal_format);
    return image;
}

void addDataTexture(osg::StateSet& state, int unit, const char* uniform, osg::Image* image)
{
    auto* texture = new osg::Texture1D(image);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setResizeNonPowerOfTwoHint(false);
    state.setTextureAttribute(unit, texture, osg::StateAttribute::ON);
    state.addUniform(new osg::Uniform(uniform, unit));
}

} // namespace

DipMarkerGeode::DipMarkerGeode(osg::Camera* camera)
    : m_camera(camera)
{
}

DipMarkerGeode::~DipMarkerGeode() = default;

void DipMarkerGeode::accept(osg::NodeVisitor& visitor)
{
    if (auto* cull = dynamic_cast<osgUtil::CullVisitor*>(&visitor); cull && m_camera.valid()) {
        const osg::Matrixf model = *cull->getModelViewMatrix() * m_camera->getInverseViewMatrix();
        osg::StateSet* state = getOrCreateStateSet();
        state->removeUniform("osg_modelMatrix");
        state->addUniform(new osg::Uniform("osg_modelMatrix", model));
    }
    osg::Geode::accept(visitor);
}

int dipMarkerMeshOfStyle(int style)
{
    switch (style) {
    case 22: case 23: case 28: case 33: return MeshSquare;
    case 25: return MeshTriangle;
    case 26: return MeshSphereImpostor;
    case 27: return MeshCube;
    case 30: return MeshLineZ;
    case 31: return MeshLineY;
    case 32: return MeshLineX;
    case 34: case 37: return MeshXCross;
    case 35: case 38: return MeshPlusCross;
    case 39: return MeshCone;
    case 40: return MeshCylinder;
    default: return style >= 0 && style <= 40 ? MeshDisc : -1;
    }
}

int dipMarkerListOfStyleWord(int style_word)
{
    const int mesh = dipMarkerMeshOfStyle(style_word & 0xFF);
    if (mesh < 0)
        return -1;
    return (style_word & 0x10000) ? mesh : mesh + MeshCount;
}

osg::ref_ptr<osg::Geometry> BuildDipMarkerMeshOSG(int mesh, int segments, int instances)
{
    osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
    g->setName("geometry_markers");
    segments = std::max(segments, 3);
    switch (mesh) {
    case MeshDisc: buildDisc(*g, segments, instances); break;
    case MeshSquare:
    case MeshSphereImpostor: buildSquare(*g, instances); break;
    case MeshTriangle: buildTriangle(*g, instances); break;
    case MeshCone: buildCone(*g, segments, instances); break;
    case MeshCylinder: buildCylinder(*g, segments, instances); break;
    case MeshCube: buildCube(*g, instances); break;
    case MeshPlusCross:
        g->setVertexArray(newVertices({{0, -1, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}}));
        addElements(*g, GL_LINE_STRIP, {0, 1, 2, 1, 3, 1, 4}, instances);
        unlit(*g);
        break;
    case MeshXCross:
        g->setVertexArray(newVertices({{1, 1, 0}, {0, 0, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}}));
        addElements(*g, GL_LINE_STRIP, {0, 1, 2, 1, 3, 1, 4}, instances);
        unlit(*g);
        break;
    case MeshLineX:
    case MeshLineY:
    case MeshLineZ: {
        osg::Vec3f end;
        end[mesh - MeshLineX] = 1.0f;
        g->setVertexArray(newVertices({-end, end}));
        addArrays(*g, GL_LINES, instances);
        unlit(*g);
        break;
    }
    default: return nullptr;
    }
    return g;
}

osg::ref_ptr<osg::Geometry> BuildDipSymbolGeometryOSG(int style, int segments, int instances)
{
    const int mesh = dipMarkerMeshOfStyle(style);
    return mesh < 0 ? nullptr : BuildDipMarkerMeshOSG(mesh, segments, instances);
}

osg::ref_ptr<osg::ShapeDrawable> BuildShapeNodeGeometryOSG(int style, const osg::Vec3f& centre)
{
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    osg::ref_ptr<osg::Shape> shape;
    // Cones and cylinders of osg stand along z; the symbols point along +y.
    const osg::Quat upright(-M_PI_2, osg::Vec3(1, 0, 0));
    switch (style) {
    case 26:
        shape = new osg::Sphere(centre, 0.5f);
        hints->setDetailRatio(0.5f);
        break;
    case 27: shape = new osg::Box(centre, 1.0f); break;
    case 39: {
        auto* cone = new osg::Cone(centre, 0.5f, 1.0f);
        cone->setRotation(upright);
        shape = cone;
        hints->setDetailRatio(0.2f);
        break;
    }
    case 40: {
        auto* cylinder = new osg::Cylinder(centre, 0.5f, 1.0f);
        cylinder->setRotation(upright);
        shape = cylinder;
        hints->setDetailRatio(0.2f);
        break;
    }
    default:
        housekeeping::ErrorProtocol::const_instance().log_assert("false", Q_FUNC_INFO, kSource, __LINE__);
        return nullptr;
    }
    return new osg::ShapeDrawable(shape.get(), hints.get());
}

osg::Program* BuildInstancedMarkerProgramOSG(int list, bool world_sizes)
{
    const std::string suffix = world_sizes ? "" : "PixelSize";
    const int mesh = list % MeshCount;
    const bool dipLines = list < MeshCount;
    std::string name, vertex, fragment;
    if (mesh == MeshSphereImpostor) {
        name = suffix + "instanced sphere impostor";
        vertex = ":/shaders/Resources/sphereImpostorInstanced" + suffix + ".vert";
        fragment = ":/shaders/Resources/sphereImpostorPhong.frag";
    } else if (mesh >= MeshPlusCross) {
        name = suffix + "instanced shader unlit";
        vertex = ":/shaders/Resources/vertexInstancedUnlit" + suffix + ".vert";
        fragment = ":/shaders/Resources/basicUnlit.frag";
    } else {
        name = suffix + (dipLines ? "instanced shader phong with diplines" : "instanced shader phong without diplines");
        vertex = ":/shaders/Resources/vertexInstanced" + suffix + ".vert";
        fragment = dipLines ? ":/shaders/Resources/dipMarker.frag" : ":/shaders/Resources/nondipMarker.frag";
    }
    return OSGShaderManager::instance().createVertAndFragShaderProgram(vertex, fragment, name);
}

void RenderInstancedMarkersOSG(osg::Vec3Array* positions, osg::Vec4Array* colours, osg::IntArray* flags,
    osg::FloatArray* sizes, osg::Vec3Array* orient_row0, osg::Vec3Array* orient_row1, float max_marker_size,
    const model::BoundingBox<double>& bounds, const model::Point3<double>& model_offset, osg::Geode* geode,
    const osg::Vec4f& selected_colour, float selected_point_size, bool world_sizes)
{
    if (!geode || !positions || !flags || !sizes || !orient_row0 || !orient_row1 || !bounds.valid())
        return;
    // Arrays of unequal length are cut to the shortest, so that no marker
    // reads past the end of one of them.
    std::size_t count = std::min({positions->size(), flags->size(), sizes->size(), orient_row0->size(),
        orient_row1->size()});
    if (colours)
        count = std::min<std::size_t>(count, colours->size());
    if (count == 0 || !(max_marker_size > 0.0f))
        return;

    std::array<std::vector<std::size_t>, 2 * MeshCount> lists;
    for (std::size_t i = 0; i < count; ++i) {
        const int list = dipMarkerListOfStyleWord((*flags)[i]);
        if (list >= 0)
            lists[list].push_back(i);
    }
    const std::size_t batch = std::max(1, OSGTextureManager::instance().getMaxTextureSize());
    osg::Vec3f localMin, localMax;
    for (int a = 0; a < 3; ++a) {
        localMin[a] = float(bounds.min[a] - model_offset[a] - max_marker_size);
        localMax[a] = float(bounds.max[a] - model_offset[a] + max_marker_size);
    }
    const osg::Vec3f extent = localMax - localMin;

    for (int list = 0; list < 2 * MeshCount; ++list) {
        const auto& members = lists[list];
        for (std::size_t first = 0; first < members.size(); first += batch) {
            const std::size_t n = std::min(batch, members.size() - first);
            osg::ref_ptr<osg::Geometry> mesh = BuildDipMarkerMeshOSG(list % MeshCount, 30, int(n));
            {
                QMutexLocker lock(&sceneFrameLock());
                mesh->setUseDisplayList(false);
                mesh->setUseVertexBufferObjects(true);
            }
            osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
            mesh->setInitialBound(osg::BoundingBox(localMin, localMax));
            state->addUniform(new osg::Uniform("bbMin", localMin));
            state->addUniform(new osg::Uniform("bbMax", localMax));
            state->setAttributeAndModes(BuildInstancedMarkerProgramOSG(list, world_sizes),
                osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
            state->addUniform(new osg::Uniform("numMarkers", int(n)));
            state->addUniform(new osg::Uniform("maxMarkserSize", max_marker_size));

            auto* sizeImage = newRowImage(int(n), GL_LUMINANCE, GL_FLOAT, 0);
            auto* flagImage = newRowImage(int(n), GL_LUMINANCE, GL_UNSIGNED_BYTE, 0);
            auto* colourImage = newRowImage(int(n), GL_RGBA, GL_UNSIGNED_BYTE, 0);
            auto* posImage = newRowImage(int(n), GL_RGB, GL_FLOAT, GL_RGB32F_ARB);
            auto* row0Image = newRowImage(int(n), GL_RGB, GL_FLOAT, GL_RGB32F_ARB);
            auto* row1Image = newRowImage(int(n), GL_RGB, GL_FLOAT, GL_RGB32F_ARB);
            auto* sizeData = reinterpret_cast<float*>(sizeImage->data());
            auto* flagData = flagImage->data();
            auto* colourData = colourImage->data();
            auto* posData = reinterpret_cast<float*>(posImage->data());
            auto* row0Data = reinterpret_cast<float*>(row0Image->data());
            auto* row1Data = reinterpret_cast<float*>(row1Image->data());
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = members[first + k];
                sizeData[k] = (*sizes)[i] / max_marker_size;
                const int word = (*flags)[i];
                flagData[k] = static_cast<unsigned char>(((word & 0x20000) ? 1 : 0) | ((word & 0x40000) ? 2 : 0));
                const osg::Vec4f colour = colours ? (*colours)[i] : osg::Vec4f(1, 1, 1, 1);
                for (int c = 0; c < 4; ++c)
                    colourData[4 * k + c] = static_cast<unsigned char>(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f);
                for (int a = 0; a < 3; ++a) {
                    posData[3 * k + a] = extent[a] != 0.0f ? ((*positions)[i][a] - localMin[a]) / extent[a] : 0.0f;
                    row0Data[3 * k + a] = (*orient_row0)[i][a];
                    row1Data[3 * k + a] = (*orient_row1)[i][a];
                }
            }
            addDataTexture(*state, 0, "markerSizes", sizeImage);
            addDataTexture(*state, 5, "markerFlags", flagImage);
            state->addUniform(new osg::Uniform("selectedColor", selected_colour));
            state->addUniform(new osg::Uniform("selectedPointSize", selected_point_size));
            addDataTexture(*state, 1, "markerColours", colourImage);
            addDataTexture(*state, 2, "markerPos", posImage);
            addDataTexture(*state, 3, "markerOrient0", row0Image);
            addDataTexture(*state, 4, "markerOrient1", row1Image);
            mesh->setStateSet(state.get());
            geode->addDrawable(mesh.get());
            geode->setNodeMask(0x10000);
        }
    }
}

} // namespace nquarex::vedra::render
