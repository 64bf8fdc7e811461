#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QPointer>
#include <QTimer>

// Answers the next modal colour dialog that a test opens: picks the colour and
// accepts, or cancels when the colour is invalid. The dialog runs its own
// event loop, so the answer comes from a timer that watches for it. Reports
// through `seen` the colour the dialog was opened with.
inline void answerColourDialog(const QColor& answer, QColor* seen = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, seen] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        if (seen)
            *seen = dialog->currentColor();
        if (answer.isValid()) {
            dialog->setCurrentColor(answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    timer->start();
}
