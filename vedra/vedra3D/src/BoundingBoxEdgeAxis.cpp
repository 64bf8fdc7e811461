#include "vedra/vedra3D/src/BoundingBoxEdgeAxis.h"

#include "vedra/render/src/ScaleInverter.h"
#include "vedra/vedra3D/src/RenderUtilitiesAxis.h"
#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"
#include "vedra/vedra3D/src/ViewerOptions.h"

#include <osg/Camera>
#include <osg/Geometry>
#include <osg/Material>

#include <algorithm>
#include <cmath>

namespace nquarex::vedra::vedra3d {

namespace {

osg::Vec4 axisColour(int axis)
{
    switch (axis) {
    case 0:
        return {1, 0, 0, 1};
    case 1:
        return {0, 1, 0, 1};
    case 2:
        return {0, 0.9f, 1, 1};
    default:
        return {1, 1, 1, 1};
    }
}

osg::Vec3d toWindow(const osg::Vec3f& point, osg::Camera* camera)
{
    if (!camera || !camera->getViewport())
        return {};
    return osg::Vec3d(point) * camera->getViewMatrix() * camera->getProjectionMatrix()
        * camera->getViewport()->computeWindowMatrix();
}

} // namespace

BoundingBoxEdgeAxis::BoundingBoxEdgeAxis(BoundingBoxOSG* node, int corner_a, int corner_b, const osg::Vec3f& start,
    const osg::Vec3f& end, const osg::Vec3f& outward, int axis, bool negate_labels, bool survey_box)
    : m_axis(axis)
    , m_node(node)
    , m_survey_box(survey_box)
    , m_corner_a(corner_a)
    , m_corner_b(corner_b)
    , m_start(start)
    , m_end(end)
    , m_outward(outward)
{
    m_values = node->gridValues(axis);
    double scale = node->labelScale(axis);
    if (negate_labels)
        scale = -scale;
    if (axis != 2 || node->labelScale(2) != 0.0)
        m_texts = AxisUtilities::axes_labels(node->labelValues(axis), scale, node->offset(axis), node->units(axis));
    build_axis_group();
    build_labels();
    build_ticks();
    m_root_switch = new osg::Switch;
    m_root_switch->setName("bb_edge_root");
    m_root_switch->addChild(m_axis_group, true);
    node->addChild(m_root_switch);
}

void BoundingBoxEdgeAxis::build_axis_group()
{
    if (m_axis == 2) {
        m_axis_group = new osg::Group;
    } else {
        // x and y edges sit at their height and keep their proportions under
        // the view's vertical exaggeration.
        osg::ref_ptr<render::ScaleInverter> lift = new render::ScaleInverter;
        lift->setPosition(osg::Vec3d(0, 0, m_start.z()));
        m_axis_group = lift;
        m_start.z() = 0;
        m_end.z() = 0;
    }
    m_axis_group->setName("bb_axis_group");
}

osg::ref_ptr<osgText::Text> BoundingBoxEdgeAxis::make_text(const std::string& label) const
{
    osg::ref_ptr<osgText::Text> text = new osgText::Text;
    text->setText(label);
    text->setFontResolution(32, 32);
    text->setCharacterSize(16.0f);
    text->setCharacterSizeMode(osgText::Text::SCREEN_COORDS);
    text->setAlignment(osgText::Text::CENTER_CENTER);
    text->setAxisAlignment(osgText::Text::SCREEN);
    text->setAutoRotateToScreen(true);
    text->setColor(axisColour(m_axis));
    text->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return text;
}

void BoundingBoxEdgeAxis::build_labels()
{
    auto labelled = [&](const std::string& label, osg::ref_ptr<osg::PositionAttitudeTransform>& transform,
                        osg::ref_ptr<osgText::Text>& text) {
        text = make_text(label);
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(text);
        transform = new osg::PositionAttitudeTransform;
        transform->addChild(geode);
        osg::ref_ptr<osg::Group> group = new osg::Group;
        group->addChild(transform);
        return group;
    };
    const std::size_t n = m_values.size();
    for (std::size_t i = 1; i + 1 < n; ++i) {
        osg::ref_ptr<osg::Switch> label_switch = new osg::Switch;
        label_switch->setName("bb_text_switch_" + std::to_string(i - 1));
        if (i < m_texts.size()) {
            osg::ref_ptr<osg::PositionAttitudeTransform> transform;
            osg::ref_ptr<osgText::Text> text;
            label_switch->addChild(labelled(m_texts[i], transform, text), true);
            m_label_transforms.push_back(transform);
            m_label_texts.push_back(text);
        } else {
            label_switch->addChild(new osg::Group, true);
        }
        m_label_switches.push_back(label_switch);
    }
    m_lower_switch = new osg::Switch;
    m_lower_switch->setName("bb_text_lower");
    m_upper_switch = new osg::Switch;
    m_upper_switch->setName("bb_text_upper");
    if (!m_texts.empty()) {
        m_lower_switch->addChild(labelled(m_texts.front(), m_lower_transform, m_lower_text), true);
        m_upper_switch->addChild(labelled(m_texts.back(), m_upper_transform, m_upper_text), true);
    } else {
        m_lower_switch->addChild(new osg::Group, true);
        m_upper_switch->addChild(new osg::Group, true);
    }
    m_labels_group = new osg::Group;
    m_labels_group->setName("bb_labels_group");
    for (auto& label_switch : m_label_switches)
        m_labels_group->addChild(label_switch);
    m_labels_group->addChild(m_lower_switch);
    m_labels_group->addChild(m_upper_switch);
    m_axis_group->addChild(m_labels_group);
}

double BoundingBoxEdgeAxis::tick_length() const
{
    if (m_survey_box)
        return std::min({m_node->extent(0), m_node->extent(1), m_node->extent(2)});
    return static_cast<double>((m_end - m_start).length());
}

void BoundingBoxEdgeAxis::build_ticks()
{
    if (m_label_texts.empty() || !m_lower_text || !m_upper_text)
        return;
    const double length = tick_length();
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        osg::Vec3f base = m_start;
        base[m_axis] = static_cast<float>(m_values[i]);
        const bool end = i == 0 || i + 1 == m_values.size();
        const double factor = (end ? 1.5 : 1.0) * length / m_tick_divisor;
        vertices->push_back(base);
        vertices->push_back(base + m_outward * static_cast<float>(factor));
    }
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(vertices);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, static_cast<int>(vertices->size())));
    const QColor colour = boxGridColour(m_survey_box);
    osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK,
        osg::Vec4(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
            static_cast<float>(colour.blueF()), 1.0f));
    geometry->getOrCreateStateSet()->setAttributeAndModes(material, osg::StateAttribute::ON);
    geometry->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    m_ticks_geode = new osg::Geode;
    m_ticks_geode->setName("ticks_geode");
    m_ticks_geode->addDrawable(geometry);
    m_axis_group->addChild(m_ticks_geode);
}

