#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"

#include "base/qt/units/UnitManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "vedra/render/src/ScaleInverter.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/vedra3D/src/BoundingBoxArrow.h"
#include "vedra/vedra3D/src/BoundingBoxEdgeAxis.h"
#include "vedra/vedra3D/src/RenderUtilitiesAxis.h"
#include "vedra/vedra3D/src/ViewerOptions.h"

#include <CGAL/Cartesian.h>
#include <CGAL/convex_hull_2.h>

#include <osg/CullFace>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Material>
#include <osg/PolygonMode>
#include <osg/PositionAttitudeTransform>
#include <osg/ShapeDrawable>
#include <osgText/Text>
#include <osgUtil/CullVisitor>

#include <cmath>
#include <exception>
#include <iostream>

namespace nquarex::vedra::vedra3d {

namespace {

using Kernel = CGAL::Cartesian<double>;

const int kCornerBits[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

osg::ref_ptr<osg::Material> gridMaterial(bool survey)
{
    const QColor colour = boxGridColour(survey);
    osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK,
        osg::Vec4(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
            static_cast<float>(colour.blueF()), 1.0f));
    return material;
}

unsigned short stipplePattern(int style)
{
    switch (style) {
    case 2:
        return 0x00FF;
    case 3:
        return 0x3333;
    case 4:
        return 0x38FF;
    case 5:
        return 0xBBFF;
    default:
        return 0xFFFF;
    }
}

// The six wall culling modes of a grid set, in wall order.
std::array<osg::CullFace::Mode, 6> wallModes(int set, bool z_orientation)
{
    using M = osg::CullFace::Mode;
    const M front = osg::CullFace::FRONT;
    const M back = osg::CullFace::BACK;
    std::array<M, 6> modes {front, back, front, back, z_orientation ? front : back, z_orientation ? back : front};
    if (set == 1)
        for (auto& mode : modes)
            mode = mode == front ? back : front;
    return modes;
}

// One grid wall of axis at position: outlined quad strips between the
// values of the two other axes, wound clockwise seen from the axis's
// positive side.
osg::ref_ptr<osg::Geometry> wall(int axis, float position, const std::vector<double>& rows,
    const std::vector<double>& columns, osg::CullFace::Mode mode, bool survey)
{
    static const char* names[3] = {"bb_x_grid", "bb_y_grid", "bb_z_grid"};
    const int row_axis = (axis + 1) % 3;
    const int column_axis = (axis + 2) % 3;
    const std::size_t n = rows.size();
    const std::size_t m = columns.size();
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            osg::Vec3f point;
            point[axis] = position;
            point[row_axis] = static_cast<float>(rows[i]);
            point[column_axis] = static_cast<float>(columns[j]);
            vertices->push_back(point);
        }
    osg::ref_ptr<osg::DrawElementsUInt> quads = new osg::DrawElementsUInt(GL_QUADS);
    if (n >= 1 && m >= 1) {
        const auto last_row = static_cast<unsigned>((n - 1) * m);
        for (unsigned k = 0; k + 1 < m; k += 2) {
            quads->push_back(k + 1);
            quads->push_back(last_row + k + 1);
            quads->push_back(last_row + k);
            quads->push_back(k);
        }
        for (std::size_t i = 0; i + 1 < n; i += 2) {
            const auto a = static_cast<unsigned>(i * m);
            const auto b = static_cast<unsigned>((i + 1) * m);
            const auto w = static_cast<unsigned>(m - 1);
            quads->push_back(a);
            quads->push_back(a + w);
            quads->push_back(b + w);
            quads->push_back(b);
        }
    }
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setName(names[axis]);
    geometry->setVertexArray(vertices);
    geometry->addPrimitiveSet(quads);
    auto* state = geometry->getOrCreateStateSet();
    state->setAttributeAndModes(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, osg::PolygonMode::LINE),
        osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    state->setAttributeAndModes(new osg::CullFace(mode), osg::StateAttribute::ON);
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state->setAttributeAndModes(gridMaterial(survey), osg::StateAttribute::ON);
    return geometry;
}

double convert(const std::shared_ptr<rkBase::UnitManager>& units, double value, bool to_display)
{
    if (!units)
        return value;
    return to_display ? units->convertModelToDisplay(value) : units->convertDisplayToModel(value);
}

} // namespace

const int BoundingBoxOSG::kEdgeCorners[12][2]
    = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
