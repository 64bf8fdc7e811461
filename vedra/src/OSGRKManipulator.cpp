#include "vedra/src/OSGRKManipulator.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "vedra/src/OSGRKXViewer.h"

#include <osg/Notify>
#include <osg/Plane>
#include <osg/Polytope>
#include <osgGA/GUIActionAdapter>
#include <osgViewer/View>

#include <QSettings>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace nquarex::vedra {

namespace {

constexpr double kPi = 3.141592653589793;

bool readEnableThrow()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("autoSpinSettings"));
    return settings.value(QStringLiteral("enableThrow"), true).toBool();
}

int readAutoSpinSpeed()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("autoSpinSettings"));
    return settings.value(QStringLiteral("autoSpinSpeed"), 1).toInt();
}

bool isFinite(const osg::Vec3d& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

osg::Vec3d row(const osg::Matrixd& m, int r)
{
    return osg::Vec3d(m(r, 0), m(r, 1), m(r, 2));
}

} // namespace

const bool OSGRKManipulator::ALLOW_THROW_DEFAULT_VALUE = true;
const OSGRKManipulator::SpinDirection OSGRKManipulator::AUTO_SPIN_DEFAULT_DIRECTION = OSGRKManipulator::SPIN_UP;
const int OSGRKManipulator::AUTO_SPIN_DEFAULT_SPEED = 1;
const int OSGRKManipulator::AUTO_SPIN_MAX_SPEED = 10;
int OSGRKManipulator::_minimumDistanceFlagIndex = osgGA::StandardManipulator::allocateRelativeFlag();

OSGRKManipulator::OSGRKManipulator(OSGRKXViewer* viewer, int flags)
    : inherited(flags)
    , _camera(viewer ? viewer->getCamera() : nullptr)
    , _viewer(viewer)
{
    allocAnimationData();
    setMinimumDistance(0.15, true);
    if (_flags & SET_CENTER_ON_WHEEL_FORWARD_MOVEMENT)
        setAnimationTime(0.2);
    setVerticalAxisFixed(false);
}

OSGRKManipulator::OSGRKManipulator(const OSGRKManipulator& other, const osg::CopyOp& copyOp)
    : osg::Object(other, copyOp)
    , osg::Callback(other, copyOp)
    , inherited(other, copyOp)
    , _camera(other._camera)
    , _viewer(other._viewer)
    , _center(other._center)
    , _rotation(other._rotation)
    , _distance(other._distance)
    , _trackballSize(other._trackballSize)
    , _wheelZoomFactor(other._wheelZoomFactor)
    , _minimumDistance(other._minimumDistance)
    , _animationComplete(other._animationComplete)
    , _animationStartTime(other._animationStartTime)
    , _animationFrame(other._animationFrame)
    , _ignoreMousePress(other._ignoreMousePress)
{
}

OSGRKManipulator::~OSGRKManipulator() = default;

double OSGRKManipulator::getMinimumDistance(bool* relative) const
{
    if (relative)
        *relative = getRelativeFlag(_minimumDistanceFlagIndex);
    return _minimumDistance;
}

void OSGRKManipulator::setDistance(double distance)
{
    _distance = std::max(distance, absoluteMinimumDistance());
}

void OSGRKManipulator::setTrackballSize(const double& size)
{
    _trackballSize = size;
    if (_trackballSize < 0.1) {
        OSG_WARN << "Warning: TrackballManipulator::setTrackballSize(float) of " << size
                 << " is below permitted minimum, clamping to 0.1." << std::endl;
        _trackballSize = 0.1;
    } else if (_trackballSize > 1.0) {
        OSG_WARN << "Warning: TrackballManipulator::setTrackballSize(float) of " << size
                 << " is above permitted maximum, clamping to 1.0." << std::endl;
        _trackballSize = 1.0;
    }
}

void OSGRKManipulator::setMinimumDistance(const double& distance, bool relative)
{
    _minimumDistance = distance;
    setRelativeFlag(_minimumDistanceFlagIndex, relative);
}

void OSGRKManipulator::setByMatrix(const osg::Matrixd& matrix)
{
    _center = osg::Vec3d(0.0, 0.0, -_distance) * matrix;
    _rotation = matrix.getRotate();
    if (getVerticalAxisFixed())
        fixVerticalAxis(_center, _rotation, true);
}

