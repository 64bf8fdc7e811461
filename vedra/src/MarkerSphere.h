#pragma once

#include <osg/Geometry>
#include <osg/Vec4>
#include <osg/ref_ptr>

namespace nquarex::vedra {

// A textured sphere of the given diameter as one triangle strip of
// segments / 2 bands from the south pole up, each of segments + 1 vertex
// pairs; normals point outwards and texture coordinates run 0..1 around and
// up. The caller takes a reference.
osg::Geometry* createMarkerSphere(int segments, float diameter);
// Colours the whole geometry with one colour.
void setOverallColour(osg::ref_ptr<osg::Geometry> geometry, const osg::Vec4& colour);

} // namespace nquarex::vedra