const int BoundingBoxOSG::kEdgeAxis[12] = {0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2};
const int BoundingBoxOSG::kEdgeOutward[12][3] = {{0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1}, {0, -1, 1},
    {1, 0, 1}, {0, 1, 1}, {-1, 0, 1}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};

BoundingBoxOSG::BoundingBoxOSG()
{
    setName("BoundingBox_root");
    setNodeMask(0x10000);
    m_edge_list = new osg::DrawElementsUInt(GL_LINES);
    for (const auto& edge : kEdgeCorners) {
        m_edge_list->push_back(static_cast<unsigned>(edge[0]));
        m_edge_list->push_back(static_cast<unsigned>(edge[1]));
    }
}

BoundingBoxOSG::BoundingBoxOSG(const BoundingBoxOSG& other, const osg::CopyOp& copyop)
    : osg::Group(other, copyop)
{
    NQUAREX_CHECK_TEXT(false, "0 == \"BoundingBoxOSG COPY CONSTRUCTOR NOT IMPLEMENTED\"");
    removeChildren(0, getNumChildren());
}

BoundingBoxOSG::~BoundingBoxOSG() = default;

void BoundingBoxOSG::accept(osg::NodeVisitor& visitor)
{
    if (visitor.validNodeMask(*this)) {
        visitor.pushOntoNodePath(this);
        visitor.apply(*this);
        visitor.popFromNodePath();
    }
}

void BoundingBoxOSG::set_offset(double x, double y, double z)
{
    m_offset = {x, y, z};
}

void BoundingBoxOSG::set_label_scale(double x, double y, double z)
{
    m_label_scale = {x, y, z};
}

void BoundingBoxOSG::units_mode(std::shared_ptr<rkBase::UnitManager> xy, std::shared_ptr<rkBase::UnitManager> z)
{
    m_xy_units = std::move(xy);
    m_z_units = std::move(z);
}

void BoundingBoxOSG::depth_mode(int sign)
{
    m_depth_mode = sign == 128;
}

bool BoundingBoxOSG::update(double min_x, double min_y, double min_z, double max_x, double max_y, double max_z,
    double dx, double dy, double dz, bool survey_box, bool user_intervals, bool user_boundaries)
{
    try {
        removeChildren(0, getNumChildren());
        m_corner_indicator = nullptr;
        m_survey_box = survey_box;
        m_user_intervals = user_intervals;
        m_user_boundaries = user_boundaries;
        m_spacing = {dx, dy, dz};
        validate(min_x, min_y, min_z, max_x, max_y, max_z, user_intervals);
        m_limits = {min_x, min_y, min_z, max_x, max_y, max_z};
        m_min = osg::Vec3f(static_cast<float>(min_x - m_offset[0]), static_cast<float>(min_y - m_offset[1]),
            static_cast<float>(min_z - m_offset[2]));
        m_max = osg::Vec3f(static_cast<float>(max_x - m_offset[0]), static_cast<float>(max_y - m_offset[1]),
            static_cast<float>(max_z - m_offset[2]));
        for (int k = 0; k < 8; ++k)
            for (int a = 0; a < 3; ++a)
                m_corners[static_cast<std::size_t>(k)][a] = kCornerBits[k][a] ? m_max[a] : m_min[a];
        for (int a = 0; a < 3; ++a) {
            m_grid_values[static_cast<std::size_t>(a)] = AxisUtilities::axes_values(m_limits[static_cast<std::size_t>(a)],
                m_limits[static_cast<std::size_t>(a + 3)], m_spacing[static_cast<std::size_t>(a)],
                m_offset[static_cast<std::size_t>(a)], units(a), m_user_intervals, m_user_boundaries);
            m_label_values[static_cast<std::size_t>(a)] = m_grid_values[static_cast<std::size_t>(a)];
        }
        m_edge_axes.clear();
        m_arrows.clear();
        if (build_labels_and_arrows) {
            for (int e = 0; e < 12; ++e) {
                const int a = kEdgeCorners[e][0];
                const int b = kEdgeCorners[e][1];
                const int axis = kEdgeAxis[e];
                const osg::Vec3f outward(static_cast<float>(kEdgeOutward[e][0]),
                    static_cast<float>(kEdgeOutward[e][1]), static_cast<float>(kEdgeOutward[e][2]));
                m_edge_axes.push_back(std::make_shared<BoundingBoxEdgeAxis>(this, a, b, corner(a), corner(b),
                    outward, axis, axis == 2 && m_depth_mode, m_survey_box));
            }
            for (int e : {0, 3, 8}) {
                if (m_survey_box && e == 8)
                    continue;
                const int far_corner = kEdgeCorners[e][0] == 0 ? kEdgeCorners[e][1] : kEdgeCorners[e][0];
                m_arrows.push_back(
                    std::make_shared<BoundingBoxArrow>(kEdgeAxis[e], this, corner(far_corner), corner(0), m_survey_box));
            }
        }
        compute_framing_box();
        if (extent(0) >= 0.1 && extent(1) >= 0.1 && extent(2) >= 0.1)
            build_grid();
        build_edges();
        dirtyBound();
        return true;
    } catch (const std::exception& e) {
        std::cerr << "Unable to create BoundingBox" << e.what() << std::endl;
        housekeeping::ErrorHandler::instance().fatal_error(std::string(e.what()));
        return false;
    }
}