void OSGRKManipulator::setByInverseMatrix(const osg::Matrixd& matrix)
{
    setByMatrix(osg::Matrixd::inverse(matrix));
}

osg::Matrixd OSGRKManipulator::getMatrix() const
{
    return osg::Matrixd::translate(0.0, 0.0, _distance) * osg::Matrixd::rotate(_rotation)
        * osg::Matrixd::translate(_center);
}

osg::Matrixd OSGRKManipulator::getInverseMatrix() const
{
    return osg::Matrixd::translate(-_center) * osg::Matrixd::rotate(_rotation.inverse())
        * osg::Matrixd::translate(0.0, 0.0, -_distance);
}

void OSGRKManipulator::updateCamera(osg::Camera& camera)
{
    if (!std::isfinite(_distance) || !isFinite(_center))
        return;
    inherited::updateCamera(camera);
    if (_viewer) {
        _viewer->setStandardProjectionForCurrentMode();
        emit _viewer->cameraUpdatedByManipulator();
    }
}

osgUtil::SceneView::FusionDistanceMode OSGRKManipulator::getFusionDistanceMode() const
{
    return osgUtil::SceneView::USE_FUSION_DISTANCE_VALUE;
}

float OSGRKManipulator::getFusionDistanceValue() const
{
    return static_cast<float>(_distance);
}

void OSGRKManipulator::setTransformation(const osg::Vec3d& eye, const osg::Vec3d& center, const osg::Vec3d& up)
{
    const osg::Vec3d look = center - eye;
    osg::Vec3d f(look);
    f.normalize();
    osg::Vec3d s(f ^ up);
    s.normalize();
    osg::Vec3d u(s ^ f);
    u.normalize();
    const osg::Matrixd rotation(s[0], u[0], -f[0], 0.0, s[1], u[1], -f[1], 0.0, s[2], u[2], -f[2], 0.0, 0.0, 0.0,
        0.0, 1.0);
    _center = center;
    _distance = std::max(look.length(), absoluteMinimumDistance());
    _rotation = rotation.getRotate().inverse();
    if (getVerticalAxisFixed())
        fixVerticalAxis(_center, _rotation, true);
}

void OSGRKManipulator::setTransformation(const osg::Vec3d& eye, const osg::Quat& rotation)
{
    _center = eye + rotation * osg::Vec3d(0.0, 0.0, -_distance);
    _rotation = rotation;
    if (getVerticalAxisFixed())
        fixVerticalAxis(_center, _rotation, true);
}

void OSGRKManipulator::getTransformation(osg::Vec3d& eye, osg::Vec3d& center, osg::Vec3d& up) const
{
    center = _center;
    eye = _center + _rotation * osg::Vec3d(0.0, 0.0, _distance);
    up = _rotation * osg::Vec3d(0.0, 1.0, 0.0);
}

void OSGRKManipulator::getTransformation(osg::Vec3d& eye, osg::Quat& rotation) const
{
    eye = _center - _rotation * osg::Vec3d(0.0, 0.0, -_distance);
    rotation = _rotation;
}

double OSGRKManipulator::getHeading() const
{
    const osg::CoordinateFrame frame = getCoordinateFrame(_center);
    const osg::Vec3d eye = getEyePos();
    const osg::Plane side(getSideVector(frame), _center);
    const osg::Plane front(getFrontVector(frame), _center);
    return std::atan2(side.distance(eye), -front.distance(eye));
}

double OSGRKManipulator::getElevation() const
{
    const osg::CoordinateFrame frame = getCoordinateFrame(_center);
    osg::Vec3d up = getUpVector(frame);
    up.normalize();
    const osg::Vec3d eye = getEyePos();
    const double length = (eye - _center).length();
    if (length <= 0.0)
        return 0.0;
    const osg::Plane plane(up, _center);
    return std::asin(std::clamp(-plane.distance(eye) / length, -1.0, 1.0));
}

void OSGRKManipulator::setHeading(double heading)
{
    const osg::CoordinateFrame frame = getCoordinateFrame(_center);
    const osg::Vec3d up = getUpVector(frame);
    const osg::Vec3d side = getSideVector(frame);
    const osg::Vec3d eye
        = _center + osg::Quat(getElevation(), side) * osg::Quat(heading, up) * osg::Vec3d(0.0, -_distance, 0.0);
    setTransformation(eye, _center, up);
}

