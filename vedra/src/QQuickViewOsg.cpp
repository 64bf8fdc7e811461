#include "vedra/src/QQuickViewOsg.h"

#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "housekeeping/ApplicationManager.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"
#include "vedra/src/OSGPoster.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"
#include "vedra/src/SceneFrameLock.h"

#include <osgViewer/GraphicsWindow>
#include <osgViewer/View>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QMimeData>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <iostream>

namespace nquarex::vedra {

namespace {

bool isModelFile(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("rkx") || suffix == QLatin1String("quarex");
}

} // namespace

QQuickViewOsg::QQuickViewOsg(OSGRKXViewer* viewer, QSurfaceFormat& format)
    : QQuickView()
    , m_viewer(viewer)
{
    connect(engine(), &QQmlEngine::quit, this, &QWindow::close);
    setResizeMode(QQuickView::SizeRootObjectToView);
    m_render = new GLRender(this, viewer ? viewer->graphicsWindow() : nullptr);
    rootContext()->setContextProperty(QStringLiteral("_render"), m_render);
    setClearBeforeRendering(false);
    connect(this, &QQuickWindow::beforeRendering, m_render, &GLRender::render, Qt::DirectConnection);
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(format);
}

QQuickViewOsg::~QQuickViewOsg()
{
    delete m_render;
}

void QQuickViewOsg::setContextProperty(const QString& name, QObject* value)
{
    rootContext()->setContextProperty(name, value);
}

void QQuickViewOsg::setContextProperty(const QString& name, const QVariant& value)
{
    rootContext()->setContextProperty(name, value);
}

void QQuickViewOsg::setMainQmlFile(const QString& path)
{
    setSource(QUrl::fromLocalFile(path));
}

void QQuickViewOsg::requestScreenshot(double scale)
{
    m_render->requestScreenshot(scale);
    update();
}

void QQuickViewOsg::resizeEvent(QResizeEvent* e)
{
    QQuickView::resizeEvent(e);
    emit resized();
}

template<class Event>
void QQuickViewOsg::forward(Event* e)
{
    if (e->isAccepted() || !m_viewer)
        return;
    Event copy(*e);
    QCoreApplication::sendEvent(m_viewer, &copy);
}

void QQuickViewOsg::keyPressEvent(QKeyEvent* e)
{
    e->ignore();
    QQuickView::keyPressEvent(e);
    if (e->isAccepted() || !m_viewer)
        return;
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
    QCoreApplication::sendEvent(m_viewer, &copy);
    if (copy.isAccepted())
        e->accept();
}

void QQuickViewOsg::keyReleaseEvent(QKeyEvent* e)
{
    e->ignore();
    QQuickView::keyReleaseEvent(e);
    forward(e);
}

void QQuickViewOsg::mousePressEvent(QMouseEvent* e)
{
    e->ignore();
    QQuickView::mousePressEvent(e);
    forward(e);
}

void QQuickViewOsg::mouseReleaseEvent(QMouseEvent* e)
{
    e->ignore();
    QQuickView::mouseReleaseEvent(e);
    forward(e);
}

void QQuickViewOsg::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->ignore();
    QQuickView::mouseDoubleClickEvent(e);
    forward(e);
}

void QQuickViewOsg::mouseMoveEvent(QMouseEvent* e)
{
    e->ignore();
    QQuickView::mouseMoveEvent(e);
    forward(e);
}

void QQuickViewOsg::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    QQuickView::wheelEvent(e);
    forward(e);
}

bool QQuickViewOsg::event(QEvent* e)
{
    docview::AbstractView* view = m_viewer ? m_viewer->view() : nullptr;
    if (!view)
        return QQuickView::event(e);
    switch (e->type()) {
    case QEvent::DragEnter: {
        std::cout << "dragEnter" << std::endl;
        auto* drag = static_cast<QDragEnterEvent*>(e);
        if (drag->mimeData()->hasUrls()) {
            for (const QUrl& url : drag->mimeData()->urls()) {
                if (isModelFile(url.toLocalFile())) {
                    drag->acceptProposedAction();
                    return true;
                }
            }
        }
        return QQuickView::event(e);
    }
    case QEvent::DragMove:
        std::cout << "dragMove" << std::endl;
        static_cast<QDragMoveEvent*>(e)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        std::cout << "drop" << std::endl;
        auto* drop = static_cast<QDropEvent*>(e);
        std::vector<std::string> urls;
        for (const QUrl& url : drop->mimeData()->urls()) {
            const QString name = url.toLocalFile();
            if (!name.isEmpty() && !QFileInfo(name).isDir())
                urls.push_back(utilities::filesystem_to_url(name.toStdString()));
        }
        if (urls.empty())
            return QQuickView::event(e);
        view->dropped(urls);
        return true;
    }
    default:
        return QQuickView::event(e);
    }
}

