#include "vedra/src/osgIntersection.h"

namespace nquarex::vedra {

namespace {
double scaleOf(double exaggeration)
{
    return exaggeration > 0.0 ? 1.0 / exaggeration : 0.0;
}
} // namespace

osgIntersection::osgIntersection(const osgUtil::LineSegmentIntersector::Intersection& hit, double exaggeration)
    : nodePath(hit.nodePath)
    , drawableRef(hit.drawable)
    , matrixRef(hit.matrix)
    , localPoint(hit.localIntersectionPoint)
    , hitPrimitiveIndex(hit.primitiveIndex)
    , localNormal(&hit.localIntersectionNormal)
    , indexList(&hit.indexList)
    , ratioList(&hit.ratioList)
    , zScale(scaleOf(exaggeration))
{
}

osgIntersection::osgIntersection(const osgUtil::RayIntersector::Intersection& hit, double exaggeration)
    : nodePath(hit.nodePath)
    , drawableRef(hit.drawable)
    , matrixRef(hit.matrix)
    , localPoint(hit.localIntersectionPoint)
    , hitPrimitiveIndex(hit.primitiveIndex)
    , localNormal(&hit.localIntersectionNormal)
    , indexList(&hit.indexList)
    , ratioList(&hit.ratioList)
    , zScale(scaleOf(exaggeration))
{
}

osgIntersection::osgIntersection(const osgUtil::PolytopeIntersector::Intersection& hit, double exaggeration)
    : nodePath(hit.nodePath)
    , drawableRef(hit.drawable)
    , matrixRef(hit.matrix)
    , localPoint(hit.localIntersectionPoint)
    , hitPrimitiveIndex(hit.primitiveIndex)
    , localNormal(nullptr)
    , indexList(nullptr)
    , ratioList(nullptr)
    , zScale(scaleOf(exaggeration))
{
}

osg::Vec3d osgIntersection::getWorldIntersectPoint() const
{
    if (matrixRef.valid())
        return osg::Vec3d(localPoint * (*matrixRef));
    return osg::Vec3d(localPoint);
}

osg::Vec3f osgIntersection::getWorldIntersectNormal() const
{
    if (!localNormal)
        return osg::Vec3f(0.0f, 0.0f, 0.0f);
    if (!matrixRef.valid())
        return *localNormal;
    osg::Matrixd inverse = osg::Matrixd::inverse(*matrixRef);
    return osg::Matrixd::transform3x3(inverse, *localNormal);
}

} // namespace nquarex::vedra
