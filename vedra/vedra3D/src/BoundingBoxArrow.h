#pragma once

#include <osg/Switch>
#include <osg/Vec3f>
#include <osg/ref_ptr>

namespace osg {
class Camera;
class State;
} // namespace osg

namespace nquarex::vedra::render {
class ScaleInverter;
}

namespace nquarex::vedra::vedra3d {

class BoundingBoxOSG;

// The arrow of one axis direction at the far end of the box edge that
// leaves the minimum corner; shown while the box shows its directions.
class BoundingBoxArrow
{
public:
    BoundingBoxArrow(int axis, BoundingBoxOSG* node, const osg::Vec3f& start, const osg::Vec3f& end, bool survey_box);

    void cull_update(osg::State* state, osg::Camera* camera);

    osg::Switch* rootSwitch() const { return m_root_switch.get(); }
    bool shown() const { return m_shown; }

private:
    int m_axis;
    BoundingBoxOSG* m_node;
    osg::ref_ptr<osg::Switch> m_root_switch;
    osg::ref_ptr<render::ScaleInverter> m_arrow_transform;
    bool m_survey_box;
    bool m_shown = false;
    osg::Vec3f m_start;
    osg::Vec3f m_end;
};

} // namespace nquarex::vedra::vedra3d