void OSGRKManipulator::setElevation(double elevation)
{
    const osg::CoordinateFrame frame = getCoordinateFrame(_center);
    const osg::Vec3d up = getUpVector(frame);
    const osg::Vec3d side = getSideVector(frame);
    const osg::Vec3d eye
        = _center + osg::Quat(elevation, side) * osg::Quat(getHeading(), up) * osg::Vec3d(0.0, -_distance, 0.0);
    setTransformation(eye, _center, up);
}

void OSGRKManipulator::home(double currentTime)
{
    inherited::home(currentTime);
}

void OSGRKManipulator::home(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter& us)
{
    if (getAutoComputeHomePosition()) {
        const osg::View* view = us.asView();
        computeHomePosition(view ? view->getCamera() : nullptr, (_flags & COMPUTE_HOME_USING_BBOX) != 0);
    }
    _thrown = false;
    setTransformation(_homeEye, _homeCenter, _homeUp);
    us.requestRedraw();
    flushMouseEventStack();
}

void OSGRKManipulator::init(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter&)
{
    flushMouseEventStack();
    _thrown = false;
}

osg::BoundingBoxd OSGRKManipulator::getModelBoundingBox() const
{
    if (!_viewer)
        return osg::BoundingBoxd();
    const auto& bounds = _viewer->getModelBounds();
    const double z = _viewer->getZExaggeration();
    return osg::BoundingBoxd(bounds.xMin(), bounds.yMin(), bounds.zMin() * z, bounds.xMax(), bounds.yMax(),
        bounds.zMax() * z);
}

osg::BoundingSphere OSGRKManipulator::getModelBoundingSphere() const
{
    const osg::BoundingBoxd box = getModelBoundingBox();
    if (box.valid())
        return osg::BoundingSphere(box.center(), (box._max - box._min).length() * 0.5);
    if (_viewer && _viewer->osgRoot())
        return _viewer->osgRoot()->getBound();
    return osg::BoundingSphere();
}

double OSGRKManipulator::absoluteMinimumDistance()
{
    const double radius = getModelBoundingSphere().radius();
    _modelSize = radius;
    double minimum = _minimumDistance;
    if (getRelativeFlag(_minimumDistanceFlagIndex) && radius > 1.0)
        minimum *= radius;
    return std::min(minimum, 375.0);
}

void OSGRKManipulator::panModel(float dx, float dy, float dz)
{
    const osg::Matrixd rotation = osg::Matrixd::rotate(_rotation);
    const osg::Vec3d moved = _center + osg::Vec3d(dx, dy, dz) * rotation;
    if (!_thrown) {
        _center = moved;
        return;
    }

    // A thrown pan continues on its own: it stops before the model leaves
    // the view.
    const osg::BoundingBoxd box = getModelBoundingBox();
    if (box.valid()) {
        const osg::Vec3f n(moved);
        if (n.x() >= box.xMin() && n.x() <= box.xMax() && n.y() >= box.yMin() && n.y() <= box.yMax()
            && n.z() >= box.zMin() && n.z() <= box.zMax()) {
            _center = moved;
            return;
        }
    }
    if (box.valid() && _camera.valid()) {
        const osg::Matrixd view = osg::Matrixd::translate(-moved) * osg::Matrixd::rotate(_rotation.inverse())
            * osg::Matrixd::translate(0.0, 0.0, -_distance);
        osg::Polytope frustum;
        frustum.setToUnitFrustum(true, true);
        frustum.transformProvidingInverse(view * _camera->getProjectionMatrix());
        const double h = std::tan(0.5 * osg::DegreesToRadians(fieldOfView())) * _distance * 0.25;
        const osg::Vec3d extent = box._max - box._min;
        osg::Vec3d inset;
        for (int axis = 0; axis < 3; ++axis)
            inset[axis] = extent[axis] > h ? h : 0.48 * extent[axis];
        for (unsigned corner = 0; corner < 8; ++corner) {
            const osg::Vec3d point((corner & 1) ? box.xMax() - inset.x() : box.xMin() + inset.x(),
                (corner & 2) ? box.yMax() - inset.y() : box.yMin() + inset.y(),
                (corner & 4) ? box.zMax() - inset.z() : box.zMin() + inset.z());
            if (frustum.contains(point)) {
                _center = moved;
                return;
            }
        }
    }
    _thrown = false;
}

