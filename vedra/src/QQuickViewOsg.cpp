#include "vedra/src/QQuickViewOsg.h"

#include "docview/AbstractView.h"
#include "housekeeping/ApplicationManager.h"
#include "utilities/FileNaming.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGRKXViewerManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <osgViewer/GraphicsWindow>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMimeData>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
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

GLRender::~GLRender() = default;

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
        QMutexLocker locker(&OSGRKXViewerManager::instance().viewer()->frameLock());
        paint();
    }
    m_window->resetOpenGLState();
}

void GLRender::paint()
{
    QQuickOsgCompositeViewer* composite = OSGRKXViewerManager::instance().viewer();
    if (!composite || !m_graphics_window.valid())
        return;
    if (!m_osg_ready) {
        if (QOpenGLContext* context = QOpenGLContext::currentContext())
            qDebug() << context->format();
        if (!housekeeping::ApplicationManager::const_instance().glTest())
            OSGRKXViewer::_openGLTest(m_graphics_window.get());
        m_osg_ready = true;
    }
    // Qt Quick renders into the window's own framebuffer.
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        m_graphics_window->setDefaultFboId(context->defaultFramebufferObject());
    composite->frame(m_graphics_window.get(), USE_REFERENCE_TIME);
    ++m_frames;
}

} // namespace nquarex::vedra
