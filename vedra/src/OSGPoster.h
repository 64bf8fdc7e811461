#pragma once

#include <osg/Camera>
#include <osg/Image>
#include <osg/Vec2s>
#include <osg/ref_ptr>

#include <QString>

#include <vector>

namespace osg {
class GraphicsContext;
}

namespace nquarex::vedra {

// A draw callback that, when armed, renders the scene of its window's
// cameras in tiles into one picture of the window size times a ratio and
// writes it to a file. One capture per arming: the flag is cleared when the
// capture starts. Runs inside the draw of the camera that holds it, on the
// drawing thread, with that camera's context current.
class OSGPoster : public osg::Camera::DrawCallback
{
public:
    OSGPoster();
    OSGPoster(const OSGPoster& other, const osg::CopyOp& copyOp = osg::CopyOp::SHALLOW_COPY);

    META_Object(nquarex_vedra, OSGPoster);

    const QString& getFileName() const { return _fileName; }
    void setFileName(const QString& name) { _fileName = name; }
    const osg::Vec2s& getPosterSize() const { return _posterSize; }
    void setPosterSize(const osg::Vec2s& size) { _posterSize = size; }
    // The poster as a multiple of the window size; a ratio of 0 or less uses
    // the poster size as it is.
    double getPosterSizeRatio() const { return _posterSizeRatio; }
    void setPosterSizeRatio(double ratio) { _posterSizeRatio = ratio; }
    int getTileSize() const { return _tileSize; }
    void setTileSize(int size) { _tileSize = size; }
    bool getTakeScreenshotNextFrame() const { return _takeScreenshotNextFrame; }
    void setTakeScreenshotNextFrame(bool on) { _takeScreenshotNextFrame = on; }

    using osg::Camera::DrawCallback::operator();
    void operator()(osg::RenderInfo& renderInfo) const override;
    // Writes the image to the file name through the plug-ins of the scene
    // graph's registry.
    virtual void writeImage(osg::Image& image) const;
    virtual void capture(osg::RenderInfo& renderInfo);

    // The tile grid for a poster of width x height: columns and rows.
    static std::pair<int, int> tileCounts(int width, int height, int tileSize);

protected:
    ~OSGPoster() override;

    // One tile over all cameras: the window region (x, y, w, h) drawn into
    // the poster's pixels (tx, ty, tw, th).
    void capture(const std::vector<osg::Camera*>& cameras, double x, double y, double w, double h, int tx, int ty,
        int tw, int th);
    void assignCameraDetailsToTileCamera(osg::Camera* camera, int px, int py, int vx, int vy, int vw, int vh,
        double tx, double ty, double sx, double sy);
    void setUpTileCamera(int width, int height, osg::GraphicsContext* context);

private:
    bool _takeScreenshotNextFrame = false;
    int _tileSize = 1024;
    osg::Vec2s _posterSize{2048, 1024};
    double _posterSizeRatio = 4.0;
    QString _fileName = QStringLiteral("poster.png");
    osg::ref_ptr<osg::Camera> _tileCamera;
    osg::ref_ptr<osg::Image> _posterImage;
    osg::ref_ptr<osg::Image> _tileImage;
};

} // namespace nquarex::vedra
