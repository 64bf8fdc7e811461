#include "vedra/render/src/AbstractRenderManager.h"

#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/HousekeepingException.h"
#include "vedra/render/src/RenderException.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>

#include <exception>

namespace nquarex::vedra::render {

namespace {

constexpr const char* kSourceFile = "vedra/render/src/RenderManager";
// Smaller batches stay on the render thread: the pool's overhead would eat the gain.
constexpr std::size_t kParallelBatchSize = 6;

void registerContainerType()
{
    static const int id = qRegisterMetaType<GeoViewItemContainer>("nquarex::vedra::render::GeoViewItemContainer");
    Q_UNUSED(id);
}

} // namespace

std::shared_ptr<GeoViewItem> AbstractRenderManagerRenderer::operator()(const std::shared_ptr<GeoViewItem>& item) const
{
    if (!item)
        return {};
    m_manager->handOver();
    const auto reason = item->updateReason();
    bool rendered = false;
    try {
        m_manager->run(item);
        rendered = true;
    } catch (housekeeping::HousekeepingException& e) {
        e.caught_here(kSourceFile, 268);
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
    } catch (RenderException& e) {
        e.caught_here(kSourceFile, 274);
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
    } catch (Exception& e) {
        // Other kinds of the system's exceptions are no less a failed item.
        e.caught_here(kSourceFile, 276);
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
    } catch (...) {
        housekeeping::ErrorProtocol::const_instance().log_message(
            "Caught an unknown exception in AbstractRenderManager::run()");
    }
    item->clearUpdateReasonIf(reason);
    m_manager->handOver();
    return rendered ? item : std::shared_ptr<GeoViewItem>();
}

void AbstractRenderManager::WakeUp::release()
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        ++m_count;
    }
    m_signal.notify_one();
}

void AbstractRenderManager::WakeUp::acquire()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    m_signal.wait(locker, [this] { return m_count > 0; });
    --m_count;
}

void AbstractRenderManager::handOver() const
{
    std::lock_guard<std::mutex> locker(m_queue_lock);
}

AbstractRenderManager::AbstractRenderManager()
    : QThread(nullptr)
{
    registerContainerType();
    connect(this, &AbstractRenderManager::items_rendered_internal, this,
        &AbstractRenderManager::slot_items_rendered_internal, Qt::BlockingQueuedConnection);
    connect(this, &AbstractRenderManager::finished_rendering_internal, this,
        &AbstractRenderManager::slot_finished_rendering_internal, Qt::BlockingQueuedConnection);
}

AbstractRenderManager::~AbstractRenderManager()
{
    complete_manager();
}

void AbstractRenderManager::startLocked()
{
    if (isRunning())
        return;
    // Set before the thread starts, not by the thread: a stop requested
    // between start() and the first pass of the loop would otherwise be
    // overwritten and the loop would never end.
    m_running = true;
    start(QThread::InheritPriority);
}

void AbstractRenderManager::render_geo(
    const std::shared_ptr<GeoViewItem>& item, docview::AbstractViewItem::UpdateReason reason)
{
    if (!item)
        return;
    item->setUpdateReason(reason);
    item->preRender();
    if (!item->visible() && reason != docview::AbstractViewItem::UPDATE_REDRAW)
        return;

    if (item->m_render_immediately || reason == docview::AbstractViewItem::UPDATE_SELECTION) {
        run(item);
        item->setUpdateReason(docview::AbstractViewItem::UPDATE_NONE);
        emit items_rendered(GeoViewItemContainer{item});
        return;
    }

    {
        std::lock_guard<std::mutex> locker(m_queue_lock);
        startLocked();
        if (m_queue.empty())
            emit started_rendering();
        m_queue.push_back(item);
    }
    m_wakeup.release();
}

void AbstractRenderManager::render_geos(GeoViewItemContainer& items)
{
    GeoViewItemContainer now;
    {
        std::lock_guard<std::mutex> locker(m_queue_lock);
        startLocked();
        if (m_queue.empty())
            emit started_rendering();
        for (const auto& item : items) {
            if (!item)
                continue;
            item->preRender();
            if (!item->visible())
                continue;
            if (!item->m_render_immediately && item->updateReason() != docview::AbstractViewItem::UPDATE_SELECTION)
                m_queue.push_back(item);
            else
                now.push_back(item);
        }
    }
    m_wakeup.release();

    for (const auto& item : now) {
        run(item);
        item->setUpdateReason(docview::AbstractViewItem::UPDATE_NONE);
    }
    if (!now.empty())
        emit items_rendered(now);
}

bool AbstractRenderManager::idle() const
{
    std::lock_guard<std::mutex> locker(m_queue_lock);
    return m_queue.empty();
}

void AbstractRenderManager::complete_manager()
{
    if (isFinished() || !isRunning())
        return;
    m_running = false;
    {
        std::lock_guard<std::mutex> locker(m_queue_lock);
        m_queue.clear();
    }
    m_wakeup.release();
    // A render thread blocked in a hand-back needs the GUI thread's events.
    const bool onOwnThread = QThread::currentThread() == thread();
    while (isRunning()) {
        if (onOwnThread)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        wait(100);
    }
    handOver();
}

void AbstractRenderManager::slot_items_rendered_internal(const GeoViewItemContainer& items)
{
    handOver();
    emit items_rendered(items);
    handOver();
}

void AbstractRenderManager::slot_finished_rendering_internal()
{
    handOver();
    emit finished_rendering();
    handOver();
}

void AbstractRenderManager::run()
{
    run_traceable();
    handOver();
}

void AbstractRenderManager::run_traceable()
{
    const bool parallel = housekeeping::ApplicationManager::const_instance().useMultiThreadedRendering();
    const AbstractRenderManagerRenderer renderer(this);

    while (m_running) {
        GeoViewItemContainer batch;
        {
            std::lock_guard<std::mutex> locker(m_queue_lock);
            batch.swap(m_queue);
        }
        if (!batch.empty()) {
            GeoViewItemContainer done;
            done.reserve(batch.size());
            if (parallel && batch.size() >= kParallelBatchSize) {
                handOver();
                const GeoViewItemContainer results
                    = QtConcurrent::blockingMapped<GeoViewItemContainer>(batch, renderer);
                handOver();
                for (const auto& item : results) {
                    if (item)
                        done.push_back(item);
                }
            } else {
                for (const auto& item : batch) {
                    if (!m_running)
                        break;
                    if (auto rendered = renderer(item))
                        done.push_back(rendered);
                }
            }
            if (m_running && !done.empty()) {
                handOver();
                emit items_rendered_internal(done);
                handOver();
            }
        }
        if (!m_running)
            break;
        bool empty;
        {
            std::lock_guard<std::mutex> locker(m_queue_lock);
            empty = m_queue.empty();
        }
        if (empty) {
            handOver();
            emit finished_rendering_internal();
            handOver();
            m_wakeup.acquire();
        }
    }
}

model::Model::iterator AbstractRenderManager::geo_iter_from_geo_doc_id(const docview::GeoDocId& id) const
{
    auto& document = housekeeping::DocumentManager::instance().document_from_id(id.m_document_id);
    Q_UNUSED(document);
    model::Model& model = model::Model::instance(id.m_document_id);
    auto it = model.find(id.m_geo_id);
    if (it == model.end()) {
        throw RenderException(9000,
            QCoreApplication::translate("RenderManager", "RenderManager - The GeoId matches no Geo in the Model"),
            kSourceFile, 472);
    }
    return it;
}

} // namespace nquarex::vedra::render