float OSGRKManipulator::tb_project_to_sphere(float r, float x, float y)
{
    const float d = std::sqrt(x * x + y * y);
    if (d < r * 0.7071067811865476)
        return std::sqrt(r * r - d * d);
    const float t = r / 1.4142135623730951;
    return t * t / d;
}

void OSGRKManipulator::trackball(osg::Vec3d& axis, float& angle, float p1x, float p1y, float p2x, float p2y) const
{
    const osg::Matrixd rotation = osg::Matrixd::rotate(_rotation);
    const osg::Vec3d uv = osg::Vec3d(0.0, 1.0, 0.0) * rotation;
    const osg::Vec3d sv = osg::Vec3d(1.0, 0.0, 0.0) * rotation;
    const osg::Vec3d lv = osg::Vec3d(0.0, 0.0, -1.0) * rotation;
    const float size = static_cast<float>(_trackballSize);
    const osg::Vec3d p1 = sv * p1x + uv * p1y - lv * tb_project_to_sphere(size, p1x, p1y);
    const osg::Vec3d p2 = sv * p2x + uv * p2y - lv * tb_project_to_sphere(size, p2x, p2y);
    axis = p2 ^ p1;
    axis.normalize();
    double t = (p2 - p1).length() / (2.0 * _trackballSize);
    t = std::clamp(t, -1.0, 1.0);
    angle = static_cast<float>(std::asin(t));
}

void OSGRKManipulator::rotateTrackball(float px0, float py0, float px1, float py1, float)
{
    osg::Vec3d axis;
    float angle = 0.0f;
    trackball(axis, angle, px1, py1, px0, py0);
    _rotation = _rotation * osg::Quat(angle, axis);
}

void OSGRKManipulator::rotateWithFixedVertical(float dx, float dy)
{
    const osg::CoordinateFrame frame = getCoordinateFrame(_center);
    rotateYawPitch(_rotation, dx, dy, getUpVector(frame));
}

void OSGRKManipulator::rotateWithFixedVertical(float dx, float dy, const osg::Vec3f& up)
{
    rotateYawPitch(_rotation, dx, dy, up);
}

void OSGRKManipulator::zoomModel(float dy, bool pushForwardIfNeeded)
{
    // The preset of a neighbouring program zooms the other way round.
    if (housekeeping::ApplicationManager::const_instance().mouseMode() == 4)
        dy = -dy;
    if (_modelSize < 0.0)
        _modelSize = 1.0;
    const double minimum = absoluteMinimumDistance();
    const double zoomed = (1.0 + dy) * _distance;
    if (zoomed > minimum) {
        _distance = zoomed;
    } else if (pushForwardIfNeeded) {
        const osg::Vec3d forward = osg::Vec3d(0.0, 0.0, -1.0) * osg::Matrixd::rotate(_rotation);
        _center += forward * static_cast<float>(-_distance * dy);
    } else {
        _distance = minimum;
    }
}

void OSGRKManipulator::zoom(double factor)
{
    zoomModel(static_cast<float>(factor), usesPerspective());
    requestRedraw();
}

void OSGRKManipulator::endPathAnimation()
{
    _animationComplete = true;
    notifyAnimationEnd();
    _animationFrame = -1;
}

bool OSGRKManipulator::performMovementLeftMouseButton(double eventTimeDelta, double dx, double dy)
{
    endPathAnimation();
    const float k = static_cast<float>(getThrowScale(eventTimeDelta) * _distance * -0.3f);
    const double w = _viewer ? _viewer->width() : 1.0;
    const double h = _viewer ? _viewer->height() : 1.0;
    // One pixel of mouse travel pans as far in both screen directions.
    if (w > h)
        panModel(static_cast<float>(k * dx), static_cast<float>(h * k * dy / w), 0.0f);
    else
        panModel(static_cast<float>(w * k * dx / h), static_cast<float>(k * dy), 0.0f);
    _allowThrow = true;
    return true;
}

