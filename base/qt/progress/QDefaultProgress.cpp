#include "base/qt/progress/QDefaultProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace rkBase {

QDefaultProgress::QDefaultProgress(int range)
    : m_range(range)
{
}

QDefaultProgress::~QDefaultProgress()
{
    if (m_dialog) {
        m_dialog->cancel();
        delete m_dialog;
    }
}

void QDefaultProgress::set_range(int range)
{
    m_range = range;
    if (m_dialog)
        m_dialog->setMaximum(range);
}

void QDefaultProgress::set_caption(const QString& caption)
{
    m_caption = caption;
    if (m_dialog) {
        m_dialog->setWindowTitle(caption);
        m_dialog->setLabelText(caption);
    }
}

bool QDefaultProgress::set_progress(int value)
{
    if (!m_dialog)
        return false;
    m_dialog->setValue(value);
    return m_dialog->wasCanceled();
}

int QDefaultProgress::get_progress()
{
    return m_dialog ? m_dialog->value() : 0;
}

void QDefaultProgress::start_progress(bool canCancel)
{
    delete m_dialog;
    m_dialog = new QProgressDialog(m_caption, canCancel ? QStringLiteral("Cancel") : QString(), 0, m_range,
        QApplication::activeWindow(), Qt::WindowFlags());
    m_dialog->setWindowTitle(m_caption);
    if (!canCancel)
        m_dialog->setCancelButton(nullptr);
    m_dialog->show();
    m_canCancel = canCancel;
}

void QDefaultProgress::finish_progress()
{
    delete m_dialog;
    m_dialog = nullptr;
}

bool QDefaultProgress::is_cancelled()
{
    return m_dialog && m_dialog->wasCanceled();
}

bool QDefaultProgress::is_started()
{
    return m_dialog != nullptr;
}

} // namespace rkBase
