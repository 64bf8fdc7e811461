#pragma once

#include <osg/Array>
#include <osg/Group>
#include <osg/PrimitiveSet>
#include <osg/Shape>
#include <osg/Switch>
#include <osg/Vec2d>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <array>
#include <memory>
#include <vector>

namespace osgUtil {
class CullVisitor;
}

namespace rkBase {
class UnitManager;
}

namespace nquarex::vedra::vedra3d {

class BoundingBoxArrow;
class BoundingBoxEdgeAxis;

// The box around a model (or its active survey) in a 3D view: twelve
// edges, two sets of grid walls whose face culling shows the walls behind
// the model, an axis with ticks and labels along every edge that lies on
// the box's outline on screen, direction arrows and a corner marker. All
// geometry is relative to the offset, in single precision. update rebuilds
// the subtree (under the composite viewer's frame lock); every cull
// traversal projects the corners and lets the edge axes and arrows follow
// the camera.
class BoundingBoxOSG : public osg::Group
{
public:
    BoundingBoxOSG();
    // Copies are not supported: the copy is an empty node (logged).
    BoundingBoxOSG(const BoundingBoxOSG& other, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY);

    osg::Object* cloneType() const override { return new BoundingBoxOSG(); }
    osg::Object* clone(const osg::CopyOp& copyop) const override { return new BoundingBoxOSG(*this, copyop); }
    bool isSameKindAs(const osg::Object* object) const override
    {
        return dynamic_cast<const BoundingBoxOSG*>(object) != nullptr;
    }
    const char* libraryName() const override { return "nquarex::vedra::vedra3d"; }
    const char* className() const override { return "BoundingBoxOSG"; }
    void accept(osg::NodeVisitor& visitor) override;
    void traverse(osg::NodeVisitor& visitor) override;
    osg::BoundingSphere computeBound() const override;
    // The box that frames the model (1.5 times its half extents) and its centre.
    virtual void framing_box(osg::Box& box, osg::Vec3f& centre) const;

    // Limits and spacings in model units; false when the rebuild failed.
    bool update(double min_x, double min_y, double min_z, double max_x, double max_y, double max_z, double dx,
        double dy, double dz, bool survey_box, bool user_intervals, bool user_boundaries);
    // Makes every extent drawable; may change the limits and spacings.
    void validate(double& min_x, double& min_y, double& min_z, double& max_x, double& max_y, double& max_z,
        bool& user_intervals);
    void set_offset(double x, double y, double z);
    void set_label_scale(double x, double y, double z);
    void units_mode(std::shared_ptr<rkBase::UnitManager> xy, std::shared_ptr<rkBase::UnitManager> z);
    // Depth mode for the data-source sign 128: z labels show depth.
    void depth_mode(int sign);
    void set_grid(bool on);
    void set_labels(bool on) { m_labels_visible = on; }
    void set_directions(bool on) { m_directions_visible = on; }
    // corner 0 the minimum, 1 the maximum.
    void set_corner_indicator(int corner, bool on);
    void z_scale_changed() { m_z_scale_pending = true; }
    void set_scale_for_image_required(bool on) { m_scale_for_image_required = on; }
    bool scale_for_image_required() const { return m_scale_for_image_required; }
    // Both corners are consecutive vertices of the outline on screen.
    bool is_silhouette_edge(int a, int b) const;

    // What the edge axes and arrows read.
    const osg::Vec3f& corner(int k) const { return m_corners[static_cast<std::size_t>(k)]; }
    const osg::Vec3f& minCorner() const { return m_min; }
    const osg::Vec3f& maxCorner() const { return m_max; }
    const std::vector<double>& gridValues(int axis) const { return m_grid_values[static_cast<std::size_t>(axis)]; }
    const std::vector<double>& labelValues(int axis) const { return m_label_values[static_cast<std::size_t>(axis)]; }
    double limit(int index) const { return m_limits[static_cast<std::size_t>(index)]; }
    double extent(int axis) const { return m_limits[static_cast<std::size_t>(axis + 3)] - m_limits[static_cast<std::size_t>(axis)]; }
    double spacing(int axis) const { return m_spacing[static_cast<std::size_t>(axis)]; }
    double offset(int axis) const { return m_offset[static_cast<std::size_t>(axis)]; }
    double labelScale(int axis) const { return m_label_scale[static_cast<std::size_t>(axis)]; }
    std::shared_ptr<rkBase::UnitManager> units(int axis) const { return axis == 2 ? m_z_units : m_xy_units; }
    bool depthMode() const { return m_depth_mode; }
    double zScale() const { return m_z_scale; }
    bool labelsVisible() const { return m_labels_visible; }
    bool directionsVisible() const { return m_directions_visible; }
    bool gridVisible() const { return m_grid_visible; }
    bool surveyBox() const { return m_survey_box; }
    const std::vector<osg::Vec2d>& projectedCorners() const { return m_projected; }
    const std::vector<osg::Vec2d>& outline() const { return m_outline; }
    osg::Switch* gridSwitch() const { return m_grid_switch.get(); }
    const osg::Group* cornerIndicator() const { return m_corner_indicator.get(); }
    const std::vector<std::shared_ptr<BoundingBoxEdgeAxis>>& edgeAxes() const { return m_edge_axes; }
    const std::vector<std::shared_ptr<BoundingBoxArrow>>& arrows() const { return m_arrows; }

    bool z_grid_orientation = true;
    bool build_labels_and_arrows = true;
    int grid_set_index = 0;

    // The corner pairs of the twelve edges, the axis of each and the sum of
    // the outward normals of the two faces that meet there.
    static const int kEdgeCorners[12][2];
    static const int kEdgeAxis[12];
    static const int kEdgeOutward[12][3];

protected:
    ~BoundingBoxOSG() override;

private:
    void build_edges();
    void build_grid();
    osg::ref_ptr<osg::Group> build_grid_set(int set);
    void compute_framing_box();
    void project_corners(osgUtil::CullVisitor& visitor);
    void look_up_z_scale();

    osg::Vec3f m_min, m_max;
    std::array<osg::Vec3f, 8> m_corners;
    osg::ref_ptr<osg::DrawElementsUInt> m_edge_list;
    osg::ref_ptr<osg::Switch> m_grid_switch;
    std::array<std::vector<double>, 3> m_grid_values;
    std::array<std::vector<double>, 3> m_label_values;
    std::vector<osg::Vec2d> m_projected;
    std::vector<osg::Vec2d> m_outline;
    std::vector<std::shared_ptr<BoundingBoxEdgeAxis>> m_edge_axes;
    std::vector<std::shared_ptr<BoundingBoxArrow>> m_arrows;
    bool m_labels_visible = true;
    bool m_grid_visible = false;
    bool m_directions_visible = false;
    std::array<double, 3> m_offset {0, 0, 0};
    std::array<double, 3> m_label_scale {1, 1, 1};
    std::array<double, 6> m_limits {0, 0, 0, 0, 0, 0};
    std::array<double, 3> m_spacing {0, 0, 0};
    std::shared_ptr<rkBase::UnitManager> m_xy_units;
    std::shared_ptr<rkBase::UnitManager> m_z_units;
    bool m_z_scale_pending = true;
    double m_z_scale = 0.0;
    bool m_scale_for_image_required = false;
    bool m_depth_mode = false;
    osg::ref_ptr<osg::Box> m_framing_box;
    osg::Vec3f m_centre;
    osg::ref_ptr<osg::Group> m_corner_indicator;
    bool m_user_intervals = false;
    bool m_user_boundaries = false;
    bool m_survey_box = false;
};

} // namespace nquarex::vedra::vedra3d
