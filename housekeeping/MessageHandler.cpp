#include "housekeeping/MessageHandler.h"

#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace nquarex::housekeeping {

MessageHandler::MessageHandler()
    : m_timer(new QTimer(this))
{
    m_timer->setInterval(0);
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &MessageHandler::idleTimeout);
    // The first post may come from a worker thread; deferred delivery
    // belongs to the GUI thread all the same.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (thread() != application->thread())
            moveToThread(application->thread());
    }
}

MessageHandler::~MessageHandler()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Message* msg : m_queue)
        MessageDeleter()(msg);
    m_queue.clear();
}

std::unique_ptr<MessageHandler> MessageHandler::s_holder;

std::unique_ptr<MessageHandler>& MessageHandler::get_instance()
{
    std::unique_ptr<MessageHandler>& holder = s_holder;
    static std::mutex creation;
    static bool destructorMade = false;
    std::lock_guard<std::mutex> lock(creation);
    if (!holder)
        holder.reset(new MessageHandler());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<MessageHandler>(holder.get(), rkBase::rkDestructionPhase(6));
    }
    return holder;
}

void MessageHandler::destroy_instance()
{
    s_holder.reset();
}

MessageHandler& MessageHandler::instance()
{
    return *get_instance();
}

const MessageHandler& MessageHandler::const_instance()
{
    return *get_instance();
}

void MessageHandler::MessageDeleter::operator()(Message* msg) const
{
    delete msg;
}

void MessageHandler::post(Message* msg)
{
    const bool onHandlerThread = QThread::currentThread() == thread();
    // A message made on a worker thread is handed to the GUI thread with the
    // queue, so that it is deleted by the thread it then belongs to.
    if (msg && !onHandlerThread && msg->thread() == QThread::currentThread())
        msg->moveToThread(thread());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(msg);
    }
    // A timer started from another thread would never fire: the wake-up
    // travels to the handler's thread as a queued call instead, behind the
    // events already waiting there, so messages keep their posting order.
    if (onHandlerThread)
        m_timer->start();
    else
        QMetaObject::invokeMethod(m_timer, "start", Qt::QueuedConnection);
}

void MessageHandler::idleTimeout()
{
    for (;;) {
        std::unique_ptr<Message, MessageDeleter> msg;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty()) {
                m_timer->stop();
                return;
            }
            msg.reset(m_queue.front());
            m_queue.pop_front();
        }
        NQUAREX_CHECK_TEXT(msg != nullptr, "msg");
        if (msg)
            msg->dispatch();
    }
}

} // namespace nquarex::housekeeping
