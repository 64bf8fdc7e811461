#include "vedra/src/OSGPoster.h"

#include <osg/GraphicsContext>
#include <osg/Notify>
#include <osg/NodeVisitor>
#include <osg/View>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include <osgUtil/SceneView>
#include <osgViewer/Renderer>

#include <QImage>

#include <algorithm>
#include <map>

namespace nquarex::vedra {

namespace {

// Finds the cameras nested in a scene that draw into their parent's frame
// buffer (the overlays), so the poster can draw them as cameras of their own.
class FindCameraVisitor : public osg::NodeVisitor
{
public:
    FindCameraVisitor()
        : osg::NodeVisitor(osg::NodeVisitor::TRAVERSE_ACTIVE_CHILDREN)
    {
    }

    void apply(osg::Camera& camera) override
    {
        if (camera.getNodeMask() != 0 && camera.getRenderTargetImplementation() == osg::Camera::FRAME_BUFFER
            && !camera.getGraphicsContext()) {
            _cameras[&camera] = {camera.getNodeMask(), camera.getViewport() == nullptr};
            traverse(camera);
        }
    }

    // The node mask as found and whether the camera had no viewport.
    std::map<osg::Camera*, std::pair<osg::Node::NodeMask, bool>> _cameras;
};

} // namespace

OSGPoster::OSGPoster() = default;

OSGPoster::OSGPoster(const OSGPoster& other, const osg::CopyOp& copyOp)
    : osg::Object(other, copyOp)
    , osg::Camera::DrawCallback(other, copyOp)
    , _takeScreenshotNextFrame(other._takeScreenshotNextFrame)
    , _tileSize(other._tileSize)
    , _posterSize(other._posterSize)
    , _posterSizeRatio(other._posterSizeRatio)
    , _fileName(other._fileName)
    , _tileCamera(other._tileCamera)
    , _posterImage(other._posterImage)
    , _tileImage(other._tileImage)
{
}

OSGPoster::~OSGPoster() = default;

std::pair<int, int> OSGPoster::tileCounts(int width, int height, int tileSize)
{
    if (tileSize <= 0)
        return {0, 0};
    return {(width + tileSize - 1) / tileSize, (height + tileSize - 1) / tileSize};
}

void OSGPoster::operator()(osg::RenderInfo& renderInfo) const
{
    if (_takeScreenshotNextFrame)
        const_cast<OSGPoster*>(this)->capture(renderInfo);
}

void OSGPoster::writeImage(osg::Image& image) const
{
    if (osg::isNotifyEnabled(osg::NOTICE))
        osg::notify(osg::NOTICE) << "Written poster to disk " << _fileName.toStdString() << std::endl;
    osgDB::writeImageFile(image, _fileName.toStdString(), osgDB::Registry::instance()->getOptions());
}

void OSGPoster::setUpTileCamera(int width, int height, osg::GraphicsContext* context)
{
    _tileCamera = new osg::Camera;
    _tileCamera->setGraphicsContext(context);
    _tileCamera->setViewport(0, 0, width, height);
    _tileCamera->setDrawBuffer(GL_FRONT);
    _tileCamera->setReadBuffer(GL_FRONT);
    _tileCamera->setAllowEventFocus(false);
    _tileCamera->setClearMask(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _tileCamera->setRenderTargetImplementation(osg::Camera::FRAME_BUFFER_OBJECT);
    _tileCamera->setRenderer(new osgViewer::Renderer(_tileCamera.get()));
    _tileCamera->getOrCreateStateSet()->setGlobalDefaults();
}

void OSGPoster::capture(osg::RenderInfo& renderInfo)
{
    _takeScreenshotNextFrame = false;
    osg::Camera* current = renderInfo.getCurrentCamera();
    if (!current || !current->getGraphicsContext())
        return;
    osg::GraphicsContext* context = current->getGraphicsContext();
    const osg::GraphicsContext::Cameras contextCameras = context->getCameras();
    const osg::GraphicsContext::Traits* traits = context->getTraits();
    const int windowWidth = traits ? traits->width : 0;
    const int windowHeight = traits ? traits->height : 0;
    if (windowWidth <= 0 || windowHeight <= 0)
        return;

    if (_posterSizeRatio > 0.0)
        _posterSize.set(static_cast<short>(windowWidth * _posterSizeRatio),
            static_cast<short>(windowHeight * _posterSizeRatio));
    const int pw = _posterSize.x();
    const int ph = _posterSize.y();
    if (pw <= 0 || ph <= 0 || _tileSize <= 0)
        return;
    const auto [columns, rows] = tileCounts(pw, ph, _tileSize);

    setUpTileCamera(_tileSize, _tileSize, context);
    _posterImage = new osg::Image;
    _posterImage->allocateImage(pw, ph, 1, GL_RGB, GL_UNSIGNED_BYTE, 1);
    _tileImage = new osg::Image;

    std::vector<osg::Camera*> cameras;
    std::map<osg::Camera*, std::pair<osg::Node::NodeMask, bool>> nested;
    for (osg::Camera* camera : contextCameras) {
        FindCameraVisitor finder;
        for (unsigned i = 0; i < camera->getNumChildren(); ++i)
            camera->getChild(i)->accept(finder);
        cameras.push_back(camera);
        for (const auto& [found, state] : finder._cameras) {
            cameras.push_back(found);
            nested[found] = state;
            // Drawn as a camera of its own, not again inside its parent.
            found->setNodeMask(0);
            if (state.second)
                found->setViewport(camera->getViewport());
        }
    }

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int t = _tileSize;
            const int tx = column * t;
            const int ty = row * t;
            const int tw = tx + t > pw ? pw - tx : t;
            const int th = ty + t > ph ? ph - ty : t;
            const double x = static_cast<double>(tx) / pw * windowWidth;
            const double y = static_cast<double>(ty) / ph * windowHeight;
            const double w = static_cast<double>(tw) / pw * windowWidth;
            const double h = static_cast<double>(th) / ph * windowHeight;
            capture(cameras, x, y, w, h, tx, ty, tw, th);
            // The first tile sets the frame buffer object up; it is drawn
            // again so that it holds the picture.
            if (row == 0 && column == 0)
                capture(cameras, x, y, w, h, tx, ty, tw, th);
        }
    }

