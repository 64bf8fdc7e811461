#pragma once

#include <osg/Camera>
#include <osg/Light>
#include <osg/MatrixTransform>
#include <osg/Vec4f>
#include <osg/ref_ptr>

namespace nquarex::vedra {

// The transform of the axis cross: on every cull traversal it takes the
// rotation of the master camera's view matrix (no translation), so the
// compass rose turns as the world turns in the view while it stays centred
// in its corner square, and it turns its own light with it.
class AxisCrossTransform : public osg::MatrixTransform
{
public:
    explicit AxisCrossTransform(osg::Camera* camera);

    void accept(osg::NodeVisitor& nv) override;

    osg::Light* light() const { return _light.get(); }

protected:
    ~AxisCrossTransform() override;

private:
    osg::ref_ptr<osg::Camera> _camera;
    osg::ref_ptr<osg::Light> _light;
    osg::Vec4f _lightPosition{-0.5f, -0.25f, -2.0f, 1.0f};
};

} // namespace nquarex::vedra
