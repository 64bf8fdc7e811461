#include "vedra/src/AxisCrossTransform.h"

#include <osg/Matrixf>
#include <osgUtil/CullVisitor>

namespace nquarex::vedra {

AxisCrossTransform::AxisCrossTransform(osg::Camera* camera)
    : _camera(camera)
    , _light(new osg::Light)
{
    _light->setLightNum(0);
    _light->setAmbient(osg::Vec4(0.1f, 0.1f, 0.1f, 1.0f));
    _light->setDiffuse(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    _light->setSpecular(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    _light->setPosition(_lightPosition);
    getOrCreateStateSet()->setAttribute(_light.get());
}

AxisCrossTransform::~AxisCrossTransform() = default;

void AxisCrossTransform::accept(osg::NodeVisitor& nv)
{
    if (nv.getVisitorType() == osg::NodeVisitor::CULL_VISITOR && nv.validNodeMask(*this) && _camera.valid()) {
        osg::Matrixf rotation;
        rotation.setRotate(_camera->getViewMatrix().getRotate());
        setMatrix(osg::Matrixd(rotation));
        _light->setPosition(rotation * _lightPosition);
    }
    osg::MatrixTransform::accept(nv);
}

} // namespace nquarex::vedra