GLRender::GLRender(QQuickViewOsg* window, osgViewer::GraphicsWindow* graphicsWindow)
    : QObject(window)
    , m_window(window)
    , m_graphics_window(graphicsWindow)
    , m_redraw_timer(new QTimer(this))
{
    m_redraw_timer->setInterval(16);
    connect(m_redraw_timer, &QTimer::timeout, this, &GLRender::onRedraw);
    m_redraw_timer->start();
}

GLRender::~GLRender()
{
    delete m_screenshot;
}

void GLRender::requestScreenshot(double scale)
{
    QMutexLocker locker(&sceneFrameLock());
    delete m_screenshot;
    m_screenshot = new QImage;
    m_screenshot_scale = scale;
}

osgViewer::GraphicsWindow* GLRender::graphicsWindow() const
{
    return m_graphics_window.get();
}

void GLRender::onRedraw()
{
    QQuickOsgCompositeViewer* composite = OSGRKXViewerManager::instance().viewer();
    if (!m_window || !composite)
        return;
    // The check reads what a frame on Qt Quick's render thread changes.
    QMutexLocker locker(&composite->frameLock());
    if (composite->checkNeedToDoFrame()) {
        composite->processEvents();
        emit m_window->preRender();
        m_window->update();
    }
}

void GLRender::render()
{
    if (!m_window)
        return;
    if (m_window->isVisible()) {
        m_window->resetOpenGLState();
        QMutexLocker locker(&sceneFrameLock());
        if (m_screenshot && m_poster.valid())
            takeScreenshot();
        else
            paint();
    }
    m_window->resetOpenGLState();
}

void GLRender::setupOSG()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context)
        qDebug() << context->format();
    m_poster = new OSGPoster;
    if (OSGRKXViewer* viewer = m_window->viewer())
        viewer->getCamera()->setPostDrawCallback(m_poster.get());
    if (!housekeeping::ApplicationManager::const_instance().glTest()) {
        if (context) {
            if (const GLubyte* version = context->functions()->glGetString(GL_VERSION))
                qDebug() << reinterpret_cast<const char*>(version);
        }
        OSGRKXViewer::_openGLTest(m_graphics_window.get());
    }
}

void GLRender::takeScreenshot()
{
    QString folder;
    if (OSGRKXViewer* viewer = m_window->viewer()) {
        docview::AbstractView* view = viewer->view();
        if (view && view->document()) {
            if (auto work = view->document()->work_dir())
                folder = utilities::url_to_filesystem(work->url());
        }
    }
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QTemporaryFile file(folder + QDir::separator() + QStringLiteral("qt_temp.XXXXXX.png"));
    QImage* screenshot = m_screenshot;
    const double scale = m_screenshot_scale;
    m_screenshot = nullptr;
    m_screenshot_scale = 1.0;
    if (!file.open()) {
        delete screenshot;
        return;
    }
    const QString name = QDir::toNativeSeparators(file.fileName());
    m_poster->setTakeScreenshotNextFrame(true);
    m_poster->setPosterSizeRatio(scale);
    m_poster->setFileName(name);
    paint();
    screenshot->load(name);
    emit m_window->screenshotTaken(screenshot);
}

void GLRender::paint()
{
    QQuickOsgCompositeViewer* composite = OSGRKXViewerManager::instance().viewer();
    if (!composite || !m_graphics_window.valid())
        return;
    if (!m_osg_ready) {
        setupOSG();
        m_osg_ready = true;
    }
    // Qt Quick renders into the window's own framebuffer.
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        m_graphics_window->setDefaultFboId(context->defaultFramebufferObject());
    composite->frame(m_graphics_window.get(), USE_REFERENCE_TIME);
    ++m_frames;
}

} // namespace nquarex::vedra