void BoundingBoxOSG::validate(
    double& min_x, double& min_y, double& min_z, double& max_x, double& max_y, double& max_z, bool&)
{
    NQUAREX_CHECK_TEXT(max_x >= min_x, "min_x <= max_x");
    NQUAREX_CHECK_TEXT(max_y >= min_y, "min_y <= max_y");
    NQUAREX_CHECK_TEXT(max_z >= min_z, "min_z <= max_z");
    const bool small[3] = {max_x - min_x < 1.0, max_y - min_y < 1.0, max_z - min_z < 1.0};
    if (!small[0] && !small[1] && !small[2])
        return;
    double* mins[3] = {&min_x, &min_y, &min_z};
    double* maxs[3] = {&max_x, &max_y, &max_z};
    for (int a = 0; a < 3; ++a) {
        *mins[a] = convert(units(a), *mins[a], true);
        *maxs[a] = convert(units(a), *maxs[a], true);
    }
    if (small[0] && small[1] && small[2]) {
        const double e = convert(m_xy_units, 5000.0, true) / 10.0;
        const double f = convert(m_z_units, 3000.0, true) / 10.0;
        min_x -= e;
        max_x += e;
        min_y -= e;
        max_y += e;
        min_z -= f;
        max_z += f;
    } else {
        const int reference = !small[0] ? 0 : (!small[1] ? 1 : 2);
        auto& spacing = m_spacing;
        const double r = AxisUtilities::create_nice_min_max_and_spacing(
            *mins[reference], *maxs[reference], spacing[static_cast<std::size_t>(reference)]);
        for (int a = 0; a < 3; ++a) {
            if (a == reference)
                continue;
            if (small[a])
                spacing[static_cast<std::size_t>(a)] = AxisUtilities::create_sensible_min_max(*mins[a], *maxs[a], r);
            else
                AxisUtilities::create_nice_min_max_and_spacing(*mins[a], *maxs[a], spacing[static_cast<std::size_t>(a)]);
        }
    }
    for (int a = 0; a < 3; ++a) {
        *mins[a] = convert(units(a), *mins[a], false);
        *maxs[a] = convert(units(a), *maxs[a], false);
    }
}

void BoundingBoxOSG::build_edges()
{
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array(m_corners.begin(), m_corners.end());
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    normals->push_back(osg::Vec3(0, 0, 1));
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setName("bounding_box");
    geometry->setVertexArray(vertices);
    geometry->setNormalArray(normals, osg::Array::BIND_OVERALL);
    geometry->addPrimitiveSet(m_edge_list);
    auto* state = geometry->getOrCreateStateSet();
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state->setAttributeAndModes(gridMaterial(m_survey_box), osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::LineStipple(1, 0xFFFF), osg::StateAttribute::ON);
    state->setAttributeAndModes(
        new osg::LineWidth(static_cast<float>(boxOptions(false).lineWidth + 1)),
        osg::StateAttribute::ON);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry);
    addChild(geode);
}

osg::ref_ptr<osg::Group> BoundingBoxOSG::build_grid_set(int set)
{
    const auto modes = wallModes(set, z_grid_orientation);
    const auto& xs = m_grid_values[0];
    const auto& ys = m_grid_values[1];
    const auto& zs = m_grid_values[2];
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(wall(0, m_min.x(), ys, zs, modes[0], m_survey_box));
    geode->addDrawable(wall(0, m_max.x(), ys, zs, modes[1], m_survey_box));
    geode->addDrawable(wall(1, m_min.y(), zs, xs, modes[2], m_survey_box));
    geode->addDrawable(wall(1, m_max.y(), zs, xs, modes[3], m_survey_box));
    geode->addDrawable(wall(2, m_min.z(), xs, ys, modes[4], m_survey_box));
    geode->addDrawable(wall(2, m_max.z(), xs, ys, modes[5], m_survey_box));
    osg::ref_ptr<osg::Group> group = new osg::Group;
    group->setName("bb_grids");
    group->addChild(geode);
    return group;
}

