#include "vedra/src/OSGRKXViewerManager.h"

#include "base/core/TrkDestructor.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "housekeeping/ErrorProtocol.h"
#include "vedra/src/OSGRKXViewer.h"
#include "vedra/src/OSGShaderManager.h"
#include "vedra/src/OSGTextureManager.h"
#include "vedra/src/QQuickOsgCompositeViewer.h"

#include <algorithm>

namespace nquarex::vedra {

OSGRKXViewerManager::OSGRKXViewerManager()
{
    OSGRKXWindowingSystem::instance();
}

OSGRKXViewerManager::~OSGRKXViewerManager() = default;

std::unique_ptr<OSGRKXViewerManager>& OSGRKXViewerManager::get_instance()
{
    return rkBase::singletonHolder<OSGRKXViewerManager>(
        [] { return new OSGRKXViewerManager; }, rkBase::rkDestructionPhase(3));
}

void OSGRKXViewerManager::destroy_instance()
{
    get_instance().reset();
}

OSGRKXViewerManager& OSGRKXViewerManager::instance()
{
    return *get_instance();
}

const OSGRKXViewerManager& OSGRKXViewerManager::const_instance()
{
    return *get_instance();
}

void OSGRKXViewerManager::addView(OSGRKXViewer* viewer)
{
    if (!viewer) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "widget != 0", Q_FUNC_INFO, "vedra/src/OSGRKXViewer", 324);
        return;
    }
    if (m_composite_viewer.valid() && m_composite_viewer->done())
        m_composite_viewer = nullptr;
    if (!m_composite_viewer.valid()) {
        m_composite_viewer = new QQuickOsgCompositeViewer;
        m_composite_viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
        m_composite_viewer->setRunFrameScheme(osgViewer::ViewerBase::ON_DEMAND);
        m_composite_viewer->setKeyEventSetsDone(0);
    }
    m_composite_viewer->safeAddView(viewer->osgView());
    m_viewers.push_back(viewer);
}

void OSGRKXViewerManager::removeView(OSGRKXViewer* viewer)
{
    auto found = std::find(m_viewers.begin(), m_viewers.end(), viewer);
    if (found == m_viewers.end())
        return;
    // Held buttons and a running flight or spin end with the viewer.
    viewer->stop_animating();
    if (m_composite_viewer.valid())
        m_composite_viewer->safeRemoveView(viewer->osgView());
    if (m_viewers.size() == 1) {
        // The last context goes: programs and textures belong to it.
        OSGShaderManager::instance().clearProgramMap();
        OSGShaderManager::instance().clearShaderMap();
        OSGTextureManager::instance().clearAllTextures();
    }
    m_viewers.erase(found);
}

OSGRKXViewer* OSGRKXViewerManager::getViewerForView(
    const docview::ViewId& viewId, const housekeeping::DocumentId& documentId) const
{
    for (OSGRKXViewer* viewer : m_viewers) {
        docview::AbstractView* view = viewer ? viewer->view() : nullptr;
        if (view && view->id() == viewId && view->document() && view->document()->id() == documentId)
            return viewer;
    }
    return nullptr;
}

OSGRKXViewer* OSGRKXViewerManager::getFirstWidget() const
{
    return m_viewers.empty() ? nullptr : m_viewers.front();
}

QQuickOsgCompositeViewer* OSGRKXViewerManager::viewer() const
{
    return m_composite_viewer.get();
}

} // namespace nquarex::vedra