bool OSGRKManipulator::performMovementMiddleMouseButton(double eventTimeDelta, double, double dy)
{
    endPathAnimation();
    const float s = getThrowScale(eventTimeDelta);
    const float k = static_cast<float>(s * _distance * -0.3f);
    if (_ga_t0.valid() && (_ga_t0->getModKeyMask() & 0x10)) {
        panModel(0.0f, 0.0f, static_cast<float>(k * dy));
        _allowThrow = true;
    } else {
        zoomModel(static_cast<float>(-(s * dy)), usesPerspective());
        // A zoom is never thrown.
        _allowThrow = false;
    }
    return true;
}

bool OSGRKManipulator::performMovementRightMouseButton(double eventTimeDelta, double dx, double dy)
{
    endPathAnimation();
    if (getVerticalAxisFixed()) {
        rotateWithFixedVertical(static_cast<float>(dx), static_cast<float>(dy));
    } else if (_ga_t0.valid() && _ga_t1.valid()) {
        rotateTrackball(_ga_t0->getXnormalized(), _ga_t0->getYnormalized(), _ga_t1->getXnormalized(),
            _ga_t1->getYnormalized(), getThrowScale(eventTimeDelta));
    }
    _allowThrow = true;
    return true;
}

bool OSGRKManipulator::performMouseDeltaMovement(float dx, float dy)
{
    if (getVerticalAxisFixed())
        rotateWithFixedVertical(dx, dy);
    else
        rotateTrackball(0.0f, 0.0f, dx, dy, 1.0f);
    return true;
}

bool OSGRKManipulator::handleKeyDown(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter&)
{
    return false;
}

bool OSGRKManipulator::handleMouseWheel(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us)
{
    const osgGA::GUIEventAdapter::ScrollingMotion motion = ea.getScrollingMotion();
    if ((_flags & SET_CENTER_ON_WHEEL_FORWARD_MOVEMENT)
        && ((motion == osgGA::GUIEventAdapter::SCROLL_DOWN && _wheelZoomFactor > 0.0)
            || (motion == osgGA::GUIEventAdapter::SCROLL_UP && _wheelZoomFactor < 0.0))) {
        if (getAnimationTime() <= 0.0)
            setCenterByMousePointerIntersection(ea, us);
        else if (!isAnimating())
            startAnimationByMousePointerIntersection(ea, us);
    }
    const bool dolly = (ea.getModKeyMask() & 0x10) != 0;
    double factor = 0.0;
    switch (motion) {
    case osgGA::GUIEventAdapter::SCROLL_UP:
        factor = _wheelZoomFactor;
        break;
    case osgGA::GUIEventAdapter::SCROLL_DOWN:
        factor = -_wheelZoomFactor;
        break;
    default:
        return false;
    }
    if (dolly)
        panModel(0.0f, 0.0f, static_cast<float>(factor * _distance * 0.3f));
    else
        zoomModel(static_cast<float>(factor), usesPerspective());
    us.requestRedraw();
    us.requestContinuousUpdate(isAnimating() || _thrown || !_animationComplete);
    return true;
}

bool OSGRKManipulator::handleMouseRelease(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us)
{
    if (_ignoreMousePress)
        _ignoreMousePress = false;
    else
        endPathAnimation();

    if (ea.getButtonMask() == 0) {
        const double sinceLast = _ga_t0.valid() ? ea.getTime() - _ga_t0->getTime() : DBL_MAX;
        if (sinceLast > 0.02)
            flushMouseEventStack();
        if (isMouseMoving()) {
            const bool enableThrow = readEnableThrow();
            if (performMovement() && _allowThrow && enableThrow) {
                us.requestRedraw();
                us.requestContinuousUpdate(true);
                _thrown = true;
            }
        }
        return true;
    }
    flushMouseEventStack();
    addMouseEvent(ea);
    if (performMovement())
        us.requestRedraw();
    _thrown = false;
    return true;
}

bool OSGRKManipulator::handleFrame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us)
{
    inherited::handleFrame(ea, us);
    if (_animationPath.valid() && !_animationComplete)
        handleFrame(ea.getTime());
    return false;
}

