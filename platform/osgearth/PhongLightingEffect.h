#pragma once

#include <osg/Referenced>
#include <osg/StateSet>
#include <osg/Uniform>
#include <osg/observer_ptr>
#include <osg/ref_ptr>

#include <vector>

namespace osgEarth {

// Switches the lighting of the composed terrain program on for the state
// sets it is attached to: the uniform "oe_lighting" is set true there.
class PhongLightingEffect : public osg::Referenced
{
public:
    PhongLightingEffect();

    // Kept for callers of the map library; the composed program reads this
    // effect's own uniform either way, so the terrain is lit all the same.
    void setCreateLightingUniform(bool on) { m_createUniform = on; }
    bool getCreateLightingUniform() const { return m_createUniform; }
    void attach(osg::StateSet* stateSet);
    void detach(osg::StateSet* stateSet);

protected:
    ~PhongLightingEffect() override;

private:
    bool m_createUniform = true;
    osg::ref_ptr<osg::Uniform> m_lighting;
    std::vector<osg::observer_ptr<osg::StateSet>> m_stateSets;
};

} // namespace osgEarth
