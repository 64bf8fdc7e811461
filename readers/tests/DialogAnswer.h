#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers the next modal dialog of type D from a timer while the code under
// test runs the dialog's event loop. The answer function inspects the dialog
// and accepts or rejects it. Keep the object alive until the dialog has run.
template<typename D>
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(D*)> answer)
        : m_answer(std::move(answer))
        , m_timer(std::make_unique<QTimer>())
    {
        m_timer->setInterval(10);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer->stop();
            m_seen = true;
            m_answer(dialog);
        });
        m_timer->start();
    }

    bool seen() const { return m_seen; }

private:
    std::function<void(D*)> m_answer;
    std::unique_ptr<QTimer> m_timer;
    bool m_seen = false;
};
