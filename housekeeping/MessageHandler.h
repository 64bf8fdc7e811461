#pragma once

#include "base/core/TrkDestructor.h"

#include <QObject>

#include <deque>
#include <memory>
#include <mutex>

class QTimer;

namespace nquarex::housekeeping {

class Message;

// The queue of posted messages. post() may be called from any thread; the
// handler belongs to the GUI thread and delivers the queued messages there,
// one by one in posting order, once the event loop has handled the events
// already pending. A message posted while others are being delivered (by a
// receiver, say) arrives in the same run, after those already waiting; the
// lock is never held while a receiver runs.
//
// A singleton torn down in destruction phase 6; messages still queued then
// are deleted undelivered.
class MessageHandler : public QObject
{
    Q_OBJECT

public:
    static MessageHandler& instance();
    static const MessageHandler& const_instance();

    // Takes ownership, appends the message and wakes the drain on the
    // handler's thread. Returns at once.
    void post(Message* msg);

protected slots:
    // Delivers and deletes the queued messages until the queue is empty.
    void idleTimeout();

private:
    friend class rkBase::TrkDestructor<MessageHandler>;
    friend struct std::default_delete<MessageHandler>;

    MessageHandler();
    ~MessageHandler() override;
    MessageHandler(const MessageHandler&) = delete;
    MessageHandler& operator=(const MessageHandler&) = delete;

    struct MessageDeleter
    {
        void operator()(Message* msg) const;
    };

    // Creates the singleton on first use.
    static std::unique_ptr<MessageHandler>& get_instance();
    // Empties the holder; nothing when it is empty already.
    static void destroy_instance();

    static std::unique_ptr<MessageHandler> s_holder;

    std::deque<Message*> m_queue;
    std::mutex m_mutex;
    // Interval 0, repeating; runs only while the queue is not empty.
    QTimer* m_timer;
};

} // namespace nquarex::housekeeping