void BoundingBoxOSG::build_grid()
{
    const BoxOptions options = boxOptions(m_survey_box);
    const int style = options.lineStyle;
    const int width = options.lineWidth;
    m_grid_switch = new osg::Switch;
    for (int set = 0; set < 2; ++set) {
        auto group = build_grid_set(set);
        auto* state = group->getOrCreateStateSet();
        state->setAttributeAndModes(new osg::LineStipple(1, stipplePattern(style)), osg::StateAttribute::ON);
        state->setAttributeAndModes(new osg::LineWidth(static_cast<float>(width)), osg::StateAttribute::ON);
        m_grid_switch->addChild(group);
    }
    addChild(m_grid_switch);
    const bool show = options.grid;
    m_grid_switch->setAllChildrenOff();
    if (show)
        m_grid_switch->setValue(static_cast<unsigned>(grid_set_index == 1 ? 1 : 0), true);
    m_grid_visible = show;
}

void BoundingBoxOSG::set_grid(bool on)
{
    if (!m_grid_switch)
        return;
    m_grid_switch->setAllChildrenOff();
    if (on)
        m_grid_switch->setValue(static_cast<unsigned>(grid_set_index == 1 ? 1 : 0), true);
    m_grid_visible = on;
}

void BoundingBoxOSG::compute_framing_box()
{
    m_centre = (m_min + m_max) * 0.5f;
    osg::Vec3f half = (m_centre - m_min) * 1.5f;
    if (std::abs(half.x()) > 0.1f && std::abs(half.z()) / std::abs(half.x()) < 0.1f)
        half.z() = 0.1f * half.x();
    if (!m_framing_box)
        m_framing_box = new osg::Box;
    m_framing_box->setCenter(m_centre);
    m_framing_box->setHalfLengths(half);
}

void BoundingBoxOSG::framing_box(osg::Box& box, osg::Vec3f& centre) const
{
    if (m_framing_box) {
        box.setCenter(m_framing_box->getCenter());
        box.setHalfLengths(m_framing_box->getHalfLengths());
    }
    centre = m_centre;
}

osg::BoundingSphere BoundingBoxOSG::computeBound() const
{
    osg::BoundingBox box(static_cast<float>(m_limits[0] - m_offset[0]), static_cast<float>(m_limits[1] - m_offset[1]),
        static_cast<float>(m_limits[2] - m_offset[2]), static_cast<float>(m_limits[3] - m_offset[0]),
        static_cast<float>(m_limits[4] - m_offset[1]), static_cast<float>(m_limits[5] - m_offset[2]));
    return osg::BoundingSphere(box);
}

void BoundingBoxOSG::set_corner_indicator(int corner_index, bool on)
{
    QRecursiveMutex* lock = nullptr;
    if (auto* viewer = OSGRKXViewerManager::instance().viewer()) {
        lock = &viewer->frameLock();
        lock->lock();
    }
    if (m_corner_indicator && containsNode(m_corner_indicator.get()))
        removeChild(m_corner_indicator.get());
    m_corner_indicator = nullptr;
    if (on) {
        double u = std::abs(extent(0)) / 400.0;
        if (m_survey_box && extent(0) > extent(1))
            u = std::abs(extent(1)) / 400.0;
        const bool maximum = corner_index != 0;
        const osg::Vec3f at = maximum ? m_max : m_min;

        osg::ref_ptr<osg::Material> red = new osg::Material;
        red->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(1, 0, 0, 1));
        red->setTransparency(osg::Material::FRONT, 0.5f);
        osg::ref_ptr<osg::ShapeDrawable> sphere
            = new osg::ShapeDrawable(new osg::Sphere(osg::Vec3f(), static_cast<float>(4.0 * u)));
        sphere->getOrCreateStateSet()->setAttributeAndModes(red, osg::StateAttribute::ON);
        osg::ref_ptr<osg::Geode> sphere_geode = new osg::Geode;
        sphere_geode->addDrawable(sphere);
        osg::ref_ptr<render::ScaleInverter> place = new render::ScaleInverter;
        place->setPosition(osg::Vec3d(at));
        place->addChild(sphere_geode);
        osg::ref_ptr<osg::Group> sphere_group = new osg::Group;
        sphere_group->addChild(place);

        osg::ref_ptr<osgText::Text> text = new osgText::Text;
        text->setText(maximum ? "Maximum" : "Minimum");
        text->setCharacterSize(16.0f);
        text->setCharacterSizeMode(osgText::Text::SCREEN_COORDS);
        text->setColor(osg::Vec4(1, 0, 0, 1));
        text->setAlignment(osgText::Text::CENTER_CENTER);
        text->setAxisAlignment(osgText::Text::SCREEN);
        text->setAutoRotateToScreen(true);
        osg::ref_ptr<osg::Geode> text_geode = new osg::Geode;
        text_geode->addDrawable(text);
        text_geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        const float shift = static_cast<float>(12.0 * u);
        osg::ref_ptr<osg::PositionAttitudeTransform> text_place = new osg::PositionAttitudeTransform;
        text_place->setPosition(osg::Vec3d(maximum ? at + osg::Vec3f(shift, shift, shift) : at - osg::Vec3f(shift, shift, shift)));
        text_place->addChild(text_geode);
        osg::ref_ptr<osg::Group> text_group = new osg::Group;
        text_group->addChild(text_place);

        m_corner_indicator = new osg::Group;
        m_corner_indicator->addChild(sphere_group);
        m_corner_indicator->addChild(text_group);
        addChild(m_corner_indicator);
    }
    if (lock)
        lock->unlock();
}