int BoundingBoxEdgeAxis::screen_side(osg::Camera* camera) const
{
    const auto& projected = m_node->projectedCorners();
    if (projected.size() != 8)
        return 0;
    const osg::Vec2d v = projected[static_cast<std::size_t>(m_corner_b)] - projected[static_cast<std::size_t>(m_corner_a)];
    const osg::Vec3f middle = (m_node->corner(m_corner_a) + m_node->corner(m_corner_b)) * 0.5f;
    const osg::Vec3d d = toWindow(middle + m_outward, camera) - toWindow(middle, camera);
    if (v.x() * v.x() > v.y() * v.y())
        return d.y() < 0 ? 1 : 0;
    return d.x() >= 0 ? 3 : 2;
}

void BoundingBoxEdgeAxis::place_labels(osg::Camera*, int side)
{
    if (!m_lower_transform || !m_upper_transform || m_label_transforms.empty())
        return;
    const double length = tick_length();
    osg::Vec3f end_offset;
    osg::Vec3f inner_offset;
    if (m_survey_box) {
        end_offset = m_outward * 5.0f;
        inner_offset = m_outward * 5.0f;
    } else {
        end_offset = m_outward * static_cast<float>(length / (side == 1 ? 25.0 : 30.0));
        inner_offset = m_outward * static_cast<float>(length / (side == 1 ? 30.0 : 60.0));
    }
    auto at = [&](double value) {
        osg::Vec3f point = m_start;
        point[m_axis] = static_cast<float>(value);
        return point;
    };
    m_lower_transform->setPosition(osg::Vec3d(at(m_values.front()) + end_offset));
    m_upper_transform->setPosition(osg::Vec3d(at(m_values.back()) + end_offset));
    for (std::size_t j = 0; j < m_label_transforms.size() && j + 1 < m_values.size(); ++j)
        m_label_transforms[j]->setPosition(osg::Vec3d(at(m_values[j + 1]) + inner_offset));
    if (!m_label_texts.empty()) {
        const auto alignment = side == 2 ? osgText::Text::RIGHT_CENTER
            : side == 3                  ? osgText::Text::LEFT_CENTER
                                         : osgText::Text::CENTER_CENTER;
        for (auto& text : m_label_texts)
            text->setAlignment(alignment);
        m_lower_text->setAlignment(alignment);
        m_upper_text->setAlignment(alignment);
    }
}

