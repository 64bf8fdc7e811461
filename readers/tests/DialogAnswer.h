#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers the next modal dialog of type D from a timer while the code under
// test runs the dialog's event loop. The answer function inspects the dialog
// and accepts or rejects it. A dialog that is still up a moment after its
// answer is answered again, so a missed answer shows as a failed expectation
// rather than a hang; the answer function must not mind being called twice.
// Once that dialog has gone the object answers no other. Keep the object
// alive until the dialog has run.
template<typename D>
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(D*)> answer)
        : m_answer(std::move(answer))
        , m_timer(std::make_unique<QTimer>())
    {
        m_timer->setInterval(20);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
            if (m_seen && (!m_dialog || !m_dialog->isVisible())) {
                m_timer->stop();
                return;
            }
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || (m_seen && dialog != m_dialog))
                return;
            if (!m_seen) {
                // Done with this dialog once it finishes, also when it is
                // shown again later.
                QObject::connect(dialog, &QDialog::finished, m_timer.get(), &QTimer::stop);
            }
            m_seen = true;
            m_dialog = dialog;
            m_answer(dialog);
        });
        m_timer->start();
    }

    bool seen() const { return m_seen; }

private:
    std::function<void(D*)> m_answer;
    std::unique_ptr<QTimer> m_timer;
    QPointer<D> m_dialog;
    bool m_seen = false;
};
