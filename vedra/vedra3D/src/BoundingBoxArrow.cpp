#include "vedra/vedra3D/src/BoundingBoxArrow.h"

#include "vedra/render/src/ScaleInverter.h"
#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/PositionAttitudeTransform>
#include <osg/ShapeDrawable>

#include <algorithm>
#include <cmath>

namespace nquarex::vedra::vedra3d {

BoundingBoxArrow::BoundingBoxArrow(
    int axis, BoundingBoxOSG* node, const osg::Vec3f& start, const osg::Vec3f& end, bool survey_box)
    : m_axis(axis)
    , m_node(node)
    , m_survey_box(survey_box)
    , m_start(start)
    , m_end(end)
{
    static const osg::Vec4 colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0.9f, 1, 1}};
    const osg::Vec4 colour = axis >= 0 && axis < 3 ? colours[axis] : osg::Vec4(1, 1, 1, 1);
    osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK, colour);
    material->setAmbient(osg::Material::FRONT_AND_BACK, colour);
    material->setSpecular(osg::Material::FRONT_AND_BACK, osg::Vec4(1, 1, 1, 1));
    material->setShininess(osg::Material::FRONT_AND_BACK, 50.0f);

    const osg::Vec3f tenth = (end - start) * 0.1f;
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    vertices->push_back(osg::Vec3f());
    vertices->push_back(tenth);
    osg::ref_ptr<osg::Geometry> line = new osg::Geometry;
    line->setName("bb_arrow_line");
    line->setVertexArray(vertices);
    line->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 2));
    line->getOrCreateStateSet()->setAttributeAndModes(material, osg::StateAttribute::ON);
    line->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    osg::ref_ptr<osg::Geode> line_geode = new osg::Geode;
    line_geode->addDrawable(line);

    auto size_of = [&](int a) {
        const double length = std::abs(node->extent(a)) / 400.0;
        return length == 0.0 ? 1.0 : length;
    };
    double g = size_of(axis);
    if (survey_box)
        g = std::min(size_of(0), size_of(1));
    osg::Vec3f u = end - start;
    if (u.length() > 0.0f)
        u.normalize();
    osg::ref_ptr<osg::ShapeDrawable> cone = new osg::ShapeDrawable(new osg::Cone(osg::Vec3f(), 4.0f, 10.0f));
    cone->getOrCreateStateSet()->setAttributeAndModes(material, osg::StateAttribute::ON);
    osg::ref_ptr<osg::Geode> cone_geode = new osg::Geode;
    cone_geode->addDrawable(cone);
    osg::ref_ptr<osg::MatrixTransform> cone_place = new osg::MatrixTransform;
    cone_place->setMatrix(osg::Matrixd::scale(g, g, g) * osg::Matrixd::rotate(osg::Vec3d(0, 0, -1), osg::Vec3d(u))
        * osg::Matrixd::translate(osg::Vec3d(tenth) + osg::Vec3d(u) * (5.0 * g)));
    cone_place->addChild(cone_geode);

    osg::ref_ptr<osg::Group> group = new osg::Group;
    group->addChild(line_geode);
    group->addChild(cone_place);
    osg::ref_ptr<osg::PositionAttitudeTransform> back = new osg::PositionAttitudeTransform;
    back->setPosition(osg::Vec3d(-tenth));
    back->addChild(group);
    m_arrow_transform = new render::ScaleInverter;
    m_arrow_transform->setName("bb_arrow");
    m_arrow_transform->setPosition(osg::Vec3d(start));
    m_arrow_transform->addChild(back);
    m_root_switch = new osg::Switch;
    m_root_switch->setName("bb_arrow_root");
    m_root_switch->addChild(m_arrow_transform, true);
    node->addChild(m_root_switch);
}

void BoundingBoxArrow::cull_update(osg::State*, osg::Camera*)
{
    if (!m_node->directionsVisible()) {
        m_root_switch->setAllChildrenOff();
        m_shown = false;
    } else if (!m_shown) {
        m_root_switch->setAllChildrenOn();
        m_shown = true;
    }
}

} // namespace nquarex::vedra::vedra3d
