#pragma once

#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"

#include <osg/ref_ptr>

#include <list>
#include <memory>

namespace rkBase {
template<class T>
class TrkDestructor;
}

namespace nquarex::vedra {

class OSGRKXViewer;
class QQuickOsgCompositeViewer;

// The registry of the open 3D viewers. It owns the composite viewer that all
// of them share, adds and removes their OSG views, finds the viewer of a
// view, and empties the shader and texture caches when the last viewer goes.
// GUI thread only.
class OSGRKXViewerManager
{
public:
    static OSGRKXViewerManager& instance();
    static const OSGRKXViewerManager& const_instance();
    static void destroy_instance();

    // Registers a viewer; a null viewer is a fault of the caller, logged.
    void addView(OSGRKXViewer* viewer);
    // Unregisters a viewer; nothing for one that is not registered.
    void removeView(OSGRKXViewer* viewer);
    // The viewer of that view of that document; null when there is none.
    OSGRKXViewer* getViewerForView(const docview::ViewId& viewId, const housekeeping::DocumentId& documentId) const;
    OSGRKXViewer* getFirstWidget() const;
    // Null before the first viewer registers.
    QQuickOsgCompositeViewer* viewer() const;
    const std::list<OSGRKXViewer*>& viewerList() const { return m_viewers; }

    virtual ~OSGRKXViewerManager();

private:
    friend class rkBase::TrkDestructor<OSGRKXViewerManager>;
    friend struct std::default_delete<OSGRKXViewerManager>;

    OSGRKXViewerManager();
    static std::unique_ptr<OSGRKXViewerManager>& get_instance();

    osg::ref_ptr<QQuickOsgCompositeViewer> m_composite_viewer;
    // Not owned: each 3D view owns its viewer.
    std::list<OSGRKXViewer*> m_viewers;
};

} // namespace nquarex::vedra