void OSGRKManipulator::handleFrame(double time)
{
    if (!_animationPath.valid())
        return;
    if (_animationFrame == -1) {
        _animationStartTime = time;
        _animationComplete = false;
    }
    const double elapsed = time - _animationStartTime;
    osg::AnimationPath::ControlPoint point;
    _animationPath->getInterpolatedControlPoint(elapsed, point);
    ++_animationFrame;
    const bool looping = _animationPath->getLoopMode() == osg::AnimationPath::LOOP;
    if (elapsed >= _animationPath->getPeriod() && _animationPath->getLoopMode() == osg::AnimationPath::NO_LOOPING) {
        _animationComplete = true;
        notifyAnimationEnd();
        requestContinuousUpdate(false);
        _animationFrame = -1;
        _animationStartTime = time;
    }
    _rotation = point.getRotation();
    if (looping)
        _center = point.getPosition();
    else
        _center = point.getPosition() - point.getRotation() * osg::Vec3d(0.0, 0.0, _distance);
}

void OSGRKManipulator::finishAnimation()
{
    flushMouseEventStack();
    inherited::finishAnimation();
    if (!_animationPath.valid() || _animationComplete)
        return;
    if (_animationPath->getLoopMode() == osg::AnimationPath::LOOP) {
        endPathAnimation();
        return;
    }
    // A flight that has not shown its first frame yet starts now, so that
    // stepping to its period lands on its target.
    if (_animationFrame == -1) {
        _animationStartTime = 0.0;
        _animationFrame = 0;
    }
    handleFrame(_animationPath->getPeriod() + _animationStartTime);
}

void OSGRKManipulator::setAnimationIsComplete()
{
    _animationComplete = true;
    notifyAnimationEnd();
}

void OSGRKManipulator::stopSpinning()
{
    endPathAnimation();
}

void OSGRKManipulator::notifyAnimationEnd()
{
    if (_viewer)
        _viewer->notifyAnimationEnd();
}

double OSGRKManipulator::fieldOfView() const
{
    return _viewer ? _viewer->perspectiveFOV() : 30.0;
}

bool OSGRKManipulator::usesPerspective() const
{
    return _viewer ? _viewer->isUsingPerspectiveCamera() : true;
}

osgGA::GUIActionAdapter* OSGRKManipulator::actionAdapter() const
{
    if (!_camera.valid())
        return nullptr;
    return dynamic_cast<osgViewer::View*>(_camera->getView());
}

void OSGRKManipulator::requestRedraw() const
{
    if (osgGA::GUIActionAdapter* adapter = actionAdapter())
        adapter->requestRedraw();
}

void OSGRKManipulator::requestContinuousUpdate(bool on) const
{
    if (osgGA::GUIActionAdapter* adapter = actionAdapter())
        adapter->requestContinuousUpdate(on);
}

void OSGRKManipulator::smooth_to_target(const osg::Vec3f& eye, const osg::Quat& rotation, float duration)
{
    finishAnimation();
    _thrown = false;
    const osg::Matrixd current = _camera.valid() ? _camera->getInverseViewMatrix() : getMatrix();
    const osg::Vec3f currentEye(current.getTrans());
    const osg::Quat currentRotation = current.getRotate();
    if (currentEye == eye && currentRotation == rotation)
        return;
    if (!housekeeping::ApplicationManager::const_instance().animateCameraJumps()) {
        _rotation = rotation;
        _center = eye - rotation * osg::Vec3f(0.0f, 0.0f, static_cast<float>(_distance));
        requestContinuousUpdate(false);
        requestRedraw();
        return;
    }
    osg::ref_ptr<osg::AnimationPath> path = new osg::AnimationPath;
    path->setLoopMode(osg::AnimationPath::NO_LOOPING);
    path->insert(0.0, osg::AnimationPath::ControlPoint(osg::Vec3d(currentEye), currentRotation));
    path->insert(duration, osg::AnimationPath::ControlPoint(osg::Vec3d(eye), rotation));
    _animationPath = path;
    _animationComplete = false;
    requestContinuousUpdate(true);
}

std::pair<osg::Vec3f, osg::Quat> OSGRKManipulator::reorient_camera(const osg::Quat& q) const
{
    const osg::Quat rotation = _rotation * q.inverse();
    return {osg::Vec3f(_center + rotation * osg::Vec3d(0.0, 0.0, _distance)), rotation};
}

