#pragma once

#include <osg/Drawable>
#include <osg/Matrixd>
#include <osg/Node>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osgUtil/LineSegmentIntersector>
#include <osgUtil/PolytopeIntersector>
#include <osgUtil/RayIntersector>

#include <cstdint>
#include <vector>

namespace nquarex::vedra {

// One scene intersection of a ray, a line segment or a polytope, bound to the
// viewer's vertical exaggeration, so that render items can place a hit
// without knowing the intersector. It refers into the intersector's record,
// which must outlive it.
struct osgIntersection
{
    osgIntersection(const osgUtil::LineSegmentIntersector::Intersection& hit, double exaggeration);
    osgIntersection(const osgUtil::RayIntersector::Intersection& hit, double exaggeration);
    osgIntersection(const osgUtil::PolytopeIntersector::Intersection& hit, double exaggeration);

    // The hit in (exaggerated) scene coordinates.
    osg::Vec3d getWorldIntersectPoint() const;
    // Zero for polytope hits, which carry no normal.
    osg::Vec3f getWorldIntersectNormal() const;

    const osg::NodePath& nodePath;
    const osg::ref_ptr<osg::Drawable>& drawableRef;
    const osg::ref_ptr<osg::RefMatrix>& matrixRef;
    osg::Vec3f localPoint;
    std::uint32_t hitPrimitiveIndex;
    const osg::Vec3f* localNormal;
    const std::vector<unsigned int>* indexList;
    const std::vector<double>* ratioList;
    // 1 / exaggeration; 0 for an exaggeration that is not positive.
    double zScale;
};

} // namespace nquarex::vedra
