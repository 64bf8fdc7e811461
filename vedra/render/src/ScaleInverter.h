#pragma once

#include <osg/MatrixTransform>
#include <osg/NodeVisitor>
#include <osg/PositionAttitudeTransform>
#include <osg/observer_ptr>

namespace nquarex::vedra::render {

// Cancels the scene's vertical exaggeration for what hangs below it, so that
// symbols, markers and labels keep their shape: its scale is the inverse of
// the exaggeration transform's, updated during cull traversals. For subtrees
// whose ancestors do not rotate.
class ScaleInverter : public osg::PositionAttitudeTransform
{
public:
    ScaleInverter() = default;
    ScaleInverter(const ScaleInverter& other, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY);
    osg::Object* cloneType() const override { return new ScaleInverter(); }
    osg::Object* clone(const osg::CopyOp& copyop) const override { return new ScaleInverter(*this, copyop); }
    bool isSameKindAs(const osg::Object* obj) const override { return dynamic_cast<const ScaleInverter*>(obj) != nullptr; }
    const char* libraryName() const override { return "render"; }
    const char* className() const override { return "ScaleInverter"; }

    void accept(osg::NodeVisitor& nv) override;
    // The exaggeration transform's scale; (1, 1, 1) without one.
    osg::Vec3d getSceneScale();
    // Per axis 1 / scene scale, 1 for an axis scaled by 0.
    osg::Vec3d getInvertedScale();

protected:
    ~ScaleInverter() override = default;

private:
    // Not owned: the transform is an ancestor, and holding it would keep the
    // whole scene alive through a reference cycle.
    osg::observer_ptr<osg::PositionAttitudeTransform> m_zexag_transform;
    bool m_looked_up = false;
};

// The same for subtrees below rotations: the inverse scale is applied along
// the world axes through the ancestors' origin.
class RotatedScaleInverter : public osg::MatrixTransform
{
public:
    RotatedScaleInverter() = default;
    RotatedScaleInverter(const RotatedScaleInverter& other, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY);
    osg::Object* cloneType() const override { return new RotatedScaleInverter(); }
    osg::Object* clone(const osg::CopyOp& copyop) const override { return new RotatedScaleInverter(*this, copyop); }
    bool isSameKindAs(const osg::Object* obj) const override { return dynamic_cast<const RotatedScaleInverter*>(obj) != nullptr; }
    const char* libraryName() const override { return "render"; }
    const char* className() const override { return "RotatedScaleInverter"; }

    void accept(osg::NodeVisitor& nv) override;
    osg::Vec3d getSceneScale();
    osg::Vec3d getInvertedScale();

protected:
    ~RotatedScaleInverter() override = default;

private:
    osg::observer_ptr<osg::PositionAttitudeTransform> m_zexag_transform;
    bool m_looked_up = false;
};

// Scales line widths, point sizes and text heights of a subtree, for
// pictures of a view taken at a scale.
class renderImageScaleVisitor : public osg::NodeVisitor
{
public:
    explicit renderImageScaleVisitor(float factor);
    renderImageScaleVisitor(const renderImageScaleVisitor& other) = default;

    void apply(osg::Geode& geode) override;
    void apply(osg::Node& node) override;

private:
    float m_factor;
};

} // namespace nquarex::vedra::render
