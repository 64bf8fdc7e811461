#include "model/tasks/ChangeModelCoordinateSystemTask.h"

#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <QReadLocker>
#include <QWriteLocker>

namespace nquarex::model::tasks {

ChangeModelCoordinateSystemTask::ChangeModelCoordinateSystemTask(
    Model& model, const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to)
    : Task(model.id(), false)
    , m_model(model)
    , m_from(from)
    , m_to(to)
{
}

void ChangeModelCoordinateSystemTask::compute()
{
    const QString caption = QStringLiteral("Transforming Objects");
    set_caption(caption);
    const auto total = static_cast<long long>(m_model.size());
    long long count = 0;

    std::vector<std::shared_ptr<Geo>> done;
    bool imageFailed = false;
    for (auto& [id, geo] : m_model) {
        QWriteLocker lock(&geo->m_lock);
        set_progress(static_cast<int>(static_cast<double>(count) * 100.0 / static_cast<double>(total)));
        ++count;
        if (geo->isHorizontalImage()) {
            set_caption(QStringLiteral("Transforming Image (Object %1 of %2)").arg(count).arg(total));
            if (!geo->transformCoordSystem(m_from, m_to, m_model, this)) {
                imageFailed = true;
                break;
            }
        } else {
            set_caption(caption);
            if (!geo->transformCoordSystem(m_from, m_to, m_model, nullptr))
                m_failed = true;
        }
        done.push_back(geo);
    }
    if (!imageFailed)
        return;

    // An image that cannot move leaves the model as it was: the geos moved
    // before it go back, the last first.
    m_failed = true;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        Geo& geo = **it;
        QWriteLocker lock(&geo.m_lock);
        if (geo.isHorizontalImage()) {
            set_caption(QStringLiteral("Transforming Image"));
            geo.transformCoordSystem(m_to, m_from, m_model, this);
        } else {
            geo.transformCoordSystem(m_to, m_from, m_model, nullptr);
        }
    }
}

void ChangeModelCoordinateSystemTask::taskWillBegin()
{
    Task::taskWillBegin();
}

void ChangeModelCoordinateSystemTask::taskHasCompleted()
{
    Task::taskHasCompleted();
    if (!m_failed) {
        m_model.bounding_box_invalid();
        m_model.updateOffset();
    }
    m_successful = !m_failed;
}

void ChangeModelCoordinateSystemTask::reduce(std::vector<GeoId>& result, const std::vector<GeoId>& partial)
{
    if (!partial.empty() && partial.front() != GeoId::null())
        result.push_back(partial.front());
}

} // namespace nquarex::model::tasks
