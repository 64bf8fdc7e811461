#pragma once

#include "docview/AbstractViewItem.h"
#include "docview/GeoDocId.h"
#include "docview/ViewId.h"
#include "model/inc/Model.h"
#include "vedra/render/src/GeoViewItem.h"

#include <QMetaType>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace nquarex::vedra::render {

// The list in which render managers hand rendered items to their views.
using GeoViewItemContainer = std::vector<std::shared_ptr<GeoViewItem>>;

class AbstractRenderManager;

// Renders one item through its manager and swallows every failure, which it
// logs: the item then counts as not rendered. Used by the serial loop and by
// the parallel mapping alike.
struct AbstractRenderManagerRenderer
{
    using result_type = std::shared_ptr<GeoViewItem>;

    explicit AbstractRenderManagerRenderer(const AbstractRenderManager* manager)
        : m_manager(manager)
    {
    }
    // The item when it rendered, empty when rendering failed.
    std::shared_ptr<GeoViewItem> operator()(const std::shared_ptr<GeoViewItem>& item) const;

    const AbstractRenderManager* m_manager;
};

// The render thread of one view. The view makes the render items of its geos
// on the GUI thread and hands them over with render_geo or render_geos; the
// manager renders them on its own thread in batches and hands each finished
// batch back through items_rendered, on the GUI thread, while the render
// thread waits. Items flagged for immediate rendering and selection updates
// are rendered at once on the calling thread.
//
// Threads: construct, queue, stop and destroy on the GUI thread. The queue
// lock guards the queue only and is never held while an item renders or a
// batch is handed back. The manager keeps a reference to each queued item,
// so an item replaced by its view is still rendered and delivered: views
// ignore delivered items they no longer hold.
class AbstractRenderManager : public QThread
{
    Q_OBJECT

public:
    ~AbstractRenderManager() override;

    // A new item for a shape that is no geo of the model; empty when none fits.
    virtual std::shared_ptr<GeoViewItem> create_view_item(const housekeeping::DocumentId& document,
        const docview::ViewId& view, std::shared_ptr<model::AbstractGeoShape> shape) = 0;
    // A new item for a geo of a document's model, set up for the view.
    virtual std::shared_ptr<GeoViewItem> create_view_item(const docview::GeoDocViewId& id) = 0;

    // Stores the reason and queues the item (or renders it at once, see the
    // class comment). An invisible item is skipped unless the reason is
    // UPDATE_REDRAW. Failures of an immediate render reach the caller.
    virtual void render_geo(const std::shared_ptr<GeoViewItem>& item, docview::AbstractViewItem::UpdateReason reason);
    // Queues the visible items of the list in order; those flagged for
    // immediate rendering or with a selection update render at once.
    virtual void render_geos(GeoViewItemContainer& items);

    void setViewId(const docview::ViewId& id) { m_view_id = id; }
    // True as soon as the render thread has taken its last batch.
    bool idle() const;
    // Stops the render thread after its current item (or current parallel
    // mapping) and waits for it, letting a batch already being handed back
    // arrive meanwhile. Returns at once when the thread is not running.
    void complete_manager();

signals:
    void started_rendering();
    void items_rendered(const nquarex::vedra::render::GeoViewItemContainer& items);
    void finished_rendering();
    void items_rendered_internal(const nquarex::vedra::render::GeoViewItemContainer& items);
    void finished_rendering_internal();

protected slots:
    void slot_items_rendered_internal(const nquarex::vedra::render::GeoViewItemContainer& items);
    void slot_finished_rendering_internal();

protected:
    AbstractRenderManager();

    void run() override;
    // Renders one item; may throw, the render loop catches.
    virtual void run(const std::shared_ptr<GeoViewItem>& item) const = 0;
    virtual void run_traceable();

    const docview::ViewId& id() const { return m_view_id; }
    void clear_view_item_list() { m_queue.clear(); }
    // The geo in its document's model; RenderException 9000 when missing.
    model::Model::iterator geo_iter_from_geo_doc_id(const docview::GeoDocId& id) const;

private:
    friend struct AbstractRenderManagerRenderer;

    // Counts wake-ups of the render thread.
    class WakeUp
    {
    public:
        void release();
        void acquire();

    private:
        std::mutex m_mutex;
        std::condition_variable m_signal;
        int m_count = 0;
    };

    // Starts the thread when it is not running; the queue lock is held.
    void startLocked();
    // Passes through the queue lock. Qt's hand-overs between threads (the
    // blocking queued connection, the thread pool, the end of the thread)
    // order memory inside Qt, where a race checker cannot see it; passing
    // this lock on both sides of each hand-over makes the order visible, for
    // the price of an uncontended lock.
    void handOver() const;

    GeoViewItemContainer m_queue;
    // Standard locks throughout, so that race checkers see every order the
    // manager relies on.
    mutable std::mutex m_queue_lock;
    WakeUp m_wakeup;
    // Written by the GUI thread, read by the render thread.
    std::atomic<bool> m_running{false};
    docview::ViewId m_view_id;
};

} // namespace nquarex::vedra::render

Q_DECLARE_METATYPE(nquarex::vedra::render::GeoViewItemContainer)
