#include "base/core/rk2DBisector.h"

int rk2DBisector::getBaseConnection(int i) const
{
    if (i < 0 || i >= int(baseConnections.size()))
        return -1;
    return baseConnections[std::size_t(i)];
}

const gdfVertex& rk2DBisector::getRealNormalisedVector() const
{
    if (realNormal.length() != 0.0)
        return realNormal;
    return normal;
}

gdfVertex rk2DBisector::getNormalisedVector() const
{
    gdfVertex v = top - base;
    v.normalise();
    return v;
}

void rk2DBisector::free()
{
    baseConnections.clear();
    baseConnections.shrink_to_fit();
}
