#include "vedra/vedra3D/src/BoundingBoxRendererOSG.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Model.h"
#include "model/utilities/RangeUtilities.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"
#include "vedra/vedra3D/src/ViewerOptions.h"

#include <osg/Geometry>
#include <osg/LineWidth>

#include <cmath>
#include <exception>
#include <limits>
#include <sstream>

namespace nquarex::vedra::vedra3d {

namespace {

class FrameLock
{
public:
    FrameLock()
    {
        if (auto* viewer = OSGRKXViewerManager::instance().viewer()) {
            m_mutex = &viewer->frameLock();
            m_mutex->lock();
        }
    }
    ~FrameLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;

private:
    QRecursiveMutex* m_mutex = nullptr;
};

bool inOrder(const model::BoundingBox<double>& box)
{
    if (box.max[0] != box.min[0])
        return box.max[0] > box.min[0];
    if (box.max[1] != box.min[1])
        return box.max[1] > box.min[1];
    return box.max[2] >= box.min[2];
}

bool differs(double a, double b)
{
    return !(a == b);
}

} // namespace

BoundingBoxRendererOSG::BoundingBoxRendererOSG(model::Model& model, const std::string& property, bool survey)
    : m_model(model)
    , m_property(property.empty() ? "elevation" : property)
    , m_survey(survey)
    , m_box(model::Point3<double>(0, 0, 0), model::Point3<double>(100, 100, 100))
{
    try {
        m_p_bb = new BoundingBoxOSG;
        m_result = new osg::Switch;
        m_root = new osg::Group;
        m_root->addChild(m_result);
        m_root->getOrCreateStateSet()->setRenderBinDetails(4, "nquarex::vedra::render::DefaultRenderBin",
            osg::StateSet::USE_RENDERBIN_DETAILS);
    } catch (const std::exception& e) {
        housekeeping::ErrorHandler::instance().fatal_error(std::string(e.what()));
    }
    if (auto* units = m_model.displayUnitManager()) {
        connect(units, &rkBase::DisplayUnitManager::unitChanged, this, &BoundingBoxRendererOSG::unitChanged);
        connect(units, &rkBase::DisplayUnitManager::displayChanged, this, &BoundingBoxRendererOSG::unitChanged);
    }
}

BoundingBoxRendererOSG::~BoundingBoxRendererOSG()
{
    m_cocursor_vertices = nullptr;
    m_cocursor_geode = nullptr;
    m_p_bb = nullptr;
    m_result = nullptr;
    m_survey_transform = nullptr;
    m_root = nullptr;
}

bool BoundingBoxRendererOSG::valid_limits(const model::BoundingBox<double>& box) const
{
    if (!inOrder(box))
        return false;
    std::ostringstream reason;
    const double dx = box.max[0] - box.min[0];
    const double dy = box.max[1] - box.min[1];
    const double dz = box.max[2] - box.min[2];
    if (dx > 1e10 || dy > 1e10 || dz > 1e10) {
        reason << "\tRange (" << dx << " , " << dy << " , " << dz << ")  bigger than " << 1e10;
    } else {
        for (double value : {box.min[0], box.max[0], box.min[1], box.max[1], box.min[2], box.max[2]})
            if (!std::isfinite(value) || std::abs(value) >= 1e27) {
                reason << "\tCorners outside allowed range \n[" << std::numeric_limits<double>::min() << " , "
                       << std::numeric_limits<double>::max() << "]\n";
                break;
            }
    }
    if (reason.str().empty())
        return true;
    housekeeping::ErrorHandler::instance().message("Bounding box error",
        "Could not draw the model bounding box\nReasons:\n" + reason.str(), QMessageBox::Ok);
    return false;
}

bool BoundingBoxRendererOSG::bbox(const model::BoundingBox<double>& box)
{
    if (valid_limits(box)) {
        m_box = box;
        return true;
    }
    m_box_drawn = false;
    m_limits_accepted = false;
    return false;
}

bool BoundingBoxRendererOSG::is_bbox_update_required(
    const model::BoundingBox<double>& box, double x, double y, double z) const
{
    if (differs(x, m_offset[0]) || differs(y, m_offset[1]) || differs(z, m_offset[2]))
        return true;
    for (int i = 0; i < 3; ++i)
        if (differs(box.min[i], m_box.min[i]) || differs(box.max[i], m_box.max[i])
            || differs(box.gridInterval[i], m_box.gridInterval[i]))
            return true;
    return box.userDefinedIntervals != m_box.userDefinedIntervals
        || box.userDefinedBoundaries != m_box.userDefinedBoundaries;
}

void BoundingBoxRendererOSG::axis_parameters(double& xmin, double& xmax, double& xinterval, double& ymin,
    double& ymax, double& yinterval, double& zmin, double& zmax, double& zinterval) const
{
    xmin = m_box.min[0];
    xmax = m_box.max[0];
    xinterval = m_box.gridInterval[0];
    ymin = m_box.min[1];
    ymax = m_box.max[1];
    yinterval = m_box.gridInterval[1];
    zmin = m_box.min[2];
    zmax = m_box.max[2];
    zinterval = m_box.gridInterval[2];
}

void BoundingBoxRendererOSG::set_offset(double x, double y, double z)
{
    m_offset = {x, y, z};
}

void BoundingBoxRendererOSG::set_label_scale(double x, double y, double z)
{
    m_label_scale = {x, y, z};
}

void BoundingBoxRendererOSG::hide()
{
    m_box_drawn = false;
    m_on = false;
    if (m_result)
        m_result->setAllChildrenOff();
}

bool BoundingBoxRendererOSG::update_switch(bool build_labels)
{
    try {
        if (m_limits_accepted) {
            m_p_bb->build_labels_and_arrows = build_labels;
            m_box_drawn = update_switch_bbox();
        } else {
            hide();
            m_limits_accepted = true;
        }
    } catch (const std::exception& e) {
        housekeeping::ErrorHandler::instance().fatal_error(std::string(e.what()));
    }
    return m_box_drawn;
}

int BoundingBoxRendererOSG::gridSetForRotation(double a)
{
    if (a >= -45 && a < 45)
        return 0;
    if (a > -135 && a < -45)
        return 1;
    if (a >= 45 && a <= 135)
        return 1;
    if (a >= -225 && a <= -135)
        return 0;
    if (a > 135 && a <= 225)
        return 0;
    return 1;
}

bool BoundingBoxRendererOSG::update_switch_bbox()
{
    FrameLock lock;
    NQUAREX_CHECK(m_result);
    NQUAREX_CHECK(m_p_bb);
    if (!m_result || !m_p_bb)
        return false;
    m_result->removeChildren(0, m_result->getNumChildren());
    m_result->setName("model_bb_switch");

    double z_min = m_box.min[2];
    double z_max = m_box.max[2];
    double z_offset = m_offset[2];
    if (m_property != "elevation") {
        const auto range = model::mdl_utilities::RangeUtilities::model_property_range(m_model, m_property);
        z_min = range.first;
        z_max = range.second;
        z_offset = 0.0;
    }
    if (m_survey) {
        m_p_bb->set_offset(0, 0, z_offset);
        m_p_bb->set_label_scale(m_label_scale[0], m_label_scale[1], 0);
        if (m_model.active_survey_coordinate_index() == -1 || !m_model.active_survey_coordinates(m_survey_coordinates)) {
            hide();
            return false;
        }
        m_survey_coordinates.CalculateTransMatrices();
        const auto& world = m_survey_coordinates.SurveyToWorld();
        osg::Matrixd matrix;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                matrix(row, column) = world(row, column);
        matrix(3, 0) -= m_offset[0];
        matrix(3, 1) -= m_offset[1];
        m_survey_transform = new osg::MatrixTransform(matrix);
        m_p_bb->grid_set_index = gridSetForRotation(m_survey_coordinates.GridRotation());
        m_p_bb->z_grid_orientation = true;
        const auto& whole = m_model.bounding_box();
        m_p_bb->update(whole.min[0], whole.min[1], whole.min[2], whole.max[0], whole.max[1], whole.max[2],
            m_box.gridInterval[0], m_box.gridInterval[1], m_box.gridInterval[2], false, m_box.userDefinedIntervals,
            m_box.userDefinedBoundaries);
        // The survey box is a flat slab at the bottom of the model box.
        z_min = m_p_bb->limit(2);
        z_max = z_min + 1.0;
    } else {
        m_p_bb->set_offset(m_offset[0], m_offset[1], z_offset);
        m_p_bb->set_label_scale(m_label_scale[0], m_label_scale[1], m_label_scale[2]);
    }
    if (!m_p_bb->update(m_box.min[0], m_box.min[1], z_min, m_box.max[0], m_box.max[1], z_max, m_box.gridInterval[0],
            m_box.gridInterval[1], m_box.gridInterval[2], m_survey, m_box.userDefinedIntervals,
            m_box.userDefinedBoundaries)) {
        hide();
        return false;
    }
    m_box_drawn = true;
    const BoxOptions options = boxOptions(m_survey);
    m_grid = m_grid && options.grid;
    m_labels = options.labels;
    m_directions = options.direction;
    m_p_bb->set_grid(m_grid);
    m_p_bb->set_labels(m_labels);
    m_p_bb->set_directions(m_directions);
    m_p_bb->set_corner_indicator(
        m_minimum_corner_live ? 0 : 1, m_corner_indicator && m_box.userDefinedBoundaries);
    if (m_survey) {
        m_survey_transform->addChild(m_p_bb);
        m_result->addChild(m_survey_transform);
    } else {
        m_result->addChild(m_p_bb);
    }
    if (m_on)
        m_result->setValue(0, true);
    else
        m_result->setAllChildrenOff();
    return true;
}

void BoundingBoxRendererOSG::bbox_on(bool on)
{
    m_on = on;
    NQUAREX_CHECK(m_result);
    if (!m_box_drawn || !m_result || m_result->getNumChildren() == 0)
        return;
    if (on)
        m_result->setValue(0, true);
    else
        m_result->setAllChildrenOff();
}

void BoundingBoxRendererOSG::bbox_label(bool on)
{
    m_labels = on;
    NQUAREX_CHECK(m_p_bb);
    if (m_box_drawn && m_p_bb)
        m_p_bb->set_labels(on);
}

void BoundingBoxRendererOSG::bbox_grid(bool on)
{
    m_grid = on;
    NQUAREX_CHECK(m_p_bb);
    if (m_box_drawn && m_p_bb)
        m_p_bb->set_grid(on);
}

void BoundingBoxRendererOSG::bbox_directions(bool on)
{
    m_directions = on;
    NQUAREX_CHECK(m_p_bb);
    if (m_box_drawn && m_p_bb)
        m_p_bb->set_directions(on);
}

void BoundingBoxRendererOSG::bbox_corner_indicator(bool on)
{
    m_corner_indicator = on;
    NQUAREX_CHECK(m_p_bb);
    if (m_box_drawn && m_p_bb)
        m_p_bb->set_corner_indicator(m_minimum_corner_live ? 0 : 1, on);
}

void BoundingBoxRendererOSG::units_mode(std::shared_ptr<rkBase::UnitManager> xy, std::shared_ptr<rkBase::UnitManager> z)
{
    if (!m_survey && m_p_bb)
        m_p_bb->units_mode(std::move(xy), std::move(z));
}

void BoundingBoxRendererOSG::depth_mode(int sign)
{
    if (m_p_bb)
        m_p_bb->depth_mode(sign);
}

void BoundingBoxRendererOSG::zScaleChanged()
{
    if (m_p_bb)
        m_p_bb->z_scale_changed();
}

void BoundingBoxRendererOSG::setScaleForImageRequired(bool on)
{
    if (m_p_bb)
        m_p_bb->set_scale_for_image_required(on);
}

bool BoundingBoxRendererOSG::scaleForImageRequired() const
{
    return m_p_bb && m_p_bb->scale_for_image_required();
}

void BoundingBoxRendererOSG::unitChanged()
{
    if (!m_survey) {
        m_model.bounding_box_invalid();
        m_box = m_model.bounding_box();
    } else if (m_model.active_survey_coordinate_index() != -1) {
        m_model.survey_bounding_box_invalid();
        m_box = m_model.survey_bounding_box();
    }
    update_switch(true);
}

void BoundingBoxRendererOSG::setCoCursor(const model::Point3<double>& p, bool elevation)
{
    FrameLock lock;
    m_cocursor_point = p;
    const double x0 = m_p_bb->limit(0), y0 = m_p_bb->limit(1), z0 = m_p_bb->limit(2);
    const double x1 = m_p_bb->limit(3), y1 = m_p_bb->limit(4), z1 = m_p_bb->limit(5);
    if (m_cocursor_geode)
        m_root->removeChild(m_cocursor_geode.get());
    m_cocursor_geode = new osg::Geode;
    const double ox = m_offset[0], oy = m_offset[1], oz = m_offset[2];
    const double zc = (elevation ? p.z() : -p.z()) - oz;
    auto point = [](double x, double y, double z) {
        return osg::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    };
    m_cocursor_vertices = new osg::Vec3Array;
    m_cocursor_vertices->push_back(point(std::min(p.x(), x0) - ox, p.y() - oy, zc));
    m_cocursor_vertices->push_back(point(std::max(p.x(), x1) - ox, p.y() - oy, zc));
    m_cocursor_vertices->push_back(point(p.x() - ox, std::min(p.y(), y0) - oy, zc));
    m_cocursor_vertices->push_back(point(p.x() - ox, std::max(p.y(), y1) - oy, zc));
    m_cocursor_vertices->push_back(point(p.x() - ox, p.y() - oy, std::min(p.z(), z0) - oz));
    m_cocursor_vertices->push_back(point(p.x() - ox, p.y() - oy, std::max(p.z(), z1) - oz));
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
    for (const auto& colour : {osg::Vec4(1, 0, 0, 1), osg::Vec4(0, 1, 0, 1), osg::Vec4(0, 0, 1, 1)}) {
        colours->push_back(colour);
        colours->push_back(colour);
    }
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setName("cocursor_lines_geometry");
    geometry->setVertexArray(m_cocursor_vertices);
    geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 6));
    geometry->getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(2.0f), osg::StateAttribute::ON);
    geometry->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    m_cocursor_geode->addDrawable(geometry);
    m_root->addChild(m_cocursor_geode);
}

void BoundingBoxRendererOSG::hideCoCursor()
{
    FrameLock lock;
    if (!m_cocursor_geode)
        return;
    m_root->removeChild(m_cocursor_geode.get());
    m_cocursor_geode = nullptr;
}

bool BoundingBoxRendererOSG::isCoCursorOn() const
{
    return m_cocursor_geode && m_root->containsNode(m_cocursor_geode.get());
}

bool BoundingBoxRendererOSG::isBoxClockwise()
{
    double ox = 0, oy = 0, oz = 0, ax = 1, ay = 0, az = 0, bx = 0, by = 1, bz = 0;
    m_survey_coordinates.Survey2World(ox, oy, oz);
    m_survey_coordinates.Survey2World(ax, ay, az);
    m_survey_coordinates.Survey2World(bx, by, bz);
    const double dxa = ax - ox, dya = ay - oy, dxb = bx - ox, dyb = by - oy;
    if (dxa > 0)
        return dyb > 0;
    if (dxa == 0)
        return dya < 0 ? dxb > 0 : dxb < 0;
    return dyb < 0;
}

} // namespace nquarex::vedra::vedra3d
