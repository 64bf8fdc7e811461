#include "base/qt/progress/WizardProgress.h"

#include "base/qt/progress/Wizard.h"

#include <QCoreApplication>
#include <QThread>

namespace rkBase {

namespace {

// A repeated value is passed on again only after this many milliseconds.
constexpr qint64 repeatInterval = 200;

} // namespace

WizardProgress::WizardProgress(Wizard* wizard)
    : m_wizard(wizard)
    , m_ownerThread(wizard ? wizard->thread() : QThread::currentThread())
{
    // A task may ask for the reporter first from its worker thread; the
    // reports must still reach the wizard's widgets on the wizard's thread.
    if (thread() != m_ownerThread)
        moveToThread(m_ownerThread);
}

void WizardProgress::setup_connections()
{
    disconnect(this, &WizardProgress::progress_changed, nullptr, nullptr);
    disconnect(this, &WizardProgress::caption_changed, nullptr, nullptr);
    disconnect(this, &WizardProgress::progress_started, nullptr, nullptr);
    disconnect(this, &WizardProgress::progress_finished, nullptr, nullptr);
    disconnect(this, &WizardProgress::progress_paused, nullptr, nullptr);
    disconnect(this, &WizardProgress::determinate_changed, nullptr, nullptr);

    const Qt::ConnectionType type
        = QThread::currentThread() == m_ownerThread ? Qt::DirectConnection : Qt::QueuedConnection;
    connect(this, &WizardProgress::progress_changed, this, &WizardProgress::set_progress_slot, type);
    connect(this, &WizardProgress::caption_changed, this, &WizardProgress::set_caption_slot, type);
    connect(this, &WizardProgress::progress_started, this, &WizardProgress::start_progress_slot, type);
    connect(this, &WizardProgress::progress_finished, this, &WizardProgress::finish_progress_slot, type);
    connect(this, &WizardProgress::progress_paused, this, &WizardProgress::pause_progress_slot, type);
    connect(
        this, &WizardProgress::determinate_changed, this, &WizardProgress::determinate_changed_slot, type);
}

void WizardProgress::set_caption(const QString& caption)
{
    emit caption_changed(caption);
}

bool WizardProgress::set_progress(int value)
{
    if (m_cancelled)
        return true;
    if (value == m_lastValue && m_timer.isValid() && m_timer.elapsed() <= repeatInterval)
        return m_cancelled;
    m_timer.start();
    m_lastValue = value;
    emit progress_changed(value);
    process_events_after_value();
    return m_cancelled;
}

void WizardProgress::process_events_after_value()
{
    // A task running on the wizard's thread blocks its event loop: let the
    // page repaint and the cancel button be heard. A report from a worker
    // travels as a queued event and the wizard's own loop runs it, so nothing
    // is pumped for it. Pumping inside the delivery of a queued report would
    // deliver the next report inside this one, and so on: under load the
    // nesting grew until the stack overflowed. The guard keeps a report made
    // by an event that is being pumped from pumping again.
    if (!m_processEvents || m_pumping || QThread::currentThread() != m_ownerThread)
        return;
    m_pumping = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_pumping = false;
}

int WizardProgress::get_progress()
{
    return m_lastValue;
}

void WizardProgress::start_progress(bool canCancel)
{
    setup_connections();
    m_timer.start();
    m_lastValue = 0;
    m_started = true;
    set_can_cancel(canCancel);
    emit progress_started();
    emit progress_changed(0);
    process_events_after_value();
}

void WizardProgress::finish_progress()
{
    emit progress_finished();
    m_started = false;
    m_cancelled = false;
}

void WizardProgress::pause_progress()
{
    emit progress_paused();
}

bool WizardProgress::is_cancelled()
{
    return m_cancelled;
}

bool WizardProgress::is_started()
{
    return m_started;
}

void WizardProgress::set_non_determinate(bool nonDeterminate)
{
    if (nonDeterminate == m_nonDeterminate)
        return;
    m_nonDeterminate = nonDeterminate;
    emit determinate_changed(nonDeterminate);
}

void WizardProgress::ensure_progress_is_started()
{
    m_started = true;
    setup_connections();
}

void WizardProgress::cancel_progress()
{
    m_cancelled = true;
    emit progress_cancelled();
}

void WizardProgress::set_caption_slot(const QString& caption)
{
    m_caption = caption;
    if (m_wizard)
        m_wizard->progress_caption_impl(m_caption);
}

void WizardProgress::set_progress_slot(int value)
{
    // Never pumps events: see set_progress.
    if (m_wizard)
        m_wizard->progress_changed_impl(value);
}

void WizardProgress::start_progress_slot()
{
    if (m_wizard)
        m_wizard->progress_started_impl(can_cancel());
}

void WizardProgress::finish_progress_slot()
{
    if (m_wizard)
        m_wizard->progress_finished_impl();
}

void WizardProgress::pause_progress_slot()
{
    if (m_wizard)
        m_wizard->progress_paused_impl();
}

void WizardProgress::determinate_changed_slot(bool nonDeterminate)
{
    if (m_wizard)
        m_wizard->progress_determinate_changed_impl(nonDeterminate);
}

} // namespace rkBase