void OSGRKManipulator::smooth_to_target(const osg::Quat& q, float duration)
{
    const auto [eye, rotation] = reorient_camera(q);
    smooth_to_target(eye, rotation, duration);
}

void OSGRKManipulator::smooth_to_target(
    const osg::Quat& rotation, const osg::Vec3f& point, double distance, float duration)
{
    _distance = distance;
    const osg::Vec3f eye(osg::Vec3d(point) + rotation * osg::Vec3d(0.0, 0.0, distance));
    smooth_to_target(eye, rotation, duration);
}

void OSGRKManipulator::jump_to_target(const osg::Quat& q)
{
    finishAnimation();
    _thrown = false;
    _rotation = reorient_camera(q).second;
    requestRedraw();
}

std::pair<osg::Vec3f, osg::Quat> OSGRKManipulator::full_object_view(
    const osg::BoundingSphere& sphere, const osg::Vec3f& direction)
{
    if (!_camera.valid())
        return {osg::Vec3f(), osg::Quat()};
    const double distance = std::max(sphere.radius() / std::tan(0.5 * osg::DegreesToRadians(fieldOfView())),
        absoluteMinimumDistance());
    const osg::Vec3f eye(osg::Vec3d(sphere.center()) - osg::Vec3d(direction) * distance);
    return {eye, _camera->getInverseViewMatrix().getRotate()};
}

std::pair<osg::Vec3f, osg::Quat> OSGRKManipulator::full_axis_view(const osg::Vec3f& direction, const osg::Quat& rotation)
{
    if (!_camera.valid())
        return {osg::Vec3f(), osg::Quat()};
    const osg::BoundingSphere sphere = getModelBoundingSphere();
    double left = 0, right = 0, bottom = 0, top = 0, zNear = 0, zFar = 0;
    double distance = 0.0;
    if (_camera->getProjectionMatrixAsFrustum(left, right, bottom, top, zNear, zFar) && zNear != 0.0) {
        const double a = std::min(std::fabs(right - left), std::fabs(top - bottom)) / zNear * 0.5;
        distance = sphere.radius() / std::tan(std::atan2(a, 1.0));
    } else {
        distance = sphere.radius() / std::tan(0.5 * osg::DegreesToRadians(fieldOfView()));
    }
    return {osg::Vec3f(osg::Vec3d(sphere.center()) - osg::Vec3d(direction) * distance), rotation};
}

void OSGRKManipulator::smooth_axis_to_target(const osg::Vec3f& direction, const osg::Quat& rotation, float duration)
{
    const auto [eye, target] = full_axis_view(direction, rotation);
    const osg::BoundingSphere sphere = getModelBoundingSphere();
    _distance = std::max((osg::Vec3d(eye) - osg::Vec3d(sphere.center())).length(), absoluteMinimumDistance());
    smooth_to_target(eye, target, duration);
}

void OSGRKManipulator::smooth_to_point(const osg::Vec3f& p, float duration)
{
    const osg::Quat rotation = _rotation;
    const osg::Vec3d eye = getEyePos();
    const double distance = std::max(absoluteMinimumDistance(), (osg::Vec3d(p) - eye).length() / 2.0);
    const osg::Vec3f target(osg::Vec3d(p) + rotation * osg::Vec3d(0.0, 0.0, distance));
    smooth_to_target(target, rotation, duration);
    setHomePosition(osg::Vec3d(target), osg::Vec3d(p), rotation * osg::Vec3d(0.0, 1.0, 0.0), false);
    home(0.0);
}

void OSGRKManipulator::viewAll(float duration)
{
    const osg::Matrixd current = _camera.valid() ? _camera->getInverseViewMatrix() : getMatrix();
    const osg::Vec3f direction(-row(current, 2));
    const osg::Vec3d up = row(current, 1);
    finishAnimation();
    _thrown = false;
    const osg::BoundingSphere sphere = getModelBoundingSphere();
    if (sphere.radius() <= 0.0)
        return;
    const auto [eye, rotation] = full_object_view(sphere, direction);
    smooth_to_target(eye, rotation, duration);
    setHomePosition(osg::Vec3d(eye), osg::Vec3d(sphere.center()), up, false);
    home(0.0);
}