void BoundingBoxEdgeAxis::thin_labels(double screen_x, double screen_y, int side)
{
    if (!m_upper_text)
        return;
    const double h = m_upper_text->getCharacterHeight();
    const double w = h * static_cast<double>(m_upper_text->getText().size()) * 0.5;
    const double n = static_cast<double>(m_label_switches.size() + 2);
    // 0 all, 1 every second, 2 the middle one, 3 the ends only, 4 none.
    int level = 4;
    if (side == 0 || side == 1) {
        const double r = std::abs(1.1 * w / (std::abs(screen_x) / n));
        level = r <= 1.5 ? 0 : r < 3 ? 1 : r < 5 ? 2 : r < 9 ? 3 : 4;
    } else {
        const double r = std::abs(1.1 * h / (std::abs(screen_y) / n));
        const double z = m_node->zScale();
        level = z * 1.5 > r ? 0 : z * 3 > r ? 1 : z * 5 > r ? 2 : z * 9 > r ? 3 : 4;
    }
    const std::size_t count = m_label_switches.size();
    for (std::size_t i = 0; i < count; ++i) {
        bool on = false;
        switch (level) {
        case 0:
            on = true;
            break;
        case 1:
            on = i % 2 == 1;
            break;
        case 2:
            on = i == count / 2;
            break;
        default:
            break;
        }
        m_label_switches[i]->setValue(0, on);
    }
    m_lower_switch->setValue(0, level < 4);
    m_upper_switch->setValue(0, level < 4);
}

void BoundingBoxEdgeAxis::cull_update(osg::State*, osg::Camera* camera)
{
    if (m_node->is_silhouette_edge(m_corner_a, m_corner_b) && m_node->labelsVisible()) {
        const int side = screen_side(camera);
        place_labels(camera, side);
        const auto& projected = m_node->projectedCorners();
        const osg::Vec2d v
            = projected[static_cast<std::size_t>(m_corner_b)] - projected[static_cast<std::size_t>(m_corner_a)];
        thin_labels(v.x(), v.y(), side);
        if (!m_shown) {
            m_root_switch->setAllChildrenOn();
            m_shown = true;
        }
    } else {
        m_root_switch->setAllChildrenOff();
        m_shown = false;
    }
}

} // namespace nquarex::vedra::vedra3d