void BoundingBoxOSG::project_corners(osgUtil::CullVisitor& visitor)
{
    m_projected.clear();
    m_outline.clear();
    osg::Camera* camera = visitor.getCurrentCamera();
    if (!camera || !camera->getViewport())
        return;
    const osg::Matrixd to_window
        = camera->getViewMatrix() * camera->getProjectionMatrix() * camera->getViewport()->computeWindowMatrix();
    std::vector<Kernel::Point_2> points;
    for (const auto& c : m_corners) {
        const osg::Vec3d window = osg::Vec3d(c) * to_window;
        if (std::isnan(window.x()) || std::isnan(window.y()) || std::isnan(window.z())) {
            m_projected.clear();
            return;
        }
        m_projected.emplace_back(window.x(), window.y());
        points.emplace_back(window.x(), window.y());
    }
    std::vector<Kernel::Point_2> hull;
    CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
    for (const auto& p : hull)
        m_outline.emplace_back(p.x(), p.y());
}

bool BoundingBoxOSG::is_silhouette_edge(int a, int b) const
{
    if (m_projected.size() != 8 || m_outline.empty())
        return false;
    auto find = [&](int corner_index) {
        const auto& p = m_projected[static_cast<std::size_t>(corner_index)];
        for (std::size_t i = 0; i < m_outline.size(); ++i)
            if (m_outline[i].x() == p.x() && m_outline[i].y() == p.y())
                return static_cast<long>(i);
        return -1L;
    };
    const long ia = find(a);
    const long ib = find(b);
    if (ia < 0 || ib < 0)
        return false;
    const long n = static_cast<long>(m_outline.size());
    return (ia + 1) % n == ib || (ib + 1) % n == ia;
}

void BoundingBoxOSG::look_up_z_scale()
{
    m_z_scale_pending = false;
    const auto paths = getParentalNodePaths();
    if (paths.empty() || paths.front().size() < 3)
        return;
    if (auto* transform = dynamic_cast<osg::PositionAttitudeTransform*>(paths.front()[2]))
        m_z_scale = transform->getScale().z();
}

void BoundingBoxOSG::traverse(osg::NodeVisitor& visitor)
{
    if (m_z_scale_pending)
        look_up_z_scale();
    if (m_scale_for_image_required) {
        m_scale_for_image_required = false;
        osg::Group::traverse(visitor);
    }
    if (visitor.getVisitorType() == osg::NodeVisitor::CULL_VISITOR) {
        if (auto* cull = dynamic_cast<osgUtil::CullVisitor*>(&visitor)) {
            project_corners(*cull);
            if (!m_projected.empty() && !m_outline.empty()) {
                for (auto& axis : m_edge_axes)
                    axis->cull_update(cull->getState(), cull->getCurrentCamera());
                for (auto& arrow : m_arrows)
                    arrow->cull_update(cull->getState(), cull->getCurrentCamera());
            }
        }
    }
    if (visitor.getVisitorType() != osg::NodeVisitor::NODE_VISITOR)
        osg::Group::traverse(visitor);
}

} // namespace nquarex::vedra::vedra3d
