#pragma once

#include <osg/Geode>
#include <osg/Group>
#include <osg/PositionAttitudeTransform>
#include <osg/Switch>
#include <osg/Vec3f>
#include <osg/ref_ptr>
#include <osgText/Text>

#include <string>
#include <vector>

namespace osg {
class Camera;
class State;
} // namespace osg

namespace nquarex::vedra::vedra3d {

class BoundingBoxOSG;

// The ticks and number labels along one edge of a bounding box. At every
// cull traversal it shows itself only when its edge lies on the box's
// outline on screen, puts its labels on the outer side and shows as many as
// fit. Made by the box's update, which it joins with its root switch.
class BoundingBoxEdgeAxis
{
public:
    BoundingBoxEdgeAxis(BoundingBoxOSG* node, int corner_a, int corner_b, const osg::Vec3f& start,
        const osg::Vec3f& end, const osg::Vec3f& outward, int axis, bool negate_labels, bool survey_box);

    void cull_update(osg::State* state, osg::Camera* camera);
    // 0 labels above, 1 below, 2 left, 3 right of the edge on screen.
    int screen_side(osg::Camera* camera) const;

    const std::vector<std::string>& texts() const { return m_texts; }
    osg::Switch* rootSwitch() const { return m_root_switch.get(); }
    const std::vector<osg::ref_ptr<osg::Switch>>& labelSwitches() const { return m_label_switches; }
    osg::Switch* lowerSwitch() const { return m_lower_switch.get(); }
    osg::Switch* upperSwitch() const { return m_upper_switch.get(); }
    osg::Geode* ticks() const { return m_ticks_geode.get(); }
    bool shown() const { return m_shown; }
    // Sets the show level of the labels from the edge's screen length in
    // pixels and its side; public for the tests of the thinning rule.
    void thin_labels(double screen_length_x, double screen_length_y, int side);

private:
    void build_axis_group();
    void build_labels();
    void build_ticks();
    void place_labels(osg::Camera* camera, int side);
    osg::ref_ptr<osgText::Text> make_text(const std::string& text) const;
    double tick_length() const;

    std::vector<double> m_values;
    std::vector<std::string> m_texts;
    int m_axis;
    BoundingBoxOSG* m_node;
    osg::ref_ptr<osg::Switch> m_root_switch;
    osg::ref_ptr<osg::Group> m_axis_group;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_lower_transform;
    osg::ref_ptr<osgText::Text> m_lower_text;
    osg::ref_ptr<osg::Switch> m_lower_switch;
    osg::ref_ptr<osg::PositionAttitudeTransform> m_upper_transform;
    osg::ref_ptr<osgText::Text> m_upper_text;
    osg::ref_ptr<osg::Switch> m_upper_switch;
    std::vector<osg::ref_ptr<osg::PositionAttitudeTransform>> m_label_transforms;
    std::vector<osg::ref_ptr<osgText::Text>> m_label_texts;
    std::vector<osg::ref_ptr<osg::Switch>> m_label_switches;
    osg::ref_ptr<osg::Geode> m_ticks_geode;
    osg::ref_ptr<osg::Group> m_labels_group;
    bool m_survey_box;
    int m_tick_divisor = 90;
    int m_corner_a;
    int m_corner_b;
    bool m_shown = false;
    osg::Vec3f m_start;
    osg::Vec3f m_end;
    osg::Vec3f m_outward;
};

} // namespace nquarex::vedra::vedra3d
