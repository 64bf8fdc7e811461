#pragma once

#include <osg/AnimationPath>
#include <osg/BoundingBox>
#include <osg/BoundingSphere>
#include <osg/Camera>
#include <osg/Quat>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osgGA/StandardManipulator>

#include <utility>

namespace osgGA {
class GUIActionAdapter;
}

namespace nquarex::vedra {

class OSGRKXViewer;

// The orbit camera manipulator of a 3D viewer. The pose is an orbit: a centre
// in scene coordinates (the model offset already subtracted), a rotation and
// a distance. It turns the viewer's OSG mouse and wheel events into pan,
// zoom, dolly and rotation, continues a released drag (the throw), flies the
// camera along animation paths (fly-to, fitted views, auto spin) and tells
// its viewer whenever it wrote the camera.
//
// Threads: events and frames reach it in the composite viewer's traversals
// under the frame lock; callers from outside the traversals hold that lock
// while they change the pose or the animation. It takes no lock itself.
class OSGRKManipulator : public osgGA::StandardManipulator
{
    typedef osgGA::StandardManipulator inherited;

public:
    // The axis of the auto spin, taken when the spin starts: the camera's
    // own right and up axes, or a world axis.
    enum SpinDirection : int {
        SPIN_UP = 0,
        SPIN_DOWN = 1,
        SPIN_LEFT = 2,
        SPIN_RIGHT = 3,
        SPIN_X_POSITIVE = 4,
        SPIN_X_NEGATIVE = 5,
        SPIN_Y_POSITIVE = 6,
        SPIN_Y_NEGATIVE = 7,
        SPIN_Z_POSITIVE = 8,
        SPIN_Z_NEGATIVE = 9,
    };

    static const bool ALLOW_THROW_DEFAULT_VALUE;
    static const SpinDirection AUTO_SPIN_DEFAULT_DIRECTION;
    static const int AUTO_SPIN_DEFAULT_SPEED;
    static const int AUTO_SPIN_MAX_SPEED;

    // viewer may be null (a manipulator on its own, without model bounds);
    // flags are the base's user-interaction flags.
    explicit OSGRKManipulator(OSGRKXViewer* viewer = nullptr, int flags = DEFAULT_SETTINGS);
    OSGRKManipulator(const OSGRKManipulator& other, const osg::CopyOp& copyOp = osg::CopyOp::SHALLOW_COPY);

    META_Object(nquarex_vedra, OSGRKManipulator);

    // The camera whose view matrix, projection and view the manipulator
    // reads; the viewer's master camera unless set otherwise.
    void setCamera(osg::Camera* camera) { _camera = camera; }
    osg::Camera* getCamera() const { return _camera.get(); }

    // Pose
    const osg::Vec3d& getCenter() const { return _center; }
    const osg::Quat& getRotation() const { return _rotation; }
    double getDistance() const { return _distance; }
    osg::Vec3d getEyePos() const { return _center + _rotation * osg::Vec3d(0.0, 0.0, _distance); }
    double getTrackballSize() const { return _trackballSize; }
    double getWheelZoomFactor() const { return _wheelZoomFactor; }
    double getMinimumDistance(bool* relative = nullptr) const;

    virtual void setCenter(const osg::Vec3d& center) { _center = center; }
    virtual void setRotation(const osg::Quat& rotation) { _rotation = rotation; }
    // Never below absoluteMinimumDistance().
    virtual void setDistance(double distance);
    // Clamped to 0.1 .. 1.0 with a warning.
    virtual void setTrackballSize(const double& size);
    virtual void setWheelZoomFactor(double factor) { _wheelZoomFactor = factor; }
    // relative: the distance is a fraction of the model's bounding radius.
    virtual void setMinimumDistance(const double& distance, bool relative);

    void setByMatrix(const osg::Matrixd& matrix) override;
    void setByInverseMatrix(const osg::Matrixd& matrix) override;
    osg::Matrixd getMatrix() const override;
    osg::Matrixd getInverseMatrix() const override;
    // Writes nothing for a NaN or infinite pose; then the viewer's projection
    // follows the distance and the viewer is told.
    void updateCamera(osg::Camera& camera) override;
    osgUtil::SceneView::FusionDistanceMode getFusionDistanceMode() const override;
    float getFusionDistanceValue() const override;

    void setTransformation(const osg::Vec3d& eye, const osg::Vec3d& center, const osg::Vec3d& up) override;
    void setTransformation(const osg::Vec3d& eye, const osg::Quat& rotation) override;
    void getTransformation(osg::Vec3d& eye, osg::Vec3d& center, osg::Vec3d& up) const override;
    void getTransformation(osg::Vec3d& eye, osg::Quat& rotation) const override;

    // Heading and elevation in radians in the coordinate frame at the centre.
    double getHeading() const;
    void setHeading(double heading);
    double getElevation() const;
    // Takes the angle in the sense getElevation reports it.
    void setElevation(double elevation);