    for (const auto& [camera, state] : nested) {
        camera->setNodeMask(state.first);
        if (state.second)
            camera->setViewport(nullptr);
    }

    const QImage poster(_posterImage->data(), pw, ph, static_cast<int>(_posterImage->getRowStepInBytes()),
        QImage::Format_RGB888);
    poster.mirrored().save(_fileName);

    _tileImage = nullptr;
    _posterImage = nullptr;
    _tileCamera = nullptr;
}

void OSGPoster::capture(const std::vector<osg::Camera*>& cameras, double x, double y, double w, double h, int tx,
    int ty, int tw, int th)
{
    for (osg::Camera* camera : cameras) {
        const osg::Viewport* viewport = camera->getViewport();
        if (!viewport)
            continue;
        const double vx = viewport->x();
        const double vy = viewport->y();
        const double vw = viewport->width();
        const double vh = viewport->height();
        const double left = std::max(x, vx);
        const double bottom = std::max(y, vy);
        const double right = std::min(x + w, vx + vw);
        const double top = std::min(y + h, vy + vh);
        if (!(right > left) || !(top > bottom))
            continue;
        const double pw = std::min<double>(tw, (right - left) / w * tw);
        const double ph = std::min<double>(th, (top - bottom) / h * th);
        const double ox = vx > x ? (vx - x) / w * tw : 0.0;
        const double oy = vy > y ? (vy - y) / h * th : 0.0;
        const double translateX = 1.0 - ((right + left) / 2.0 - vx) / vw * 2.0;
        const double translateY = 1.0 - ((top + bottom) / 2.0 - vy) / vh * 2.0;
        const double scaleX = vw / (right - left);
        const double scaleY = vh / (top - bottom);
        assignCameraDetailsToTileCamera(camera, static_cast<int>(tx + ox), static_cast<int>(ty + oy),
            static_cast<int>(ox), static_cast<int>(oy), static_cast<int>(pw + 0.5), static_cast<int>(ph + 0.5),
            translateX, translateY, scaleX, scaleY);
    }
}

void OSGPoster::assignCameraDetailsToTileCamera(osg::Camera* camera, int px, int py, int vx, int vy, int vw, int vh,
    double tx, double ty, double sx, double sy)
{
    if (vw <= 0 || vh <= 0)
        return;
    _tileImage->allocateImage(vw, vh, 1, _posterImage->getPixelFormat(), _posterImage->getDataType(),
        _posterImage->getPacking());
    _tileCamera->setViewport(vx, vy, vw, vh);
    _tileCamera->setProjectionMatrix(
        camera->getProjectionMatrix() * osg::Matrixd::translate(tx, ty, 0.0) * osg::Matrixd::scale(sx, sy, 1.0));
    _tileCamera->setViewMatrix(camera->getViewMatrix());
    _tileCamera->setCullSettings(*camera);
    _tileCamera->setClearMask(camera->getClearMask());
    _tileCamera->setClearColor(camera->getClearColor());
    // The same image object throughout, so the frame buffer object made for
    // the first tile serves them all.
    _tileCamera->attach(osg::Camera::COLOR_BUFFER, _tileImage.get(), 0, 0);

    auto* renderer = dynamic_cast<osgViewer::Renderer*>(_tileCamera->getRenderer());
    if (!renderer)
        return;
    const osg::View* view = camera->getView();
    if (view && view->getLight()) {
        if (osgUtil::SceneView* sceneView = renderer->getSceneView(0)) {
            if (osg::Light* light = sceneView->getLight()) {
                light->setDiffuse(view->getLight()->getDiffuse());
                light->setAmbient(view->getLight()->getAmbient());
            }
        }
    }
    _tileCamera->removeChildren(0, _tileCamera->getNumChildren());
    for (unsigned i = 0; i < camera->getNumChildren(); ++i)
        _tileCamera->addChild(camera->getChild(i));
    renderer->cull_draw();
    _posterImage->copySubImage(px, py, 0, _tileImage.get());
}

} // namespace nquarex::vedra
