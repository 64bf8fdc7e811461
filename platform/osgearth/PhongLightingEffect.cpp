#include "platform/osgearth/PhongLightingEffect.h"

#include <algorithm>

namespace osgEarth {

PhongLightingEffect::PhongLightingEffect()
    : m_lighting(new osg::Uniform("oe_lighting", true))
{
}

PhongLightingEffect::~PhongLightingEffect()
{
    for (auto& stateSet : m_stateSets) {
        osg::ref_ptr<osg::StateSet> held;
        if (stateSet.lock(held))
            held->removeUniform(m_lighting.get());
    }
}

void PhongLightingEffect::attach(osg::StateSet* stateSet)
{
    if (!stateSet)
        return;
    // The terrain is lit whether or not a lighting uniform is made elsewhere:
    // the composed program reads this one.
    stateSet->addUniform(m_lighting.get());
    m_stateSets.emplace_back(stateSet);
}

void PhongLightingEffect::detach(osg::StateSet* stateSet)
{
    if (!stateSet)
        return;
    stateSet->removeUniform(m_lighting.get());
    m_stateSets.erase(std::remove_if(m_stateSets.begin(), m_stateSets.end(),
                          [&](const osg::observer_ptr<osg::StateSet>& held) { return held == stateSet; }),
        m_stateSets.end());
}

} // namespace osgEarth