    void home(double currentTime) override;
    void home(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    void init(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;

    // Model extent: the viewer's model bounds with z exaggerated; the sphere
    // around them, else the scene root's bound, else radius -1.
    osg::BoundingBoxd getModelBoundingBox() const;
    osg::BoundingSphere getModelBoundingSphere() const;
    // The minimum orbit distance for the current model: 0.15 of the bounding
    // radius for models larger than 1, at most 375.
    double absoluteMinimumDistance();

    // Navigation primitives; pan steps are in camera axes.
    virtual void panModel(float dx, float dy, float dz = 0.0f);
    virtual void rotateTrackball(float px0, float py0, float px1, float py1, float scale);
    virtual void rotateWithFixedVertical(float dx, float dy);
    virtual void rotateWithFixedVertical(float dx, float dy, const osg::Vec3f& up);
    // dy is the relative change of the distance; below the minimum a
    // perspective camera (pushForwardIfNeeded) moves its centre forward.
    virtual void zoomModel(float dy, bool pushForwardIfNeeded = true);
    void zoom(double factor);

    // Animations along paths
    // Flies the eye to a pose; ends any running animation first.
    void smooth_to_target(const osg::Vec3f& eye, const osg::Quat& rotation, float duration);
    // Orbits about the centre by the inverse of q.
    void smooth_to_target(const osg::Quat& q, float duration);
    // Flies to the pose that looks at point from distance (no lower bound).
    void smooth_to_target(const osg::Quat& rotation, const osg::Vec3f& point, double distance, float duration);
    // As smooth_to_target(q, ...) but at once.
    void jump_to_target(const osg::Quat& q);
    // Looks at the whole model along direction with that camera rotation.
    void smooth_axis_to_target(const osg::Vec3f& direction, const osg::Quat& rotation, float duration);
    // Halves the distance to p (not below the minimum) and orbits p.
    void smooth_to_point(const osg::Vec3f& p, float duration);
    // Fits the model, or the sphere, keeping the view direction.
    void viewAll(float duration);
    void viewAll(const osg::BoundingSphere& sphere, float duration);
    void spin(SpinDirection direction);
    bool isAnimationComplete() const { return _animationComplete; }
    // The path animation running or last run; null before the first.
    const osg::AnimationPath* animationPath() const { return _animationPath.get(); }
    // Ends every running animation: a flight jumps to its end, a spin stops.
    void finishAnimation() override;
    // Steps the path to frame time t (seconds).
    void handleFrame(double time);

    // The next mouse release leaves a running animation alone.
    void onIgnoreMousePress() { _ignoreMousePress = true; }
    void onResetIgnoreMousePress() { _ignoreMousePress = false; }
    bool ignoresMousePress() const { return _ignoreMousePress; }
    bool isThrown() const { return _thrown; }

    // Trackball projection of a normalised point onto a sphere of radius r
    // (a hyperbolic sheet beyond r / sqrt 2).
    static float tb_project_to_sphere(float r, float x, float y);

protected:
    ~OSGRKManipulator() override;

    class OrbitAnimationData : public AnimationData
    {
    public:
        osg::Vec3d _centerDelta;
    };

    bool handleFrame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    bool handleMouseRelease(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    bool handleKeyDown(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    bool handleMouseWheel(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    bool performMovementLeftMouseButton(double eventTimeDelta, double dx, double dy) override;
    bool performMovementMiddleMouseButton(double eventTimeDelta, double dx, double dy) override;
    bool performMovementRightMouseButton(double eventTimeDelta, double dx, double dy) override;
    bool performMouseDeltaMovement(float dx, float dy) override;
    void applyAnimationStep(double currentProgress, double prevProgress) override;
    bool startAnimationByMousePointerIntersection(
        const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us) override;
    void allocAnimationData() override { _animationData = new OrbitAnimationData(); }

    // The eye and rotation of an orbit about the centre by the inverse of q.
    std::pair<osg::Vec3f, osg::Quat> reorient_camera(const osg::Quat& q) const;
    std::pair<osg::Vec3f, osg::Quat> full_object_view(const osg::BoundingSphere& sphere, const osg::Vec3f& direction);
    std::pair<osg::Vec3f, osg::Quat> full_axis_view(const osg::Vec3f& direction, const osg::Quat& rotation);
    void setAnimationIsComplete();
    void stopSpinning();

    // (axis, angle) of the trackball turn from p1 to p2.
    void trackball(osg::Vec3d& axis, float& angle, float p1x, float p1y, float p2x, float p2y) const;

private:
    // Ends a path animation as a mouse step or release does.
    void endPathAnimation();
    void notifyAnimationEnd();
    double fieldOfView() const;
    bool usesPerspective() const;
    // The view of the camera as the action adapter that takes redraw and
    // continuous-update requests; null without camera or view.
    osgGA::GUIActionAdapter* actionAdapter() const;
    void requestRedraw() const;
    void requestContinuousUpdate(bool on) const;

    osg::ref_ptr<osg::Camera> _camera;
    OSGRKXViewer* _viewer;
    osg::Vec3d _center;
    osg::Quat _rotation;
    double _distance = 1.0;
    double _trackballSize = 0.8;
    double _wheelZoomFactor = 0.1;
    double _minimumDistance = 0.15;
    osg::ref_ptr<osg::AnimationPath> _animationPath;
    bool _animationComplete = true;
    double _animationStartTime = 0.0;
    int _animationFrame = -1;
    bool _ignoreMousePress = false;

    static int _minimumDistanceFlagIndex;
};

} // namespace nquarex::vedra