void OSGRKManipulator::viewAll(const osg::BoundingSphere& sphere, float duration)
{
    osg::Vec3d eye, centre, up;
    if (_camera.valid())
        _camera->getViewMatrixAsLookAt(eye, centre, up, 1.0);
    else
        getInverseMatrix().getLookAt(eye, centre, up, 1.0);
    const osg::Vec3f direction(centre - eye);
    finishAnimation();
    _thrown = false;
    const auto [target, rotation] = full_object_view(sphere, direction);
    smooth_to_target(target, rotation, duration);
    setHomePosition(osg::Vec3d(target), osg::Vec3d(sphere.center()), up, false);
    home(0.0);
}

void OSGRKManipulator::spin(SpinDirection direction)
{
    finishAnimation();
    _thrown = false;
    const osg::Matrixd camera = getMatrix();
    osg::Vec3d axis;
    switch (direction) {
    case SPIN_UP: axis = row(camera, 0); break;
    case SPIN_DOWN: axis = -row(camera, 0); break;
    case SPIN_LEFT: axis = row(camera, 1); break;
    case SPIN_RIGHT: axis = -row(camera, 1); break;
    case SPIN_X_POSITIVE: axis = osg::Vec3d(1, 0, 0); break;
    case SPIN_X_NEGATIVE: axis = osg::Vec3d(-1, 0, 0); break;
    case SPIN_Y_POSITIVE: axis = osg::Vec3d(0, 1, 0); break;
    case SPIN_Y_NEGATIVE: axis = osg::Vec3d(0, -1, 0); break;
    case SPIN_Z_POSITIVE: axis = osg::Vec3d(0, 0, 1); break;
    case SPIN_Z_NEGATIVE: axis = osg::Vec3d(0, 0, -1); break;
    }
    const osg::Quat step(static_cast<float>(2.0 * kPi / 3.0), axis);
    const osg::Quat q = _camera.valid() ? _camera->getInverseViewMatrix().getRotate() : _rotation;
    const int speed = readAutoSpinSpeed();
    const float period = 25.0f - speed * 25.0f / 10.0f + 1.0f;
    const osg::Vec3d centre{osg::Vec3f(_center)};
    const osg::Vec3d scale(1.0, 1.0, 1.0);

    osg::ref_ptr<osg::AnimationPath> path = new osg::AnimationPath;
    path->setLoopMode(osg::AnimationPath::LOOP);
    path->insert(0.0, osg::AnimationPath::ControlPoint(centre, q, scale));
    path->insert(period * 0.33333334f, osg::AnimationPath::ControlPoint(centre, q * step, scale));
    path->insert(period * 0.6666667f, osg::AnimationPath::ControlPoint(centre, q * step * step, scale));
    path->insert(period, osg::AnimationPath::ControlPoint(centre, q, scale));
    _animationPath = path;
    _animationFrame = -1;
    _animationComplete = false;
    requestContinuousUpdate(true);
}

void OSGRKManipulator::applyAnimationStep(double currentProgress, double prevProgress)
{
    auto* ad = dynamic_cast<OrbitAnimationData*>(_animationData.get());
    if (!ad) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "ad", __PRETTY_FUNCTION__, "vedra/src/OSGRKManipulator", 507);
        return;
    }
    const osg::Vec3d centre = _center + ad->_centerDelta * (currentProgress - prevProgress);
    osg::Vec3d eye, oldCentre, up;
    getTransformation(eye, oldCentre, up);
    if (getVerticalAxisFixed()) {
        const osg::CoordinateFrame frame = getCoordinateFrame(centre);
        const osg::Vec3d localUp = getUpVector(frame);
        fixVerticalAxis(centre - eye, up, up, localUp, true);
    }
    setTransformation(eye, centre, up);
}

bool OSGRKManipulator::startAnimationByMousePointerIntersection(
    const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& us)
{
    osg::Vec3d eye, centre, up;
    getTransformation(eye, centre, up);
    if (!setCenterByMousePointerIntersection(ea, us))
        return false;
    auto* ad = dynamic_cast<OrbitAnimationData*>(_animationData.get());
    if (!ad) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "ad", __PRETTY_FUNCTION__, "vedra/src/OSGRKManipulator", 541);
        return false;
    }
    ad->start(ea.getTime());
    ad->_centerDelta = _center - centre;
    setTransformation(eye, centre, up);
    return true;
}

} // namespace nquarex::vedra
