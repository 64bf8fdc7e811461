#include "platform/osgearth/Profile.h"

#include <cmath>

namespace osgEarth {

Profile::Profile(SpatialReference* srs, const Bounds& bounds)
    : m_srs(srs)
    , m_extent(srs, bounds)
{
}

Profile* Profile::create(const std::string& srs, const Bounds& bounds)
{
    osg::ref_ptr<SpatialReference> reference = SpatialReference::create(srs);
    if (!reference)
        return nullptr;
    return new Profile(reference.get(), bounds);
}

Profile* Profile::create(const ProfileOptions& options)
{
    if (!options.defined())
        return nullptr;
    if (options.bounds())
        return create(options.srsString(), *options.bounds());
    osg::ref_ptr<SpatialReference> reference = SpatialReference::create(options.srsString());
    if (!reference)
        return nullptr;
    return new Profile(reference.get(), reference->isGeographic() ? Bounds(-180, -90, 180, 90) : Bounds());
}

ProfileOptions Profile::toProfileOptions() const
{
    ProfileOptions options;
    options.srsString(m_srs->getWKT());
    options.bounds(m_extent.bounds());
    return options;
}

bool Profile::isEquivalentTo(const Profile* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    const Bounds& a = m_extent.bounds();
    const Bounds& b = other->m_extent.bounds();
    const auto same
        = [](double u, double v) { return std::fabs(u - v) <= 1e-9 * std::max(1.0, std::fabs(u)); };
    return m_srs->isEquivalentTo(other->m_srs.get()) && same(a.xMin, b.xMin) && same(a.yMin, b.yMin)
        && same(a.xMax, b.xMax) && same(a.yMax, b.yMax);
}

} // namespace osgEarth
