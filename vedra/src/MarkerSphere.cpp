#include "vedra/src/MarkerSphere.h"

#include <cmath>

namespace nquarex::vedra {

namespace {

osg::Vec3 normalOf(const osg::Vec3& vertex)
{
    const float length = vertex.length();
    return length > 0.0f ? vertex / length : vertex;
}

} // namespace

osg::Geometry* createMarkerSphere(int segments, float diameter)
{
    auto* geometry = new osg::Geometry;
    geometry->setName("geometry_markers");
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec2Array> texCoords = new osg::Vec2Array;

    const float r = diameter * 0.5f;
    const int rings = segments / 2;
    const float pi = static_cast<float>(osg::PI);
    const float dLat = rings > 0 ? pi / rings : 0.0f;
    const float dV = rings > 0 ? 1.0f / rings : 0.0f;
    const float dLon = segments > 0 ? 2.0f * pi / segments : 0.0f;
    const float dU = segments > 0 ? 1.0f / segments : 0.0f;

    auto add = [&](const osg::Vec3& vertex, float u, float t) {
        vertices->push_back(vertex);
        normals->push_back(normalOf(vertex));
        texCoords->push_back(osg::Vec2(u, t));
    };

    float rhoLower = 0.0f;
    float zLower = -r;
    float tLower = 0.0f;
    float latitude = -pi / 2.0f;
    for (int band = 0; band < rings; ++band) {
        latitude += dLat;
        const float rhoUpper = std::cos(latitude) * r;
        const float zUpper = std::sin(latitude) * r;
        const float tUpper = tLower + dV;
        float phi = 0.0f;
        float u = 0.0f;
        for (int j = 0; j < segments; ++j) {
            add(osg::Vec3(std::cos(phi) * rhoUpper, std::sin(phi) * rhoUpper, zUpper), u, tUpper);
            add(osg::Vec3(std::cos(phi) * rhoLower, std::sin(phi) * rhoLower, zLower), u, tLower);
            phi += dLon;
            u += dU;
        }
        add(osg::Vec3(rhoUpper, 0.0f, zUpper), 1.0f, tUpper);
        add(osg::Vec3(rhoLower, 0.0f, zLower), 1.0f, tLower);
        rhoLower = rhoUpper;
        zLower = zUpper;
        tLower = tUpper;
    }

    geometry->setVertexArray(vertices);
    geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    geometry->setTexCoordArray(0, texCoords);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices->size())));
    return geometry;
}

void setOverallColour(osg::ref_ptr<osg::Geometry> geometry, const osg::Vec4& colour)
{
    if (!geometry)
        return;
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
    colours->push_back(colour);
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
}

} // namespace nquarex::vedra
